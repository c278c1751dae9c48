#pragma once

#include <filesystem>
#include <optional>

namespace bv {

// Where the game's data is: next to the executable in a build tree (the source tree's data/),
// or where the installation put it. Null when neither holds the scenes.
std::optional<std::filesystem::path> FindDataDirectory(const std::filesystem::path& executable);

const char* GameVersion();

}  // namespace bv
