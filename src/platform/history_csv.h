// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/history.h"

namespace bv {

// The history as comma-separated values, for a teacher's spreadsheet: a header naming the
// columns, then one line per row of every game held, oldest game first, each line with its game
// id and mode. The figure columns are every figure any game names, in the order they first
// appear; a figure a row lacks is left empty. Values are written exactly, so they read back
// bit for bit.
void WriteHistoryCsv(const History& history, std::ostream& out);

// A field as CSV writes it: quoted, its quotes doubled, when it holds a separator, a quote or a
// line break.
std::string CsvField(const std::string& text);
// One line of such a file, read back: the fields in order, quotes undone. Used to check files.
std::vector<std::string> SplitCsvLine(const std::string& line);

}  // namespace bv
