// SPDX-License-Identifier: GPL-3.0-or-later
// A picture of any scene file, under a given scene name, as a saved game made of the given
// stored values shows it after some seconds of play, drawn headless at 1920x1080.
//   scene_shot FILE NAME SECONDS OUT.png SEED [key=int:VALUE | key=float:VALUE | key=text:VALUE]...

#include <cstdlib>
#include <vector>

#include "shot.h"

namespace {

bool Store(bv::Preferences& prefs, const std::string& setting) {
  std::size_t equals = setting.find('=');
  std::size_t colon = setting.find(':', equals);
  if (equals == std::string::npos || colon == std::string::npos) return false;
  std::string key = setting.substr(0, equals);
  std::string type = setting.substr(equals + 1, colon - equals - 1);
  std::string value = setting.substr(colon + 1);
  if (type == "int") prefs.SetInt(key, std::atoi(value.c_str()));
  else if (type == "float") prefs.SetFloat(key, std::strtof(value.c_str(), nullptr));
  else if (type == "text") prefs.SetString(key, value);
  else return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(stderr, "usage: %s FILE NAME SECONDS OUT.png SEED [key=int:VALUE|key=float:VALUE|key=text:VALUE]...\n",
                 argv[0]);
    return 2;
  }
  std::vector<std::string> settings(argv + 6, argv + argc);
  return bv::shot::Shoot(argv[1], argv[2], std::strtod(argv[3], nullptr), argv[4], std::strtoull(argv[5], nullptr, 10),
                         [&](bv::Preferences& prefs) {
                           for (const std::string& s : settings) {
                             if (Store(prefs, s)) continue;
                             std::fprintf(stderr, "cannot read the stored value \"%s\"\n", s.c_str());
                             return false;
                           }
                           return true;
                         });
}
