// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/music_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/trouble.h"

namespace bv {

namespace {
int MixerVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

MusicOutput::MusicOutput(std::filesystem::path data_dir) : data_dir_(std::move(data_dir)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("No sound: ") + SDL_GetError());
    AudioPlayer::SetBackend(this);
    SoundEffects::SetBackend(this);
    return;
  }
  started_ = true;
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0)
    Log::Warning(std::string("No sound device: the music stays silent (") + Mix_GetError() + ")");
  else
    open_ = true;
  AudioPlayer::SetBackend(this);
  SoundEffects::SetBackend(this);
}

// Stopping the sound system waits for its device watcher to wake (up to a tenth of a second),
// so even without a device it is stopped here, at the end, not on the way to the first frame.
MusicOutput::~MusicOutput() {
  AudioPlayer::SetBackend(nullptr);
  SoundEffects::SetBackend(nullptr);
  if (!started_) return;
  if (open_) {
    Mix_HaltMusic();
    FreeMusic();
    Mix_HaltChannel(-1);
    for (auto& [clip, chunk] : effects_)
      if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
  }
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MusicOutput::FreeMusic() {
  if (music_) Mix_FreeMusic(music_);
  music_ = nullptr;
  clip_.clear();
}

void MusicOutput::Play(const std::string& clip, float volume, bool loop) {
  volume_ = volume;
  if (!open_) return;
  if (clip != clip_ || !music_) {
    Mix_HaltMusic();
    FreeMusic();
    std::filesystem::path file = data_dir_ / clip;
    music_ = Mix_LoadMUS(file.string().c_str());
    if (!music_) {
      Log::Error("Cannot play the music \"" + clip + "\": " + Mix_GetError());
      ReportTrouble(Trouble::Music, clip + ": " + Mix_GetError());
      return;
    }
    clip_ = clip;
  }
  Mix_VolumeMusic(MixerVolume(volume));
  if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) Log::Error("Cannot play the music \"" + clip + "\": " + Mix_GetError());
}

void MusicOutput::Stop() {
  if (open_) Mix_HaltMusic();
}

void MusicOutput::SetVolume(float volume) {
  volume_ = volume;
  if (open_) Mix_VolumeMusic(MixerVolume(volume));
}

Mix_Chunk* MusicOutput::Effect(const std::string& clip) {
  auto found = effects_.find(clip);
  if (found != effects_.end()) return found->second;
  Mix_Chunk* chunk = Mix_LoadWAV((data_dir_ / clip).string().c_str());
  if (!chunk) Log::Error("Cannot play the sound \"" + clip + "\": " + Mix_GetError());
  return effects_.emplace(clip, chunk).first->second;
}

void MusicOutput::PlayEffect(const std::string& clip, float volume) {
  if (!open_) return;
  Mix_Chunk* chunk = Effect(clip);
  if (!chunk) return;
  Mix_VolumeChunk(chunk, MixerVolume(volume));
  // With every channel busy the sound is dropped: a burst of presses needs no more than that.
  Mix_PlayChannel(-1, chunk, 0);
}

bool MusicOutput::Playing() const { return open_ && Mix_PlayingMusic() != 0; }

}  // namespace bv
