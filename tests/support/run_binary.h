// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bv::test {

struct RunResult {
  int status = -1;  // exit status, or -1 when killed
  std::string out;
  std::string err;
};

// Runs the game's binary with these arguments (no shell), waits for it and returns what it wrote.
// It runs in `workDir` when one is given (where a script's screenshots land). BV_TEST_BINARY,
// when set, names another binary to run instead of the one built here: an older build, to see
// the end-to-end checks fail on it. Its picture cache and its default store are in a folder of
// its own (XDG_CACHE_HOME, XDG_DATA_HOME), unless `env` sets them.
RunResult RunGame(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
                  const std::filesystem::path& workDir = {});

// A folder of its own for one test's runs (their store, their pictures), gone with the test.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& prefix);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Writes `lines` ("key<TAB>type<TAB>value" each) to `file` and adds the option that merges them
// into the store before the game starts.
void AddImport(std::vector<std::string>& args, const std::filesystem::path& file, const std::vector<std::string>& lines);

// One key of a store written by --export-preferences: "key<TAB>type<TAB>value" a line.
struct StoredValue {
  std::string type;
  std::string value;
};
using ExportedStore = std::map<std::string, StoredValue>;
ExportedStore ReadExportedStore(const std::filesystem::path& file);
// A stored value as a whole number (-1 when the key is missing) or as its text ("" then).
int StoredInt(const ExportedStore& store, const std::string& key);
std::string StoredText(const ExportedStore& store, const std::string& key);

}  // namespace bv::test
