// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file whole or not at all: the reader finds the old file or the complete new one,
// and a write that fails says so.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/file_write.h"
#include "platform/preferences_test_support.h"

namespace bv {
namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::size_t Entries(const fs::path& dir) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

TEST(ReplaceFile, TakesTheNameOnlyOnceTheNewContentsAreWhole) {
  const TempDir dir;
  const fs::path file = dir.path() / "keys.txt";
  std::ofstream(file) << "earlier";
  std::string error;
  ASSERT_TRUE(ReplaceFile(file, "newer\n", error)) << error;
  EXPECT_EQ(Read(file), "newer\n");
  EXPECT_EQ(Entries(dir.path()), 1u) << "no part file left beside it";
}

// A link keeps pointing where it did, at the new contents.
TEST(ReplaceFile, ALinkedFileIsReplacedAndTheLinkKept) {
  const TempDir dir;
  const fs::path real = dir.path() / "real.png";
  const fs::path link = dir.path() / "link.png";
  std::ofstream(real) << "old";
  fs::create_symlink(real, link);
  std::string error;
  ASSERT_TRUE(ReplaceFile(link, "new", error)) << error;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(real), "new");
}

// What cannot be written fails with the reason and leaves whatever was there as it was.
TEST(ReplaceFile, AWriteThatCannotBeDoneFailsWithItsReasonAndChangesNothing) {
  const TempDir dir;
  fs::create_directory(dir.path() / "folder");
  std::ofstream(dir.path() / "folder" / "inside") << "kept";
  struct Case {
    fs::path target;
    const char* reason;
  };
  for (const Case& c : {Case{"/dev/full", "No space left on device"},
                        Case{dir.path() / "missing" / "file.txt", "No such file or directory"},
                        Case{dir.path() / "folder", "Is a directory"}}) {
    std::string error;
    EXPECT_FALSE(ReplaceFile(c.target, std::string(100'000, 'x'), error)) << c.target;
    EXPECT_EQ(error, c.reason) << c.target;
  }
  EXPECT_EQ(Read(dir.path() / "folder" / "inside"), "kept");
  EXPECT_EQ(Entries(dir.path()), 1u);
  EXPECT_EQ(Entries(dir.path() / "folder"), 1u);
}

}  // namespace
}  // namespace bv
