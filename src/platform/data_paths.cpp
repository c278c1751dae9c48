// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/data_paths.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <system_error>
#include <vector>

namespace bv {

namespace fs = std::filesystem;

namespace {

// Finds the folder with the game's data, or says in one sentence why there is none. A marker file
// beside the binary decides first; without it FindDataDirectory takes the first installed location
// that exists. Either way the folder passes through Checked, which refuses it when a part is
// missing. File tests use an error code, so a path that cannot be examined counts as absent and
// does not throw.
bool IsDirectory(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

// The part of the data without which no scene loads, or an empty text when all are there.
std::string MissingPart(const fs::path& dir) {
  for (const char* folder : {"scenes", "lang", "art"}) {
    if (!IsDirectory(dir / folder)) return std::string("it has no ") + folder + "/ folder";
  }
  std::error_code ec;
  if (!fs::is_regular_file(dir / "settings.xml", ec)) return "it has no settings.xml";
  return {};
}

DataSearch Checked(const fs::path& dir) {
  std::string missing = MissingPart(dir);
  if (missing.empty()) return {dir, {}};
  return {{}, "the game's data folder " + dir.string() + " is incomplete: " + missing};
}

DataSearch FromBuildTree(const fs::path& marker) {
  std::ifstream in(marker);
  std::string line;
  std::getline(in, line);
  // A marker that cannot be opened also leaves the line empty, so this covers both cases.
  if (line.empty()) return {{}, "cannot read the source tree's data folder from " + marker.string()};
  fs::path dir(line);
  if (!IsDirectory(dir)) return {{}, "the source tree's data folder " + dir.string() + " (named in " +
                                         marker.string() + ") is missing"};
  return Checked(dir);
}

}  // namespace

DataSearch FindDataDirectory(const fs::path& executable_dir, const fs::path& configured) {
  std::error_code ec;
  if (!executable_dir.empty() && fs::exists(executable_dir / kSourceDataMarker, ec))
    return FromBuildTree(executable_dir / kSourceDataMarker);
  std::vector<fs::path> candidates;
  if (!executable_dir.empty()) {
    // Normalising turns /usr/bin/../share into /usr/share, so the comparison with the configured
    // folder below can find them equal.
    fs::path share = (executable_dir / ".." / "share").lexically_normal();
    candidates = {share / "bleu-vert", share / "games" / "bleu-vert"};
  }
  fs::path installed = configured.lexically_normal();
  // Skipping a duplicate keeps the same folder from being named twice in the error.
  if (std::find(candidates.begin(), candidates.end(), installed) == candidates.end()) candidates.push_back(installed);
  std::string tried;
  for (const fs::path& dir : candidates) {
    if (IsDirectory(dir)) return Checked(dir);
    tried += (tried.empty() ? "" : ", ") + dir.string();
  }
  return {{}, "cannot find the game's data (scenes, texts, pictures); looked in " + tried};
}

fs::path ExecutableDirectory() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  fs::path dir(base);
  SDL_free(base);
  // SDL's path ends in a separator, so the parent of "/usr/bin/" is "/usr/bin".
  return dir.parent_path();  // drops the trailing separator
}

fs::path ConfiguredDataDirectory() { return BV_INSTALLED_DATA_DIR; }

const char* GameVersion() { return BV_VERSION; }

}  // namespace bv
