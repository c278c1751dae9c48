// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>

#include "app/options.h"
#include "platform/data_paths.h"
#include "platform/history_csv.h"
#include "platform/preferences.h"
#include "support/run_binary.h"

// Runs the built game with chosen arguments and checks its exit status, its standard output and
// error, and the files it leaves. Tests that need files use a folder of their own and pass a store
// inside it as the data directory, so what one run imports or a test stores directly reaches the
// next run through the disk alone. Statuses tell outcomes apart: 2 for a refused command line, 1
// for a run that failed, 0 for success. The option parser is also called in-process to compare two
// spellings of the same options.
extern char** environ;

namespace bv::test {
namespace {

// The test's name keeps the folders of different tests apart. A parameterized test's name holds a
// slash, as in SaysWhatFailedAndExitsOne/PreferencesToAFullDisk, so its folder lies one level
// deeper and needs create_directories, which makes the parents too.
struct CommandLineTest : ::testing::Test {
  std::filesystem::path dir;
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("bv-cli-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a run that died before TearDown left behind: an old store would bring its keys
    // into this test. A missing folder is no error here.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // The stream is a temporary, so the file is flushed and closed at the end of its statement,
  // before the path is returned and the game reads it. Subfolders in the name must already exist.
  std::string Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name, std::ios::binary) << text;
    return (dir / name).string();
  }
  // Gives the path without making the folder, so a test can start with no store or put its own
  // files there first.
  std::string Store() { return (dir / "store").string(); }
};

// The name becomes part of the test's name, so it must be unique and hold no spaces or dashes. The
// expected line is written without the program's prefix, which the test adds.
struct RefusedLine {
  const char* name;
  std::vector<std::string> args;
  const char* first_line;
};

class RefusedCommandLine : public ::testing::TestWithParam<RefusedLine> {};

// A mistake on the command line gets one line that names it, the GNU pointer to the help, and
// the status 2 that scripts tell from a failed run.
TEST_P(RefusedCommandLine, SaysWhatIsWrongInOneLineThenPointsToTheHelpAndExitsTwo) {
  RunResult r = RunGame(GetParam().args);
  EXPECT_EQ(r.status, 2);
  // The whole of standard error is compared, so one extra warning fails the test too.
  EXPECT_EQ(r.err, std::string("bleu-vert: ") + GetParam().first_line +
                       "\nTry 'bleu-vert --help' for more information.\n");
  // A script that captures standard output must not take the complaint for a result.
  EXPECT_EQ(r.out, "");
}

// An attached empty value, "--seed=", is a value that is no number, while a last "--seed" has
// none: two different messages. "nan" has its own case because it compares false with both 0 and
// 1, so a check for "below 0 or above 1" would let it through.
INSTANTIATE_TEST_SUITE_P(
    Lines, RefusedCommandLine,
    ::testing::Values(
        RefusedLine{"UnknownOption", {"--flying"}, "unrecognized option '--flying'"},
        RefusedLine{"UnknownOptionWithAValue", {"--flying=high"}, "unrecognized option '--flying=high'"},
        RefusedLine{"BareWord", {"Menu"}, "unrecognized option 'Menu'"},
        RefusedLine{"MissingValue", {"--headless", "--seed"}, "option '--seed' requires an argument"},
        RefusedLine{"ValueOnAFlag", {"--headless=yes"}, "option '--headless' doesn't allow an argument"},
        RefusedLine{"EmptyAttachedValue", {"--seed="}, "--seed needs a whole number of 0 or more, not \"\""},
        RefusedLine{"BadAttachedWindow", {"--window=800"}, "--window needs WIDTHxHEIGHT, such as 1280x720, not \"800\""},
        RefusedLine{"NotANumberShare", {"--ad-failures", "nan"},
                    "--ad-failures needs a share from 0 to 1, such as 0.25, not \"nan\""},
        RefusedLine{"UnknownScene", {"--headless", "--quiet", "--scene", "Nowhere"}, "unknown scene \"Nowhere\""}),
    [](const ::testing::TestParamInfo<RefusedLine>& info) { return std::string(info.param.name); });

struct SpellingCase {
  const char* name;
  std::vector<std::string> attached;
  std::vector<std::string> separate;
};

// Both lists of a case must mean the same; "Mixed" uses each spelling on both sides.
class BothSpellings : public ::testing::TestWithParam<SpellingCase> {};

TEST_P(BothSpellings, AnAttachedValueReadsAsTheNextArgument) {
  std::string error;
  std::optional<app::Options> a = app::ParseOptions(GetParam().attached, error);
  ASSERT_TRUE(a) << error;
  std::optional<app::Options> b = app::ParseOptions(GetParam().separate, error);
  ASSERT_TRUE(b) << error;
  // A case for another option needs its field compared here, or it passes without testing the
  // value.
  EXPECT_EQ(a->dataDir, b->dataDir);
  EXPECT_EQ(a->scene, b->scene);
  EXPECT_EQ(a->seed, b->seed);
  EXPECT_EQ(a->frames, b->frames);
  EXPECT_EQ(a->windowWidth, b->windowWidth);
  EXPECT_EQ(a->windowHeight, b->windowHeight);
  EXPECT_EQ(a->exportPreferences, b->exportPreferences);
  EXPECT_EQ(a->headless, b->headless);
}

// The name ends at the first equals sign: "--data-dir=/tmp/a=b" gives the value "/tmp/a=b". A lone
// "-" must be taken as the value and not as another option.
INSTANTIATE_TEST_SUITE_P(
    Options, BothSpellings,
    ::testing::Values(
        SpellingCase{"Seed", {"--seed=7"}, {"--seed", "7"}},
        SpellingCase{"SceneWithASpace", {"--scene=Océan 4"}, {"--scene", "Océan 4"}},
        SpellingCase{"EqualsSignInsideTheValue", {"--data-dir=/tmp/a=b"}, {"--data-dir", "/tmp/a=b"}},
        SpellingCase{"Dash", {"--export-preferences=-"}, {"--export-preferences", "-"}},
        SpellingCase{"Mixed", {"--headless", "--frames=3", "--window", "800x450"},
                     {"--headless", "--frames", "3", "--window=800x450"}}),
    [](const ::testing::TestParamInfo<SpellingCase>& info) { return std::string(info.param.name); });

// Standard output on a full device: the text cannot be written, so the run must not succeed.
int StatusWithOutputOnAFullDisk(std::vector<std::string> args) {
  // The program's path goes in before the pointers are collected, since inserting moves the
  // strings and would leave earlier pointers dangling.
  args.insert(args.begin(), BV_BINARY);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The device opens normally and then refuses each write with "no space left", so the failure
  // comes at the write and not at the open. Standard error is dropped to keep the expected
  // complaint out of the test's output.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int status = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  // If the spawn fails, status is still -1, whose low seven bits are not zero, so it does not
  // count as an exit. That case and a death by signal both return -1, which cannot pass for the
  // expected 1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Text this short can sit in the output buffer until it is flushed, so the game must notice a
// failure that may come only at the end.
TEST(CommandLineOutput, HelpOrVersionThatCannotBeWrittenFails) {
  for (const char* option : {"--help", "--version"}) {
    EXPECT_EQ(StatusWithOutputOnAFullDisk({option}), 1) << option;
  }
}

// The game has no web site and no bug tracker: the help points to no address at all, least of
// all a made-up one, and ends with what the exit statuses mean.
TEST(CommandLineOutput, HelpNamesNoAddressAndEndsWithTheExitStatuses) {
  RunResult r = RunGame({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.find("://"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("example."), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\n  -h, --help "), std::string::npos) << r.out;
  std::size_t statuses = r.out.find("\nExit status: ");
  ASSERT_NE(statuses, std::string::npos) << r.out;
  // The +1 steps over the newline that begins the match. Two newlines after it mean that the
  // statuses take two lines and end the help; a further line would make it 3.
  EXPECT_EQ(std::count(r.out.begin() + static_cast<long>(statuses) + 1, r.out.end(), '\n'), 2) << r.out;
}

TEST(CommandLineOutput, VersionGivesTheVersionTheAuthorsAndTheLicences) {
  RunResult r = RunGame({"--version"});
  EXPECT_EQ(r.status, 0);
  // Searching backwards from position 0 can match only at the start, so 0 means the output begins
  // with this line.
  EXPECT_EQ(r.out.rfind(std::string("bleu-vert (Bleu & Vert) ") + GameVersion() + "\n", 0), 0u) << r.out;
  for (const char* line : {"\nCopyright (C) 2026 the Bleu & Vert authors.\n",
                           "\nLicense GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n",
                           "CC BY-SA 4.0", "\nThere is NO WARRANTY, to the extent permitted by law.\n"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line;
}

// The list is kept by hand: a new option is checked once it is added here.
TEST_F(CommandLineTest, HelpDocumentsEveryOption) {
  RunResult r = RunGame({"--help"});
  EXPECT_EQ(r.status, 0);
  for (const char* option : {"--data-dir", "--scene", "--seed", "--system-language", "--headless", "--frames",
                             "--script", "--screenshot", "--report-texts", "--window", "--fullscreen", "--version",
                             "--export-preferences", "--export-history", "--import-preferences"})
    EXPECT_NE(r.out.find(option), std::string::npos) << option;
}

TEST_F(CommandLineTest, ImportThenExportGivesTheSameSortedText) {
  // The keys are already in byte order ('?', 'D', 'F', 'N'), so the export can be compared whole.
  // The doubled backslashes put a backslash and a letter in the file: a value with a tab and a
  // newline still fills one line of three fields.
  std::string text =
      "?Langue\tstring\ttrue\n"
      "Dificulté\tint\t2\n"
      "Faune\tfloat\t48.7\n"
      "Note\tstring\ttab\\there\\nand a backslash \\\\\n";
  std::string file = Write("in.tsv", text);
  RunResult imported = RunGame({"--data-dir", Store(), "--import-preferences", file});
  EXPECT_EQ(imported.status, 0) << imported.err;
  RunResult exported = RunGame({"--data-dir", Store(), "--export-preferences", "-"});
  EXPECT_EQ(exported.status, 0) << exported.err;
  EXPECT_EQ(exported.out, text);
}

TEST_F(CommandLineTest, ExportHistoryWritesTheStoredGamesAsCsvAndExits) {
  int game = 0;
  {
    // The inner scope closes the store before the game starts, since a second holder of the same
    // directory is refused.
    auto store = Preferences::Open(Store(), nullptr);
    game = store->history().NewGame("Océan");
    store->history().Append({game, 1, "tick", "", {{"Océan", 47.5f}}});
    store->history().Append({game, 1, "simple", "3", {}});
    store->Commit();
  }
  const std::string file = (dir / "history.csv").string();
  RunResult r = RunGame({"--data-dir", Store(), "--export-history", file});
  EXPECT_EQ(r.status, 0) << r.err;
  std::ifstream in(file);
  std::vector<std::vector<std::string>> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(SplitCsvLine(line));
  const std::string id = std::to_string(game);
  // The value's name becomes a column after the five fixed ones, and the mode is repeated on each
  // row. An event stored without values leaves that cell empty rather than 0. 47.5 is exact in
  // binary, so its text is exact too.
  EXPECT_EQ(lines, (std::vector<std::vector<std::string>>{{"game", "mode", "tick", "kind", "label", "Océan"},
                                                          {id, "Océan", "1", "tick", "", "47.5"},
                                                          {id, "Océan", "1", "simple", "3", ""}}));
  RunResult unwritable = RunGame({"--data-dir", Store(), "--export-history", (dir / "no" / "such.csv").string()});
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_NE(unwritable.err.find("cannot write the history"), std::string::npos) << unwritable.err;
}

TEST_F(CommandLineTest, ABadImportLineIsNamedAndNothingIsImported) {
  // The first line is valid on its own, so the empty export below shows that it was not kept when
  // the second was refused.
  std::string file = Write("bad.tsv", "Jour\tint\t3\nDollar\tint\tdouze\n");
  RunResult r = RunGame({"--data-dir", Store(), "--import-preferences", file});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
  RunResult exported = RunGame({"--data-dir", Store(), "--export-preferences", "-"});
  EXPECT_EQ(exported.out, "");
}

TEST_F(CommandLineTest, AnUnwritableDataDirectoryIsReportedInOneSentenceWithThePath) {
  // A folder cannot be made beneath a plain file, whatever the user's rights, so this fails for
  // root as well, where a read-only folder might not.
  std::string file = Write("plain-file", "x");
  std::string bad = file + "/inside";
  RunResult r = RunGame({"--data-dir", bad, "--export-preferences", "-"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find(bad), std::string::npos) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

TEST_F(CommandLineTest, ASecondInstanceOnTheSameDataDirectoryIsRefused) {
  // The variable is used for its lifetime alone: it must hold the store open while the game runs.
  auto held = Preferences::Open(Store(), [](const std::string&) {});
  RunResult r = RunGame({"--data-dir", Store(), "--export-preferences", "-"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find(Store()), std::string::npos) << r.err;
}

TEST_F(CommandLineTest, ACorruptStoreIsMovedAsideWithAWarningAndNothingCrashes) {
  std::filesystem::create_directories(Store());
  Write("store/preferences.sqlite3", "this is not a database, it is a poem about the sea\n");
  RunResult r = RunGame({"--data-dir", Store(), "--export-preferences", "-"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("[warning]"), std::string::npos) << r.err;
  bool moved = false;
  // Matches the start of the name only; what follows "corrupt-" is left open.
  for (const auto& e : std::filesystem::directory_iterator(Store()))
    moved |= e.path().filename().string().find("preferences.sqlite3.corrupt-") == 0;
  EXPECT_TRUE(moved);
}

TEST_F(CommandLineTest, AMalformedScriptLineIsNamed) {
  std::string script = Write("s.txt", "0 press Ocean.Pause\n\nten click 3 4\n");
  RunResult r = RunGame({"--data-dir", Store(), "--headless", "--script", script});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("s.txt:3"), std::string::npos) << r.err;
}

// A case that passes its own --script leaves the script null, so that the option is not given
// twice.
struct FailedRun {
  const char* name;
  std::vector<std::string> args;  // "{dir}" stands for the test's folder
  const char* script;             // written to {dir}/script.txt and played when not null
  const char* says;               // part of what standard error tells
};

// Takes the parameter through WithParamInterface because the fixture is already a Test;
// TestWithParam would bring in a second one.
class RunThatCannotDoItsWork : public CommandLineTest, public ::testing::WithParamInterface<FailedRun> {};

// A run asked to write a file that cannot be written whole, or to play a script that is not
// one, says what failed and does not exit 0.
TEST_P(RunThatCannotDoItsWork, SaysWhatFailedAndExitsOne) {
  const FailedRun& c = GetParam();
  std::vector<std::string> args = {"--data-dir", Store()};
  // With no key stored, the export might have no bytes for the full device to refuse.
  AddImport(args, dir / "keys.tsv", {"Or\tint\t4"});  // something to export
  for (std::string a : c.args) {
    // The folder is known only once SetUp has run, long after the cases were built, so its path is
    // put in here, on a copy; 5 is the length of "{dir}".
    if (std::size_t at = a.find("{dir}"); at != std::string::npos) a.replace(at, 5, dir.string());
    args.push_back(a);
  }
  if (c.script) {
    args.push_back("--script");
    args.push_back(Write("script.txt", c.script));
  }
  RunResult r = RunGame(args);
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
}

// The cases fail at different steps: a missing folder at the open, a full device at the write.
// /dev/zero never ends, so the game must stop reading at a limit or the test would hang.
INSTANTIATE_TEST_SUITE_P(
    Runs, RunThatCannotDoItsWork,
    ::testing::Values(
        FailedRun{"PreferencesToAFullDisk", {"--export-preferences", "/dev/full"}, nullptr,
                  "cannot write the preferences to /dev/full: No space left on device"},
        FailedRun{"HistoryToAFullDisk", {"--export-history", "/dev/full"}, nullptr,
                  "cannot write the history to /dev/full: No space left on device"},
        FailedRun{"PreferencesIntoAMissingFolder", {"--export-preferences", "{dir}/none/keys.txt"}, nullptr,
                  "cannot write the preferences to "},
        FailedRun{"ScreenshotToAFullDisk", {"--headless", "--frames", "2", "--screenshot", "/dev/full"}, nullptr,
                  "cannot write the screenshot /dev/full: No space left on device"},
        FailedRun{"ScriptShotToAFullDisk", {"--headless"}, "1 shot /dev/full\n", "shot /dev/full"},
        FailedRun{"ScriptThatIsAFolder", {"--headless", "--script", "{dir}"}, nullptr, "is a folder, not a file"},
        FailedRun{"ScriptThatNeverEnds", {"--headless", "--script", "/dev/zero"}, nullptr, "the script is longer than"},
        FailedRun{"PreferencesOverTheLiveStore", {"--export-preferences", "{dir}/store/preferences.sqlite3"}, nullptr,
                  "it is a file of the preferences store itself"}),
    [](const auto& info) { return std::string(info.param.name); });

// An export aimed at the store's own database is refused before anything is written: the keys
// are all there at the next start.
TEST_F(CommandLineTest, AnExportOverTheLiveStoreLeavesTheStoreWhole) {
  std::vector<std::string> import = {"--data-dir", Store()};
  AddImport(import, dir / "keys.tsv", {"Or\tint\t7"});
  ASSERT_EQ(RunGame(import).status, 0);
  RunResult refused = RunGame({"--data-dir", Store(), "--export-preferences", Store() + "/preferences.sqlite3"});
  EXPECT_EQ(refused.status, 1);
  // A fresh run reads the key back, which shows that the database still opens and holds its
  // contents.
  RunResult exported = RunGame({"--data-dir", Store(), "--export-preferences", "-"});
  EXPECT_EQ(exported.status, 0) << exported.err;
  EXPECT_NE(exported.out.find("Or\tint\t7\n"), std::string::npos) << exported.out;
}

// A failed export leaves the earlier file of that name as it was, never a part of the new one.
TEST_F(CommandLineTest, AnExportReplacesItsFileWholeAndLeavesNoPartBehind) {
  const std::string file = Write("keys.txt", "earlier\n");
  std::vector<std::string> import = {"--data-dir", Store()};
  AddImport(import, dir / "in.tsv", {"Or\tint\t3"});
  ASSERT_EQ(RunGame(import).status, 0);
  RunResult r = RunGame({"--data-dir", Store(), "--export-preferences", file});
  EXPECT_EQ(r.status, 0) << r.err;
  std::ifstream in(file);
  // The extra parentheses keep this from being read as a function declaration.
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "Or\tint\t3\n");
  // The leading dot matters: the finished keys.txt does not match, while a leftover under a name
  // holding ".keys.txt" would.
  for (const auto& e : std::filesystem::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find(".keys.txt"), std::string::npos) << e.path();
}

// Without --headless the game needs somewhere to show its window; with none it would draw into
// memory and run unseen for ever.
TEST_F(CommandLineTest, WithoutADisplayTheGameRefusesToStartAndNamesTheDisplay) {
  // Emptying the variables keeps the result from depending on the desktop the tests run on, and
  // SDL from being told to use a driver that needs no display. The frame limit ends the run if it
  // does start.
  RunResult r = RunGame({"--data-dir", Store(), "--frames", "1"}, {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("neither DISPLAY nor WAYLAND_DISPLAY is set"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace bv::test
