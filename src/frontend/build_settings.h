// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace bv {
class Engine;
}

// The settings of the build, kept in data/settings.xml rather than in code: the advertising
// service's game identifier and the addresses the game opens in the browser.
struct BuildSettings {
  std::string gameId;
  std::string adsPrivacy;
  std::string googlePrivacy;
  std::string donation;

  // Reads the settings from the text of the file. A missing entry stays empty and is logged.
  static BuildSettings Parse(const std::string& xml_text);
  // The settings of the engine's data folder, read on first use (the first scene, at
  // start-up) and kept for the rest of the run.
  static const BuildSettings& Of(bv::Engine& engine);

  // The address of a setting named in a scene ("donation"), or the empty text.
  std::string Address(const std::string& name) const;
};
