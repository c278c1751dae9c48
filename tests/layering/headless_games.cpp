// SPDX-License-Identifier: GPL-3.0-or-later
// A forest and an ocean game played headless by a program linked with the game and the engine
// alone: the games need no window, picture or sound to run, so the SDL-facing library stays
// out of this link. Exits 0 when both games moved on by their days and weeks.

#include <cstdio>
#include <memory>

#include "app/scene_table.h"
#include "forest/foret_main_script.h"
#include "ocean/ocean.h"
#include "platform/ads.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "tutorial/foret_tuto.h"
#include "tutorial/tutoriel.h"

namespace {

std::unique_ptr<bv::Engine> NewEngine() {
  bv::EngineConfig config;
  config.dataDir = std::filesystem::path(BV_SOURCE_DIR) / "data";
  config.headless = true;
  auto engine = std::make_unique<bv::Engine>(config);
  engine->random().Seed(1);
  engine->SetAdService(std::make_unique<bv::ScriptedAdService>());
  bv::app::RegisterGameScenes(*engine);
  engine->prefs().SetString("Charger", "false");
  return engine;
}

// One minute of game time at the frame the engine steps headless.
void PlayAMinute(bv::Engine& engine) {
  for (int frame = 0; frame < 20 * 60; ++frame) engine.Frame(0.05);
}

bool Check(bool ok, const char* what, int value) {
  std::printf("%s: %d (%s)\n", what, value, ok ? "moved on" : "stuck");
  return ok;
}

}  // namespace

int main() {
  auto forest = NewEngine();
  forest->LoadSceneNow("Forêt 4");
  forest->Frame(0.05);
  forest->FindBehaviour<bv::ForêtTuto>()->PasTuto();
  PlayAMinute(*forest);
  const bool weeks = Check(forest->FindBehaviour<bv::ForetMainScript>()->forêt.Semaine > 10, "forest weeks",
                           forest->FindBehaviour<bv::ForetMainScript>()->forêt.Semaine);

  auto ocean = NewEngine();
  ocean->LoadSceneNow("Océan 4");
  ocean->Frame(0.05);
  ocean->FindBehaviour<bv::Tutoriel>()->PasDeTutoriel();
  PlayAMinute(*ocean);
  const bool days = Check(ocean->FindBehaviour<bv::Ocean>()->state.Jour > 10, "ocean days",
                          ocean->FindBehaviour<bv::Ocean>()->state.Jour);
  return weeks && days ? 0 : 1;
}
