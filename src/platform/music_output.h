// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/components.h"
#include "platform/sound_effects.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace bv {

// Music through the sound device: one track at a time, looped or not, volume 0 to 1, and the
// short sound effects mixed over it, each on a channel of its own. Clips are paths relative
// to the data folder. Without a sound device it stays silent and says so once; a clip that is
// missing or does not read is logged and not played. Nothing here waits. While it lives, it
// is the audio players' and the sound effects' output.
class MusicOutput : public AudioPlayer::Backend, public SoundEffects::Backend {
 public:
  explicit MusicOutput(std::filesystem::path data_dir);
  ~MusicOutput() override;
  MusicOutput(const MusicOutput&) = delete;
  MusicOutput& operator=(const MusicOutput&) = delete;

  void Play(const std::string& clip, float volume, bool loop) override;
  void Stop() override;
  void SetVolume(float volume) override;
  void PlayEffect(const std::string& clip, float volume) override;

  bool hasDevice() const { return open_; }
  // Whether the device is playing a track now.
  bool Playing() const;
  const std::string& currentClip() const { return clip_; }
  float volume() const { return volume_; }

 private:
  void FreeMusic();
  // The effect of that clip, read once (null, logged once, when it cannot be).
  Mix_Chunk* Effect(const std::string& clip);

  std::filesystem::path data_dir_;
  bool started_ = false;  // the sound system, with or without a device
  bool open_ = false;
  _Mix_Music* music_ = nullptr;
  std::string clip_;
  float volume_ = 1;
  std::map<std::string, Mix_Chunk*> effects_;
};

}  // namespace bv
