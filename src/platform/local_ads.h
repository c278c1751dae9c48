// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads.h"
#include "platform/geometry.h"

namespace bv {

// A rewarded-video service that needs no network: its videos are a short clip drawn by the
// presenter over the whole screen, with a countdown, a skip button after a while and a close
// button at the end. Placements become ready a little after start-up and again a little after
// each show. A share of shows can be set to fail, to try the game's handling of that.
// Everything counts real time, as given to Update between frames.
class LocalAdService : public AdService {
 public:
  struct Settings {
    std::vector<std::string> placements;  // the placements this service knows
    std::string defaultPlacement;
    double readySeconds = 1.5;  // from start-up, and from the end of a show, to ready
    double clipSeconds = 5;
    double skipAfterSeconds = 2;
    double failShare = 0;       // 0 to 1: that share of shows fails
    double failAfterSeconds = 1;
  };

  // The clip on screen, for drawing it.
  struct Clip {
    std::string placement;
    double elapsed = 0;
    double length = 0;
    bool failing = false;
    bool canSkip = false;
    bool ended = false;  // the countdown is over: only the close button is left
    double Remaining() const { return elapsed < length ? length - elapsed : 0; }
  };

  explicit LocalAdService(Settings settings);

  void Initialize(const std::string& game_id, bool test_mode) override;
  bool IsReady(const std::string& placement) const override;
  bool IsReady() const override;
  void Show(const std::string& placement) override;
  void Update(double real_seconds) override;
  bool Showing() const override { return clip_.has_value(); }
  bool EndShowing(AdResult result) override;

  const std::optional<Clip>& clip() const { return clip_; }
  bool testMode() const { return test_mode_; }

  // The clip's buttons, in canvas pixels.
  static Rect SkipButtonRect();
  static Rect CloseButtonRect();
  // A press released at a canvas point: the skip button (once shown) skips, the close button
  // (at the end) finishes. False when it met neither.
  bool Press(Vec2 at);
  // The key for leaving the clip: skips once skipping is offered, closes at the end.
  bool Leave();

 private:
  enum class Kind { Ready, Started, Finished, Error };
  struct Notice {
    Kind kind;
    std::string text;
    AdResult result = AdResult::Finished;
  };

  bool Knows(const std::string& placement) const;
  void Finish(AdResult result);
  void Deliver();

  Settings settings_;
  bool initialized_ = false;
  bool test_mode_ = false;
  double now_ = 0;
  double fail_credit_ = 0;
  std::map<std::string, double> ready_at_;  // placement -> service time it becomes ready
  std::vector<std::string> ready_;
  std::optional<Clip> clip_;
  double clip_start_ = 0;
  std::vector<Notice> notices_;
};

}  // namespace bv
