// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/scene_loader.h"
#include "support/harness.h"

namespace bv::test {
namespace {

// Loads each .xml file of the data directory's scenes folder under its stem as the scene name;
// without the folder or such a file the test is skipped, not passed.
TEST(SceneFileErrors, EveryGameSceneFileLoadsAndResolves) {
  if (!std::filesystem::is_directory(DataDir() / "scenes")) GTEST_SKIP() << "no scene files yet";
  int loaded = 0;
  for (const auto& entry : std::filesystem::directory_iterator(DataDir() / "scenes")) {
    if (entry.path().extension() != ".xml") continue;
    // EXPECT lets the loop go on, so one run names each failing file.
    EXPECT_NO_THROW(LoadSceneFile(entry.path(), entry.path().stem().string(), DataDir())) << entry.path();
    ++loaded;
  }
  if (loaded == 0) GTEST_SKIP() << "no scene files yet";
}

}  // namespace
}  // namespace bv::test
