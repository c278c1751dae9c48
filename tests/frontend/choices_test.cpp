// SPDX-License-Identifier: GPL-3.0-or-later
// The way into a new game: mode, difficulty and bonus choices.

#include <gtest/gtest.h>

#include <string>

#include "frontend/bonus_choice.h"
#include "support/harness.h"

namespace {

using bv::test::CaseName;

using bv::test::Harness;

// Walks a player through the scenes that set up a new game and checks what each press stores and
// which scene opens next. A test loads one scene into a Harness, presses bindings by name, then
// reads the preferences and the texts on screen. "ModePartie" carries the mode from scene to scene
// and decides the texts and the next scene, so tests store it before the load. A switch takes some
// frames, hence the wait here with a limit, and presses in the difficulty and bonus scenes come
// after Settle. The last test holds the class challenge to the same bonus names.
bool ReachScene(Harness& h, const std::string& scene) {
  return h.Until([&] { return h.engine().sceneName() == scene; }, 40);
}

// The difficulty and bonus scenes hold the clicks of their first moments (the rest of a double
// click on the scene before); a player reads them first.
void Settle(Harness& h) { h.RealSeconds(0.5); }

TEST(ModeScene, ShowsBothBestScoresFollowedByASpace) {
  Harness h;
  h.prefs().SetInt("Best_Forêt_Score", 949);
  h.LoadScene("Choix Mode");
  // No ocean score is stored, so it shows 0. The no-break space before the colon and the trailing
  // space are part of the expected text.
  EXPECT_EQ(h.TextOf("BestScore_Ocean"), "Meilleur score\u00a0: 0 ");
  EXPECT_EQ(h.TextOf("BestScore_Forêt"), "Meilleur score\u00a0: 949 ");
  EXPECT_EQ(h.TextOf("txt_Océan"), "Océan");
  EXPECT_FALSE(h.TextOf("txt_Description_Forêt").empty());
}

// Unlike the back button of the difficulty scene, which writes "false" over the mode, this one
// must leave an earlier "ModePartie" as it was.
TEST(ModeScene, BackLeavesTheModeAlone) {
  Harness h;
  h.prefs().SetString("ModePartie", "Océan");
  h.LoadScene("Choix Mode");
  ASSERT_TRUE(h.Press("ChoixMode.GoMenu"));
  ASSERT_TRUE(ReachScene(h, "Menu"));
  EXPECT_EQ(h.prefs().GetString("ModePartie"), "Océan");
}

// A double click on a mode card: the difficulty scene opens a few frames after the first click,
// under the pointer, and the second click (up to a third of a second later) chooses nothing.
TEST(ModeScene, TheRestOfADoubleClickOnAModeChoosesNoDifficulty) {
  for (int gap : {1, 3, 6}) {
    // A new Harness for each gap, so a difficulty stored in one round cannot show up in the next.
    Harness h;
    h.LoadScene("Choix Mode");
    h.DoubleClick("Carte Océan", 0.9f, gap);  // its right end lies over the normal card
    h.Frames(20);
    EXPECT_EQ(h.engine().sceneName(), "Choix Difficulté") << gap << " frames apart";
    // Asks whether the key exists, because Simple stores 0 and the number alone could not tell
    // that choice from none.
    EXPECT_FALSE(h.prefs().Has("Dificulté")) << gap << " frames apart";
  }
}

// One route through the mode and difficulty scenes, with the values it must store. The Forêt route
// with Normal, for example, stores "Forêt" and 1, then ends in "Choix Bonus Forêt".
struct PathCase {
  const char* modeButton;  // the mode scene's binding
  const char* difficulty;  // the difficulty scene's operation
  const char* storedMode;
  // 0 for Simple, 1 for Normal, 2 for Dur.
  int storedDifficulty;
  const char* bonusScene;
  const char* normalDescriptionKeyText;  // start of the normal description shown
};

class NewGamePath : public ::testing::TestWithParam<PathCase> {};

TEST_P(NewGamePath, WritesEachChoiceAndOpensTheModesBonusScene) {
  const PathCase& c = GetParam();
  Harness h;
  h.LoadScene("Choix Mode");
  ASSERT_TRUE(h.Press(c.modeButton));
  EXPECT_TRUE(h.Shown("loading"));
  // The mode is already stored while the spinner shows, before the difficulty scene opens and
  // needs it.
  EXPECT_EQ(h.prefs().GetString("ModePartie"), c.storedMode);
  ASSERT_TRUE(ReachScene(h, "Choix Difficulté"));
  Settle(h);
  // rfind from position 0 can match only at the very start, so this is a "starts with" test; the
  // full text is printed when it fails.
  EXPECT_EQ(h.TextOf("txt_Description_Normal").rfind(c.normalDescriptionKeyText, 0), 0u) << h.TextOf("txt_Description_Normal");
  ASSERT_TRUE(h.Press(std::string("Difficulté.") + c.difficulty));
  EXPECT_EQ(h.prefs().GetInt("Dificulté"), c.storedDifficulty);
  EXPECT_TRUE(h.Shown("loading"));
  ASSERT_TRUE(ReachScene(h, c.bonusScene));
}

// Two cases share the mode Océan, so the test name joins mode and difficulty; gtest needs each
// name in a suite to be unique.
INSTANTIATE_TEST_SUITE_P(
    Paths, NewGamePath,
    ::testing::Values(PathCase{"ChoixMode.LoadScene(Océan)", "Simple", "Océan", 0, "Choix Bonus", "Le départ standard"},
                      PathCase{"ChoixMode.LoadScene(Océan)", "Dur", "Océan", 2, "Choix Bonus", "Le départ standard"},
                      PathCase{"ChoixMode.LoadScene(Forêt)", "Normal", "Forêt", 1, "Choix Bonus Forêt",
                               "Le marché demande 20"}),
                         [](const auto& info) { return CaseName(info.param.storedMode) + "_" + CaseName(info.param.difficulty); });

// The stored word lacks its accent and so differs from "Océan". Both the description, read at
// opening, and the scene opened by the press must then be the forest's.
TEST(DifficultyScene, AnyModeButOceanLeadsToTheForestWithTheForestTexts) {
  Harness h;
  h.prefs().SetString("ModePartie", "Ocean");  // misspelt
  h.LoadScene("Choix Difficulté");
  Settle(h);
  EXPECT_EQ(h.TextOf("txt_Description_Dur").rfind("Le marché demande 30", 0), 0u);
  ASSERT_TRUE(h.Press("Difficulté.Dur"));
  ASSERT_TRUE(ReachScene(h, "Choix Bonus Forêt"));
}

TEST(DifficultyScene, ReadsTheModeWhenItSwitchesNotWhenItOpened) {
  Harness h;
  h.prefs().SetString("ModePartie", "Forêt");
  h.LoadScene("Choix Difficulté");
  Settle(h);
  // Changes the mode behind the open scene. Had the scene kept the "Forêt" it opened with, the
  // press would lead to "Choix Bonus Forêt" instead.
  h.prefs().SetString("ModePartie", "Océan");
  ASSERT_TRUE(h.Press("Difficulté.Normal"));
  ASSERT_TRUE(ReachScene(h, "Choix Bonus"));
}

TEST(DifficultyScene, BackClearsTheMode) {
  Harness h;
  h.prefs().SetString("ModePartie", "Océan");
  h.LoadScene("Choix Difficulté");
  Settle(h);
  ASSERT_TRUE(h.Press("Difficulté.GoMenu"));
  // Clearing means storing the word "false", not removing the key.
  EXPECT_EQ(h.prefs().GetString("ModePartie"), "false");
  ASSERT_TRUE(ReachScene(h, "Menu"));
}

// What differs between the two bonus scenes. The mode goes into the preference keys and the game
// scene's name, while cls is the prefix of the bindings; it is spelt differently in the two
// scenes, so it cannot be built from the mode.
struct BonusSceneCase {
  const char* scene;
  const char* mode;
  const char* cls;
};

class BonusScene : public ::testing::TestWithParam<BonusSceneCase> {
 protected:
  // Fills the store before loading, so the scene meets these flags from its first moment, and
  // settles so that the next press counts. Bonuses not listed stay without a flag and are locked.
  void Open(std::initializer_list<int> unlocked) {
    for (int i : unlocked) h.prefs().SetString(Flag(i), "true");
    h.prefs().SetString(Flag(6), "True");  // anything but "true" stays locked
    // An earlier choice that no test expects back: reading -5, -1 or 2 later proves that the scene
    // wrote over it.
    h.prefs().SetInt(ChoiceKey(), 4);
    h.LoadScene(GetParam().scene);
    Settle(h);
  }
  // Gives "Bonus_Océan_2" for bonus 2 of the ocean; the accent is part of the key.
  std::string Flag(int i) { return std::string("Bonus_") + GetParam().mode + "_" + std::to_string(i); }
  std::string ChoiceKey() { return std::string("Bonus_") + GetParam().mode + "_Actuel"; }
  bool Click(int i) { return h.Press(std::string(GetParam().cls) + ".Click(" + std::to_string(i) + ")"); }
  // Looks the script up again at each call, since a test may load the scene more than once.
  BonusChoice& Script() { return *h.Object("Main Script").Get<BonusChoice>(); }
  Harness h;
};

// Two different markers are in play: the store holds -5 while the scene is open, and the script
// holds -1 while nothing is selected. Panel 6 has the flag "True" and must still show its filter,
// like those with no flag.
TEST_P(BonusScene, MarksLockedPanelsAndHoldsMinusFiveWhileOpen) {
  Open({0, 2, 3});
  EXPECT_EQ(h.prefs().GetInt(ChoiceKey()), -5);
  for (int i = 0; i < 8; ++i) {
    std::string panel = "Bonus " + std::to_string(i);
    bool unlocked = i == 0 || i == 2 || i == 3;
    EXPECT_EQ(h.Shown(panel + "/Filtre"), !unlocked) << i;
    EXPECT_FALSE(h.TextOf(panel + "/Text").empty()) << i;
    EXPECT_FALSE(h.TextOf(panel + "/Text (1)").empty()) << i;
    EXPECT_FALSE(h.TextOf(panel + "/Text (2)").empty()) << i;
  }
  EXPECT_EQ(h.TextOf("Go_Choose/Text"), "Choisissez un bonus");
  EXPECT_EQ(Script().ActuellementChoisi, -1);
}

// Follows one selection through 3, 2, then the locked 5 and 6. A locked press shows that bonus's
// texts but puts the selection back to -1.
TEST_P(BonusScene, SelectsOnlyUnlockedBonusesAndALockedPressDropsTheSelection) {
  Open({2, 3});
  // Collects the outlined panels of all eight, so an outline left behind on the previous choice
  // fails the comparison.
  auto outlined = [&] {
    std::vector<int> shown;
    for (int i = 0; i < 8; ++i)
      if (h.Shown("Bonus " + std::to_string(i) + "/Contour")) shown.push_back(i);
    return shown;
  };
  EXPECT_EQ(outlined(), std::vector<int>{});
  ASSERT_TRUE(Click(3));
  EXPECT_EQ(Script().ActuellementChoisi, 3);
  EXPECT_EQ(h.TextOf("Go_Choose/Text"), h.TextOf("Bonus 3/Text"));
  EXPECT_EQ(h.TextOf("Go_Choose/Text (1)"), h.TextOf("Bonus 3/Text (1)"));
  EXPECT_EQ(outlined(), std::vector<int>{3});
  ASSERT_TRUE(Click(2));
  EXPECT_EQ(outlined(), std::vector<int>{2});
  ASSERT_TRUE(Click(5));
  EXPECT_EQ(Script().ActuellementChoisi, -1);
  EXPECT_EQ(outlined(), std::vector<int>{});
  EXPECT_EQ(h.TextOf("Go_Choose/Text"), h.TextOf("Bonus 5/Text")) << "a locked bonus says what it would do";
  EXPECT_EQ(h.TextOf("Go_Choose/Text (1)"), h.TextOf("Bonus 5/Text (1)"));
  ASSERT_TRUE(Click(6));
  EXPECT_EQ(Script().ActuellementChoisi, -1);
  // Playing with nothing selected is allowed: the -5 of the open scene becomes -1 in the store.
  ASSERT_TRUE(h.Press(std::string(GetParam().cls) + ".ChargerScene"));
  EXPECT_EQ(h.prefs().GetInt(ChoiceKey()), -1);
}

TEST_P(BonusScene, PlayStoresTheChoiceAndLoadsTheModesGameScene) {
  Open({2});
  ASSERT_TRUE(Click(2));
  ASSERT_TRUE(h.Press(std::string(GetParam().cls) + ".ChargerScene"));
  EXPECT_EQ(h.prefs().GetInt(ChoiceKey()), 2);
  // "Océan" gives "Océan 4", the same name the menu's continue button loads.
  std::string game = std::string(GetParam().mode) + " 4";
  if (!h.engine().HasScene(game)) {
    // Until that game scene exists, its load is logged and the bonus scene stays.
    EXPECT_TRUE(h.log().Contains(bv::LogLevel::Error, game));
    // A few frames, so that a switch still on its way would show itself before the scene name is
    // checked.
    h.Frames(3);
    EXPECT_EQ(h.engine().sceneName(), GetParam().scene);
    EXPECT_FALSE(h.Shown("Chargement"));
    return;
  }
  EXPECT_TRUE(h.Shown("Chargement"));
  ASSERT_TRUE(ReachScene(h, game));
}

INSTANTIATE_TEST_SUITE_P(Modes, BonusScene,
                         ::testing::Values(BonusSceneCase{"Choix Bonus", "Océan", "ChoixBonus"},
                                           BonusSceneCase{"Choix Bonus Forêt", "Forêt", "ChoisBonusForêt"}),
                         [](const auto& info) { return CaseName(info.param.scene); });

TEST_P(BonusScene, BackByItsButtonOrEscapeClearsTheModeAndLeavesTheChoiceAtMinusFive) {
  for (bool by_key : {false, true}) {
    // Both rounds share one Harness. Open puts the old choice 4 back and loads the scene again, so
    // the second round proves its own -5.
    Open({2});
    // Set again in each round, because the first one leaves "false" here and would hide a key
    // press that clears nothing.
    h.prefs().SetString("ModePartie", GetParam().mode);
    bool pressed = by_key ? h.engine().ui().Key("Escape") : h.Press(std::string(GetParam().cls) + ".GoMenu");
    ASSERT_TRUE(pressed);
    EXPECT_EQ(h.prefs().GetString("ModePartie"), "false");
    EXPECT_EQ(h.prefs().GetInt(ChoiceKey()), -5);
    ASSERT_TRUE(ReachScene(h, "Menu"));
  }
}

// Both play buttons say what they do, in the stored language, beside their icon.
TEST_P(BonusScene, LabelsItsPlayButtonInTheStoredLanguage) {
  for (int langue : {0, 1}) {
    h.prefs().SetInt("Langue", langue);
    // Loaded again after each change of language, so the label is checked on a scene opened with
    // that language.
    h.LoadScene(GetParam().scene);
    EXPECT_EQ(h.TextOf("Jouer/Text"), langue == 0 ? "Jouer" : "Play") << GetParam().scene;
  }
}

// Stores no language at all, where the test above stores 0; the label must still be French.
TEST(OceanBonusScene, LabelsItsPlayButton) {
  Harness h;
  h.LoadScene("Choix Bonus");
  EXPECT_EQ(h.TextOf("Jouer/Text"), "Jouer");
}

// The teacher chooses the class's bonus by the name the bonus screens give it, in the chosen
// game: a number says nothing of what the pupils will get.
TEST(ClassChallengeScene, NamesTheChosenBonusAsTheBonusScreensDo) {
  struct Step {
    const char* press;
    const char* french;
    const char* english;
  };
  // The steps build on each other, so their order matters. Changing the mode renames the bonus
  // without a press on next or previous, and a step back from "Aucun bonus" lands on another bonus
  // instead of stopping.
  const Step steps[] = {
      {"DéfiClasse.BonusSuivant", "Pêche raisonnée", "Fair fishing"},
      {"DéfiClasse.Mode(Forêt)", "Planteurs aguerris", "Seasoned planters"},
      {"DéfiClasse.BonusPrécédent", "Aucun bonus", "No bonus"},
      {"DéfiClasse.BonusPrécédent", "Climat stable", "Steady climate"},
      {"DéfiClasse.Mode(Océan)", "Transition rapide", "Fast transition"},
  };
  for (int language : {0, 1}) {
    // Each language starts from a fresh scene, since the steps count on its opening state.
    Harness h;
    h.prefs().SetInt("Langue", language);
    h.LoadScene("Défi de classe");
    for (const Step& step : steps) {
      ASSERT_TRUE(h.Press(step.press)) << step.press;
      EXPECT_EQ(h.TextOf("BonusChoisi"), language == 0 ? step.french : step.english) << step.press;
      h.RealSeconds(1);
    }
  }
}

}  // namespace
