// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: continue button, new-game path with its saved-game prompt, progress loader.

#include <gtest/gtest.h>

#include <functional>

#include "frontend/menu.h"
#include "frontend/progress_loader.h"
#include "support/harness.h"

namespace {

using bv::test::CaseName;

using bv::test::Harness;

class MainMenu : public ::testing::Test {
 protected:
  void Open(const std::string& saved) {
    h.prefs().SetString("Age", "true");
    h.prefs().SetString("Charger", saved);
    h.LoadScene("Menu");
    h.Frames(1);
    h.RealSeconds(0.5);  // past the moments the menu holds after a press in the scene before
  }
  Harness h;
};

struct ResumeCase {
  const char* saved;
  bool resumable;
};

class ContinueButton : public MainMenu, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(ContinueButton, IsUsableExactlyWhenAGameOfEitherModeIsSaved) {
  Open(GetParam().saved);
  const bv::Color dimmed = h.Behaviour<Menu>("Main Script").Transparence;
  EXPECT_EQ(h.Interactable("ChargerPartie"), GetParam().resumable);
  EXPECT_EQ(h.Object("ChargerPartie").Get<bv::Image>()->color == dimmed, !GetParam().resumable);
  // The dimmed button is also explained in words, not by its colour alone.
  EXPECT_EQ(h.Shown("Carte/AucunePartie"), !GetParam().resumable);
  EXPECT_EQ(h.TextOf("Carte/AucunePartie"), "Pas de partie sauvegardée");
}

INSTANTIATE_TEST_SUITE_P(SavedGames, ContinueButton,
                         ::testing::Values(ResumeCase{"", false}, ResumeCase{"false", false}, ResumeCase{"Océan", true},
                                           ResumeCase{"Forêt", true}, ResumeCase{"Ocean", false},
                                           ResumeCase{"true", false}),
                         [](const auto& info) {
                           const std::string saved = info.param.saved;
                           if (saved.empty()) return std::string("Nothing");
                           return saved == "Ocean" ? std::string("OceanWithoutItsAccent") : CaseName(saved);
                         });

TEST_F(MainMenu, ShowsItsTextsInTheStoredLanguageAndRunsAtNormalSpeed) {
  h.engine().clock().SetTimeScale(0);
  h.prefs().SetInt("Langue", 1);
  Open("Forêt");
  EXPECT_FLOAT_EQ(h.engine().clock().timeScale(), 1);
  EXPECT_EQ(h.TextOf("Carte/ChargerPartie/Text"), "Continue");
  EXPECT_EQ(h.TextOf("Carte/NouvellePartie/Text"), "New game");
  EXPECT_EQ(h.TextOf("PartieTrouvéeTitle"), "Game in progress");
  EXPECT_EQ(h.TextOf("Carte/AucunePartie"), "No saved game");
  EXPECT_FALSE(h.TextOf("InfoPartieTrouvée").empty());
  EXPECT_FALSE(h.Shown("Chargement"));
}

TEST_F(MainMenu, NewGameWithNothingSavedGoesToTheModeSceneAfterTheSpinner) {
  Open("false");
  ASSERT_TRUE(h.Press("Menu.ChangeScene"));
  EXPECT_FALSE(h.Shown("PartieTrouvé"));
  EXPECT_TRUE(h.Shown("loading"));
  EXPECT_EQ(h.prefs().GetString("Charger"), "false");
  h.GameSeconds(1.25);
  EXPECT_EQ(h.engine().sceneName(), "Menu");
  h.GameSeconds(0.2);
  h.Frames(2);
  EXPECT_EQ(h.engine().sceneName(), "Choix Mode");
}

TEST_F(MainMenu, NewGameWithASavedGameAsksFirstAndDroppingItClearsItAtOnce) {
  Open("Forêt");
  ASSERT_TRUE(h.Press("Menu.ChangeScene"));
  EXPECT_TRUE(h.Shown("PartieTrouvé"));
  EXPECT_EQ(h.prefs().GetString("Charger"), "Forêt");
  EXPECT_FALSE(h.Press("Menu.GoSetting"));  // the prompt covers the menu
  ASSERT_TRUE(h.Press("Menu.NePasCharger"));
  EXPECT_EQ(h.prefs().GetString("Charger"), "false");
  EXPECT_FALSE(h.Shown("PartieTrouvé"));
  EXPECT_TRUE(h.Shown("loading"));
  ASSERT_TRUE(h.Until([&] { return h.engine().sceneName() == "Choix Mode"; }, 60));
  // Backing out of the mode scene does not bring the saved game back.
  ASSERT_TRUE(h.Press("ChoixMode.GoMenu"));
  h.Frames(3);
  EXPECT_EQ(h.engine().sceneName(), "Menu");
  EXPECT_FALSE(h.Interactable("ChargerPartie"));
}

TEST_F(MainMenu, QuitEndsTheGame) {
  Open("false");
  EXPECT_FALSE(h.engine().quitRequested());
  ASSERT_TRUE(h.Press("Menu.Quitter"));
  EXPECT_TRUE(h.engine().quitRequested());
}

TEST_F(MainMenu, TheSavedGamePromptNamesItsChoicesInTheStoredLanguage) {
  h.prefs().SetInt("Langue", 1);
  Open("Océan");
  ASSERT_TRUE(h.Press("Menu.ChangeScene"));
  EXPECT_EQ(h.TextOf("PartieTrouvé/Panneau/Garder/Text"), "Continue");
  EXPECT_EQ(h.TextOf("PartieTrouvé/Panneau/Abandonner/Text"), "New game");
}

struct BackOut {
  const char* name;
  std::function<void(Harness&)> act;
};

class SavedGamePrompt : public MainMenu, public ::testing::WithParamInterface<BackOut> {};

TEST_P(SavedGamePrompt, BackingOutPutsItAwayAndChangesNothing) {
  Open("Océan");
  h.prefs().SetInt("Or", 3);
  ASSERT_TRUE(h.Press("Menu.ChangeScene"));
  // A click on the panel itself, away from its buttons, keeps it open.
  h.ClickAt(h.Object("PartieTrouvé/Panneau/InfoPartieTrouvée").WorldRect().Centre());
  ASSERT_TRUE(h.Shown("PartieTrouvé"));
  GetParam().act(h);
  h.GameSeconds(2);
  EXPECT_FALSE(h.Shown("PartieTrouvé"));
  EXPECT_FALSE(h.Shown("loading"));
  EXPECT_EQ(h.engine().sceneName(), "Menu");
  EXPECT_EQ(h.prefs().GetString("Charger"), "Océan");
  EXPECT_TRUE(h.Interactable("ChargerPartie"));
  // And the prompt comes back as it was.
  ASSERT_TRUE(h.Press("Menu.ChangeScene"));
  EXPECT_TRUE(h.Shown("PartieTrouvé"));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SavedGamePrompt,
    ::testing::Values(BackOut{"CloseButton", [](Harness& h) { ASSERT_TRUE(h.Click("PartieTrouvé/Panneau/Fermer")); }},
                      BackOut{"Escape", [](Harness& h) { ASSERT_TRUE(h.engine().ui().Key("Escape")); }},
                      BackOut{"ClickBeside", [](Harness& h) { h.ClickAt({100, 100}); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenu, ContinueOpensTheSavedModesGameSceneThroughTheLoader) {
  Open("Océan");
  auto& menu = h.Behaviour<Menu>("Main Script");
  ASSERT_TRUE(h.Press("Menu.ChangeScene"));
  ASSERT_TRUE(h.Press("Menu.ChargerPartieExistante"));
  EXPECT_EQ(menu.PageACharger, "Océan 4");
  EXPECT_EQ(h.prefs().GetString("Charger"), "Océan");
  if (!h.engine().HasScene("Océan 4")) {
    // Until the game scene exists its load is refused and logged; the menu stays usable.
    EXPECT_TRUE(h.log().Contains(bv::LogLevel::Error, "Océan 4"));
    EXPECT_FALSE(h.Shown("Chargement"));
    return;
  }
  EXPECT_TRUE(h.Shown("Chargement"));
  ASSERT_TRUE(h.Until([&] { return h.engine().sceneName() == "Océan 4"; }, 10));
}

TEST_F(MainMenu, ContinueDoesNothingWhenNoGameIsNamed) {
  Open("Océan");
  h.prefs().SetString("Charger", "n'importe quoi");
  auto& menu = h.Behaviour<Menu>("Main Script");
  menu.Charger();
  h.Frames(3);
  EXPECT_EQ(menu.PageACharger, "null");
  EXPECT_FALSE(h.Shown("Chargement"));
  EXPECT_EQ(h.engine().sceneName(), "Menu");
}

TEST_F(MainMenu, SettingsAndShopButtonsOpenTheirScenes) {
  Open("false");
  ASSERT_TRUE(h.Press("Menu.GoShop"));
  EXPECT_TRUE(h.Shown("loading"));
  h.Frames(3);
  EXPECT_EQ(h.engine().sceneName(), "Shop");
  h.engine().LoadScene("Menu");
  h.Frames(3);
  h.RealSeconds(0.5);  // the menu holds the clicks of its first moments after a press
  ASSERT_TRUE(h.Press("Menu.GoSetting"));
  h.Frames(3);
  EXPECT_EQ(h.engine().sceneName(), "Setting");
}

TEST(ProgressLoader, FillsTheBarByTheProgressOverNinetyHundredths) {
  struct Case {
    float progress;
    float bar;
    int percent;
  };
  for (const Case& c : {Case{0, 0, 0}, Case{0.45f, 0.5f, 50}, Case{0.899f, 0.99889f, 99}, Case{0.9f, 1, 100},
                        Case{1, 1, 100}, Case{-0.1f, 0, 0}, Case{0.009f, 0.01f, 1}}) {
    EXPECT_NEAR(LoaderFraction(c.progress), c.bar, 1e-4) << c.progress;
    EXPECT_EQ(LoaderPercent(c.progress), c.percent) << c.progress;
  }
}

TEST(ProgressLoader, ShowsThePanelAndFollowsTheLoadUntilTheSwitch) {
  Harness h;
  h.prefs().SetString("Age", "true");
  h.LoadScene("Menu");
  h.Frames(1);
  auto& menu = h.Behaviour<Menu>("Main Script");
  auto* bar = h.Object("slide").Get<bv::Slider>();
  // The settings scene stands in for a game scene: any registered scene loads the same way.
  menu.PageACharger = "Setting";
  menu.StartRoutine(LoadSceneWithProgress(h.engine(), "Setting", menu.Textprogress, menu.slide, menu.Chargement));
  EXPECT_TRUE(h.Shown("Chargement"));
  EXPECT_EQ(h.TextOf("Textprogress"), "0\u00a0%");
  EXPECT_FLOAT_EQ(bar->value, 0);
  h.Frames(1);  // the engine reads the scene; the menu runs one more frame before the switch
  EXPECT_EQ(h.engine().sceneName(), "Menu");
  EXPECT_TRUE(h.Shown("Chargement"));
  h.Frames(1);
  EXPECT_EQ(h.engine().sceneName(), "Setting");
}

// The prompt comes up under the pointer of a player who double-clicks "new game": the second
// click must not land on the prompt's button that drops the saved game.
TEST_F(MainMenu, ADoubleClickOnNewGameLeavesTheSavedGameAndItsPrompt) {
  for (float along : {0.1f, 0.5f, 0.9f}) {
    Open("Forêt");
    h.DoubleClick("Carte/NouvellePartie", along);
    EXPECT_EQ(h.prefs().GetString("Charger"), "Forêt") << "clicked at " << along << " of the button's width";
    EXPECT_TRUE(h.Shown("PartieTrouvé"));
  }
}

}  // namespace
