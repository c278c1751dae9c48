// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "platform/preferences.h"

namespace bv::test {

// The rows of one kind that the store's history holds for a game, in the order they came.
inline std::vector<HistoryRow> HistoryRowsOf(const Preferences& p, int game, const std::string& kind) {
  std::vector<HistoryRow> rows;
  for (HistoryRow& row : p.history().RowsOf(game))
    if (row.kind == kind) rows.push_back(std::move(row));
  return rows;
}

}  // namespace bv::test
