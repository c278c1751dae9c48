// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace bv {

class Engine;
class Preferences;

namespace keys {
// "true" when the game fills the screen; kept for the next launch.
inline constexpr const char* kPleinÉcran = "PleinÉcran";
// The player's text size, in percent of the designed size: 100, 125 or 150.
inline constexpr const char* kTailleTexte = "TailleTexte";
}  // namespace keys

inline constexpr int kTextSizes[] = {100, 125, 150};

// The stored text size, or 100 with a warning when the store holds one the game does not offer.
int StoredTextSize(const Preferences& prefs);
// Applies the stored text size and full-screen choice to the engine, and keeps every later
// change of full screen (F11 as well as the settings) in the store.
void ApplyDisplaySettings(Engine& engine);
void SetTextSize(Engine& engine, int percent);

}  // namespace bv
