// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/challenge_commands.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/chart.h"
#include "platform/chart_drawer.h"
#include "platform/file_write.h"
#include "shared/class_results.h"

namespace bv::app {

// Accepts exactly three parts and checks them from left to right; the first that does not fit ends
// the call with nullopt.
std::optional<Challenge> ChallengeFromWords(const std::string& words, std::string& error) {
  // Starting with one empty part keeps back() valid from the first character. Empty parts are
  // kept, so "ocean,normal,-1," has four and is refused.
  std::vector<std::string> parts(1);
  for (char c : words) {
    if (c == ',') parts.emplace_back();
    else parts.back() += c;
  }
  // Set before the checks, so that each early return carries the message; success clears it.
  error = "--make-challenge needs MODE,DIFFICULTY,BONUS such as ocean,normal,-1, not \"" + words + "\"";
  if (parts.size() != 3) return std::nullopt;
  Challenge::Mode mode;
  if (parts[0] == "ocean") mode = Challenge::Mode::kOcean;
  else if (parts[0] == "forest") mode = Challenge::Mode::kForest;
  else return std::nullopt;
  int difficulty = -1;
  for (int d = 0; d < 3; ++d)
    if (parts[1] == DifficultyWord(d)) difficulty = d;
  if (difficulty < 0) return std::nullopt;
  int bonus = 0;
  // from_chars reports an empty or overflowing number through ec but stops quietly at the first
  // foreign character. Comparing end with the end of the text is what refuses "3x".
  const auto [end, ec] = std::from_chars(parts[2].data(), parts[2].data() + parts[2].size(), bonus);
  if (ec != std::errc() || end != parts[2].data() + parts[2].size() || bonus < -1 || bonus > 7) return std::nullopt;
  error.clear();
  return NewChallenge(mode, difficulty, bonus, FreshEntropy());
}

// Returns 1 when the file, the table or the chart fails. Lines with a problem are only reported
// and still give 0. The table goes out first, so it is already written if the chart then fails.
int ClassResultsCommand(const std::string& file, const std::optional<std::string>& chart,
                        const std::filesystem::path& art_dir) {
  std::ifstream in(file, std::ios::binary);
  std::error_code ec;
  // On some systems a directory opens as a stream and fails only when read, hence the second test.
  // With ec, is_directory does not throw.
  if (!in || std::filesystem::is_directory(file, ec)) {
    std::fprintf(stderr, "bleu-vert: cannot read the results file %s\n", file.c_str());
    return 1;
  }
  const std::vector<ClassResult> results = ReadClassResults(in);
  std::ostringstream table;
  WriteClassResultsCsv(results, table);
  std::string error;
  if (!WriteStandardOutput(table.str(), error)) {
    std::fprintf(stderr, "bleu-vert: cannot write the table: %s\n", error.c_str());
    return 1;
  }
  int flagged = 0;
  for (const ClassResult& r : results)
    if (r.problem != CodeProblem::kNone) ++flagged;
  // This goes to standard error, so a redirected table holds only CSV.
  if (flagged) std::fprintf(stderr, "bleu-vert: %d line%s of %s did not check out (see the last column)\n", flagged,
                            flagged == 1 ? "" : "s", file.c_str());
  if (chart && !SaveChartPicture(ClassScoresChart(results), 1920, 1080, art_dir, *chart, error)) {
    std::fprintf(stderr, "bleu-vert: cannot write the chart %s: %s\n", chart->c_str(), error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace bv::app
