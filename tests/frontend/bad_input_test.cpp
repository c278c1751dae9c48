// SPDX-License-Identifier: GPL-3.0-or-later
// Foreign or broken stores never crash a front-end scene.

#include <gtest/gtest.h>

#include <string>

#include "support/harness.h"

namespace {

using bv::test::Harness;

// A store written by something else: keys of unexpected types and values out of range.
void WriteForeignStore(bv::Preferences& prefs) {
  // "true" is what a confirmed launch stores under this key, so "oui" is text of the right type
  // with an unknown value.
  prefs.SetString("?Langue", "oui");
  prefs.SetString("Langue", "English");
  prefs.SetString("Setting_Volume", "fort");
  prefs.SetInt("Age", 1);
  prefs.SetInt("Charger", 3);
  prefs.SetFloat("ModePartie", 2.5f);
  prefs.SetString("Dificulté", "dur");
  prefs.SetString("Or", "beaucoup");
  prefs.SetFloat("Best_Ocean_Score", 12.5f);
  prefs.SetString("Best_Forêt_Score", "1000");
  // Unlocking is stored as the text "true", so this int must leave bonus 3 locked.
  prefs.SetInt("Bonus_Océan_3", 1);
  prefs.SetString("Bonus_Forêt_Actuel", "2");
}

class ForeignStore : public ::testing::TestWithParam<const char*> {};

TEST_P(ForeignStore, EverySceneLoadsAndRunsWithDefaultsInPlaceOfWrongTypes) {
  // With a German system the language scene neither picks French nor English by itself, so it
  // stays open and runs its own frames on the foreign values.
  Harness h(1, "de_DE.UTF-8");
  WriteForeignStore(h.prefs());
  h.LoadScene(GetParam());
  h.Frames(40);
  // The current scene is printed rather than the parameter, because a scene may have switched
  // during the 40 frames.
  EXPECT_FALSE(h.log().Contains(bv::LogLevel::Error, "")) << h.engine().sceneName();
}

// CaseName is needed because googletest accepts only ASCII letters, digits and underscores in
// parameter names, and these scenes have spaces and accents.
INSTANTIATE_TEST_SUITE_P(FrontEnd, ForeignStore,
                         ::testing::Values("Langue", "Menu", "Choix Mode", "Choix Difficulté", "Choix Bonus",
                                           "Choix Bonus Forêt", "Setting", "Shop", "Ocean Aide", "Forêt Aide"),
                         [](const auto& info) { return bv::test::CaseName(info.param); });

TEST(ForeignStore, AWrongTypedSavedGameIsNotOfferedAndWrongTypedScoresReadAsZero) {
  Harness h;
  WriteForeignStore(h.prefs());
  h.LoadScene("Menu");
  h.Frames(1);
  EXPECT_FALSE(h.Interactable("ChargerPartie"));
  EXPECT_TRUE(h.Exists("AgeTest/Panneau"));  // an int 1 is not the flag "true"
  h.engine().LoadSceneNow("Choix Mode");
  // Comparing the last two characters skips the translated label in front and keeps the score with
  // its trailing space.
  EXPECT_EQ(h.TextOf("BestScore_Ocean").substr(h.TextOf("BestScore_Ocean").size() - 2), "0 ");
  EXPECT_EQ(h.TextOf("BestScore_Forêt").substr(h.TextOf("BestScore_Forêt").size() - 2), "0 ");
  h.engine().LoadSceneNow("Choix Bonus");
  EXPECT_TRUE(h.Shown("Bonus 3/Filtre"));
  h.engine().LoadSceneNow("Shop");
  // The gold was stored as the text "beaucoup", and the shop shows it as 0.
  EXPECT_EQ(h.TextOf("txt_Or"), "0");
}

class LanguageBeyondTheDictionary : public ::testing::TestWithParam<int> {};

TEST_P(LanguageBeyondTheDictionary, FallsBackToFrenchWithAWarning) {
  Harness h;
  h.prefs().SetString("Age", "true");
  h.prefs().SetInt("Langue", GetParam());
  h.LoadScene("Menu");
  h.Frames(1);
  EXPECT_EQ(h.TextOf("Carte/NouvellePartie/Text"), "Nouvelle partie");
  // The warning names the dictionary and the index asked for, so 7 gives "lang/menu.xml: no
  // language 7".
  EXPECT_TRUE(h.log().Contains(bv::LogLevel::Warning, "lang/menu.xml: no language " + std::to_string(GetParam())));
  h.engine().LoadSceneNow("Setting");
  ASSERT_TRUE(h.Press("Paramètres.ChangeLanguage"));
  EXPECT_EQ(h.Object("Drp").Get<bv::Dropdown>()->value, 0);  // the list never shows a missing option
  EXPECT_EQ(h.TextOf("txt_Titre_Langue"), "Choisissez votre langue");
}

// French is 0 and English 1, so 2 is the first index past the end and -1 lies below the start. The
// minus sign cannot stand in a test name, hence the word.
INSTANTIATE_TEST_SUITE_P(Indices, LanguageBeyondTheDictionary, ::testing::Values(2, 7, -1), [](const auto& info) {
  return info.param < 0 ? "MinusOne" : "Language" + std::to_string(info.param);
});

// A player who edits the store can leave a count below zero; the screens show none, say why in
// the log, and count on from zero.
TEST(EditedStore, ANegativeGoldOrBestScoreReadsAsZeroWithAWarning) {
  struct Case {
    const char* scene;
    const char* key;
    const char* shown;  // the text that shows the count
    const char* ending;  // how that text ends
  };
  const Case cases[] = {
      {"Shop", "Or", "txt_Or", "0"},
      {"Choix Mode", "Best_Ocean_Score", "BestScore_Ocean", ": 0 "},
      {"Choix Mode", "Best_Forêt_Score", "BestScore_Forêt", ": 0 "},
      {"Océan 4", "Or", "Go_PlusArgent/Go_PlusArgent_Boîte/txt_NbrOr", "0"},
  };
  for (const Case& c : cases) {
    Harness h;
    h.prefs().SetInt(c.key, -5);
    h.LoadScene(c.scene);
    if (std::string(c.scene) == "Océan 4") {
      ASSERT_TRUE(h.Press("Tutoriel.PasDeTutoriel"));
      ASSERT_TRUE(h.Press("Ocean.AfficherPlusArgent"));
    }
    const std::string text = h.TextOf(c.shown);
    const std::string ending = c.ending;
    EXPECT_TRUE(text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0)
        << c.scene << " shows \"" << text << "\"";
    EXPECT_TRUE(h.log().Contains(bv::LogLevel::Warning, c.key)) << c.scene;
  }
}

// The shop counts a video's gold bar on from zero, not from the edited number.
TEST(EditedStore, AVideoAfterANegativeGoldGivesOneGoldBar) {
  Harness h;
  h.prefs().SetInt("Or", -5);
  h.LoadScene("Shop");
  h.ads().Finish(bv::AdResult::Finished, "Win5Dollar");
  h.Frames(1);
  EXPECT_EQ(h.prefs().GetInt("Or"), 1);
}

}  // namespace
