// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/behaviour.h"
#include "platform/registry.h"

namespace bv {
class AudioPlayer;
class Engine;
}  // namespace bv

// The background music. The first music object of the run survives every scene switch; each
// later scene's own music object only tells it whether to play on, then removes itself, so
// the track never restarts while it is playing.
class Musique : public bv::Behaviour {
  BV_BEHAVIOUR(Musique)

 public:
  // Whether the music should play in this object's scene.
  bool keepPlaying = true;

  // The music object that survives scene switches; null until the first one registers.
  static Musique* NSPlay;

  void OnLoad() override;
  void OnRemove() override;
};

// The player of the surviving music object, found by its name "Musique" among the objects
// kept across scenes (a scene's own music object, about to remove itself, carries the same
// name). Null before any music object has registered.
bv::AudioPlayer* PersistentMusicPlayer(bv::Engine& engine);
