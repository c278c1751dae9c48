// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/display_settings.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/sound_effects.h"
#include "shared/stored_keys.h"

namespace bv {

namespace {
// Moves the display and sound choices between the preferences and the engine. The Stored functions
// read a value and fall back to a default when it is missing or out of range, without rewriting
// the store; the Set functions apply a change and store it. ApplyDisplaySettings puts all the
// stored choices in force.
bool Offered(int percent) { return std::find(std::begin(kTextSizes), std::end(kTextSizes), percent) != std::end(kTextSizes); }
}  // namespace

int StoredTextSize(const Preferences& prefs) {
  if (!prefs.Has(keys::kTailleTexte)) return 100;
  int stored = prefs.GetInt(keys::kTailleTexte);
  if (Offered(stored)) return stored;
  Log::Warning("The stored text size " + std::to_string(stored) + " % is not offered: texts keep their size");
  return 100;
}

float StoredEffectsVolume(const Preferences& prefs) {
  if (!prefs.Has(keys::kVolumeEffets)) return kDefaultEffectsVolume;
  float stored = prefs.GetFloat(keys::kVolumeEffets);
  // NaN fails both comparisons, so it ends at the default too.
  if (stored >= 0 && stored <= 1) return stored;
  Log::Warning("The stored effects volume " + std::to_string(stored) + " is not between 0 and 1: the sounds play at " +
               std::to_string(kDefaultEffectsVolume));
  return kDefaultEffectsVolume;
}

void SetEffectsVolume(Engine& engine, float volume) {
  SoundEffects::SetVolume(volume);
  // Stores the volume SoundEffects reports after the change, not the argument.
  engine.prefs().SetFloat(keys::kVolumeEffets, SoundEffects::Volume());
}

void SetTextSize(Engine& engine, int percent) {
  // A size outside the list becomes 100 before it is stored; 125 gives a scale of 1.25.
  if (!Offered(percent)) percent = 100;
  engine.prefs().SetInt(keys::kTailleTexte, percent);
  engine.SetTextScale(static_cast<float>(percent) / 100.0f);
}

void ApplyDisplaySettings(Engine& engine) {
  engine.SetTextScale(static_cast<float>(StoredTextSize(engine.prefs())) / 100.0f);
  engine.SetFullscreen(FlagSet(engine.prefs(), keys::kPleinÉcran));
  SoundEffects::SetVolume(StoredEffectsVolume(engine.prefs()));
  // The handler keeps a reference to the engine, which must outlive it.
  engine.OnFullscreenChange(
      [&engine](bool on) { engine.prefs().SetString(keys::kPleinÉcran, on ? keys::kTrue : keys::kFalse); });
}

}  // namespace bv
