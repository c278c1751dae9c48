// SPDX-License-Identifier: GPL-3.0-or-later
// A visit to the help or the settings from a game: the game comes back as it left, paused or
// running at its speed, and the visit passes no day or week.

#include <gtest/gtest.h>

#include <string>

#include "support/harness.h"

namespace bv::test {
namespace {

struct Visit {
  const char* name;
  const char* game;       // the game scene
  const char* script;     // its main script's behaviour
  const char* skipTuto;   // the press that declines its tutorial
  const char* turnKey;    // its saved day or week
  const char* open;       // the in-game menu's operation that opens the side scene
  const char* side;       // the side scene
  const char* back;       // the side scene's way back
  const char* speed;      // the speed button pressed before leaving, or null for normal
  bool running;
};

class SideSceneVisit : public ::testing::TestWithParam<Visit> {};

TEST_P(SideSceneVisit, PutsTheGameBackAsItLeftWithoutATick) {
  const Visit& c = GetParam();
  Harness h;
  h.prefs().SetString("Age", "true");
  h.prefs().SetString("Charger", "false");
  h.prefs().SetInt("Dificulté", 1);
  h.LoadScene(c.game);
  h.Frames(1);
  ASSERT_TRUE(h.Press(c.skipTuto));
  h.GameSeconds(2.05);
  if (c.speed) {
    ASSERT_TRUE(h.Press(std::string(c.script) + "." + c.speed));
  }
  h.Frames(1);
  const int start = h.prefs().GetInt(c.turnKey);
  const double tick = c.speed && std::string(c.speed) == "Vitesse2" ? 0.3 : 1.0;
  for (int visit = 1; visit <= 3; ++visit) {
    const int before = h.prefs().GetInt(c.turnKey);
    ASSERT_TRUE(h.Press(std::string(c.script) + ".AfficherMenu")) << visit;
    ASSERT_TRUE(h.Press(std::string(c.script) + "." + c.open)) << visit;
    ASSERT_TRUE(h.Until([&] { return h.engine().sceneName() == c.side; }, 20)) << visit;
    h.RealSeconds(0.5);  // the settings hold the clicks of their first moments
    ASSERT_TRUE(h.Press(c.back)) << visit;
    ASSERT_TRUE(h.Until([&] { return h.engine().sceneName() == c.game; }, 20)) << visit;
    h.Frames(1);
    EXPECT_EQ(h.prefs().GetInt(c.turnKey), before) << "visit " << visit << " passed time";
    EXPECT_EQ(h.engine().clock().timeScale(), c.running ? 1 : 0) << "visit " << visit;
    h.RealSeconds(0.3);  // the game holds the clicks of its first moments after the way back
  }
  if (!c.running) {
    EXPECT_EQ(h.prefs().GetInt(c.turnKey), start) << "three visits of a paused game";
  }
  const int last = h.prefs().GetInt(c.turnKey);
  h.GameSeconds(tick * 1.5);
  if (c.running) {
    EXPECT_GT(h.prefs().GetInt(c.turnKey), last) << "the game runs on at its speed";
  } else {
    EXPECT_EQ(h.prefs().GetInt(c.turnKey), last);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Visits, SideSceneVisit,
    ::testing::Values(
        Visit{"PausedForestToTheHelp", "Forêt 4", "ForetMainScript", "ForêtTuto.PasTuto", "Semaine", "GoHelp", "Forêt Aide",
              "ScriptAide.GoMenu", "Pause", false},
        Visit{"RunningForestToTheSettings", "Forêt 4", "ForetMainScript", "ForêtTuto.PasTuto", "Semaine", "GoSetting",
              "Setting", "Paramètres.GoMenu", nullptr, true},
        Visit{"FastForestToTheHelp", "Forêt 4", "ForetMainScript", "ForêtTuto.PasTuto", "Semaine", "GoHelp", "Forêt Aide",
              "ScriptAide.GoMenu", "Vitesse2", true},
        Visit{"PausedOceanToTheSettings", "Océan 4", "Ocean", "Tutoriel.PasDeTutoriel", "Jour", "GoSetting", "Setting",
              "Paramètres.GoMenu", "Pause", false},
        Visit{"RunningOceanToTheHelp", "Océan 4", "Ocean", "Tutoriel.PasDeTutoriel", "Jour", "GoHelp", "Ocean Aide",
              "ScriptAide.GoMenu", nullptr, true},
        Visit{"FastOceanToTheHelp", "Océan 4", "Ocean", "Tutoriel.PasDeTutoriel", "Jour", "GoHelp", "Ocean Aide",
              "ScriptAide.GoMenu", "Vitesse2", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bv::test
