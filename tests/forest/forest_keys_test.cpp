// SPDX-License-Identifier: GPL-3.0-or-later
// Escape and quick clicks in the forest game, through the real scene and the real input path:
// Escape closes the topmost panel and opens the in-game menu only when nothing covers the menu
// button; a double click lands on nothing the first click brought up.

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

// The first message of the tutorial replaces its question: the second click of a quick double
// click anywhere on "yes" must not land on the message's own button and skip it.
TEST_F(ForestTest, ADoubleClickOnYesLeavesTheFirstTutorialMessageToRead) {
  for (float along : {0.1f, 0.5f, 0.9f}) {
    Load();
    h.DoubleClick("Tuto_Oui", along);
    ASSERT_NE(tutorial(), nullptr);
    EXPECT_EQ(tutorial()->OuSuisJe, 0) << "clicked at " << along << " of the button's width";
    EXPECT_TRUE(h.Shown("go_0_0"));
  }
}

// The main menu and the settings open a few frames after the in-game menu's buttons are
// clicked, with "quit" under "menu" and the text sizes under "settings": the rest of a double
// click must neither end the program nor change the text size.
TEST_F(ForestTest, ADoubleClickOnTheInGameMenusButtonsChangesNothingInTheSceneTheyOpen) {
  h.prefs().SetString("Age", "true");  // the consent gate would cover the menu
  for (const char* bouton : {"MenuBouton", "Paramètres"}) {
    for (int gap : {1, 3, 5}) {
      Play();
      ASSERT_TRUE(h.Press("ForetMainScript.AfficherMenu"));
      h.DoubleClick(std::string("Go_Menu_Déroulant/ListeMenu/") + bouton, 0.5f, gap);
      h.Frames(10);
      EXPECT_EQ(h.engine().sceneName(), bouton == std::string("MenuBouton") ? "Menu" : "Setting") << bouton;
      EXPECT_FALSE(h.engine().quitRequested()) << gap << " frames apart";
      EXPECT_FALSE(h.prefs().Has("TailleTexte")) << gap << " frames apart";
    }
  }
}

}  // namespace
}  // namespace bv::test
