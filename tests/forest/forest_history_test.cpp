// SPDX-License-Identifier: GPL-3.0-or-later
#include <vector>

#include "forest_fixture.h"
#include "support/history_rows.h"

namespace bv::test {
namespace {

// Plays weeks of the real forest game and compares the history rows in the preferences with the
// save and the live state. Rows are looked up by kind under the game number that the preferences
// hold. One shared step runs a week and checks the newest tick row, and it is repeated around a
// purchase and a resume; the fire test reads the rows of its two outcomes instead.
class ForestHistoryTest : public ForestTest {
 protected:
  int Game() { return Int("HistoriqueForêt"); }
  std::vector<HistoryRow> Rows(const std::string& kind) { return HistoryRowsOf(h.prefs(), Game(), kind); }
  // Runs to the next week and checks that its row says what the save holds at that moment.
  void NextWeekMatchesTheSave() {
    NextWeek();
    const auto ticks = Rows("tick");
    ASSERT_FALSE(ticks.empty());
    const HistoryRow& row = ticks.back();
    const ForestState& s = forêt().forêt;
    EXPECT_EQ(row.tick, Int("Semaine"));
    EXPECT_EQ(row.Figure("PrixArbre"), Flt("PrixArbre"));
    EXPECT_EQ(row.Figure("Température"), Flt("température"));
    // Summing in float loses nothing: 12 sectors of at most 500000 trees make 6000000, below 2^24,
    // so the exact comparison holds.
    float arbres = 0;
    for (int n = 0; n < kSecteurs; ++n) arbres += static_cast<float>(Int("nombreArbreSecteur_" + std::to_string(n)));
    EXPECT_EQ(row.Figure("Arbres"), arbres);
    EXPECT_EQ(row.Figure("EtatDeLaForêt"), s.EtatDeLaForêt);
    EXPECT_EQ(row.Figure("Influence"), s.Influence);
    EXPECT_EQ(row.Figure("Durabilité"), static_cast<float>(Durabilité(s)));
    EXPECT_EQ(row.Figure("Faune"), static_cast<float>(FauneMoyenne(s)));
  }
};

TEST_F(ForestHistoryTest, EveryWeekWritesWhatTheSaveHoldsAndAResumeContinuesTheSameGame) {
  ForetMainScript& f = Play();
  const int game = Game();
  for (int n = 0; n < 2; ++n) NextWeekMatchesTheSave();
  f.forêt.Dollar = 30;
  f.Action();
  f.SimplePushed();
  f.Click(0);
  f.Acheter();
  const auto bought = Rows("simple");
  ASSERT_EQ(bought.size(), 1u);
  EXPECT_EQ(bought[0].label, "0");
  EXPECT_EQ(bought[0].tick, f.forêt.Semaine);
  // The open action panel holds the time scale at 0, so it must close before another week can run.
  ASSERT_TRUE(h.Press("ForetMainScript.Back"));
  NextWeekMatchesTheSave();

  Resume();
  EXPECT_EQ(Game(), game);
  NextWeekMatchesTheSave();
  const auto ticks = Rows("tick");
  // Starts at 1 to compare each tick with the one before: a week repeated or skipped by the resume
  // would break the step of 1.
  for (std::size_t n = 1; n < ticks.size(); ++n) EXPECT_EQ(ticks[n].tick, ticks[n - 1].tick + 1) << n;
}

TEST_F(ForestHistoryTest, FiresPutOutOrLeftAreNotedWithTheirSector) {
  ForetMainScript& f = Play();
  f.forêt.TailleIncendi = 4;
  f.forêt.SecteurIncendi = 2;
  f.forêt.Dollar = 10;
  f.DébutIncendi();
  ASSERT_TRUE(h.Press("ForetMainScript.EteindreIncendi"));
  f.forêt.SecteurIncendi = 5;
  f.DébutIncendi();
  ASSERT_TRUE(h.Press("ForetMainScript.NePasEteindreIncendi"));
  const auto out = Rows("fire-out");
  const auto left = Rows("fire-left");
  ASSERT_EQ(out.size(), 1u);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(out[0].label, "2");
  EXPECT_EQ(left[0].label, "5");
}

}  // namespace
}  // namespace bv::test
