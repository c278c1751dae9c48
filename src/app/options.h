// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bv::app {

struct Options {
  std::optional<std::string> dataDir;
  std::optional<std::string> scene;
  std::optional<unsigned long long> seed;
  std::optional<std::string> systemLanguage;
  bool headless = false;
  long frames = 0;
  std::optional<std::string> script;
  std::optional<std::string> screenshot;
  std::optional<std::string> reportTexts;
  int windowWidth = 0;  // 0: no --window, the size comes from the screen
  int windowHeight = 0;
  bool fullscreen = false;
  double adFailures = 0;  // the share of rewarded videos that fail, 0 to 1
  bool version = false;
  bool help = false;
  bool quiet = false;
  std::optional<std::string> exportPreferences;
  std::optional<std::string> exportHistory;
  std::optional<std::string> importPreferences;
  std::optional<std::string> makeChallenge;  // "ocean,normal,-1"
  std::optional<std::string> challenge;      // a challenge code to play
  std::optional<std::string> classResults;   // a file of result codes
  std::optional<std::string> chart;          // with classResults: a PNG of the scores
};

// Reads the command line. On a fault, `error` says what is wrong and the result is empty.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
const char* Usage();
// What --version prints: the version, the copyright and the licences.
std::string VersionText();

}  // namespace bv::app
