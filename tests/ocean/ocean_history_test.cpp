// SPDX-License-Identifier: GPL-3.0-or-later
#include <vector>

#include "ocean_fixture.h"
#include "support/history_rows.h"

namespace bv::test {
namespace {

// Checks that the game's history agrees with its save, day by day, across purchases, resumes, new
// games, wins and losses. The store holds the number of the current history game, and the helpers
// read it afresh on each call, so they follow a new game as soon as it begins. Tests play real
// days through the day routine and compare the newest "tick" row with the store and the live
// state.
class OceanHistoryTest : public OceanTest {
 protected:
  int Game() { return Int("HistoriqueOcéan"); }
  std::vector<HistoryRow> Rows(const std::string& kind) { return HistoryRowsOf(h.prefs(), Game(), kind); }
  // Runs to the next day and checks that its row says what the save holds at that moment.
  void NextDayMatchesTheSave() {
    Ocean& o = ocean();
    const int day = o.state.Jour;
    // Waits on the day counter rather than a fixed time, so the check does not depend on the
    // length of a day.
    ASSERT_TRUE(h.Until([&] { return o.state.Jour > day; }));
    const auto ticks = Rows("tick");
    ASSERT_FALSE(ticks.empty());
    const HistoryRow& row = ticks.back();
    EXPECT_EQ(row.tick, Int("Jour"));
    EXPECT_EQ(row.Figure("Dollar"), static_cast<float>(Int("Dollar")));
    EXPECT_EQ(row.Figure("Faune"), Flt("Faune"));
    EXPECT_EQ(row.Figure("Polution"), Flt("Polution"));
    EXPECT_EQ(row.Figure("Température"), Flt("Température"));
    // The ocean and influence are compared with the live state, while the gauges above are
    // compared with the save.
    EXPECT_EQ(row.Figure("Océan"), o.state.Océan);
    EXPECT_EQ(row.Figure("Influence"), o.state.Influence);
  }
};

TEST_F(OceanHistoryTest, EveryDayWritesWhatTheSaveHoldsAndAResumeContinuesTheSameGame) {
  Ocean& o = Play();
  // Kept to prove that the resume below goes on with this history instead of opening another.
  const int game = Game();
  ASSERT_TRUE(h.prefs().history().Holds(game));
  for (int n = 0; n < 3; ++n) NextDayMatchesTheSave();
  // Makes action 1 affordable whatever the first days earned.
  o.state.Dollar = 30;
  o.Action();
  o.Click(1);
  o.Acheter();
  o.Back();
  const auto bought = Rows("simple");
  ASSERT_EQ(bought.size(), 1u);
  EXPECT_EQ(bought[0].label, "1");
  EXPECT_EQ(bought[0].tick, o.state.Jour);
  NextDayMatchesTheSave();

  const int days = static_cast<int>(Rows("tick").size());
  Resume();
  EXPECT_EQ(Game(), game);
  NextDayMatchesTheSave();
  const auto ticks = Rows("tick");
  ASSERT_GT(ticks.size(), static_cast<std::size_t>(days));
  // Each day follows the one before by exactly one, so the resume neither repeats a day nor skips
  // one.
  for (std::size_t n = 1; n < ticks.size(); ++n) EXPECT_EQ(ticks[n].tick, ticks[n - 1].tick + 1) << n;
}

TEST_F(OceanHistoryTest, ANewGameStartsAFreshHistoryAndEndsTheOldOne) {
  Play();
  const int first = Game();
  NextDayMatchesTheSave();
  // A second new game on the same store, which must close the first history and take another
  // number.
  Play();
  EXPECT_NE(Game(), first);
  EXPECT_TRUE(h.prefs().history().Game(first)->finished);
  const auto rows = h.prefs().history().RowsOf(Game());
  // The state it starts from, then its first day, run as the tutorial is declined.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].tick, 0);
  ASSERT_EQ(rows[0].figures.size(), rows[1].figures.size()) << "the same figures as every day";
  EXPECT_EQ(rows[1].tick, 1);
}

TEST_F(OceanHistoryTest, ASaveNamingAGameTheHistoryDoesNotHoldStartsAFreshOne) {
  Play();
  // A number the history does not hold, as if the save and the history had come apart.
  h.prefs().SetInt("HistoriqueOcéan", 4242);
  Resume();
  EXPECT_NE(Game(), 4242);
  EXPECT_TRUE(h.prefs().history().Holds(Game()));
  NextDayMatchesTheSave();
}

// The day that brings the ocean to a hundred is the last of the logbook, not left out of it.
TEST_F(OceanHistoryTest, TheWinningDayIsTheLastRowOfAFinishedGame) {
  Ocean& o = Play();
  h.GameSeconds(2.5);
  // These gauges bring the ocean to a hundred on the next day played. The win must come from the
  // day routine, since it is that day's row that is checked.
  o.state.Faune = 105;
  o.state.Polution = -5;
  o.state.FacteurHumain = 0;
  o.state.Pêche = 0;
  ASSERT_TRUE(h.Until([&] { return h.Shown("Go_Gagner"); }));
  ASSERT_TRUE(h.prefs().history().Game(Game())->finished);
  const auto ticks = Rows("tick");
  ASSERT_FALSE(ticks.empty());
  EXPECT_EQ(ticks.back().tick, o.state.Jour);
  EXPECT_EQ(ticks.back().Figure("Océan"), o.state.Océan);
}

TEST_F(OceanHistoryTest, ALostGameIsFinished) {
  Ocean& o = Play();
  // With human pressure and all three supports at zero the game is lost. The wait is on the
  // history's finished flag, so the test fails if the loss never reaches it.
  o.state.FacteurHumain = 0;
  o.state.ONG = 0;
  o.state.OpinionPublic = 0;
  o.state.Entreprise = 0;
  ASSERT_TRUE(h.Until([&] { return h.prefs().history().Game(Game())->finished; }));
  EXPECT_FALSE(Rows("tick").empty());
}

}  // namespace
}  // namespace bv::test
