// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace bv {

class Engine;
class Preferences;

namespace keys {
// The game scene a side scene (help, settings) goes back to, when a game opened it.
inline constexpr const char* kRetourPartie = "RetourPartie";
// The speed that game ran at (0 paused, 1 normal, 2 fast); and, once the side scene sends the
// player back to it, that speed plus one for the game scene to take (0: not coming back).
inline constexpr const char* kRetourVitesse = "RetourPartie_Vitesse";
inline constexpr const char* kRetourReprise = "RetourPartie_Reprise";
}  // namespace keys

// Opens a side scene (help, settings) from a game running at `vitesse` (0 paused, 1 normal,
// 2 fast), so that going back from it resumes that game as it was.
void OpenSideSceneFromGame(Engine& engine, const std::string& scene, int vitesse = 1);
// Where a side scene goes back to: the game scene that opened it while its game can still be
// resumed, otherwise the menu. Forgets it, so the next visit from the menu returns there.
std::string SideSceneReturn(Preferences& prefs);
// For a game scene at its start: the speed it ran at when it opened the side scene that has
// just sent the player back, or nothing for any other start. Read once.
std::optional<int> TakeReturnSpeed(Preferences& prefs);

}  // namespace bv
