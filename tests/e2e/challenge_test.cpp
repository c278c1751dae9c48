// SPDX-License-Identifier: GPL-3.0-or-later
// The class challenge through the real binary: a code made on the command line, the same game
// for every pupil who types it, a mistyped code refused, and the teacher's table of results.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/history_csv.h"
#include "shared/challenge_code.h"
#include "support/run_binary.h"

namespace {

namespace fs = std::filesystem;

// Rows of key, type and value split by tabs. AddImport takes them with a .tsv path for the first
// run on a new store, so every test store starts from the same settings.
const std::vector<std::string> kSettled = {"?Langue\tstring\ttrue", "Langue\tint\t0", "Setting_Volume\tfloat\t0.5",
                                           "Age\tstring\ttrue", "Charger\tstring\tfalse"};

// Runs the binary once per call and takes the code from its standard output. A failed run is
// reported but doesn't stop the test here, so the caller gets whatever was printed.
std::string MakeCode(const std::string& words) {
  const bv::test::RunResult r = bv::test::RunGame({"--make-challenge", words});
  EXPECT_EQ(r.status, 0) << r.err;
  // The line ending has to go, whether \n or \r\n, because the code is passed back as an argument
  // and compared with the one in the history.
  std::string code = r.out;
  while (!code.empty() && (code.back() == '\n' || code.back() == '\r')) code.pop_back();
  return code;
}

// At the fast speed, answering every offer, fire and message the way a player who lets things
// be would, so that the game plays on to its end.
void WriteScript(const fs::path& file, bool forest, int frames) {
  std::ofstream out(file);
  const std::string game = forest ? "ForetMainScript." : "Ocean.";
  out << "10 press " << game << "Vitesse2\n";
  // One round every 40 frames. In the forest the presses of the first round fall on frames 40, 50
  // and 60, in the ocean on 40 and 60. With 2400 frames the last round starts at 2360 and ends at
  // 2380, inside the run.
  for (int f = 40; f < frames; f += 40) {
    if (forest) {
      out << f << " press ForetMainScript.NePasEteindreIncendi\n" << f + 10 << " press ForetMainScript.CloseWarning\n";
    } else {
      out << f << " press Ocean.CacherInitiative\n";
    }
    out << f + 20 << " press " << game << "CacherInformation\n";
  }
}

// The rows of the challenge game in the exported history ("mode,tick,kind,label,figures..."),
// without the game's id (a store that played other games before gives it another).
std::vector<std::string> ChallengeRows(const fs::path& csv) {
  // Two passes: the game's id is known only once its challenge row has been met, so all rows are
  // read first and filtered afterwards. If several games carry such a row, the last one counts.
  std::ifstream in(csv);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  // The first line holds the column names and is dropped.
  std::getline(in, line);
  std::string game;
  while (std::getline(in, line)) {
    auto fields = bv::SplitCsvLine(line);
    // Here column 0 is the id and column 3 the kind. The id is copied before the row is moved away
    // below.
    if (fields.size() > 3 && fields[3] == "challenge") game = fields[0];
    rows.push_back(std::move(fields));
  }
  std::vector<std::string> kept;
  for (const auto& fields : rows) {
    if (fields[0] != game) continue;
    std::string joined;
    // Starting at 1 leaves the id out, so in the returned rows the kind moves to column 2. Each
    // field is followed by a comma, the last one too, which lets a search for ",challenge,CODE,"
    // match at the end of a row.
    for (std::size_t i = 1; i < fields.size(); ++i) joined += fields[i] + ",";
    kept.push_back(joined);
  }
  return kept;
}

// The parameter chooses the game: true for the forest, false for the ocean.
class ClassChallenge : public ::testing::TestWithParam<bool> {
 protected:
  // Plays the challenge `code` on a store of its own; with `before`, that store first plays an
  // ordinary game of the same mode, with another seed, as a pupil's machine may have.
  std::vector<std::string> Play(const std::string& name, const std::string& code, int seed, bool before = false) {
    const fs::path store = dir_ / name;
    const bool forest = GetParam();
    const int frames = 2400;
    WriteScript(dir_ / "play.script", forest, frames);
    std::vector<std::string> common = {"--headless", "--quiet", "--data-dir", store.string(), "--system-language", "fr"};
    if (before) {
      std::vector<std::string> args = common;
      bv::test::AddImport(args, dir_ / (name + ".tsv"), kSettled);
      // This game goes to the same store as the challenge, so the exported history then holds two
      // games and ChallengeRows has to tell them apart.
      args.insert(args.end(), {"--scene", forest ? "Forêt 4" : "Océan 4", "--frames", "300", "--seed", "99"});
      const bv::test::RunResult r = bv::test::RunGame(args, {}, dir_);
      EXPECT_EQ(r.status, 0) << r.err;
    }
    std::vector<std::string> args = common;
    // With an earlier game, the store already received the settings in that first run.
    if (!before) bv::test::AddImport(args, dir_ / (name + ".tsv"), kSettled);
    // The seed is given beside the code on purpose: the test passes different seeds with one code
    // and expects the same game.
    args.insert(args.end(), {"--challenge", code, "--seed", std::to_string(seed), "--frames", std::to_string(frames),
                             "--script", (dir_ / "play.script").string(), "--export-history",
                             (dir_ / (name + ".csv")).string()});
    const bv::test::RunResult r = bv::test::RunGame(args, {}, dir_);
    EXPECT_EQ(r.status, 0) << r.err;
    return ChallengeRows(dir_ / (name + ".csv"));
  }

  bv::test::ScratchFolder scratch_{"bv-challenge-e2e"};
  // Refers into scratch_, which must therefore stay declared before it.
  const fs::path& dir_ = scratch_.path();
};

TEST_P(ClassChallenge, TheSameCodeGivesEveryPupilTheSameGameAndAnotherCodeAnother) {
  const std::string mode = GetParam() ? "forest" : "ocean";
  // The same words are asked for twice and must give two different codes, or the third game below
  // would prove nothing.
  const std::string code = MakeCode(mode + ",hard,-1");
  const std::string other = MakeCode(mode + ",hard,-1");
  ASSERT_NE(code, other);
  const std::vector<std::string> first = Play("pupil-a", code, 1);
  // This pupil differs in both seed (7 against 1) and store (a game played before), yet the rows
  // must match the first pupil's. The third keeps seed 1 and changes only the code.
  const std::vector<std::string> second = Play("pupil-b", code, 7, true);
  const std::vector<std::string> third = Play("pupil-c", other, 1);
  // Without this, two empty histories would compare equal, and front() below would be called on an
  // empty list.
  ASSERT_GT(first.size(), 40u) << "the game did not play";
  EXPECT_EQ(first, second);
  EXPECT_NE(first, third);
  EXPECT_NE(first.front().find(",challenge," + code + ","), std::string::npos) << "the history names the challenge";
}

INSTANTIATE_TEST_SUITE_P(BothGames, ClassChallenge, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Forest" : "Ocean"; });

// An idle pupil loses the hard ocean: the result code in the history says so, with the day.
TEST(ClassChallengeEnd, ALostGameLeavesAResultCodeThatReadsBack) {
  bv::test::ScratchFolder scratch("bv-challenge-end");
  const std::string code = MakeCode("ocean,hard,-1");
  WriteScript(scratch.path() / "play.script", false, 2400);
  std::vector<std::string> args = {"--headless", "--quiet", "--data-dir", (scratch.path() / "store").string(),
                                   "--challenge", code, "--frames", "2400", "--script",
                                   (scratch.path() / "play.script").string(), "--export-history",
                                   (scratch.path() / "h.csv").string()};
  bv::test::AddImport(args, scratch.path() / "in.tsv", kSettled);
  const bv::test::RunResult r = bv::test::RunGame(args, {}, scratch.path());
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<std::string> rows = ChallengeRows(scratch.path() / "h.csv");
  ASSERT_FALSE(rows.empty());
  std::string result;
  int lastTick = 0;
  // Rows come in the order of the history, so lastTick ends as the number of the last tick row.
  // The result code must carry that same number as its turns.
  for (const std::string& row : rows) {
    const auto fields = bv::SplitCsvLine(row);
    if (fields[2] == "tick") lastTick = std::stoi(fields[1]);
    if (fields[2] == "challenge result") result = fields[3];
  }
  ASSERT_FALSE(result.empty()) << "the game did not end within the run";
  bv::CodeProblem problem = bv::CodeProblem::kNone;
  const auto decoded = bv::DecodeResult(result, problem);
  ASSERT_TRUE(decoded) << result;
  EXPECT_FALSE(decoded->result.won);
  EXPECT_EQ(decoded->result.turns, lastTick);
  EXPECT_EQ(decoded->challengeCode, code);

  // The teacher's table reads it back beside the pupil's name, and flags a mistyped copy.
  std::string typo = result;
  // Whatever stands at this place, the letter really changes: a Z becomes Y, anything else becomes
  // Z.
  typo[16] = typo[16] == 'Z' ? 'Y' : 'Z';
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // binary reads it. One line parts name and code with a space, the other with a colon.
  std::ofstream(scratch.path() / "class.txt") << "Alice " << result << "\nBruno: " << typo << "\n";
  const bv::test::RunResult table = bv::test::RunGame(
      {"--class-results", (scratch.path() / "class.txt").string(), "--chart", (scratch.path() / "class.png").string()});
  // A line that can't be read doesn't fail the command: it keeps its row with the reason, and the
  // error output counts it.
  ASSERT_EQ(table.status, 0) << table.err;
  std::istringstream lines(table.out);
  std::string header, alice, bruno;
  std::getline(lines, header);
  std::getline(lines, alice);
  std::getline(lines, bruno);
  EXPECT_EQ(alice, "Alice," + code + ",ocean,hard,lost," + std::to_string(lastTick) + ",0,");
  EXPECT_EQ(bruno.rfind("Bruno,", 0), 0u) << bruno;
  EXPECT_NE(bruno.find("does not check out"), std::string::npos) << bruno;
  EXPECT_NE(table.err.find("1 line"), std::string::npos) << table.err;
  EXPECT_TRUE(fs::file_size(scratch.path() / "class.png") > 1000);
}

TEST(ClassChallengeCommandLine, BadChoicesAndMistypedCodesAreRefusedWithTheirReason) {
  // Each case needs at least two arguments, since the failure message prints args[1]. The three
  // codes fail one by one: 11 letters instead of 12, then a forbidden 0, then a right length and
  // allowed letters that still don't check out.
  const struct {
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {{"--make-challenge", "sea,normal,-1"}, "MODE,DIFFICULTY,BONUS"},
      {{"--make-challenge", "ocean,normal,8"}, "MODE,DIFFICULTY,BONUS"},
      {{"--make-challenge", "ocean,medium,-1"}, "MODE,DIFFICULTY,BONUS"},
      {{"--challenge", "ABCD-EFGH-JKL"}, "too few or too many"},
      {{"--challenge", "ABCD-EFGH-JK0M"}, "no 0, 1, O or I"},
      {{"--challenge", "ABCD-EFGH-JKLM"}, "mistyped"},
      {{"--chart", "x.png"}, "--class-results"},
  };
  for (const auto& c : cases) {
    const bv::test::RunResult r = bv::test::RunGame(c.args);
    EXPECT_EQ(r.status, 2) << c.args[0] << " " << c.args[1];
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
  bv::CodeProblem problem = bv::CodeProblem::kNone;
  bv::Challenge later = *bv::DecodeChallenge(MakeCode("forest,easy,2"), problem);
  // Encoding again after raising the version gives a well-formed code, so the refusal can come
  // only from the version and not from a typing error.
  later.version = bv::Challenge::kRulesVersion + 1;
  const bv::test::RunResult r = bv::test::RunGame({"--challenge", bv::EncodeChallenge(later)});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("another version"), std::string::npos) << r.err;
}

}  // namespace
