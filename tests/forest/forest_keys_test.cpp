// SPDX-License-Identifier: GPL-3.0-or-later
// Escape in the forest game, through the real scene and the real key path: it closes the
// topmost panel, and opens the in-game menu only when nothing covers the menu button.

#include "forest_fixture.h"

namespace bv::test {
namespace {

struct PanelCase {
  const char* name;
  const char* panel;
  std::vector<const char*> presses;  // the player's way to the panel
};

class ForestEscape : public ForestTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(ForestEscape, ClosesTheTopmostPanelAndOpensNoMenuUnderIt) {
  ForetMainScript& f = Play();
  f.forêt.Dollar = 50;
  for (const char* press : GetParam().presses) ASSERT_TRUE(h.Press(press)) << press;
  ASSERT_TRUE(h.Shown(GetParam().panel));
  ASSERT_TRUE(h.engine().ui().Key("Escape"));
  EXPECT_FALSE(h.Shown(GetParam().panel));
  EXPECT_FALSE(h.Shown("Go_Menu_Déroulant"));
}

INSTANTIATE_TEST_SUITE_P(
    Forest, ForestEscape,
    ::testing::Values(
        PanelCase{"Actions", "Panel", {"ForetMainScript.Action"}},
        PanelCase{"MoreDollars", "Go_PlusArgent", {"ForetMainScript.AfficherPlusArgent"}},
        PanelCase{"AskToSave", "Infos", {"ForetMainScript.AfficherMenu", "ForetMainScript.CacherMenuDéroulant; ForetMainScript.DemandeSauvegarde"}},
        PanelCase{"RiskyPurchase",
                  "go_VeuxAcheterRisqué",
                  {"ForetMainScript.Action", "ForetMainScript.RiquéPushed", "ForetMainScript.AfficherRisqué(9)",
                   "ForetMainScript.VeuxAcheterRisqué"}},
        PanelCase{"PauseMenu", "Go_Menu_Déroulant", {"ForetMainScript.AfficherMenu"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ForestTest, EscapeClosesTheWarningAndTheGameStaysPaused) {
  ForetMainScript& f = Play();
  f.Warning("InfluFaible_Titre", "InfluFaible_Corps");
  ASSERT_TRUE(h.engine().ui().Key("Escape"));
  EXPECT_FALSE(h.Shown("go_Warning"));
  EXPECT_FALSE(h.Shown("Go_Menu_Déroulant"));
  EXPECT_EQ(TimeScale(), 0);
}

TEST_F(ForestTest, EscapeOpensNoMenuUnderTheTutorialQuestion) {
  Load();
  ASSERT_TRUE(h.Shown("Go_VeuxTuDidactitiel"));
  EXPECT_FALSE(h.engine().ui().Key("Escape"));
  EXPECT_FALSE(h.Shown("Go_Menu_Déroulant"));
  EXPECT_TRUE(h.Shown("Go_VeuxTuDidactitiel"));
  EXPECT_EQ(TimeScale(), 0);
}

TEST_F(ForestTest, EscapeWithNothingOpenOpensTheMenuAndAgainClosesIt) {
  Play();
  ASSERT_TRUE(h.engine().ui().Key("Escape"));
  EXPECT_TRUE(h.Shown("Go_Menu_Déroulant"));
  EXPECT_EQ(TimeScale(), 0);
  ASSERT_TRUE(h.engine().ui().Key("Escape"));
  EXPECT_FALSE(h.Shown("Go_Menu_Déroulant"));
  EXPECT_EQ(TimeScale(), 1);
}

}  // namespace
}  // namespace bv::test
