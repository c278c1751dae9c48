// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/musique.h"

#include "platform/components.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "shared/stored_keys.h"

BV_REGISTER_BEHAVIOUR(Musique, "Musique")

void Musique::Describe(bv::ClassBuilder<Musique>& c) { c.Field("keepPlaying", &Musique::keepPlaying); }

Musique* Musique::NSPlay = nullptr;

void Musique::OnLoad() {
  if (!NSPlay) {
    NSPlay = this;
    engine().KeepAcrossScenes(object());
    auto* player = object().Get<bv::AudioPlayer>();
    if (!player) return;
    // The first scene plays before the menu sets the volume: start at the stored volume so a
    // player who silenced the music never hears a burst of it at launch.
    player->SetVolume(engine().prefs().GetFloat(bv::keys::kVolume));
    if (player->playOnLoad && !player->IsPlaying()) player->Play();
    return;
  }
  if (auto* player = NSPlay->object().Get<bv::AudioPlayer>()) {
    if (keepPlaying && !player->IsPlaying()) player->Play();
    if (!keepPlaying && player->IsPlaying()) player->Stop();
  }
  engine().Remove(object());
}

void Musique::OnRemove() {
  if (NSPlay == this) NSPlay = nullptr;
}

bv::AudioPlayer* PersistentMusicPlayer(bv::Engine& engine) {
  for (const auto& root : engine.keptRoots())
    if (bv::SceneObject* found = root->FindInSubtree("Musique"))
      if (auto* player = found->Get<bv::AudioPlayer>()) return player;
  return nullptr;
}
