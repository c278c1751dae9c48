// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "shared/challenge_code.h"

namespace bv::app {

// "ocean,normal,-1" as a challenge with a fresh seed, or nothing with the reason.
std::optional<Challenge> ChallengeFromWords(const std::string& words, std::string& error);

// --class-results: the CSV table on standard output and, when asked, the chart of the scores.
// 0 when all was read and written, 1 when the file cannot be read or the chart written.
int ClassResultsCommand(const std::string& file, const std::optional<std::string>& chart,
                        const std::filesystem::path& art_dir);

}  // namespace bv::app
