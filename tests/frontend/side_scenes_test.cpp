// SPDX-License-Identifier: GPL-3.0-or-later
// The settings and help scenes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "frontend/parametres.h"
#include "frontend/script_aide.h"
#include "platform/sound_effects.h"
#include "shared/display_settings.h"
#include "shared/side_scenes.h"
#include "support/harness.h"
#include "support/run_binary.h"

namespace {

using bv::test::CaseName;

using bv::test::Harness;

// Plays the settings, help and menu scenes as a player would, by pressing named operations and
// keys, then reads back texts, visible panels, stored preferences and opened addresses. What a
// scene reads as it opens is stored before the load, while text size, full screen and effects
// volume reach the engine through ApplyDisplaySettings. The settings tests share a fixture that
// holds the harness; the parameterized ones build their own, since the scene, data folder or
// language depends on the case. A press that leaves a scene only takes effect after some frames,
// so these tests let time run before they read the scene's name.
class Settings : public ::testing::Test {
 protected:
  // Stores a music volume unlike the 0.7 the effects start at, so a slider wired to the wrong
  // setting shows. Language and effects volume are left unstored, which gives French and the
  // default.
  void Open() {
    h.prefs().SetFloat("Setting_Volume", 0.4f);
    h.LoadScene("Setting");
  }
  // Joins the scene's texts into one string to compare before and after. The separator keeps a
  // word that moved from one text to its neighbour from going unnoticed.
  std::string Texts() {
    std::string all;
    for (const char* path : {"Titre", "Langue", "Confidentialité", "ConfidentialitéTitle", "txt_Dons_Titre",
                             "txt_Dons_Corps", "txt_Dons_Fermer"})
      all += h.TextOf(path) + "|";
    return all;
  }
  Harness h;
};

TEST_F(Settings, StartsFromTheStoredVolumeAndLanguageWithItsOverlaysHidden) {
  Open();
  EXPECT_FLOAT_EQ(h.Object("SlideVolume").Get<bv::Slider>()->value, 0.4f);
  EXPECT_EQ(h.TextOf("Titre"), "Paramètres");
  EXPECT_EQ(h.TextOf("Confidentialité"), "Confidentialité");
  EXPECT_EQ(h.TextOf("ConfidentialitéTitle"), "Confidentialité");
  EXPECT_FALSE(h.TextOf("ConfidentialitéCorps").empty());  // the scene's own text, not the script's
  EXPECT_FALSE(h.Shown("Go_Langue"));
  EXPECT_FALSE(h.Shown("Panneau Confidentialité"));
  EXPECT_FALSE(h.Shown("go_dons"));
}

TEST_F(Settings, ReadingTheDictionaryAgainLeavesTheTextsAsTheyWere) {
  Open();
  std::string before = Texts();
  auto& script = h.Behaviour<Paramètres>("Main Script");
  std::size_t tables = script.texts.languages.size();
  ASSERT_TRUE(h.Press("Paramètres.ChangeLanguage"));
  ASSERT_TRUE(h.Press("Paramètres.CacherLangue"));
  ASSERT_TRUE(h.Press("Paramètres.ChangeLanguage"));
  ASSERT_TRUE(h.Press("Paramètres.CacherLangue"));
  // Each round of opening and closing appends the dictionary's tables once more instead of
  // replacing them: two tables at the start become six after two rounds. Lookups therefore have to
  // give the same words with repeated tables.
  EXPECT_EQ(script.texts.languages.size(), 3 * tables);
  EXPECT_EQ(Texts(), before);
  EXPECT_FALSE(h.Shown("Go_Langue"));
}

TEST_F(Settings, ChoosingEnglishTakesEffectInThePanelAtOnceAndEverywhereOnClose) {
  Open();
  ASSERT_TRUE(h.Press("Paramètres.ChangeLanguage"));
  auto& list = *h.Object("Drp").Get<bv::Dropdown>();
  EXPECT_EQ(list.value, 0);
  EXPECT_EQ(h.TextOf("txt_Titre_Langue"), "Choisissez votre langue");
  // The position in the list is the stored language number: 0 is French, 1 English.
  list.ChooseByPlayer(1);
  EXPECT_EQ(h.prefs().GetInt("Langue"), 1);
  EXPECT_EQ(h.TextOf("txt_Titre_Langue"), "Choose your language");
  EXPECT_EQ(h.TextOf("Titre"), "Paramètres");  // the rest waits for the panel to close
  ASSERT_TRUE(h.Press("Paramètres.CacherLangue"));
  EXPECT_EQ(h.TextOf("Titre"), "Settings");
  EXPECT_EQ(h.TextOf("Langue"), "Language");
  EXPECT_EQ(h.TextOf("txt_Dons_Fermer"), "Close");
  // The menu is loaded afresh and takes its language from the stored number, not from the settings
  // scene.
  ASSERT_TRUE(h.Press("Paramètres.GoMenu"));
  h.Frames(3);
  ASSERT_EQ(h.engine().sceneName(), "Menu");
  EXPECT_EQ(h.TextOf("Carte/NouvellePartie/Text"), "New game");
}

TEST_F(Settings, TheVolumeSliderStoresEveryChange) {
  Open();
  h.Object("SlideVolume").Get<bv::Slider>()->ChangeByPlayer(0.75f);
  EXPECT_FLOAT_EQ(h.prefs().GetFloat("Setting_Volume"), 0.75f);
  // Zero must be stored like any other value, or muted music would come back at the next visit.
  h.Object("SlideVolume").Get<bv::Slider>()->ChangeByPlayer(0);
  EXPECT_FLOAT_EQ(h.prefs().GetFloat("Setting_Volume"), 0);
}

TEST_F(Settings, TheEffectsVolumeStartsAt70PercentAndIsStoredAndHeardAtOnce) {
  Open();
  auto* slider = h.Object("SlideEffets").Get<bv::Slider>();
  EXPECT_FLOAT_EQ(slider->value, 0.7f) << "nothing stored yet";
  slider->ChangeByPlayer(0.25f);
  EXPECT_FLOAT_EQ(h.prefs().GetFloat("Setting_VolumeEffets"), 0.25f);
  EXPECT_FLOAT_EQ(bv::SoundEffects::Volume(), 0.25f);
  EXPECT_FLOAT_EQ(h.prefs().GetFloat("Setting_Volume"), 0.4f) << "the music keeps its own";
  // Loading the scene again shows that the slider starts from the stored value once there is one,
  // and from 0.7 only without it.
  h.LoadScene("Setting");
  EXPECT_FLOAT_EQ(h.Object("SlideEffets").Get<bv::Slider>()->value, 0.25f);
}

TEST_F(Settings, AStoredEffectsVolumeOutsideZeroToOneReadsAs70PercentWithAWarning) {
  // One value below the range, one above, and NaN, for which every ordering comparison is false: a
  // check that only asks whether the value is under 0 or over 1 would let it through.
  for (float stored : {-0.5f, 1.5f, std::numeric_limits<float>::quiet_NaN()}) {
    h.prefs().SetFloat("Setting_VolumeEffets", stored);
    bv::ApplyDisplaySettings(h.engine());
    EXPECT_FLOAT_EQ(bv::SoundEffects::Volume(), 0.7f) << stored;
    EXPECT_TRUE(h.log().Contains(bv::LogLevel::Warning, "effects volume")) << stored;
  }
  // The range includes its ends, so a stored 0 must not be taken for a missing value and replaced
  // by 0.7.
  h.prefs().SetFloat("Setting_VolumeEffets", 0);
  bv::ApplyDisplaySettings(h.engine());
  EXPECT_FLOAT_EQ(bv::SoundEffects::Volume(), 0) << "silence is a choice";
}

// The game has no site of its own, so the settings it ships leave its privacy and donation pages
// empty: neither gets a button, and nothing opens a made-up address. A player who writes real
// addresses into settings.xml gets both buttons back, in their places, opening those addresses.
struct PrivacyCase {
  // Becomes the end of the test's name, so it may hold only ASCII letters, digits and underscores.
  const char* name;
  const char* scene;
  const char* panel;  // the privacy panel's object
  const char* body;   // its text, below its panel
};

// Runs the same checks on the two scenes that carry a privacy panel. Only the settings scene has
// donations, hence the tests' branches on the scene's name.
class PrivacyButtons : public ::testing::TestWithParam<PrivacyCase> {
 protected:
  // The .test domain is reserved for testing, so neither address can belong to a real site.
  static constexpr const char* kAds = "https://pages.test/ads";
  static constexpr const char* kDonation = "https://pages.test/give";
  // The game's own data folder but for its settings file, which holds these addresses.
  std::filesystem::path DataWith(const std::string& ads, const std::string& donation) {
    // Links stand in for copies of the data. The settings file has to be left out: were it linked
    // too, the write below would follow the link and overwrite the game's real file. Calling this
    // twice in one test throws, as the links already exist.
    for (const auto& entry : std::filesystem::directory_iterator(bv::test::DataDir()))
      if (entry.path().filename() != "settings.xml")
        std::filesystem::create_directory_symlink(entry.path(), folder_.path() / entry.path().filename());
    // The addresses go in unescaped, so they must not contain characters special to XML such as &
    // or <. The stream is a temporary, closed at the end of the statement, so the file is complete
    // before any harness reads it.
    std::ofstream(folder_.path() / "settings.xml")
        << "<settings><gameId>4827316</gameId><adsPrivacy>" << ads
        << "</adsPrivacy><googlePrivacy>https://policies.google.com/privacy</googlePrivacy><donation>" << donation
        << "</donation></settings>";
    return folder_.path();
  }
  // The consent answer is stored before the load, so the menu does not open on its question. The
  // panel is then shown directly, without going through its button.
  void Open(Harness& h) {
    h.prefs().SetString("Age", "true");
    h.LoadScene(GetParam().scene);
    h.Object(GetParam().panel).SetShown(true);
  }
  // Builds the full path of an object in the panel, such as "Confidentialité/Panneau/Google" in
  // the menu, because the two scenes name their panels differently.
  std::string Path(const char* button) { return std::string(GetParam().panel) + "/Panneau/" + button; }

 private:
  // Belongs to the fixture and so outlives the harness, a local of the test body that uses the
  // folder's data.
  bv::test::ScratchFolder folder_{"bv-settings"};
};

TEST_P(PrivacyButtons, APageLeftEmptyHasNoButtonAndOpensNothing) {
  Harness h;
  Open(h);
  EXPECT_FALSE(h.Shown(Path("Publicité")));
  EXPECT_EQ(h.TextOf(Path(GetParam().body)).find("policy"), std::string::npos) << "no word of a policy it cannot open";
  // The press has to be refused, as the button that carries this operation is hidden.
  EXPECT_FALSE(h.Press("Confidentialité.OpenAdsPrivacy"));
  ASSERT_TRUE(h.Press("Confidentialité.OpenGooglePrivacy"));
  EXPECT_FLOAT_EQ(h.Object(Path("Google")).position.x, 0) << "alone in its row, in the middle of it";
  if (std::string(GetParam().scene) == "Setting") {
    EXPECT_FALSE(h.Shown("BoutonDons"));
    // The word "donation" stands for the page in the settings and opens nothing while that is
    // empty; a full address is opened as given. Only the second call may therefore add to the
    // list.
    h.Behaviour<Paramètres>("Main Script").OpenURL("donation");
    h.Behaviour<Paramètres>("Main Script").OpenURL("https://pages.test/other");
  }
  std::vector<std::string> expected{"https://policies.google.com/privacy"};
  if (std::string(GetParam().scene) == "Setting") expected.push_back("https://pages.test/other");
  EXPECT_EQ(h.openedAddresses, expected);
}

TEST_P(PrivacyButtons, RealAddressesWrittenInTheSettingsBringTheirButtonsBack) {
  Harness h(1, std::nullopt, DataWith(kAds, kDonation));
  Open(h);
  for (const char* button : {"Publicité", "Google"}) EXPECT_TRUE(h.Shown(Path(button))) << button;
  EXPECT_NE(h.TextOf(Path(GetParam().body)).find("privacy policy (see below)"), std::string::npos);
  EXPECT_LT(h.Object(Path("Publicité")).position.x, 0) << "side by side, as the scene lays them out";
  // The two buttons mirror each other about the middle of the row: with one at -100 the other
  // would be at 100.
  EXPECT_FLOAT_EQ(h.Object(Path("Google")).position.x, -h.Object(Path("Publicité")).position.x);
  ASSERT_TRUE(h.Press("Confidentialité.OpenAdsPrivacy"));
  ASSERT_TRUE(h.Press("Confidentialité.OpenGooglePrivacy"));
  std::vector<std::string> expected{kAds, "https://policies.google.com/privacy"};
  if (std::string(GetParam().scene) == "Setting") {
    // Open left the privacy panel up, so it is closed before the donations panel is opened.
    ASSERT_TRUE(h.Press("Confidentialité.CachePrivacy"));
    ASSERT_TRUE(h.Press("Paramètres.openDons"));
    ASSERT_TRUE(h.Press("Paramètres.OpenURL(donation)"));
    ASSERT_TRUE(h.Press("Paramètres.CloseDons"));
    expected.push_back(kDonation);
  }
  // Compares the whole list, so an address opened twice, out of order or by the wrong button fails
  // as well.
  EXPECT_EQ(h.openedAddresses, expected);
}

INSTANTIATE_TEST_SUITE_P(Scenes, PrivacyButtons,
                         ::testing::Values(PrivacyCase{"Settings", "Setting", "Panneau Confidentialité", "ConfidentialitéCorps"},
                                           PrivacyCase{"Menu", "Menu", "Confidentialité", "Corps"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Follows one press through its four effects: the stored number 150, the engine's scale 150 / 100
// = 1.5, the tick that moves from one label to the other, and the button's colour. The labels hold
// a space that does not break, so a plain space in the expected text would not match.
TEST_F(Settings, TheTextSizeIsChosenMarkedStoredAndAppliedAtOnce) {
  Open();
  EXPECT_EQ(h.TextOf("Réglages/Taille 100/Text"), "✓ 100\u00a0%");
  EXPECT_EQ(h.TextOf("Réglages/Taille 150/Text"), "150\u00a0%");
  ASSERT_TRUE(h.Press("Paramètres.ChangerTailleTexte(150)"));
  EXPECT_EQ(h.prefs().GetInt("TailleTexte"), 150);
  EXPECT_FLOAT_EQ(h.engine().textScale(), 1.5f);
  EXPECT_EQ(h.TextOf("Réglages/Taille 150/Text"), "✓ 150\u00a0%");
  EXPECT_EQ(h.TextOf("Réglages/Taille 100/Text"), "100\u00a0%");
  EXPECT_FALSE(h.Object("Réglages/Taille 150").Get<bv::Image>()->color ==
               h.Object("Réglages/Taille 100").Get<bv::Image>()->color);
}

// The donations panel's close button lies over the text-size buttons.
TEST_F(Settings, ADoubleClickOnClosingTheDonationsPanelLeavesTheTextSizeAlone) {
  // Both ends of the range are needed: a stray second click on the 100 button changes nothing when
  // 100 is already stored, but shows when 150 is.
  for (int size : {100, 150}) {
    h.prefs().SetInt("TailleTexte", size);
    bv::ApplyDisplaySettings(h.engine());
    Open();
    // Different text-size buttons can lie under different parts of the close button, so it is
    // clicked near each end and in the middle.
    for (float along : {0.2f, 0.5f, 0.8f}) {
      h.Behaviour<Paramètres>("Main Script").openDons();  // its button needs a donation page
      h.DoubleClick("go_dons/Panneau/Fermer", along);
      EXPECT_FALSE(h.Shown("go_dons"));
      EXPECT_EQ(h.prefs().GetInt("TailleTexte"), size) << "clicked at " << along << " of the button's width";
      // Lets the hold on clicks that follows a press run out, so that it does not affect the next
      // round.
      h.RealSeconds(1);
    }
  }
}

TEST_F(Settings, AStoredTextSizeTheGameDoesNotOfferReadsAsTheDesignedSizeWithAWarning) {
  // Only 100, 125 and 150 are offered. The value 149 shows that a near miss is not rounded to its
  // neighbour, and -125 that the sign is not dropped.
  for (int stored : {0, 90, 149, 400, -125}) {
    h.prefs().SetInt("TailleTexte", stored);
    bv::ApplyDisplaySettings(h.engine());
    EXPECT_FLOAT_EQ(h.engine().textScale(), 1) << stored;
    EXPECT_TRUE(h.log().Contains(bv::LogLevel::Warning, std::to_string(stored))) << stored;
  }
  // An offered size still takes effect after the refused ones: 125 gives 1.25.
  h.prefs().SetInt("TailleTexte", 125);
  bv::ApplyDisplaySettings(h.engine());
  EXPECT_FLOAT_EQ(h.engine().textScale(), 1.25f);
}

TEST_F(Settings, FullScreenTurnsOnAndOffFromItsButtonOrF11AndIsKeptForTheNextLaunch) {
  bv::ApplyDisplaySettings(h.engine());
  Open();
  // Searching backwards from position 0 can only match at the very start, so this asks whether the
  // label begins with the empty box, whatever words follow.
  EXPECT_EQ(h.TextOf("Réglages/BoutonPleinÉcran/Text").rfind("☐", 0), 0u);
  ASSERT_TRUE(h.Press("Paramètres.ChangerPleinÉcran"));
  EXPECT_TRUE(h.engine().fullscreen());
  EXPECT_EQ(h.prefs().GetString("PleinÉcran"), "true");
  EXPECT_EQ(h.TextOf("Réglages/BoutonPleinÉcran/Text").rfind("☑", 0), 0u);
  // The key acts outside the scene's own button, yet the stored value and the box on the open
  // screen must both follow it.
  ASSERT_TRUE(h.engine().ui().Key("F11"));
  EXPECT_FALSE(h.engine().fullscreen());
  EXPECT_EQ(h.prefs().GetString("PleinÉcran"), "false");
  EXPECT_EQ(h.TextOf("Réglages/BoutonPleinÉcran/Text").rfind("☐", 0), 0u);

  // A second harness plays the next launch. Its preference is written by hand with the same word
  // the button was seen to store above.
  bv::test::Harness next;
  next.prefs().SetString("PleinÉcran", "true");
  bv::ApplyDisplaySettings(next.engine());
  EXPECT_TRUE(next.engine().fullscreen());
}

TEST_F(Settings, EscapeClosesTheTopmostPanelFirstThenLeaves) {
  Open();
  ASSERT_TRUE(h.Press("Paramètres.ChangeLanguage"));
  ASSERT_TRUE(h.engine().ui().Key("Escape"));
  EXPECT_FALSE(h.Shown("Go_Langue"));
  h.Behaviour<Paramètres>("Main Script").openDons();  // its button needs a donation page
  ASSERT_TRUE(h.engine().ui().Key("Escape"));
  EXPECT_FALSE(h.Shown("go_dons"));
  ASSERT_TRUE(h.Press("Confidentialité.ShowPrivacy"));
  ASSERT_TRUE(h.engine().ui().Key("Escape"));
  EXPECT_FALSE(h.Shown("Panneau Confidentialité"));
  // A frame passes before the name is read, so that a scene change wrongly asked for by one of the
  // three Escapes could show. Each of them may close its panel and nothing more.
  h.Frames(1);
  EXPECT_EQ(h.engine().sceneName(), "Setting");
  ASSERT_TRUE(h.engine().ui().Key("Escape"));
  h.Frames(3);
  EXPECT_EQ(h.engine().sceneName(), "Menu");
}

// The parameter is the name of a help scene. Both are run by the same script, so each test holds
// for either game's help.
class Help : public ::testing::TestWithParam<const char*> {};

TEST_P(Help, LabelsEverySectionAndShowsASolutionOnlyWhenOneIsPressed) {
  Harness h;
  h.LoadScene(GetParam());
  EXPECT_FALSE(h.TextOf("Titre").empty());
  // The sections are numbered from 0, so the eight of them end at 7.
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(h.TextOf("Content/Bonus (" + std::to_string(i) + ")/Text").empty()) << i;
  // No language is stored, so the prompt is expected in French. It fills the title's place until a
  // section is chosen, while the solution stays empty.
  EXPECT_EQ(h.TextOf("NameProblème"), "Choisissez un problème dans la liste pour lire sa solution.");
  EXPECT_EQ(h.TextOf("SolutionProblème"), "");
  ASSERT_TRUE(h.Press("ScriptAide.Click(3)"));
  EXPECT_EQ(h.TextOf("NameProblème"), h.TextOf("Content/Bonus (3)/Text"));
  std::string solution = h.TextOf("SolutionProblème");
  // Tells a real paragraph from a missing entry or a bare key. The size counts bytes, and an
  // accented letter takes two in UTF-8.
  EXPECT_GT(solution.size(), 80u);
  ASSERT_TRUE(h.Press("ScriptAide.Click(7)"));
  EXPECT_NE(h.TextOf("SolutionProblème"), solution);
  ASSERT_TRUE(h.Press("ScriptAide.GoMenu"));
  h.Frames(3);
  EXPECT_EQ(h.engine().sceneName(), "Menu");
}

TEST_P(Help, ListsTheKeyboardKeysInBothLanguages) {
  for (int language : {0, 1}) {
    Harness h;
    h.prefs().SetInt("Langue", language);
    h.LoadScene(GetParam());
    EXPECT_FALSE(h.TextOf("Touches/Text").empty());
    // The list of keys appears where solutions are shown, so it is read from the same object.
    ASSERT_TRUE(h.engine().ui().Key("F1"));
    std::string keys = h.TextOf("SolutionProblème");
    for (const char* key : {"F11", "1", "2", language == 0 ? "Espace" : "Space", language == 0 ? "Échap" : "Escape"})
      EXPECT_NE(keys.find(key), std::string::npos) << key << " in " << keys;
  }
}

TEST_P(Help, LoadsNoSectionBeyondItsCount) {
  Harness h;
  h.LoadScene(GetParam());
  auto& script = *h.Object("Main Script").Get<ScriptAide>();
  EXPECT_EQ(script.nombresSection, 8);
  // Checks each language's table at the edge: entry 7 is the last of eight and must be there,
  // entry 8 is one past the end and must not be. A loop that ran one step too far would load it.
  for (const auto& table : script.texts.languages) {
    EXPECT_EQ(table.count("Problème_7"), 1u);
    EXPECT_EQ(table.count("Solution_7"), 1u);
    EXPECT_EQ(table.count("Problème_8"), 0u);
  }
}

// The scene names hold a space and an accent, which Google Test refuses in a test's name, so they
// are converted first.
INSTANTIATE_TEST_SUITE_P(Modes, Help, ::testing::Values("Ocean Aide", "Forêt Aide"),
                         [](const auto& info) { return CaseName(info.param); });

struct HelpReturn {
  const char* name;
  const char* side;     // the side scene and the operation of its back button
  const char* backOp;
  // Empty when the side scene is loaded directly, with no scene to go back to.
  const char* from;     // the scene that opened the help
  // Names the mode of the saved game, or "false" when there is none left to resume.
  const char* charger;  // the saved game meanwhile
  const char* back;     // where back leads
};

class HelpGoesBack : public ::testing::TestWithParam<HelpReturn> {};

// Going back to the game takes two things: the side scene was opened from it, and the save is of
// that game's mode. From "Océan 4" a save of "Océan" leads back there, while "Forêt" or "false"
// leads to the menu.
TEST_P(HelpGoesBack, ToTheGameThatOpenedItWhileThatGameCanBeResumedElseToTheMenu) {
  const HelpReturn& c = GetParam();
  Harness h;
  h.prefs().SetString("Age", "true");
  // Tests the first character, which is the terminating zero in an empty string. Only the first
  // branch records a way back.
  if (*c.from) {
    h.LoadScene(c.from);
    bv::OpenSideSceneFromGame(h.engine(), c.side);
  } else {
    h.LoadScene(c.side);
  }
  ASSERT_TRUE(h.Until([&] { return h.engine().sceneName() == c.side; }, 10));
  // Stored once the side scene is open, so that it replaces anything the game wrote while loading
  // and is what the back button finds.
  h.prefs().SetString("Charger", c.charger);
  ASSERT_TRUE(h.Press(c.backOp));
  ASSERT_TRUE(h.Until([&] { return h.engine().sceneName() == c.back; }, 10)) << h.engine().sceneName();
  // The way back is used once: help opened afterwards from elsewhere goes to the menu.
  h.engine().LoadScene(c.side);
  h.Frames(3);
  h.RealSeconds(0.5);  // the settings hold the clicks of their first moments after a press
  ASSERT_TRUE(h.Press(c.backOp));
  // In the first case the save is still "Océan", so the menu can only come from the way back being
  // spent, not from a game that cannot be resumed.
  ASSERT_TRUE(h.Until([&] { return h.engine().sceneName() == "Menu"; }, 10));
}

// Changes one condition at a time: the save is gone, the save is of the other mode, the opener is
// not a game, or there is no opener. The settings repeat the first and last of these situations
// because their back button belongs to another script.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelpGoesBack,
    ::testing::Values(HelpReturn{"HelpFromTheOceanGame", "Ocean Aide", "ScriptAide.GoMenu", "Océan 4", "Océan", "Océan 4"},
                      HelpReturn{"HelpFromAGameLostMeanwhile", "Ocean Aide", "ScriptAide.GoMenu", "Océan 4", "false", "Menu"},
                      HelpReturn{"HelpFromAGameWhoseSaveIsTheOtherMode", "Ocean Aide", "ScriptAide.GoMenu", "Océan 4",
                                 "Forêt", "Menu"},
                      HelpReturn{"HelpFromASideScene", "Ocean Aide", "ScriptAide.GoMenu", "Shop", "Océan", "Menu"},
                      HelpReturn{"HelpOpenedDirectly", "Ocean Aide", "ScriptAide.GoMenu", "", "Océan", "Menu"},
                      HelpReturn{"SettingsFromTheOceanGame", "Setting", "Paramètres.GoMenu", "Océan 4", "Océan", "Océan 4"},
                      HelpReturn{"SettingsOpenedDirectly", "Setting", "Paramètres.GoMenu", "", "Océan", "Menu"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
