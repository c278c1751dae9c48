// SPDX-License-Identifier: GPL-3.0-or-later
// The first scene's launch branches and the consent gate in the menu.

#include <gtest/gtest.h>

#include "frontend/age_test.h"
#include "support/harness.h"

namespace {

using bv::test::CaseName;

using bv::test::Harness;

// Checks what a player meets at launch: the language scene, then the consent gate over the menu.
// The scenes hand their results on through the preferences: "Langue" holds 0 for French or 1 for
// English, "?Langue" becomes "true" once the language is settled, and "Age" becomes "true" once
// consent is confirmed. A scene acts on what is stored when it opens, so tests fill the store
// before loading. Each then presses or clicks, lets some frames run and reads the store and the
// scene again.
struct LaunchCase {
  const char* locale;
  // Also decides whether the choice panel stays hidden and whether "?Langue" is stored.
  bool goesToMenu;
  int language;  // stored "Langue" after the first frames
};

class FirstLaunch : public ::testing::TestWithParam<LaunchCase> {};

// The ads, the volume and the panel are checked right after the load, before a frame runs. With
// "en_GB.UTF-8" the menu follows with language 1; with "de_DE.UTF-8" the scene stays and its panel
// shows.
TEST_P(FirstLaunch, SettlesTheLanguageFromTheSystemOrWaits) {
  const LaunchCase& c = GetParam();
  Harness h(1, c.locale);
  h.LoadScene("Langue");
  EXPECT_TRUE(h.ads().initialized);
  // Checks only the length of the id, not which one it is.
  EXPECT_EQ(h.ads().gameId.size(), 7u);
  EXPECT_FALSE(h.ads().testMode);
  // Nothing was stored, so this is the starting volume; a later launch must keep the player's own.
  EXPECT_FLOAT_EQ(h.prefs().GetFloat("Setting_Volume"), 0.5f);
  EXPECT_EQ(h.Shown("Panneau"), !c.goesToMenu);  // the choice shows only while it waits
  h.Frames(3);
  EXPECT_EQ(h.engine().sceneName(), c.goesToMenu ? "Menu" : "Langue");
  EXPECT_EQ(h.prefs().GetInt("Langue"), c.language);
  // A waiting player also reads as language 0, so this flag is what tells French already settled
  // from no choice yet.
  EXPECT_EQ(h.prefs().GetString("?Langue"), c.goesToMenu ? "true" : "");
}

// The locale "C" names no language, so it waits just as German does.
INSTANTIATE_TEST_SUITE_P(Systems, FirstLaunch,
                         ::testing::Values(LaunchCase{"fr_FR.UTF-8", true, 0}, LaunchCase{"en_GB.UTF-8", true, 1},
                                           LaunchCase{"de_DE.UTF-8", false, 0}, LaunchCase{"C", false, 0}),
                         [](const auto& info) { return CaseName(info.param.locale); });

// System and store disagree on purpose: taking the language from the system again would turn the
// stored 1 into 0.
TEST(LaterLaunch, PassesStraightToTheMenuAndKeepsTheStoredSettings) {
  Harness h(1, "fr_FR.UTF-8");
  h.prefs().SetString("?Langue", "true");
  h.prefs().SetInt("Langue", 1);  // English chosen earlier in the settings
  h.prefs().SetFloat("Setting_Volume", 0.2f);
  h.LoadScene("Langue");
  // The ads start at every launch, even when the scene has nothing to ask.
  EXPECT_TRUE(h.ads().initialized);
  EXPECT_FALSE(h.Shown("Panneau"));
  h.Frames(3);
  EXPECT_EQ(h.engine().sceneName(), "Menu");
  EXPECT_EQ(h.prefs().GetInt("Langue"), 1);
  EXPECT_FLOAT_EQ(h.prefs().GetFloat("Setting_Volume"), 0.2f);
}

TEST(OtherSystemLanguage, ConfirmingKeepsTheListsOptionAndEachChangeIsStored) {
  Harness h(1, "de_DE.UTF-8");
  h.LoadScene("Langue");
  auto& list = *h.Object("drp").Get<bv::Dropdown>();
  list.value = 1;  // the list shows English before the first frame
  // The first frame stores the option the list is showing, without any choice by the player.
  h.Frames(1);
  EXPECT_EQ(h.prefs().GetInt("Langue"), 1);
  // From here each choice is stored at once; no frame runs before the check.
  list.ChooseByPlayer(0);
  EXPECT_EQ(h.prefs().GetInt("Langue"), 0);
  list.ChooseByPlayer(1);
  EXPECT_EQ(h.prefs().GetInt("Langue"), 1);
  // Choosing in the list does not settle the language. In this branch the flag appears only with
  // the confirming press below.
  EXPECT_EQ(h.prefs().GetString("?Langue"), "");
  ASSERT_TRUE(h.Press("Langue.ChangeScene"));
  EXPECT_EQ(h.prefs().GetString("?Langue"), "true");
  h.Frames(3);
  EXPECT_EQ(h.engine().sceneName(), "Menu");
  EXPECT_EQ(h.prefs().GetInt("Langue"), 1);
}

class ConsentGate : public ::testing::Test {
 protected:
  // Leaves "Age" alone, so the gate shows unless the test stored "true" beforehand.
  void Open(int language) {
    h.prefs().SetInt("Langue", language);
    h.LoadScene("Menu");
    h.Frames(1);
  }
  Harness h;
};

TEST_F(ConsentGate, EnglishPlayersGetTheFiveEnglishTextsExactly) {
  Open(1);
  EXPECT_EQ(h.TextOf("AgeTest/Panneau/Title"),
            "This app uses targeted advertising. To use the app, you must be 16 years of age or older. "
            "By continuing to use the app, you agree to our Privacy Policy.");
  EXPECT_EQ(h.TextOf("AgeTest/Panneau/ToutAccpter/Text"), "Confirm");
  EXPECT_EQ(h.TextOf("AgeTest/Panneau/Lire/Text"), "Read");
  EXPECT_EQ(h.TextOf("AgeTest/Panneau/txt_Accepte1"), "I am 16 or older.");
  // The spaces at both ends belong to the text. The object names, such as "txt_Accpte2", must also
  // be spelt as the scene has them or the lookup finds nothing.
  EXPECT_EQ(h.TextOf("AgeTest/Panneau/txt_Accpte2"), "  I accept the Privacy Policy  ");
}

TEST_F(ConsentGate, OtherLanguagesKeepTheScenesFrenchTexts) {
  Open(0);
  EXPECT_EQ(h.TextOf("AgeTest/Panneau/ToutAccpter/Text"), "Confirmer");
  // The apostrophe is the curly one; a straight one would not match.
  EXPECT_EQ(h.TextOf("AgeTest/Panneau/txt_Accepte1"), "J’ai 16 ans ou plus.");
}

TEST_F(ConsentGate, ConfirmWorksOnlyWithBothBoxesTicked) {
  Open(0);
  auto& gate = h.Behaviour<AgeTest>("AgeTest");
  auto picture = [&](const char* box) { return h.Object(std::string("AgeTest/Panneau/") + box).Get<bv::Image>()->picture; };
  EXPECT_FALSE(h.Interactable("AgeTest/Panneau/ToutAccpter"));
  // Press goes through the button and returns false while it is disabled.
  EXPECT_FALSE(h.Press("AgeTest.Jai16Ans"));

  ASSERT_TRUE(h.Press("AgeTest.PushAge"));
  EXPECT_TRUE(gate.Accepte1);
  EXPECT_EQ(picture("Test1"), gate.spr_Checked);
  EXPECT_FALSE(h.Interactable("AgeTest/Panneau/ToutAccpter"));
  ASSERT_TRUE(h.Press("AgeTest.PushAge"));  // ticking twice unticks
  EXPECT_FALSE(gate.Accepte1);
  EXPECT_EQ(picture("Test1"), gate.spr_Unchecked);

  ASSERT_TRUE(h.Press("AgeTest.PushConfidentialité"));
  EXPECT_FALSE(h.Interactable("AgeTest/Panneau/ToutAccpter"));
  // Skips the disabled button to show that the method checks both boxes itself.
  gate.Jai16Ans();  // even called directly, one box is not enough
  EXPECT_EQ(h.prefs().GetString("Age"), "");

  ASSERT_TRUE(h.Press("AgeTest.PushAge"));
  EXPECT_TRUE(h.Interactable("AgeTest/Panneau/ToutAccpter"));
  ASSERT_TRUE(h.Press("AgeTest.Jai16Ans"));
  EXPECT_EQ(h.prefs().GetString("Age"), "true");
  // The gate is looked for only after a frame has run, so its removal has time to take effect.
  h.Frames(1);
  EXPECT_FALSE(h.Exists("AgeTest"));
  // The menu ignores clicks for a moment after the confirm, so a press made at once would be
  // refused.
  h.RealSeconds(1);
  EXPECT_TRUE(h.Press("Menu.ChangeScene"));  // the menu beneath is reachable now
}

// "Quitter" lies under the confirm button, and Enter is also "Nouvelle partie"'s key: the second
// half of a hasty double click or double Enter must not quit the game or start a new one the
// player has not seen.
TEST_F(ConsentGate, TheRestOfADoubleConfirmLeavesTheMenuBeneathUntouched) {
  // Three ways to confirm twice: a double click on the middle of the button at the default gap,
  // the same with 3 frames between, and Enter twice with one frame between.
  const std::function<void(Harness&)> second_halves[] = {
      [](Harness& g) { g.DoubleClick("AgeTest/Panneau/ToutAccpter", 0.5f); },
      [](Harness& g) { g.DoubleClick("AgeTest/Panneau/ToutAccpter", 0.5f, 3); },
      [](Harness& g) {
        g.engine().ui().Key("Return");
        g.Frames(1);
        g.engine().ui().Key("Return");
        g.Frames(1);
      },
  };
  for (std::size_t way = 0; way < std::size(second_halves); ++way) {
    // A fresh Harness for each way, as a confirm stores "Age" and the gate would not come back.
    Harness g;
    g.prefs().SetInt("Langue", 0);
    g.LoadScene("Menu");
    g.Frames(1);
    ASSERT_TRUE(g.Press("AgeTest.PushAge"));
    ASSERT_TRUE(g.Press("AgeTest.PushConfidentialité"));
    g.RealSeconds(1);
    second_halves[way](g);
    g.Frames(3);
    // The first half must count: a gate that swallowed both halves would also leave the menu
    // untouched.
    EXPECT_EQ(g.prefs().GetString("Age"), "true") << "way " << way;
    EXPECT_FALSE(g.Exists("AgeTest")) << "way " << way;
    EXPECT_FALSE(g.engine().quitRequested()) << "way " << way;
    EXPECT_FALSE(g.Shown("loading")) << "way " << way << ": no scene is on its way";
    g.RealSeconds(1);
    // Guards against the opposite mistake, a menu that goes on ignoring the player after the hold.
    EXPECT_TRUE(g.Press("Menu.GoSetting")) << "way " << way << ": the menu answers a later click";
  }
}

// Clicks the texts themselves instead of pressing the boxes' bindings. Ticking both labels enables
// the confirm button, and a second click on the first label unticks its box and brings the
// unchecked picture back.
TEST_F(ConsentGate, ClickingALabelTicksItsBoxAsTheBoxDoes) {
  Open(1);
  auto& gate = h.Behaviour<AgeTest>("AgeTest");
  ASSERT_TRUE(h.Click("AgeTest/Panneau/txt_Accepte1"));
  EXPECT_TRUE(gate.Accepte1);
  EXPECT_FALSE(gate.Accepte2);
  ASSERT_TRUE(h.Click("AgeTest/Panneau/txt_Accpte2"));
  EXPECT_TRUE(gate.Accepte2);
  EXPECT_TRUE(h.Interactable("AgeTest/Panneau/ToutAccpter"));
  ASSERT_TRUE(h.Click("AgeTest/Panneau/txt_Accepte1"));
  EXPECT_FALSE(gate.Accepte1);
  EXPECT_EQ(h.Object("AgeTest/Panneau/Test1").Get<bv::Image>()->picture, gate.spr_Unchecked);
}

TEST_F(ConsentGate, NeverShowsAgainOnceConfirmed) {
  // Must come before Open, since the menu looks at the consent when it loads.
  h.prefs().SetString("Age", "true");
  Open(1);
  EXPECT_FALSE(h.Exists("AgeTest"));
}

TEST_F(ConsentGate, ReadOpensThePrivacyPanelAboveTheGate) {
  Open(0);
  EXPECT_FALSE(h.Shown("Confidentialité"));
  ASSERT_TRUE(h.Press("Confidentialité.ShowPrivacy"));
  EXPECT_TRUE(h.Shown("Confidentialité"));
  // The box still exists but lies under the panel, so the press is refused; the same press works
  // again once the panel is closed.
  EXPECT_FALSE(h.Press("AgeTest.PushAge"));  // covered by the panel
  ASSERT_TRUE(h.Press("Confidentialité.CachePrivacy"));
  EXPECT_FALSE(h.Shown("Confidentialité"));
  EXPECT_TRUE(h.Press("AgeTest.PushAge"));
}

}  // namespace
