// SPDX-License-Identifier: GPL-3.0-or-later
// The ocean game's in-game menu and keys, through the real scene and the real key path.

#include <functional>
#include <utility>

#include "ocean_fixture.h"

namespace bv::test {
namespace {

struct OceanKeys : OceanTest {
  bool Key(const std::string& key) { return h.engine().ui().Key(key); }
  float Scale() { return h.engine().clock().timeScale(); }
};

TEST_F(OceanKeys, EscapeOrTheMenuButtonPausesAndClosingResumesTheSpeedThatRan) {
  Ocean& o = Play();
  ASSERT_TRUE(Key("2"));
  EXPECT_FLOAT_EQ(o.timeCoroutineDate, 0.2f);
  ASSERT_TRUE(Key("Escape"));
  EXPECT_TRUE(h.Shown("Go_Menu_Déroulant"));
  EXPECT_EQ(Scale(), 0);
  int day = o.state.Jour;
  h.GameSeconds(0.5, 40);
  EXPECT_EQ(o.state.Jour, day) << "no day passes under the menu";
  EXPECT_FALSE(Key("Space")) << "the menu covers the speed buttons";
  ASSERT_TRUE(Key("Escape"));
  EXPECT_FALSE(h.Shown("Go_Menu_Déroulant"));
  EXPECT_EQ(Scale(), 1);
  EXPECT_FLOAT_EQ(o.timeCoroutineDate, 0.2f) << "still fast";
  ASSERT_TRUE(h.Press("Ocean.AfficherMenu"));
  EXPECT_EQ(Scale(), 0);
  h.ClickAt({100, 1000});  // beside the panel
  EXPECT_FALSE(h.Shown("Go_Menu_Déroulant"));
  EXPECT_EQ(Scale(), 1);
}

TEST_F(OceanKeys, SpacePausesAndResumesAndOneAndTwoPickTheSpeeds) {
  Ocean& o = Play();
  ASSERT_TRUE(Key("Space"));
  EXPECT_EQ(Scale(), 0);
  ASSERT_TRUE(Key("Space"));
  EXPECT_EQ(Scale(), 1);
  EXPECT_FLOAT_EQ(o.timeCoroutineDate, 1);
  ASSERT_TRUE(Key("2"));
  ASSERT_TRUE(Key("Space"));
  ASSERT_TRUE(Key("Space"));
  EXPECT_FLOAT_EQ(o.timeCoroutineDate, 0.2f);
  ASSERT_TRUE(Key("1"));
  EXPECT_FLOAT_EQ(o.timeCoroutineDate, 1);
}

TEST_F(OceanKeys, EscapeClosesTheActionPanelBeforeItOpensTheMenu) {
  Play();
  ASSERT_TRUE(h.Press("Ocean.Action"));
  ASSERT_TRUE(Key("Escape"));
  EXPECT_FALSE(h.Shown("Panel"));
  EXPECT_FALSE(h.Shown("Go_Menu_Déroulant"));
  EXPECT_EQ(Scale(), 1);
  ASSERT_TRUE(Key("Escape"));
  EXPECT_TRUE(h.Shown("Go_Menu_Déroulant"));
}

// A panel above the menu button closes by Escape; one without a close button (the tutorial's
// question) holds the key, so no menu opens under it.
TEST_F(OceanKeys, EscapeClosesThePanelsAboveTheMenuButtonAndOpensNoMenuUnderTheQuestion) {
  Load();
  ASSERT_TRUE(h.Shown("Go_VeuxTuDidactitiel"));
  EXPECT_FALSE(Key("Escape"));
  EXPECT_FALSE(h.Shown("Go_Menu_Déroulant"));
  Ocean& o = Play();
  const std::pair<const char*, std::function<void()>> panels[] = {
      {"Go_PlusArgent", [&] { ASSERT_TRUE(h.Press("Ocean.AfficherPlusArgent")); }},
      {"Infos", [&] { o.DemandeSauvegarde(); }},
  };
  for (const auto& [panel, open] : panels) {
    open();
    ASSERT_TRUE(h.Shown(panel));
    ASSERT_TRUE(Key("Escape")) << panel;
    EXPECT_FALSE(h.Shown(panel));
    EXPECT_FALSE(h.Shown("Go_Menu_Déroulant")) << panel;
  }
}

// The tutorial's first message replaces its question: a quick double click anywhere on "yes"
// must not land on the message's own button and skip it.
TEST_F(OceanKeys, ADoubleClickOnYesLeavesTheFirstTutorialMessageToRead) {
  for (float along : {0.1f, 0.5f, 0.9f}) {
    Load();
    h.DoubleClick("Go_VeuxTuDidactitiel/QuestionBoîte/Oui", along);
    ASSERT_NE(tutorial(), nullptr);
    EXPECT_EQ(tutorial()->OuJenSuis, 0) << "clicked at " << along << " of the button's width";
    EXPECT_TRUE(h.Shown("Go_Tuto_0_0"));
  }
}

TEST_F(OceanKeys, TheMenusHelpAndSettingsComeBackToTheGameResumed) {
  for (const char* op : {"Ocean.GoHelp", "Ocean.GoSetting"}) {
    Ocean& o = Play();
    o.state.Dollar = 13;
    o.Save();
    ASSERT_TRUE(h.Press("Ocean.AfficherMenu"));
    ASSERT_TRUE(h.Press(op)) << op;
    ASSERT_TRUE(h.Until([&] { return h.engine().sceneName() != "Océan 4"; }, 10)) << op;
    h.RealSeconds(0.5);  // a side scene may hold the clicks of its first moments after a press
    ASSERT_TRUE(Key("Escape"));  // the side scene's way back
    ASSERT_TRUE(h.Until([&] { return h.engine().sceneName() == "Océan 4"; }, 10)) << op;
    h.Frames(1);
    EXPECT_EQ(ocean().state.Dollar, Int("Dollar")) << op;
    EXPECT_FALSE(ocean().TutoEnCours) << op;
    EXPECT_EQ(Str("Charger"), "Océan") << op;
    // The visit bought nothing: no gauge may say it moved.
    for (const char* change : {"Variation_Océan", "Variation_Influence"})
      EXPECT_FALSE(h.Shown(change)) << op << ": " << h.TextOf(change);
  }
}

TEST_F(OceanKeys, TheMenuIsLabelledInTheStoredLanguage) {
  h.prefs().SetInt("Langue", 1);
  Play();
  EXPECT_EQ(h.TextOf("txt_Pause_Titre"), "Paused");
  EXPECT_EQ(h.TextOf("txt_Pause_Reprendre"), "Resume");
  EXPECT_EQ(h.TextOf("txt_Pause_Paramètres"), "Settings");
  EXPECT_FALSE(h.TextOf("txt_Sauvegarder").empty());
  EXPECT_FALSE(h.TextOf("txt_Help").empty());
  EXPECT_FALSE(h.TextOf("txt_Menu").empty());
}

}  // namespace
}  // namespace bv::test
