// SPDX-License-Identifier: GPL-3.0-or-later
// The real binary, headless, played by input scripts through the logbook of both games: a few
// days or weeks with a purchase, the fast speed, then the in-game menu's Journal, which holds
// the game still while it is read, saves its picture beside the store and gives the fast speed
// back when it closes; and a game continued after a restart, whose Journal still starts on its
// first day. Each is judged by what the runs leave: the exported store and history, the
// pictures, what they wrote on stderr.
// `BV_TEST_BINARY=OTHER/build/bleu-vert build/bv_tests --gtest_filter='JournalEndToEnd*'` plays
// them on another build.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/history_csv.h"
#include "support/harness.h"
#include "support/picture.h"
#include "support/run_binary.h"

namespace {

namespace fs = std::filesystem;
using bv::test::Picture;
using Store = bv::test::ExportedStore;

struct Game {
  const char* name;
  const char* scene;
  const char* prefix;   // the scripts' file names start with it
  const char* counter;  // the stored number of the day or week
  const char* historyKey;
  const char* mode;     // as the history names it
  const char* picture;  // the saved picture's name before the game's id
  int fastTicks;        // at least this many ticks in the two seconds after the Journal closes
  float timeRow;        // the top of the row of times under the axis, in canvas pixels
  float firstTimeX;     // where the first time starts: right of the values of the axes' ticks
  // The first tick of the history: the ocean's day 0 is its starting state, which its end panel
  // counts among the worst; the forest's start has no state of its own before week 1 runs.
  int firstTick;
};

// Two seconds make two ticks at the normal speed in both games; the fast speed makes five or
// more days (0.2 s each) or four or more weeks (0.3 s each), counting the tick under way.
const Game kGames[] = {
    {"Ocean", "Océan 4", "ocean", "Jour", "HistoriqueOcéan", "Océan", "journal-ocean-", 6, 697, 231, 0},
    {"Forest", "Forêt 4", "forest", "Semaine", "HistoriqueForêt", "Forêt", "journal-foret-", 4, 659, 287, 1},
};

std::string GameName(const ::testing::TestParamInfo<Game>& info) { return info.param.name; }
void PrintTo(const Game& game, std::ostream* out) { *out << game.name; }

// The frames of the scripts journal-ocean and journal-forest: the Journal opens at 142, is
// read until its picture is saved at 292, closes at 296 and the menu at 298.
constexpr long kJournalOpen = 145;
constexpr long kJournalRead = 295;
constexpr long kTwoSecondsLater = 338;

// One row of the exported history: game, mode, tick, kind, label, then the figures.
using Row = std::vector<std::string>;

std::vector<Row> ReadHistory(const fs::path& file) {
  std::vector<Row> rows;
  std::ifstream in(file);
  std::string line;
  if (!std::getline(in, line)) return rows;  // the header
  while (std::getline(in, line)) rows.push_back(bv::SplitCsvLine(line));
  return rows;
}

// The width and height a PNG file's header gives, or {0, 0} when it is no PNG.
std::array<int, 2> PngSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 24> head{};
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!in || !std::equal(std::begin(signature), std::end(signature), head.begin())) return {0, 0};
  auto number = [&head](std::size_t at) {
    return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
  };
  return {number(16), number(20)};
}

class JournalEndToEnd : public ::testing::TestWithParam<Game> {
 protected:
  const Game& game() const { return GetParam(); }
  std::string Script(const std::string& rest = "") const {
    return "journal-" + std::string(game().prefix) + rest + ".script";
  }

  // Plays a script for `frames` frames in the fixture's folder, where its pictures land. A new
  // game starts from a fresh store in its scene; without `scene` the store of the last run is
  // kept, as a player's is between launches, and the run starts at the first scene. Every press
  // of the script must reach its control, and nothing may fail to save.
  Store Play(const std::string& script, long frames, bool newGame) {
    std::vector<std::string> args = {"--headless", "--quiet", "--data-dir", Dir().string(), "--system-language",
                                     "fr_FR.UTF-8", "--seed", "1", "--frames", std::to_string(frames),
                                     "--export-preferences", (dir_ / "out.tsv").string(), "--export-history",
                                     (dir_ / "history.csv").string(), "--script",
                                     (bv::test::SourceDir() / "tests/e2e/scripts" / script).string()};
    if (newGame) {
      fs::remove_all(Dir());
      bv::test::AddImport(args, dir_ / "in.tsv",
                          {"?Langue\tstring\ttrue", "Langue\tint\t0", "Setting_Volume\tfloat\t0.5", "Age\tstring\ttrue",
                           "Charger\tstring\tfalse", "Dificulté\tint\t1", "Bonus_Forêt_Actuel\tint\t-1"});
      args.insert(args.end(), {"--scene", game().scene});
    }
    bv::test::RunResult r = bv::test::RunGame(args, {}, dir_);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find(".script:"), std::string::npos) << script << " to frame " << frames << ":\n" << r.err;
    EXPECT_EQ(r.err.find("not saved"), std::string::npos) << r.err;
    return bv::test::ReadExportedStore(dir_ / "out.tsv");
  }

  // The picture the last run took, kept under another name so the next run does not replace it.
  Picture Keep(const std::string& shot, const std::string& as) {
    Picture p = bv::test::KeepPicture(dir_, shot, as);
    EXPECT_TRUE(p.valid()) << shot << " was not written";
    return p;
  }

  int Ticks(const Store& s) const { return bv::test::StoredInt(s, game().counter); }
  fs::path Dir() const { return dir_ / "store"; }

  bv::test::ScratchFolder scratch_{"bv-journal-e2e"};
  const fs::path& dir_ = scratch_.path();
};

// Where texts sit in a picture of the Journal at the normal text size, in canvas pixels: the
// row of the panel's message, and the last time under the axis (from the game's row of times
// down; the first is the game's).
constexpr float kMessage[] = {120, 878, 1680, 50};
constexpr float kLastTimeX = 1646;
constexpr float kTimeW = 140;
constexpr float kTimeH = 39;

TEST_P(JournalEndToEnd, HoldsTheGameStillSavesItsPictureAndGivesTheFastSpeedBack) {
  const int opened = Ticks(Play(Script(), kJournalOpen, true));
  ASSERT_GT(opened, 3) << "a few days or weeks were played";
  Picture open = Keep("journal-open.png", "open.png");
  const Store read = Play(Script(), kJournalRead, true);
  EXPECT_EQ(Ticks(read), opened) << "no tick while the Journal is read";
  Picture stillOpen = Keep("journal-still-open.png", "still-open.png");
  Picture saved = Keep("journal-saved.png", "saved.png");
  ASSERT_TRUE(open.valid() && stillOpen.valid() && saved.valid());
  EXPECT_EQ(open.Differing(stillOpen, 0, 0, 1920, 1080, 4), 0) << "the game and its scenery stand still";
  EXPECT_GT(stillOpen.Differing(saved, kMessage[0], kMessage[1], kMessage[2], kMessage[3], 40), 200)
      << "the panel says where the picture went";

  const int id = bv::test::StoredInt(read, game().historyKey);
  ASSERT_GT(id, 0);
  const fs::path picture = Dir() / (std::string(game().picture) + std::to_string(id) + ".png");
  ASSERT_TRUE(fs::exists(picture)) << picture;
  EXPECT_EQ(PngSize(picture), (std::array<int, 2>{1920, 1080}));
  EXPECT_TRUE(Picture(picture).valid()) << "the whole file reads back";
  const std::vector<Row> rows = ReadHistory(dir_ / "history.csv");
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const Row& r) {
    return r.size() > 3 && r[0] == std::to_string(id) && r[3] == "simple";
  })) << "the purchase is in the history";

  const int later = Ticks(Play(Script(), kTwoSecondsLater, true));
  EXPECT_GE(later - opened, game().fastTicks) << "the fast speed runs again";
}

// The first launch plays the game of the test above and saves it; the second continues it from
// the menu. Its history goes on under the same game, with every tick from the first day, and
// its Journal starts on day 1, as the first launch's did, and ends further on.
TEST_P(JournalEndToEnd, AGameContinuedAfterARestartShowsItsEarlierTicks) {
  const Store first = Play(Script(), kTwoSecondsLater, true);
  ASSERT_EQ(bv::test::StoredText(first, "Charger"), game().mode) << "the game is there to continue";
  Picture before = Keep("journal-open.png", "before.png");
  const Store continued = Play(Script("-continued"), 75, false);
  EXPECT_GT(Ticks(continued), Ticks(first)) << "the game went on";
  Picture after = Keep("journal-continued.png", "after.png");

  const std::vector<Row> rows = ReadHistory(dir_ / "history.csv");
  const std::string id = std::to_string(bv::test::StoredInt(continued, game().historyKey));
  std::set<int> ticks;
  int purchases = 0;
  for (const Row& r : rows) {
    ASSERT_GE(r.size(), 4u);
    if (r[1] != game().mode) continue;
    EXPECT_EQ(r[0], id) << "one game of this mode, continued";
    if (r[3] == "tick") ticks.insert(std::stoi(r[2]));
    if (r[3] == "simple") ++purchases;
  }
  EXPECT_EQ(purchases, 1) << "the first launch's purchase";
  ASSERT_FALSE(ticks.empty());
  EXPECT_EQ(*ticks.begin(), game().firstTick);
  EXPECT_EQ(*ticks.rbegin(), Ticks(continued));
  EXPECT_EQ(ticks.size(), static_cast<std::size_t>(Ticks(continued) + 1 - game().firstTick)) << "no tick missing";

  ASSERT_TRUE(before.valid() && after.valid());
  const int inked = before.Count(game().firstTimeX, game().timeRow, kTimeW, kTimeH, [&before](float x, float y) {
    const bv::test::Rgb c = before.At(x, y);
    return c.r + c.g + c.b < 300;
  });
  EXPECT_GT(inked, 10) << "the first time is written there";
  EXPECT_EQ(before.Differing(after, game().firstTimeX, game().timeRow, kTimeW, kTimeH, 24), 0) << "the line starts on the first day";
  EXPECT_GT(before.Differing(after, kLastTimeX, game().timeRow, kTimeW, kTimeH, 24), 20) << "and ends on a later one";
}

INSTANTIATE_TEST_SUITE_P(BothGames, JournalEndToEnd, ::testing::ValuesIn(kGames), GameName);

}  // namespace
