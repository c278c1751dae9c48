// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

namespace bv {

// A build tree keeps this file beside its binary; it holds the path of the source tree's data.
// Nothing installs it, so an installed binary never reads a build path.
inline constexpr const char* kSourceDataMarker = "bleu-vert-source-data";

struct DataSearch {
  std::filesystem::path directory;  // empty when the search failed
  std::string error;                // what went wrong, in one sentence, when it failed
};

// Where the game's data is for a binary in `executable_dir`: the source tree's data when the
// binary runs from its build tree, otherwise <dir>/../share/bleu-vert or the games layout's
// <dir>/../share/games/bleu-vert, otherwise `configured`. The first of these that exists is the
// one used: when it lacks a part of the data the search fails rather than trying the next one,
// so a broken installation is never hidden by another copy.
DataSearch FindDataDirectory(const std::filesystem::path& executable_dir, const std::filesystem::path& configured);

// The folder of the running binary, as the system reports it (not argv[0], which may be a bare
// name found on PATH or a relative path). Empty when the system cannot tell.
std::filesystem::path ExecutableDirectory();

// The data folder the build was configured to install to.
std::filesystem::path ConfiguredDataDirectory();

const char* GameVersion();

}  // namespace bv
