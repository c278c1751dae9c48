// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/local_ads.h"
#include "support/harness.h"
#include "support/probe.h"

namespace bv::test {
namespace {

// Takes the local video service through whole shows and checks the notices it sends. A recorder
// turns each notice into one line of text, so a test compares plain lists of strings, and the
// fixture registers it before the service is initialised. Time moves only when a test calls Update
// or runs engine frames. The usual order is Initialize, 1.5 s of updates until the placements are
// ready, Show, then one more update, because notices are delivered from Update and not from the
// call that caused them. The last test puts the service into the engine and clicks on the game
// behind a running clip.
struct Recorder : AdListener {
  std::vector<std::string> notes;
  void OnAdReady(const std::string& p) override { notes.push_back("ready " + p); }
  void OnAdStarted(const std::string& p) override { notes.push_back("started " + p); }
  void OnAdFinished(const std::string& p, AdResult r) override {
    notes.push_back("finished " + p + " " + AdResultName(r));
  }
  void OnAdError(const std::string& m) override { notes.push_back("error " + m); }
  // Hands over the notes and leaves the list empty, so each check sees just what was told since
  // the one before.
  std::vector<std::string> Take() { return std::exchange(notes, {}); }
};

// With the default share of 0 no show fails, so a test that wants failures has to pass a share
// itself.
LocalAdService::Settings TwoPlacements(double fail_share = 0) {
  LocalAdService::Settings s;
  s.placements = {"Win5Dollar", "ReduceRiskOcean"};
  s.defaultPlacement = "Win5Dollar";
  s.failShare = fail_share;
  return s;
}

struct LocalAdsTest : ::testing::Test {
  LocalAdService ads{TwoPlacements()};
  Recorder rec;
  void SetUp() override { ads.AddListener(&rec); }
  // Real time in frames of 1/20 s, as a headless run gives it.
  void Seconds(double s) {
    // Adding 0.5 rounds to the nearest whole frame: 1.4 s gives 28 updates even if the product
    // comes out a hair under 28, and 0.05 s gives exactly one.
    for (int i = 0; i < static_cast<int>(s * 20 + 0.5); ++i) ads.Update(0.05);
  }
  Vec2 Skip() const { return LocalAdService::SkipButtonRect().Centre(); }
  Vec2 Close() const { return LocalAdService::CloseButtonRect().Centre(); }
  // Leaves the clip one frame into its run. The ready notices are thrown away before Show, so the
  // recorder then holds only what the show itself caused.
  void StartAndShow(const std::string& placement) {
    ads.Initialize("1234567", false);
    Seconds(1.5);
    rec.Take();
    ads.Show(placement);
    Seconds(0.05);
  }
};

TEST_F(LocalAdsTest, PlacementsBecomeReadyAShortWhileAfterStartUp) {
  ads.Initialize("1234567", false);
  Seconds(1.4);
  EXPECT_FALSE(ads.IsReady("Win5Dollar"));
  EXPECT_TRUE(rec.notes.empty());
  Seconds(0.1);
  EXPECT_TRUE(ads.IsReady("Win5Dollar"));
  EXPECT_TRUE(ads.IsReady("ReduceRiskOcean"));
  EXPECT_TRUE(ads.IsReady()) << "the default placement";
  // The notices do not follow the order in which the settings list the placements, where
  // Win5Dollar comes first.
  EXPECT_EQ(rec.Take(), (std::vector<std::string>{"ready ReduceRiskOcean", "ready Win5Dollar"}));
}

TEST_F(LocalAdsTest, SkippingIsOfferedAfterTwoSecondsAndGivesSkipped) {
  StartAndShow("Win5Dollar");
  EXPECT_EQ(rec.Take(), std::vector<std::string>{"started Win5Dollar"});
  EXPECT_TRUE(ads.Showing());
  EXPECT_FALSE(ads.IsReady("Win5Dollar")) << "not ready while it plays";
  // The frame that started the clip counts too: the clip is now at 1.85 s, and the next four
  // frames bring it to 2.05 s.
  Seconds(1.8);
  EXPECT_FALSE(ads.clip()->canSkip);
  EXPECT_FALSE(ads.Press(Skip())) << "no skip button yet";
  EXPECT_FALSE(ads.Leave());
  Seconds(0.2);
  EXPECT_TRUE(ads.clip()->canSkip);
  EXPECT_FALSE(ads.Press(Close())) << "no close button before the end";
  EXPECT_TRUE(ads.Press(Skip()));
  EXPECT_FALSE(ads.Showing());
  EXPECT_TRUE(rec.notes.empty()) << "told between frames, not at once";
  Seconds(0.05);
  EXPECT_EQ(rec.Take(), std::vector<std::string>{"finished Win5Dollar skipped"});
  Seconds(1.5);
  EXPECT_EQ(rec.Take(), std::vector<std::string>{"ready Win5Dollar"}) << "ready again after the show";
}

TEST_F(LocalAdsTest, WatchingToTheEndAndClosingGivesFinished) {
  StartAndShow("ReduceRiskOcean");
  // With the starting frame the clip stands at 4.95 s, hence 0.05 s left of its 5 s.
  Seconds(4.9);
  EXPECT_FALSE(ads.clip()->ended);
  EXPECT_NEAR(ads.clip()->Remaining(), 0.05, 1e-6);
  Seconds(0.1);
  EXPECT_TRUE(ads.clip()->ended);
  EXPECT_FALSE(ads.Press(Skip())) << "the skip button goes at the end";
  Seconds(3);
  EXPECT_TRUE(ads.Showing()) << "the clip waits for the close button";
  EXPECT_TRUE(ads.Press(Close()));
  Seconds(0.05);
  EXPECT_EQ(rec.Take(), (std::vector<std::string>{"started ReduceRiskOcean", "finished ReduceRiskOcean finished"}));
}

TEST_F(LocalAdsTest, TheSetShareOfShowsFails) {
  struct Case {
    double share;
    std::string failing;  // one letter per show: F fails, . does not
  };
  // The failures are spread evenly and not drawn at random, so the pattern can be written down: a
  // share of 0.25 fails shows 4 and 8, a share of 0.5 each second one.
  for (const Case& c : {Case{0, "........"}, Case{0.25, "...F...F"}, Case{0.5, ".F.F.F.F"}, Case{1, "FFFFFFFF"}}) {
    SCOPED_TRACE(c.share);
    // A service of its own for each share, so that the pattern starts from the first show.
    LocalAdService service(TwoPlacements(c.share));
    Recorder r;
    service.AddListener(&r);
    service.Initialize("1", false);
    service.Update(1.5);
    std::string seen;
    for (std::size_t i = 0; i < c.failing.size(); ++i) {
      r.Take();
      service.Show("Win5Dollar");
      service.Update(0.05);
      // Read while the clip still exists: a failing one is gone after the next update.
      bool failing = service.clip()->failing;
      seen += failing ? 'F' : '.';
      // One second is enough for a failing clip to end, while a sound one is still running and has
      // to be ended by hand.
      service.Update(1);
      if (failing) {
        EXPECT_FALSE(service.Showing()) << "a failing video ends by itself";
        EXPECT_EQ(r.notes.back(), "finished Win5Dollar failed");
      } else {
        EXPECT_TRUE(service.EndShowing(AdResult::Finished));
      }
      // Makes the placement ready for the next round; without it the next Show would be refused.
      service.Update(1.5);
    }
    EXPECT_EQ(seen, c.failing);
  }
}

TEST_F(LocalAdsTest, ShowsThatCannotStartGiveAnErrorNotice) {
  ads.Show("Win5Dollar");
  ads.Update(0.05);
  EXPECT_EQ(rec.Take(), std::vector<std::string>{"error The video service is not started"});
  ads.Initialize("1", true);
  // Started, but no time has passed, so the placement is known and still not ready.
  ads.Show("Win5Dollar");
  ads.Update(0.05);
  EXPECT_EQ(rec.Take(), std::vector<std::string>{"error Placement \"Win5Dollar\" is not ready"});
  Seconds(1.5);
  rec.Take();
  ads.Show("Nowhere");
  ads.Update(0.05);
  EXPECT_EQ(rec.Take(), std::vector<std::string>{"error Unknown placement \"Nowhere\""});
  ads.Show("Win5Dollar");
  // No update lies between the two calls: the first show already counts as showing when the second
  // is asked for.
  ads.Show("ReduceRiskOcean");
  ads.Update(0.05);
  EXPECT_EQ(rec.Take(), (std::vector<std::string>{"started Win5Dollar", "error A video is already showing"}));
  EXPECT_EQ(ads.clip()->placement, "Win5Dollar");
}

TEST_F(LocalAdsTest, EveryListenerHearsEveryNotice) {
  Recorder second;
  ads.AddListener(&second);
  StartAndShow("Win5Dollar");
  ads.EndShowing(AdResult::Failed);
  Seconds(0.05);
  EXPECT_EQ(rec.Take(), (std::vector<std::string>{"started Win5Dollar", "finished Win5Dollar failed"}));
  // StartAndShow empties only the fixture's recorder, so this one still has the ready notices.
  EXPECT_EQ(second.notes,
            (std::vector<std::string>{"ready ReduceRiskOcean", "ready Win5Dollar", "started Win5Dollar",
                                      "finished Win5Dollar failed"}));
  EXPECT_FALSE(ads.EndShowing(AdResult::Finished)) << "nothing is showing any more";
  // The service outlives this local recorder and was given its address, so it must be taken off
  // the list before the test returns.
  ads.RemoveListener(&second);
}

TEST(LocalAdsInTheEngine, TheGameBehindTheClipGetsNoInputAndTheScriptCanEndIt) {
  Harness h{1, std::nullopt, FixtureDataDir()};
  auto owned = std::make_unique<LocalAdService>(TwoPlacements());
  // Taken before the pointer is moved: the service stays at the same address when the engine
  // becomes its owner.
  LocalAdService& ads = *owned;
  h.engine().SetAdService(std::move(owned));
  h.LoadFixture("tree.xml");
  ads.Initialize("1", false);
  h.RealSeconds(1.5);
  ads.Show("Win5Dollar");
  h.Frames(1);
  Vec2 go = h.Object("Canvas/Panel/Go").WorldRect().Centre();
  h.ClickAt(go);
  // The click landed on the button's own place, yet the script behind the clip heard nothing.
  EXPECT_TRUE(h.Behaviour<Probe>("Main Script").calls.empty());
  EXPECT_TRUE(h.engine().ads().EndShowing(AdResult::Skipped));
  h.Frames(1);
  // The same click at the same point now gets through, which shows that the clip alone held it
  // back.
  h.ClickAt(go);
  EXPECT_FALSE(h.Behaviour<Probe>("Main Script").calls.empty());
}

}  // namespace
}  // namespace bv::test
