// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace bv {

// Writes `bytes` to `file` so that a reader finds either the old file or the whole new one,
// never a part: they go to a temporary file beside it, every write, the flush to disk and the
// close are checked, and only then does the temporary file take the name. A path that is not a
// regular file (a device, a pipe) is written in place, with the same checks. On failure
// `file` is left as it was, the temporary file is removed, and `error` says what failed.
bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes, std::string& error);

// Writes `bytes` to standard output and flushes it; false (with `error`) when either fails,
// as on a full disk or a closed pipe.
bool WriteStandardOutput(std::string_view bytes, std::string& error);

}  // namespace bv
