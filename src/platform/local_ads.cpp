// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/local_ads.h"

#include <algorithm>

#include "platform/log.h"

namespace bv {

// Plays the part of a video ad service on a clock that only Update moves. Initialize schedules
// every placement, Update makes the due ones ready, Show uses up that readiness and opens the
// single clip, and ending the clip schedules its placement again. Calls only queue notices; Update
// hands them to listeners at its end, so nobody is called back from inside Show or Press.
LocalAdService::LocalAdService(Settings settings) : settings_(std::move(settings)) {
  settings_.failShare = std::clamp(settings_.failShare, 0.0, 1.0);
}

Rect LocalAdService::SkipButtonRect() { return {1500, 900, 360, 120}; }
Rect LocalAdService::CloseButtonRect() { return {1720, 40, 140, 140}; }

bool LocalAdService::Knows(const std::string& placement) const {
  return std::find(settings_.placements.begin(), settings_.placements.end(), placement) != settings_.placements.end();
}

void LocalAdService::Initialize(const std::string& game_id, bool test_mode) {
  if (initialized_) {
    Log::Debug("The video service is already started");
    return;
  }
  initialized_ = true;
  test_mode_ = test_mode;
  Log::Debug("Video service started for game " + game_id + (test_mode ? " in test mode" : ""));
  // Times are absolute on the service's clock. Even with no delay, a placement becomes ready only
  // in the next Update.
  for (const std::string& p : settings_.placements) ready_at_[p] = now_ + settings_.readySeconds;
}

bool LocalAdService::IsReady(const std::string& placement) const {
  return std::find(ready_.begin(), ready_.end(), placement) != ready_.end();
}

bool LocalAdService::IsReady() const { return IsReady(settings_.defaultPlacement); }

void LocalAdService::Show(const std::string& placement) {
  auto refuse = [&](const std::string& why) { notices_.push_back({Kind::Error, why}); };
  if (!initialized_) return refuse("The video service is not started");
  if (!Knows(placement)) return refuse("Unknown placement \"" + placement + "\"");
  if (clip_) return refuse("A video is already showing");
  if (!IsReady(placement)) return refuse("Placement \"" + placement + "\" is not ready");

  ready_.erase(std::remove(ready_.begin(), ready_.end(), placement), ready_.end());
  // The failures are spread evenly: with a share of 1/4, every fourth show fails.
  fail_credit_ += settings_.failShare;
  // The tolerance absorbs rounding: ten additions of 0.1 give slightly less than 1, and the
  // failure would otherwise slip to the eleventh show.
  bool failing = fail_credit_ >= 1 - 1e-9;
  if (failing) fail_credit_ -= 1;
  clip_ = Clip{placement, 0, settings_.clipSeconds, failing, false, false};
  clip_start_ = now_;
  notices_.push_back({Kind::Started, placement});
}

void LocalAdService::Finish(AdResult result) {
  if (!clip_) return;
  // The name is copied out first because the reset destroys the clip that holds it.
  std::string placement = clip_->placement;
  clip_.reset();
  // The wait for the next video starts when this one closes, not when it began.
  ready_at_[placement] = now_ + settings_.readySeconds;
  notices_.push_back({Kind::Finished, placement, result});
}

bool LocalAdService::EndShowing(AdResult result) {
  // Unlike Press and Leave, this ignores the skip and end times and takes whatever result it is
  // given.
  if (!clip_) return false;
  Finish(result);
  return true;
}

bool LocalAdService::Press(Vec2 at) {
  if (!clip_) return false;
  // A clip due to fail never gets ended or canSkip set, so neither button nor Leave can close it;
  // Update does.
  if (clip_->ended && CloseButtonRect().Contains(at)) {
    Finish(AdResult::Finished);
    return true;
  }
  if (clip_->canSkip && !clip_->ended && SkipButtonRect().Contains(at)) {
    Finish(AdResult::Skipped);
    return true;
  }
  return false;
}

bool LocalAdService::Leave() {
  if (!clip_) return false;
  if (clip_->ended) Finish(AdResult::Finished);
  else if (clip_->canSkip) Finish(AdResult::Skipped);
  else return false;
  return true;
}

void LocalAdService::Update(double real_seconds) {
  // A negative step counts as zero, so the clock never runs backwards.
  now_ += std::max(0.0, real_seconds);
  for (auto it = ready_at_.begin(); it != ready_at_.end();) {
    if (it->second > now_ + 1e-9) {
      ++it;
      continue;
    }
    if (!IsReady(it->first)) ready_.push_back(it->first);
    notices_.push_back({Kind::Ready, it->first});
    it = ready_at_.erase(it);
  }
  if (clip_) {
    clip_->elapsed = now_ - clip_start_;
    if (clip_->failing) {
      // Finish resets the clip, so nothing may touch it afterwards in this branch. The failure
      // notice still goes out in this same update.
      if (clip_->elapsed >= settings_.failAfterSeconds - 1e-9) Finish(AdResult::Failed);
    } else {
      clip_->canSkip = clip_->elapsed >= settings_.skipAfterSeconds - 1e-9;
      clip_->ended = clip_->elapsed >= clip_->length - 1e-9;
    }
  }
  Deliver();
}

void LocalAdService::Deliver() {
  // A listener may show another video while being told; what that queues waits for the next
  // update, so every notice goes out in the order it happened.
  std::vector<Notice> due;
  // Walking a local list keeps the loop valid when a listener's call adds to notices_.
  due.swap(notices_);
  for (const Notice& n : due) {
    switch (n.kind) {
      case Kind::Ready: NotifyReady(n.text); break;
      case Kind::Started: NotifyStarted(n.text); break;
      case Kind::Finished: NotifyFinished(n.text, n.result); break;
      case Kind::Error: NotifyError(n.text); break;
    }
  }
}

}  // namespace bv
