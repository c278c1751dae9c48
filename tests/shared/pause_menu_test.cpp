// SPDX-License-Identifier: GPL-3.0-or-later
// The in-game menu and the keys of a running game, on a small scene of speed buttons.

#include <gtest/gtest.h>

#include "shared/pause_menu.h"
#include "shared/speed_control.h"
#include "support/harness.h"

namespace bv::test {
namespace {

// Drives the menu and the speed keys on a fixture scene whose buttons are wired to a SpeedControl
// and a PauseMenu. Key sends a key down the path used here for a running game, the listeners
// change the clock and `fast`, and Scale reads the outcome: 0 when paused, 1 when running. The
// scene must be loaded before the buttons are looked up.
struct PauseMenuTest : ::testing::Test {
  Harness h{1, std::nullopt, FixtureDataDir()};
  SpeedControl speeds{1.0f, 0.2f};
  PauseMenu menu;
  // The clock runs at scale 1 for both speeds, so it cannot tell them apart; this flag records
  // which was chosen last and is handed to HandleKey.
  bool fast = false;

  void SetUp() override {
    h.LoadFixture("pause.xml");
    speeds.go_Pause = &h.Object("Pause");
    speeds.go_Vitesse1 = &h.Object("Vitesse1");
    speeds.go_Vitesse2 = &h.Object("Vitesse2");
    menu.Go_Pause = &h.Object("Go_Pause");
    Clock& clock = h.engine().clock();
    // Leaves `fast` alone, so that resuming can go back to the speed that ran before the pause.
    h.Object("Pause").Get<Button>()->AddListener([this, &clock] { speeds.Pause(clock); });
    h.Object("Vitesse1").Get<Button>()->AddListener([this, &clock] {
      speeds.Normal(clock);
      fast = false;
    });
    h.Object("Vitesse2").Get<Button>()->AddListener([this, &clock] {
      speeds.Fast(clock);
      fast = true;
    });
    h.Object("BoutonMenu").Get<Button>()->AddListener([this, &clock] { menu.Open(clock); });
    h.Object("Go_Pause/Reprendre").Get<Button>()->AddListener([this, &clock] { menu.Close(clock); });
  }
  bool Key(const std::string& key) {
    // The interface has the first say; a key it takes never reaches the menu's own handling.
    if (h.engine().ui().Key(key)) return true;
    return menu.HandleKey(key, h.engine(), speeds, fast);
  }
  float Scale() { return h.engine().clock().timeScale(); }
};

TEST_F(PauseMenuTest, EscapeOpensItAndClosingResumesTheSpeedThatRanOrKeepsThePause) {
  struct Case {
    const char* speed;  // the key pressed before the menu opens
    float scale;
  };
  for (const Case& c : {Case{"1", 1}, Case{"2", 1}, Case{"Space", 0}}) {
    // Starts each case from the normal speed, since the one before may have ended fast or paused.
    ASSERT_TRUE(Key("1"));
    if (std::string(c.speed) != "1") {
      ASSERT_TRUE(Key(c.speed));
    }
    ASSERT_TRUE(Key("Escape"));
    // Opening must stop the clock whatever ran before; the case "Space" is already at 0 and must
    // return to 0, not to 1.
    EXPECT_TRUE(menu.IsOpen()) << c.speed;
    EXPECT_EQ(Scale(), 0) << c.speed;
    EXPECT_FALSE(Key("Space")) << "the game stays paused under the menu";
    EXPECT_FALSE(Key("1")) << "the menu covers the speed buttons";
    EXPECT_EQ(Scale(), 0);
    ASSERT_TRUE(Key("Escape"));  // its own button
    EXPECT_FALSE(menu.IsOpen());
    EXPECT_EQ(Scale(), c.scale) << c.speed;
  }
}

TEST_F(PauseMenuTest, SpacePausesAndResumesTheSpeedLastChosen) {
  ASSERT_TRUE(Key("2"));
  ASSERT_TRUE(Key("Space"));
  EXPECT_EQ(Scale(), 0);
  EXPECT_TRUE(fast);
  ASSERT_TRUE(Key("Space"));
  EXPECT_EQ(Scale(), 1);
  EXPECT_TRUE(fast) << "fast again, not normal";
  // The same round trip from the normal speed: after two presses of Space `fast` must still be
  // false.
  ASSERT_TRUE(Key("1"));
  ASSERT_TRUE(Key("Space"));
  ASSERT_TRUE(Key("Space"));
  EXPECT_FALSE(fast);
  EXPECT_EQ(Scale(), 1);
}

TEST_F(PauseMenuTest, WhatCoversTheSpeedButtonsHoldsTheKeysToo) {
  ASSERT_TRUE(Key("1"));
  // Once this object is shown, a key must do nothing that a click on the covered buttons could not
  // do.
  h.Object("Masque").SetShown(true);
  EXPECT_FALSE(Key("Space"));
  EXPECT_FALSE(Key("2"));
  EXPECT_FALSE(Key("Escape")) << "the menu button is covered too";
  EXPECT_FALSE(menu.IsOpen());
  EXPECT_EQ(Scale(), 1);
  EXPECT_FALSE(fast);
}

TEST_F(PauseMenuTest, OpeningTwiceKeepsTheFirstSpeedToResume) {
  ASSERT_TRUE(Key("1"));
  menu.Open(h.engine().clock());
  // The clock is already at 0 here. Were that stored as the speed to resume, Close would leave the
  // game paused.
  menu.Open(h.engine().clock());
  menu.Close(h.engine().clock());
  EXPECT_EQ(Scale(), 1);
  menu.Close(h.engine().clock());  // closed already: the clock is left alone
  EXPECT_EQ(Scale(), 1);
}

}  // namespace
}  // namespace bv::test
