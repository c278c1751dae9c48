#include <gtest/gtest.h>

#include <fstream>

#include "platform/preferences.h"
#include "support/run_binary.h"

namespace bv::test {
namespace {

struct CommandLineTest : ::testing::Test {
  std::filesystem::path dir;
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("bv-cli-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name, std::ios::binary) << text;
    return (dir / name).string();
  }
  std::string Store() { return (dir / "store").string(); }
};

TEST_F(CommandLineTest, UnknownOptionPrintsTheUsageAndExitsTwo) {
  RunResult r = RunGame({"--flying"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("unknown option \"--flying\""), std::string::npos);
  EXPECT_NE(r.err.find("Usage: bleu-vert"), std::string::npos);
}

TEST_F(CommandLineTest, HelpDocumentsEveryOption) {
  RunResult r = RunGame({"--help"});
  EXPECT_EQ(r.status, 0);
  for (const char* option : {"--data-dir", "--scene", "--seed", "--system-language", "--headless", "--frames",
                             "--script", "--screenshot", "--window", "--fullscreen", "--version",
                             "--export-preferences", "--import-preferences"})
    EXPECT_NE(r.out.find(option), std::string::npos) << option;
}

TEST_F(CommandLineTest, ImportThenExportGivesTheSameSortedText) {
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

TEST_F(CommandLineTest, ABadImportLineIsNamedAndNothingIsImported) {
  std::string file = Write("bad.tsv", "Jour\tint\t3\nDollar\tint\tdouze\n");
  RunResult r = RunGame({"--data-dir", Store(), "--import-preferences", file});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("line 2"), std::string::npos) << r.err;
  RunResult exported = RunGame({"--data-dir", Store(), "--export-preferences", "-"});
  EXPECT_EQ(exported.out, "");
}

TEST_F(CommandLineTest, AnUnwritableDataDirectoryIsReportedInOneSentenceWithThePath) {
  std::string file = Write("plain-file", "x");
  std::string bad = file + "/inside";
  RunResult r = RunGame({"--data-dir", bad, "--export-preferences", "-"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find(bad), std::string::npos) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

TEST_F(CommandLineTest, ASecondInstanceOnTheSameDataDirectoryIsRefused) {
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

}  // namespace
}  // namespace bv::test
