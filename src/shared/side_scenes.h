// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace bv {

class Engine;
class Preferences;

namespace keys {
// The game scene a side scene (help, settings) goes back to, when a game opened it.
inline constexpr const char* kRetourPartie = "RetourPartie";
}  // namespace keys

// Opens a side scene (help, settings) from a game, so that going back from it resumes that game.
void OpenSideSceneFromGame(Engine& engine, const std::string& scene);
// Where a side scene goes back to: the game scene that opened it while its game can still be
// resumed, otherwise the menu. Forgets it, so the next visit from the menu returns there.
std::string SideSceneReturn(Preferences& prefs);

}  // namespace bv
