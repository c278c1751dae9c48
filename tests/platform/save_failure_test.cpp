// SPDX-License-Identifier: GPL-3.0-or-later
// Saving when the disk is full: the writes wait in memory and are tried again, the player is
// told once when saving stops and once when it works again, and the log stays small.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "full_disk.h"
#include "platform/preferences.h"
#include "platform/preferences_test_support.h"
#include "support/harness.h"

namespace bv {
namespace {

namespace fs = std::filesystem;
using testing_support::FullDisk;
using testing_support::TempDir;
using ::testing::HasSubstr;

// A refused Commit throws but drops nothing: the new values stay readable in memory, and a later
// Commit writes them without their being set again.
TEST(FullDiskStore, ACommitThatFindsTheDiskFullKeepsItsWritesUntilThereIsRoom) {
  const TempDir dir;
  FullDisk disk;
  {
    auto store = Preferences::Open(dir.path(), nullptr);
    store->SetInt("Jour", 3);
    // Puts Jour 3 on the disk first, so the reopened store must show the later 4 and not an older
    // saved value.
    store->Commit();
    disk.SetFull(true);
    store->SetInt("Jour", 4);
    store->SetString("Charger", "Océan");
    EXPECT_THROW(store->Commit(), PreferencesDiskFull);
    EXPECT_THROW(store->Commit(), PreferencesDiskFull) << "tried again, still full";
    // Shows that the exceptions came from writes the simulated disk turned away.
    EXPECT_GT(disk.refusedWrites(), 0);
    EXPECT_EQ(store->GetInt("Jour"), 4);
    disk.SetFull(false);
    store->Commit();
  }
  const auto reopened = Preferences::Open(dir.path(), nullptr);
  EXPECT_EQ(reopened->GetInt("Jour"), 4);
  EXPECT_EQ(reopened->GetString("Charger"), "Océan");
}

// The log of a long session is folded into the database now and then, so it never grows to
// hold the whole session.
TEST(FullDiskStore, TheWriteAheadLogStaysSmallOverALongSession) {
  const TempDir dir;
  auto store = Preferences::Open(dir.path(), nullptr);
  std::uintmax_t largest = 0;
  // The 400 commits share 40 text keys, so the stored data stays small while the log keeps
  // receiving pages. A key comes round again after 40 frames with its letter moved on by 14, so
  // each rewrite changes the value.
  for (int frame = 0; frame < 400; ++frame) {
    store->SetInt("Jour", frame);
    store->SetString("Texte " + std::to_string(frame % 40), std::string(300, static_cast<char>('a' + frame % 26)));
    store->Commit();
    // Taken after each commit to catch the peak. With SQLite's default 4096-byte pages, 400
    // commits of at least one page would pass 1.6 MB if the log were never reused. file_size
    // throws when the log is absent, which also fails the test.
    largest = std::max(largest, fs::file_size(dir.path() / "preferences.sqlite3-wal"));
  }
  EXPECT_LT(largest, 512u * 1024u);
}

struct SavingGame : ::testing::Test {
  // Declared before the harness on purpose: members are destroyed in reverse order, so the engine
  // lets go of its store before the directory is deleted.
  TempDir dir;
  FullDisk disk;
  test::Harness h{1, std::nullopt, test::FixtureDataDir()};
  void SetUp() override {
    h.engine().SetPreferences(Preferences::Open(dir.path(), nullptr));
    h.LoadFixture("tree.xml");
    h.Frames(1);
  }
  int ErrorLines() {
    int n = 0;
    for (const LogLine& line : h.log().Lines()) n += line.level == LogLevel::Error;
    return n;
  }
};

TEST_F(SavingGame, AFullDiskIsToldOnceOnScreenAndTheRecoveryOnceMore) {
  disk.SetFull(true);
  // The test does not call Commit; running a frame makes the engine save. A new value before each
  // frame gives it something to write, so the failure has 40 chances to be reported again.
  for (int frame = 0; frame < 40; ++frame) {
    h.prefs().SetInt("Jour", frame);
    h.Frames(1);
  }
  EXPECT_EQ(ErrorLines(), 1) << "one line, not one a frame";
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "the disk is full"));
  ASSERT_TRUE(h.Exists("Notice"));
  EXPECT_THAT(h.TextOf("Notice/Text"), HasSubstr("The game could not be saved: the disk is full"));
  EXPECT_THAT(h.TextOf("Notice/Text"), HasSubstr("le disque est plein"));
  // Long enough for the band to go while the disk is still full and the writes still wait; neither
  // a second band nor a second log line may follow.
  h.RealSeconds(10);
  EXPECT_FALSE(h.Exists("Notice")) << "the band goes after a few seconds";
  EXPECT_EQ(ErrorLines(), 1);

  disk.SetFull(false);
  // Nothing new is written first, so the waiting writes alone must lead to the retry and the good
  // news.
  h.Frames(1);
  ASSERT_TRUE(h.Exists("Notice"));
  EXPECT_THAT(h.TextOf("Notice/Text"), HasSubstr("saved again"));
  EXPECT_TRUE(h.log().Contains(LogLevel::Warning, "saved again"));
  // Lets the recovery band go, so the Notice found at the end can only be about the new failure.
  h.RealSeconds(10);
  disk.SetFull(true);
  h.prefs().SetInt("Jour", 99);
  h.Frames(2);
  EXPECT_EQ(ErrorLines(), 2) << "failing anew is told anew";
  EXPECT_TRUE(h.Exists("Notice"));
}

TEST_F(SavingGame, WritesMadeWhileTheDiskWasFullAreSavedOnceThereIsRoom) {
  disk.SetFull(true);
  h.prefs().SetInt("Jour", 12);
  h.prefs().SetString("Charger", "Océan");
  // Several failed frames in a row, to show that the writes outlast more than one attempt.
  h.Frames(3);
  disk.SetFull(false);
  h.Frames(1);
  h.engine().SetPreferences(Preferences::InMemory());  // closes the file
  const auto reopened = Preferences::Open(dir.path(), nullptr);
  EXPECT_EQ(reopened->GetInt("Jour"), 12);
  EXPECT_EQ(reopened->GetString("Charger"), "Océan");
}

// The last commit, when the game ends, failing too: the run must be able to tell the player that
// the latest changes are lost, and to tell nothing once saving works again.
TEST_F(SavingGame, AtTheEndTheEngineSaysWhetherTheLastChangesAreUnsaved) {
  EXPECT_EQ(h.engine().unsavedReason(), std::nullopt);
  disk.SetFull(true);
  h.prefs().SetInt("Jour", 7);
  h.engine().Run(2, {});
  ASSERT_TRUE(h.engine().unsavedReason().has_value());
  EXPECT_THAT(*h.engine().unsavedReason(), HasSubstr("full"));
  disk.SetFull(false);
  h.engine().Flush();
  EXPECT_EQ(h.engine().unsavedReason(), std::nullopt);
}

}  // namespace
}  // namespace bv
