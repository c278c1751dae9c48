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
  int windowWidth = 1280;
  int windowHeight = 720;
  bool fullscreen = false;
  bool version = false;
  bool help = false;
  bool quiet = false;
  std::optional<std::string> exportPreferences;
  std::optional<std::string> importPreferences;
};

// Reads the command line. On a fault, `error` says what is wrong and the result is empty.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
const char* Usage();

}  // namespace bv::app
