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
// The volume of the sound effects, 0 to 1 (0.7 until the player moves its slider).
inline constexpr const char* kVolumeEffets = "Setting_VolumeEffets";
}  // namespace keys

inline constexpr float kDefaultEffectsVolume = 0.7f;

inline constexpr int kTextSizes[] = {100, 125, 150};

// The stored text size, or 100 with a warning when the store holds one the game does not offer.
int StoredTextSize(const Preferences& prefs);
// The stored effects volume, or 0.7 when none is stored (with a warning when the store holds
// one outside 0 to 1).
float StoredEffectsVolume(const Preferences& prefs);
// Applies the stored text size, full-screen choice and effects volume, and keeps every later
// change of full screen (F11 as well as the settings) in the store.
void ApplyDisplaySettings(Engine& engine);
void SetTextSize(Engine& engine, int percent);
// Heard at once and kept for the next launch.
void SetEffectsVolume(Engine& engine, float volume);

}  // namespace bv
