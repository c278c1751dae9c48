// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace bv {

// Short sounds that tell what just happened (a press, a purchase, a fire...), played over the
// music at the player's effects volume. A sound is named by its file in audio/sfx/ of the data
// folder, without ".wav". Without a sound output (headless, no device) nothing is heard and
// nothing else changes.
class SoundEffects {
 public:
  struct Backend {
    virtual ~Backend() = default;
    // `clip` relative to the data folder, `volume` 0 to 1.
    virtual void PlayEffect(const std::string& clip, float volume) = 0;
  };
  static void SetBackend(Backend* backend);

  static void Play(const std::string& name);
  // 0 (silent) to 1; the values outside are held to it.
  static void SetVolume(float volume);
  static float Volume();
};

}  // namespace bv
