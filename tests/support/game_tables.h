// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "forest/forest_tables.h"
#include "ocean/ocean_tables.h"

namespace bv::test {

// The tables of a game's data file in a data folder (the source tree's by default), for the
// models run without a scene.
inline std::string GameDataText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::filesystem::path SourceData() { return std::filesystem::path(BV_SOURCE_DIR) / "data"; }

inline OceanTables OceanTablesIn(const std::filesystem::path& data) {
  const std::filesystem::path file = data / OceanTables::kFichier;
  return ParseOceanTables(GameDataText(file), file.string());
}

inline ForestTables ForestTablesIn(const std::filesystem::path& data) {
  const std::filesystem::path file = data / ForestTables::kFichier;
  return ParseForestTables(GameDataText(file), file.string());
}

inline const OceanTables& SourceOceanTables() {
  static const OceanTables tables = OceanTablesIn(SourceData());
  return tables;
}

inline const ForestTables& SourceForestTables() {
  static const ForestTables tables = ForestTablesIn(SourceData());
  return tables;
}

}  // namespace bv::test
