// SPDX-License-Identifier: GPL-3.0-or-later
// The top bars' gauges warn: below its warning level a gauge turns orange and marks its loss
// level; the ocean's water reads as warming against the limit that loses the game; the forest
// state is warned of below 50 % and 25 %.

#include <gtest/gtest.h>

#include "shared/gauge_look.h"
#include "support/game_scene.h"

namespace bv::test {
namespace {

// Checks the warnings at three depths: a gauge on a bare slider, the ocean's top bar in a running
// game, and the forest's warning method fed a series of states. The first and the last depend on
// what was shown before, so the order of their rows is part of the test. The ocean rows each start
// a new game, write the state directly and call Refresh to bring it to the screen.
struct GaugeCase {
  float valeur;
  bool alerte;
  float mark;  // where the loss level is marked, -1 for none
};

TEST(SpeakingGauge, WarnsBelowItsLevelAndMarksItsLossThenGoesBack) {
  Slider slider;
  slider.fillColor = {0.2f, 0.7f, 0.85f, 1};
  // Taken before the first Show, because a warning overwrites the slider's colour.
  const Color own = slider.fillColor;
  SpeakingGauge jauge{22, 10};
  // The level itself does not warn: 22 keeps the slider's colour and 21.9 turns it. The loss level
  // of 10 is marked at 10 / 100 = 0.1, and the jump from 0 to 80 must clear both signs.
  const GaugeCase cases[] = {{50, false, -1}, {22, false, -1}, {21.9f, true, 0.1f}, {10, true, 0.1f}, {0, true, 0.1f}, {80, false, -1}};
  for (const GaugeCase& c : cases) {
    jauge.Show(&slider, c.valeur);
    EXPECT_FLOAT_EQ(slider.value, c.valeur / 100) << c.valeur;
    EXPECT_EQ(jauge.EnAlerte(), c.alerte) << c.valeur;
    EXPECT_EQ(slider.fillColor, c.alerte ? SpeakingGauge::kAlerte : own) << c.valeur;
    EXPECT_FLOAT_EQ(slider.mark, c.mark) << c.valeur;
  }
  SpeakingGauge sansPerte{50, -1};
  sansPerte.Show(&slider, 30);
  EXPECT_EQ(slider.fillColor, SpeakingGauge::kAlerte);
  EXPECT_LT(slider.mark, 0) << "no loss level, no mark";
}

class OceanTopBar : public ::testing::Test {
 protected:
  Harness h;
};

TEST_F(OceanTopBar, GaugesWarnAndTheWaterReadsAsWarmingAgainstItsLimit) {
  // The three rows put +0 at 17.5, as 17.9 reads +0.4 and 17.2 reads -0.3. French writes a decimal
  // comma, and the minus is U+2212, not a hyphen.
  struct Case {
    int language;
    float océan, influence, température;
    const char* eau;
    bool chaude;
  } cases[] = {
      {0, 50, 50, 17.9f, "+0,4\u00a0°C\nsur 3\u00a0°C", false},
      {0, 15, 50, 19.6f, "+2,1\u00a0°C\nsur 3\u00a0°C", true},
      {1, 50, 20, 17.2f, "\u22120.3\u00a0°C\nmax 3\u00a0°C", false},
  };
  for (const Case& c : cases) {
    Ocean& o = static_cast<Ocean&>(PlayNewGame(h, kOcéanScene, c.language));
    const Color own = o.Slide_Océan->fillColor;
    o.state.Océan = c.océan;
    o.state.Influence = c.influence;
    o.state.température = c.température;
    o.Refresh();
    EXPECT_EQ(o.Slide_Océan->fillColor == SpeakingGauge::kAlerte, c.océan < 22) << c.océan;
    EXPECT_FLOAT_EQ(o.Slide_Océan->mark, c.océan < 22 ? 0.1f : -1) << c.océan;
    EXPECT_EQ(o.Slide_Influence->fillColor == SpeakingGauge::kAlerte, c.influence < 27) << c.influence;
    EXPECT_EQ(h.TextOf("txt_Température"), c.eau);
    EXPECT_EQ(o.txt_Température->color == SpeakingGauge::kAlerte, c.chaude);
    o.state.Océan = 60;
    o.Refresh();
    EXPECT_EQ(o.Slide_Océan->fillColor, c.océan < 22 ? Color{own} : own) << "back to its own colour";
  }
}

TEST(ForestStateWarnings, EachLevelWarnsOnceAndAFallPastBothSaysTheLower) {
  struct Step {
    float état;
    const char* corps;  // the warning due, or null
  };
  // In the first series the climb to 55 does not rearm the 50 warning, so 45 stays silent. In the
  // second, 20 passes both levels at once and uses up both, so 45 and 15 say nothing.
  const std::vector<std::vector<Step>> parties = {
      {{100, nullptr}, {60, nullptr}, {49.9f, "EtatBas_Corps_50"}, {40, nullptr}, {55, nullptr}, {45, nullptr},
       {24, "EtatBas_Corps_25"}, {10, nullptr}},
      {{80, nullptr}, {20, "EtatBas_Corps_25"}, {45, nullptr}, {15, nullptr}},
  };
  for (const auto& partie : parties) {
    // A new game for each series, since the script remembers which warnings it has given.
    Harness h;
    auto& f = static_cast<ForetMainScript&>(PlayNewGame(h, kForêtScene, 0));
    for (const Step& s : partie) {
      const char* dû = f.AvertissementEtat(s.état);
      EXPECT_STREQ(dû ? dû : "none", s.corps ? s.corps : "none") << s.état;
    }
  }
}

}  // namespace
}  // namespace bv::test
