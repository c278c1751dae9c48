// SPDX-License-Identifier: GPL-3.0-or-later
// The logbook of a game of 400 or 60 000 days (six lines, a purchase every eight days): filling
// its chart from the history, laying it out (done when its data or the pointer's mark changes),
// drawing a frame of the Journal in software at 1280x720 (which lays out nothing while the
// chart stays as it is), and drawing the 1920x1080 picture the Journal saves. A frame of the
// longer game should cost about what one of the shorter costs.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "ocean/ocean.h"
#include "offscreen_drawing.h"
#include "platform/chart.h"
#include "platform/chart_drawer.h"
#include "platform/log.h"
#include "shared/language_reader.h"
#include "shared/logbook.h"

namespace {

const std::filesystem::path kData = std::filesystem::path(BV_SOURCE_DIR) / "data";
bv::History LongGame(int& game, int days) {
  bv::History history;
  game = history.NewGame("Océan");
  for (int day = 1; day <= days; ++day) {
    const auto t = static_cast<float>(day);
    history.Append({game, day, "tick", "",
                    {{"Océan", 40 + t / 10 + 5 * std::sin(t / 9)},
                     {"Influence", 50 + 10 * std::cos(t / 30)},
                     {"Faune", 60 + t / 20},
                     {"Polution", 70 - t / 10},
                     {"Température", 17.5f + t / 300},
                     {"Dollar", static_cast<float>(10 + (day * 7) % 23)}}});
    if (day % 8 == 0) history.Append({game, day, "simple", std::to_string(day % 30), {}});
  }
  return history;
}

bv::LanguageReader Texts() {
  bv::LanguageReader texts;
  texts.Références = {"Jour", "Journal_Temps", "Journal_Échelle", "Journal_Océan", "Journal_Influence", "Journal_Faune",
                      "Journal_Polution", "Journal_Température", "Journal_Dollar"};
  texts.families.push_back({{{"Act_Titre_", ""}}, 0, 37, false});
  bv::EngineConfig config;
  config.dataDir = kData;
  bv::Engine engine(config);
  texts.Read({"lang/ocean.xml", engine.ReadDataFile("lang/ocean.xml")});
  return texts;
}

bv::Chart FilledChart(int days) {
  int game = 0;
  bv::History history = LongGame(game, days);
  bv::Chart chart;
  bv::FillLogbookChart(chart, history, game, bv::Ocean::kFiguresJournal, Texts(), {"Jour"});
  return chart;
}

void BM_FillFromHistory(benchmark::State& state) {
  int game = 0;
  bv::History history = LongGame(game, static_cast<int>(state.range(0)));
  bv::LanguageReader texts = Texts();
  bv::Chart chart;
  for (auto _ : state) {
    bv::FillLogbookChart(chart, history, game, bv::Ocean::kFiguresJournal, texts, {"Jour"});
    benchmark::DoNotOptimize(chart.times.data());
  }
}
BENCHMARK(BM_FillFromHistory)->Arg(400)->Arg(60000)->Unit(benchmark::kMicrosecond);

void BM_LayOut(benchmark::State& state) {
  bv::Chart chart = FilledChart(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(bv::LayOutChart(chart, {120, 150, 1680, 720}, 1).lines.data());
}
BENCHMARK(BM_LayOut)->Arg(400)->Arg(60000)->Unit(benchmark::kMicrosecond);

void BM_FrameOfTheJournal(benchmark::State& state) {
  bv::Log::Capture quiet;
  bv::EngineConfig config;
  config.headless = true;
  config.dataDir = kData;
  bv::Engine engine(config);
  bv::bench::OffscreenDrawing drawing(kData / "art", 1280, 720, false);
  if (!drawing.valid()) return state.SkipWithError("no offscreen drawing");
  bv::SceneObject object("Journal");
  object.size = {1680, 720};
  object.Add<bv::Chart>(FilledChart(static_cast<int>(state.range(0))));
  engine.Instantiate(object, bv::Vec2{960, 510});
  drawing.Draw(engine);
  for (auto _ : state) drawing.Draw(engine);
}
BENCHMARK(BM_FrameOfTheJournal)->Arg(400)->Arg(60000)->Unit(benchmark::kMillisecond);

void BM_SavedPicture(benchmark::State& state) {
  bv::Log::Capture quiet;
  bv::Chart chart = FilledChart(static_cast<int>(state.range(0)));
  chart.listsMarks = true;
  std::string error;
  for (auto _ : state) {
    bv::SdlPtr<SDL_Surface> picture = bv::DrawChartPicture(chart, 1920, 1080, kData / "art", error);
    if (!picture) return state.SkipWithError(error.c_str());
  }
}
BENCHMARK(BM_SavedPicture)->Arg(400)->Arg(60000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
