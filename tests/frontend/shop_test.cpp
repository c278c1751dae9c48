// SPDX-License-Identifier: GPL-3.0-or-later
// The shop: its texts, the video button and the gold reward with its half-second guard.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "currency/gagner_dollars.h"
#include "frontend/magasin.h"
#include "support/harness.h"

namespace {

using bv::test::Harness;

// Opens the shop scene, feeds it ad results by hand and compares the stored gold with the gold on
// screen. Open stores the gold and loads the scene; Finish reports a result for a placement and
// runs the frame in which the shop hears of it, so a check can follow at once. Google Test builds
// a new fixture for each test, so neither gold nor a ready video carries over from one to the
// next.
class Shop : public ::testing::Test {
 protected:
  // The gold is stored before the scene loads, because the scene reads it as it opens.
  void Open(int gold = 0) {
    h.prefs().SetInt("Or", gold);
    h.LoadScene("Shop");
  }
  void Finish(bv::AdResult result, const char* placement = "Win5Dollar") {
    h.ads().Finish(result, placement);
    h.Frames(1);  // notifications arrive between frames
  }
  Harness h;
};

TEST_F(Shop, ShowsItsTextsAndTheStoredGold) {
  h.prefs().SetInt("Langue", 1);
  Open(7);
  EXPECT_EQ(h.TextOf("Title"), "Shop");
  EXPECT_FALSE(h.TextOf("txt_Des1").empty());
  EXPECT_FALSE(h.TextOf("txt_Cond1").empty());
  EXPECT_EQ(h.TextOf("txt_Or"), "7");
}

TEST_F(Shop, TheWordsOverTheVideoAreInTheStoredLanguage) {
  struct Case {
    int language;
    const char* title;
    const char* skip;
    const char* failed;
  };
  for (const Case& c : {Case{0, "Vidéo récompensée", "Passer ›", "La vidéo n’a pas pu être lue"},
                        Case{1, "Rewarded video", "Skip ›", "The video could not be played"}}) {
    // Each language gets its own harness, since the first round ends with a video still showing.
    // The language is stored before the load, as the words must follow it from the start.
    Harness shop;
    shop.prefs().SetInt("Langue", c.language);
    shop.LoadScene("Shop");
    shop.ads().MakeReady("Win5Dollar");
    shop.Frames(1);
    ASSERT_TRUE(shop.Click("Offre/Vidéo"));
    ASSERT_TRUE(shop.ads().Showing());
    const bv::AdOverlayTexts& texts = shop.ads().overlayTexts();
    EXPECT_EQ(texts.title, c.title);
    EXPECT_EQ(texts.skip, c.skip);
    EXPECT_EQ(texts.failedTitle, c.failed);
    EXPECT_FALSE(texts.subtitle.empty());
    EXPECT_FALSE(texts.cover.empty());
  }
}

TEST_F(Shop, TheVideoButtonWaitsWithASpinnerUntilAVideoIsReady) {
  Open();
  EXPECT_EQ(h.TextOf("txt_Or"), "0");
  EXPECT_FALSE(h.Interactable("Vidéo"));
  EXPECT_TRUE(h.Shown("go_Chargement"));
  // Readiness is kept per placement: a handler that ignored the name would enable the button here.
  h.ads().MakeReady("ReduceRiskOcean");  // another placement changes nothing
  h.Frames(1);
  EXPECT_FALSE(h.Interactable("Vidéo"));
  EXPECT_TRUE(h.Shown("go_Chargement"));
  h.ads().MakeReady("Win5Dollar");
  h.Frames(1);
  EXPECT_TRUE(h.Interactable("Vidéo"));
  EXPECT_FALSE(h.Shown("go_Chargement"));
  ASSERT_TRUE(h.Click("Vidéo"));
  // Stops the test on an empty list, which the index on the next line could not survive.
  ASSERT_EQ(h.ads().shown.size(), 1u);
  EXPECT_EQ(h.ads().shown[0], "Win5Dollar");
  EXPECT_TRUE(h.Interactable("Vidéo"));  // not disabled while or after the video plays
}

// The notification goes out before the shop exists, so the button can only be enabled by the shop
// asking for the state as it opens.
TEST_F(Shop, AVideoAlreadyReadyEnablesTheButtonAtOnce) {
  h.ads().MakeReady("Win5Dollar");
  h.Frames(1);
  Open();
  EXPECT_TRUE(h.Interactable("Vidéo"));
  EXPECT_FALSE(h.Shown("go_Chargement"));
}

TEST_F(Shop, AFinishedVideoGivesOneGoldAndTwoWithinHalfASecondGiveOne) {
  Open(2);
  Finish(bv::AdResult::Finished);
  EXPECT_EQ(h.prefs().GetInt("Or"), 3);
  EXPECT_EQ(h.TextOf("txt_Or"), "3");
  Finish(bv::AdResult::Finished);  // 0.05 s later: the guard is closed
  EXPECT_EQ(h.prefs().GetInt("Or"), 3);
  h.engine().clock().SetTimeScale(0);  // the guard counts real time
  h.RealSeconds(0.3);
  Finish(bv::AdResult::Finished);  // 0.4 s after the reward: still closed
  EXPECT_EQ(h.prefs().GetInt("Or"), 3);
  // Finish runs one 0.05 s frame, so the last reward lies 0.05 + 0.05 + 0.3 + 0.05 + 0.5 = 0.95 s
  // back, beyond the half second.
  h.RealSeconds(0.5);
  Finish(bv::AdResult::Finished);
  EXPECT_EQ(h.prefs().GetInt("Or"), 4);
  EXPECT_EQ(h.TextOf("txt_Or"), "4");
}

TEST_F(Shop, SkippedFailedAndOtherPlacementsGiveNothing) {
  Open();
  Finish(bv::AdResult::Skipped);
  EXPECT_EQ(h.prefs().GetInt("Or"), 0);
  // Checked before the failure below, which puts this very warning in the log: skipping must stay
  // silent.
  EXPECT_FALSE(h.log().Contains(bv::LogLevel::Warning, "The ad did not finish due to an error."));
  Finish(bv::AdResult::Failed);
  EXPECT_EQ(h.prefs().GetInt("Or"), 0);
  EXPECT_TRUE(h.log().Contains(bv::LogLevel::Warning, "The ad did not finish due to an error."));
  Finish(bv::AdResult::Finished, "ReduceRiskOcean");
  EXPECT_EQ(h.prefs().GetInt("Or"), 0);
  EXPECT_EQ(h.TextOf("txt_Or"), "0");
}

TEST_F(Shop, LeavingTheShopStopsListeningToTheService) {
  Open();
  ASSERT_TRUE(h.Press("Magasin.GoMenu"));
  h.Frames(3);
  ASSERT_EQ(h.engine().sceneName(), "Menu");
  // A shop still listening after its scene is gone would turn the stored 0 into 1.
  Finish(bv::AdResult::Finished);
  EXPECT_EQ(h.prefs().GetInt("Or"), 0);
}

// Adding one to 2147483647 overflows a signed 32-bit integer, so the reward has to be capped
// before the sum is stored.
TEST_F(Shop, GoldAtTheIntegerLimitStaysThereInsteadOfWrapping) {
  Open(std::numeric_limits<std::int32_t>::max());
  Finish(bv::AdResult::Finished);
  EXPECT_EQ(h.prefs().GetInt("Or"), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
