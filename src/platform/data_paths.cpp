#include "platform/data_paths.h"

#include <system_error>

namespace bv {

namespace {
bool HoldsScenes(const std::filesystem::path& dir) {
  std::error_code ec;
  return std::filesystem::is_directory(dir / "scenes", ec);
}
}  // namespace

std::optional<std::filesystem::path> FindDataDirectory(const std::filesystem::path& executable) {
  std::error_code ec;
  std::filesystem::path exe_dir = std::filesystem::weakly_canonical(executable, ec).parent_path();
  // An installed game keeps its data in <prefix>/share/bleu-vert beside <prefix>/bin; a game
  // run from its build tree uses the source tree's data.
  for (const std::filesystem::path& candidate :
       {exe_dir.parent_path() / "share" / "bleu-vert", std::filesystem::path(BV_SOURCE_DATA_DIR),
        std::filesystem::path(BV_INSTALLED_DATA_DIR)}) {
    if (HoldsScenes(candidate)) return candidate;
  }
  return std::nullopt;
}

const char* GameVersion() { return BV_VERSION; }

}  // namespace bv
