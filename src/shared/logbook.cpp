// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/logbook.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/scene_object.h"
#include "shared/game_history.h"
#include "shared/language_reader.h"
#include "shared/number_words.h"
#include "shared/stored_keys.h"
#include "shared/ui_helpers.h"

namespace bv {

namespace {

// A whole number from a label the history wrote; the store can be edited, so anything else
// names nothing.
std::optional<int> NumberIn(const std::string& text) {
  // At most nine digits, so the largest value is 999999999 and std::stoi cannot overflow a 32-bit
  // int. A sign or a space fails the digit test.
  if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return std::stoi(text);
}

// How a gamble went, from what the history wrote after the action's number: the ocean writes
// "failure", "success" or "best", the forest the key of the result's text, whose last digit
// says the same (1, 2 or 3).
const char* OutcomeKey(const std::string& outcome) {
  if (outcome == "failure" || outcome.ends_with("_1")) return "Journal_Échec";
  if (outcome == "success" || outcome.ends_with("_2")) return "Journal_Réussite";
  if (outcome == "best" || outcome.ends_with("_3")) return "Journal_Succès";
  // A null key tells WithNote to leave the title without a note.
  return nullptr;
}

// Adds the note in brackets only when both parts exist. A null key or a note missing from the
// dictionary leaves the bare title, and an empty title stays empty so that AddMark can drop the
// purchase.
std::string WithNote(std::string title, const LanguageReader& texts, const char* key) {
  const std::string note = key ? texts.Lookup(key) : "";
  if (note.empty() || title.empty()) return title;
  return title + " (" + note + ")";
}

// A value as the figure's axis writes it: `unit` says whether its unit goes with it.
std::string WrittenFigure(LogbookScale scale, float value, int language, bool unit) {
  const char* nbsp = "\u00a0";
  auto fixed = [&](int decimals) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    std::string written = GroupedNumber(text, language);
    const std::string minus = "\u2212";
    const bool zero = written == minus + "0" || written == minus + "0,0" || written == minus + "0.0";
    return zero ? written.substr(minus.size()) : written;
  };
  // Written as Dollars() and Pourcent() write them, the figure grouped by thousands.
  auto money = [&](const std::string& amount) {
    if (!unit) return amount;
    if (language == 0) return amount + nbsp + "$";
    const std::string minus = "\u2212";
    return amount.starts_with(minus) ? minus + "$" + amount.substr(minus.size()) : "$" + amount;
  };
  switch (scale) {
    case LogbookScale::Percent:
      if (!unit) return GroupedOneDecimal(value, language);
      return GroupedOneDecimal(value, language) + (language == 0 ? nbsp : "") + "%";
    case LogbookScale::Warming: {
      // Tenths of a degree, a whole degree without them: "+1,2 °C", "+3 °C".
      const std::string degrees = (value >= 0.05f ? "+" : "") + GroupedOneDecimal(value, language);
      return unit ? degrees + nbsp + "°C" : degrees;
    }
    case LogbookScale::Dollars:
      return money(fixed(0));
    case LogbookScale::Price:
      return money(fixed(2));
    case LogbookScale::Count:
      return fixed(0);
  }
  return fixed(1);
}

// The value a figure's line shows: a warming from its base, a percentage within 0 to 100 (the
// ocean's wildlife may rise a little above 100, which no gauge shows).
float Shown(const LogbookFigure& f, float value) {
  if (f.scale == LogbookScale::Warming) return value - f.base;
  if (f.scale == LogbookScale::Percent) return std::clamp(value, 0.0f, 100.0f);
  return value;
}

std::string RangeText(const ChartSeries& series, LogbookScale scale, int language) {
  if (series.values.empty()) return "";
  auto [low, high] = std::minmax_element(series.values.begin(), series.values.end());
  std::string from = WrittenFigure(scale, *low, language, false);
  std::string to = WrittenFigure(scale, *high, language, false);
  return from == to ? from : from + " – " + to;
}

// The axes of a logbook: the percentages' first, the others in the order of their figures.
std::vector<ChartAxis> Axes(std::span<const LogbookFigure> figures, std::vector<std::size_t>& axis_of,
                            const LanguageReader& texts) {
  std::vector<ChartAxis> axes;
  std::vector<LogbookScale> scales;
  const int language = texts.currentLanguage;
  auto add = [&](const LogbookFigure& f) {
    ChartAxis axis;
    axis.writeValue = [scale = f.scale, language](float v) { return WrittenFigure(scale, v, language, true); };
    switch (f.scale) {
      case LogbookScale::Percent:
        axis.low = 0;
        axis.high = 100;
        axis.share = 3;
        break;
      case LogbookScale::Warming:
        axis.low = 0;
        // A little room above the limit, so that it reads as a line below the top.
        axis.reach = f.limit > 0 ? f.limit * 1.15f : 1;
        if (f.limit > 0) axis.limits.push_back({f.limit, texts.Lookup("Journal_LimiteRéchauffement")});
        break;
      case LogbookScale::Dollars:
        axis.low = 0;
        axis.reach = 10;
        break;
      case LogbookScale::Price:
        axis.leastSpan = 1;
        break;
      case LogbookScale::Count:
        axis.low = 0;
        break;
    }
    scales.push_back(f.scale);
    axes.push_back(std::move(axis));
  };
  auto axis_for = [&](const LogbookFigure& f) {
    auto found = std::find(scales.begin(), scales.end(), f.scale);
    if (found != scales.end()) return static_cast<std::size_t>(found - scales.begin());
    add(f);
    return axes.size() - 1;
  };
  auto percent = std::find_if(figures.begin(), figures.end(), [](const LogbookFigure& f) { return f.scale == LogbookScale::Percent; });
  if (percent != figures.end()) axis_for(*percent);
  for (const LogbookFigure& f : figures) axis_of.push_back(axis_for(f));
  // Three small axes or more leave the percentages a little less of the height.
  if (percent != figures.end() && axes.size() > 3) axes.front().share = 2;
  return axes;
}

std::string WrittenTick(int tick, int language) { return GroupedNumber(std::to_string(tick), language); }

void AddMark(Chart& chart, const HistoryRow& row, const LanguageReader& texts, const LogbookKeys& keys) {
  std::string label = PurchaseLabel(row, texts, keys);
  if (label.empty()) return;
  auto t = static_cast<float>(row.tick);
  // Only the last mark is compared, so purchases share a mark when their rows follow one another
  // in tick order. Two purchases on tick 12 give one mark whose labels are joined by a dot. The
  // exact float comparison works because both sides are converted from an int tick.
  if (!chart.marks.empty() && chart.marks.back().time == t) {
    chart.marks.back().label += " · " + label;
    return;
  }
  // French sets a colon apart with a space that does not break; English glues it on.
  const char* colon = texts.currentLanguage == 0 ? "\u00a0: " : ": ";
  chart.marks.push_back({t, texts.Lookup(keys.tick) + WrittenTick(row.tick, texts.currentLanguage) + colon + label});
}

}  // namespace

std::string PurchaseLabel(const HistoryRow& row, const LanguageReader& texts, const LogbookKeys& keys) {
  const std::string& label = row.label;
  const std::size_t colon = label.find(':');
  // Without a colon, `find` gives npos and `substr` takes the whole label, so "4" and "4:success"
  // both give 4.
  std::optional<int> n = NumberIn(label.substr(0, colon));
  if (!n) return "";
  if (row.kind == "simple" || row.kind == "general") return texts.Lookup(Numbered("Act_Titre_", *n));
  if (row.kind == "risky") {
    std::string outcome = colon == std::string::npos ? "" : label.substr(colon + 1);
    return WithNote(texts.Lookup(Numbered("Act_Titre_", *n)), texts, OutcomeKey(outcome));
  }
  if (row.kind == "initiative") return texts.Lookup(Numbered("Ini_", *n, "_Titre"));
  if (row.kind == "initiative-refused") return WithNote(texts.Lookup(Numbered("Ini_", *n, "_Titre")), texts, "Journal_Refusée");
  // Sectors are stored from zero and shown from one: a stored 0 reads as sector 1.
  const std::string sector = texts.Lookup(keys.sector) + std::to_string(*n + 1);
  if (row.kind == "fire-out") return texts.Lookup("Journal_FeuÉteint") + " (" + sector + ")";
  if (row.kind == "fire-left") return texts.Lookup("Journal_FeuLaissé") + " (" + sector + ")";
  // An unknown kind gives the empty label, for which AddMark makes no mark.
  return "";
}

void FillLogbookChart(Chart& chart, const History& history, int game, std::span<const LogbookFigure> figures,
                      const LanguageReader& texts, const LogbookKeys& keys) {
  chart.times.clear();
  chart.marks.clear();
  chart.series.clear();
  chart.shownMark = -1;
  std::vector<std::size_t> axis_of;
  chart.axes = Axes(figures, axis_of, texts);
  for (std::size_t i = 0; i < figures.size(); ++i) {
    const LogbookFigure& f = figures[i];
    chart.series.push_back({"", f.color, f.marker, f.dash, {}, axis_of[i]});
  }
  for (const HistoryRow& row : history.RowsOf(game)) {
    if (row.kind != "tick") {
      AddMark(chart, row, texts, keys);
      continue;
    }
    // The same tick twice (a resume replays the day it stopped on): the later figures stand.
    if (!chart.times.empty() && chart.times.back() == static_cast<float>(row.tick)) {
      chart.times.pop_back();
      for (ChartSeries& s : chart.series) s.values.pop_back();
    }
    chart.times.push_back(static_cast<float>(row.tick));
    for (std::size_t i = 0; i < figures.size(); ++i)
      chart.series[i].values.push_back(Shown(figures[i], row.Figure(figures[i].figure)));
  }
  for (std::size_t i = 0; i < figures.size(); ++i) {
    ChartSeries& s = chart.series[i];
    const LogbookFigure& f = figures[i];
    const std::string name = f.scale == LogbookScale::Warming ? "Journal_Réchauffement" : std::string("Journal_") + f.figure;
    s.legend = texts.Lookup(name) + " " + RangeText(s, f.scale, texts.currentLanguage);
  }
  const int language = texts.currentLanguage;
  chart.writeTime = [language](float time) { return WrittenTick(static_cast<int>(std::lround(time)), language); };
  chart.timeLabel = texts.Lookup("Journal_Temps");
  chart.valueLabel = texts.Lookup("Journal_Lecture");
  chart.emptyText = texts.Lookup("Journal_Vide");
  chart.crampedText = texts.Lookup("Journal_TropBas");
  chart.Changed();
}

void Logbook::FillTexts(const LanguageReader& texts) const {
  texts.ChangerText("Journal_Titre", txt_Journal_Titre);
  texts.ChangerText("Journal_Image", txt_Journal_Image);
  texts.ChangerText("Fermer", txt_Journal_Fermer);
}

// A scene without the panel counts as closed.
bool Logbook::IsOpen() const { return Go_Journal && Go_Journal->shownSelf(); }

void Logbook::Open(Engine& engine, const GameHistory& history, const LanguageReader& texts) const {
  // The chart is rebuilt from the history at each opening, so it includes the rows added since the
  // last one.
  Show(chart_Journal, engine, history, texts);
  // Clears the outcome of an earlier save.
  Put(txt_Journal_Message, "");
  // The qualifier is needed: inside the class, plain `Show` finds the member that fills a chart
  // and hides the helper.
  bv::Show(Go_Journal, true);
}

// A closed panel names no purchase, whatever the pointer last rested on.
void Logbook::Close() const {
  if (chart_Journal) chart_Journal->shownMark = -1;
  bv::Show(Go_Journal, false);
}

void Logbook::Show(Chart* chart, Engine& engine, const GameHistory& history, const LanguageReader& texts) const {
  if (chart) FillLogbookChart(*chart, engine.prefs().history(), history.id(), figures_, texts, keys_);
}

void Logbook::SaveImage(Engine& engine, const GameHistory& history, const LanguageReader& texts) const {
  if (!chart_Journal) return;
  std::optional<std::filesystem::path> dir = engine.prefs().directory();
  std::string error = "the store is kept in memory";
  bool saved = false;
  std::filesystem::path file;
  if (dir && engine.presenter()) {
    file = *dir / (fileStem_ + "-" + std::to_string(history.id()) + ".png");
    Chart picture = *chart_Journal;
    picture.shownMark = -1;
    picture.title = texts.Lookup("Journal_Titre") + " · " + texts.Lookup("Journal_Partie") + std::to_string(history.id());
    picture.valueLabel = texts.Lookup("Journal_LectureImage");
    picture.listsMarks = true;
    saved = engine.presenter()->SaveChart(picture, kImageWidth, kImageHeight, file.string(), error);
  } else if (dir) {
    error = "nothing is drawn in this run";
  }
  if (saved) return Put(txt_Journal_Message, texts.Lookup("Journal_Enregistré") + file.string());
  Log::Warning("The logbook picture was not saved: " + error);
  Put(txt_Journal_Message, texts.Lookup("Journal_PasEnregistré") + error);
}

}  // namespace bv
