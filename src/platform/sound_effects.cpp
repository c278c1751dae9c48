// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound_effects.h"

#include <algorithm>

namespace bv {

namespace {
// Passes named sounds to a registered backend, held but not owned, at one shared volume that
// starts at 0.7. Without a backend, or at volume 0, a request is dropped.
SoundEffects::Backend* g_backend = nullptr;
float g_volume = 0.7f;
}  // namespace

void SoundEffects::SetBackend(Backend* backend) { g_backend = backend; }

void SoundEffects::Play(const std::string& name) {
  if (g_backend && g_volume > 0) g_backend->PlayEffect("audio/sfx/" + name + ".wav", g_volume);
}

void SoundEffects::SetVolume(float volume) { g_volume = volume >= 0 ? std::min(volume, 1.0f) : 0; }  // NaN too

float SoundEffects::Volume() { return g_volume; }

}  // namespace bv
