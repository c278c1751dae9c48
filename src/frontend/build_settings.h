// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace bv {
class Engine;
}

// The settings of the build, kept in data/settings.xml rather than in code: the advertising
// service's game identifier and the addresses the game opens in the browser. An address left
// empty names a page that does not exist: the button that would open it is not shown.
struct BuildSettings {
  std::string gameId;
  std::string adsPrivacy;
  std::string googlePrivacy;
  std::string donation;

  // Reads the settings from the text of the file. A missing entry stays empty and is logged;
  // an address written empty is no fault.
  static BuildSettings Parse(const std::string& xml_text);
  // The settings of the engine's data folder, read on first use (the first scene, at
  // start-up) and kept for the rest of the run.
  static const BuildSettings& Of(bv::Engine& engine);

  // The address of a setting named in a scene ("donation"), or nothing when no setting has
  // that name.
  const std::string* Address(const std::string& name) const;
};
