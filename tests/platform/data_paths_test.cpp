// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/data_paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

namespace bv::test {
namespace {

namespace fs = std::filesystem;

// A data folder with every part a scene needs; `without` leaves one of them out.
void MakeData(const fs::path& dir, const std::string& without = "") {
  // Builds small folder trees under the temporary directory and checks which data folder the
  // search picks, or what its error says. A build folder's marker comes first and points to the
  // source data; then come the two share folders beside the executable's folder, then the
  // configured place. The first candidate that exists settles the matter: when it is incomplete
  // the search fails instead of going on to the next. Each case gives a function that lays out the
  // tree, and the fixture runs it before the test and removes the tree after.
  for (const char* folder : {"scenes", "lang", "art"})
    if (without != folder) fs::create_directories(dir / folder);
  fs::create_directories(dir);
  if (without != "settings.xml") std::ofstream(dir / "settings.xml") << "<settings/>\n";
}

// Marks a folder as a build tree by writing the source data's path into the marker file. It does
// not create that data, which lets a case point to a folder that is gone.
void MakeBuildTree(const fs::path& build, const fs::path& source_data) {
  fs::create_directories(build);
  std::ofstream(build / kSourceDataMarker) << source_data.string() << "\n";
}

// One case of the search. The paths are relative because the root is known only when the test
// runs, and lay_out is a plain function pointer, so its lambdas cannot capture anything.
struct Layout {
  const char* name;
  void (*lay_out)(const fs::path& root);
  const char* executable_dir;  // under the root
  const char* configured;      // under the root
  const char* found;           // under the root; empty when the search must fail
  std::vector<std::string> error_parts;  // "@" stands for the root
};

class DataSearchTest : public ::testing::TestWithParam<Layout> {
 protected:
  // The process id keeps two simultaneous runs apart, and the case's name keeps the cases of one
  // run apart.
  fs::path root = fs::temp_directory_path() / ("bv-data-" + std::to_string(getpid()) + "-" + GetParam().name);
  void SetUp() override {
    fs::remove_all(root);
    fs::create_directories(root);
    GetParam().lay_out(root);
  }
  void TearDown() override { fs::remove_all(root); }
};

TEST_P(DataSearchTest, UsesTheFirstFolderThatExistsAndSaysWhyWhenItCannot) {
  const Layout& layout = GetParam();
  DataSearch result = FindDataDirectory(root / layout.executable_dir, root / layout.configured);
  if (*layout.found) {
    // Paths compare by their text, so the result must be normalised as well:
    // usr/bin/../share/bleu-vert would not equal usr/share/bleu-vert.
    EXPECT_EQ(result.directory, (root / layout.found).lexically_normal()) << result.error;
    EXPECT_EQ(result.error, "");
    return;
  }
  EXPECT_EQ(result.directory, fs::path());
  // A copy, as the root is put in place of the "@" before the search.
  for (std::string part : layout.error_parts) {
    if (std::size_t at = part.find('@'); at != std::string::npos) part.replace(at, 1, root.string());
    EXPECT_NE(result.error.find(part), std::string::npos) << result.error << "\nlacks: " << part;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, DataSearchTest,
    ::testing::Values(
        Layout{"BesideAPrefixBin", [](const fs::path& r) { MakeData(r / "usr/share/bleu-vert"); }, "usr/bin",
               "elsewhere", "usr/share/bleu-vert", {}},
        Layout{"GamesLayout", [](const fs::path& r) { MakeData(r / "usr/share/games/bleu-vert"); }, "usr/games",
               "elsewhere", "usr/share/games/bleu-vert", {}},
        Layout{"BesideBeforeConfigured",
               [](const fs::path& r) {
                 // Both folders are complete, so only the order of the search decides between
                 // them.
                 MakeData(r / "staged/usr/share/bleu-vert");
                 MakeData(r / "usr/share/bleu-vert");
               },
               "staged/usr/bin", "usr/share/bleu-vert", "staged/usr/share/bleu-vert", {}},
        Layout{"ConfiguredWhenNothingBeside", [](const fs::path& r) { MakeData(r / "configured"); }, "opt/bin",
               "configured", "configured", {}},
        // An older copy installed beside or at the configured place must not stand in for the
        // data of the tree being worked on.
        Layout{"BuildTreeUsesItsSource",
               [](const fs::path& r) {
                 MakeData(r / "src/data");
                 MakeBuildTree(r / "src/build", r / "src/data");
                 // This is the share folder beside src/build, where an installed program would
                 // find its data.
                 MakeData(r / "src/share/bleu-vert");
                 MakeData(r / "configured");
               },
               "src/build", "configured", "src/data", {}},
        Layout{"BuildTreeWhoseSourceWasMoved",
               [](const fs::path& r) {
                 // The source data is never made. The complete configured folder must not be used
                 // in its place; the error names the missing path and the marker that led there.
                 MakeBuildTree(r / "build", r / "moved/data");
                 MakeData(r / "configured");
               },
               "build", "configured", "", {"@/moved/data", "missing", kSourceDataMarker}},
        Layout{"IncompleteBesideIsNotHiddenByTheConfiguredOne",
               [](const fs::path& r) {
                 // Found first but without its scenes, so the search stops here and names the
                 // lacking part, although the configured folder is complete.
                 MakeData(r / "usr/share/bleu-vert", "scenes");
                 MakeData(r / "configured");
               },
               "usr/bin", "configured", "", {"@/usr/share/bleu-vert", "incomplete", "scenes/"}},
        Layout{"NoSettings", [](const fs::path& r) { MakeData(r / "configured", "settings.xml"); }, "opt/bin",
               "configured", "", {"@/configured", "settings.xml"}},
        Layout{"NoTexts", [](const fs::path& r) { MakeData(r / "configured", "lang"); }, "opt/bin", "configured",
               "", {"@/configured", "lang/"}},
        Layout{"NowhereNamesEveryPlaceLooked", [](const fs::path&) {}, "opt/bin", "configured", "",
               {"@/opt/share/bleu-vert", "@/opt/share/games/bleu-vert", "@/configured"}}),
    [](const ::testing::TestParamInfo<Layout>& info) { return std::string(info.param.name); });

TEST(ExecutableDirectory, IsWhereTheRunningBinaryIs) {
  // On Linux this link leads to the file of the running process, here the test program itself.
  fs::path self = fs::read_symlink("/proc/self/exe");
  EXPECT_EQ(ExecutableDirectory(), self.parent_path());
}

}  // namespace
}  // namespace bv::test
