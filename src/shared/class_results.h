// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "shared/challenge_code.h"

namespace bv {

class Chart;

// One line of the file a teacher gathers: a pupil's name (anything beside the code) and the
// result code as the pupil typed it.
struct ClassResult {
  int line = 0;
  std::string name;
  std::string typed;  // the code as found on the line, empty when none was
  CodeProblem problem = CodeProblem::kNone;
  DecodedResult decoded;  // meaningful when problem is kNone
};

// Reads the file's lines: blank lines and lines starting with # are skipped; every other line
// gives one result, flagged when its code is missing or does not check out.
std::vector<ClassResult> ReadClassResults(std::istream& in);
// The table: name, challenge, mode, difficulty, outcome, day or week, score, and a last column
// that says what is wrong with a line whose code does not hold.
void WriteClassResultsCsv(const std::vector<ClassResult>& results, std::ostream& out);
// The class's scores, best first, as a chart of bars with each pupil's name on its mark.
Chart ClassScoresChart(const std::vector<ClassResult>& results);

}  // namespace bv
