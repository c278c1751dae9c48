// SPDX-License-Identifier: GPL-3.0-or-later
// Every source file of the project says which licence it is under, in its first lines, so a
// file copied out of the tree still carries it and the Debian copyright file stays true.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/harness.h"

namespace bv::test {
namespace {

namespace fs = std::filesystem;

bool IsSource(const fs::path& file) {
  const std::string ext = file.extension().string();
  return ext == ".cpp" || ext == ".h" || ext == ".hpp" || ext == ".py" || file.filename() == "CMakeLists.txt";
}

// True when one of the first three lines names the licence.
bool NamesTheLicence(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  for (int n = 0; n < 3 && std::getline(in, line); ++n)
    if (line.find("SPDX-License-Identifier: GPL-3.0-or-later") != std::string::npos) return true;
  return false;
}

TEST(Licence, EverySourceFileAndScriptNamesItsLicenceAtTheTop) {
  const fs::path top = SourceDir();
  std::vector<fs::path> files = {top / "CMakeLists.txt", top / ".ci/run", top / "debian/rules"};
  for (const char* folder : {"src", "tests", "tools", "bench", "scripts"}) {
    if (!fs::exists(top / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(top / folder)) {
      if (!entry.is_regular_file()) continue;
      const fs::path& p = entry.path();
      // Test data (fixtures, fuzz seeds, input scripts) is not code.
      if (p.string().find("/fixtures/") != std::string::npos || p.string().find("/corpus/") != std::string::npos) continue;
      if (IsSource(p) || p.parent_path() == top / "scripts") files.push_back(p);
    }
  }
  ASSERT_GT(files.size(), 100u) << "the source tree was not found under " << top;
  for (const fs::path& f : files) {
    if (!fs::exists(f)) continue;
    EXPECT_TRUE(NamesTheLicence(f)) << fs::relative(f, top).string() << " does not name its licence in its first lines";
  }
}

}  // namespace
}  // namespace bv::test
