// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace bv {

// Game time advances by real time times the time scale; real time always advances.
class Clock {
 public:
  static constexpr double kFixedStep = 0.02;

  float timeScale() const { return time_scale_; }
  void SetTimeScale(float scale) { time_scale_ = scale < 0 ? 0 : scale; }
  int targetFrameRate() const { return target_frame_rate_; }
  void SetTargetFrameRate(int fps) { target_frame_rate_ = fps; }
  // A frame never counts for more than this many real seconds (after a stall, say).
  double maxFrameSeconds() const { return max_frame_seconds_; }
  void SetMaxFrameSeconds(double s) { max_frame_seconds_ = s; }

  double gameTime() const { return game_time_; }
  double realTime() const { return real_time_; }
  float deltaTime() const { return delta_; }
  float realDeltaTime() const { return real_delta_; }
  long frameCount() const { return frames_; }

  // Moves both clocks on by one frame of `real_seconds` (capped); returns the game seconds.
  double Advance(double real_seconds) {
    if (real_seconds > max_frame_seconds_) real_seconds = max_frame_seconds_;
    if (real_seconds < 0) real_seconds = 0;
    double game = real_seconds * time_scale_;
    real_time_ += real_seconds;
    game_time_ += game;
    real_delta_ = static_cast<float>(real_seconds);
    delta_ = static_cast<float>(game);
    ++frames_;
    return game;
  }

 private:
  float time_scale_ = 1;
  int target_frame_rate_ = 60;
  double max_frame_seconds_ = 1.0 / 3.0;
  double game_time_ = 0;
  double real_time_ = 0;
  float delta_ = 0;
  float real_delta_ = 0;
  long frames_ = 0;
};

}  // namespace bv
