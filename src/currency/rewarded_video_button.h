// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/ads.h"
#include "platform/components.h"
#include "platform/registry.h"

namespace bv {

// The behaviour that every rewarded-video button shares: it enables its button once the
// advertising service has its placement ready, shows the video when pressed, and pays its
// reward when that placement's video is watched to the end. Each kind of button says what the
// reward is (and may add to the set-up and the ready handling).
class RewardedVideoButton : public Behaviour, public AdListener {
 public:
  void OnLoad() override;
  void OnRemove() override;

  void ShowRewardedVideo();

  void OnAdReady(const std::string& placement) override;
  void OnAdStarted(const std::string& placement) override;
  void OnAdFinished(const std::string& placement, AdResult result) override;
  void OnAdError(const std::string& message) override;

  Button* myButton = nullptr;
  std::string myPlacementId;
  SceneObject* MainScript = nullptr;

  // The scene-set fields every kind of button has.
  template <class T>
  static void DescribeButton(ClassBuilder<T>& c) {
    c.Field("myPlacementId", &RewardedVideoButton::myPlacementId).Field("MainScript", &RewardedVideoButton::MainScript);
  }

 protected:
  explicit RewardedVideoButton(std::string placement) : myPlacementId(std::move(placement)) {}
  RewardedVideoButton(const RewardedVideoButton&) = default;

  virtual void Reward() = 0;
  // Called at the end of the set-up, once the button listens to the service.
  virtual void AfterSetUp() {}
  // Called when this button's own placement becomes ready.
  virtual void OwnPlacementReady() {}

  // The object carrying the game script: `MainScript` when the scene gives it, otherwise the
  // object named "Main Script", found once and remembered.
  SceneObject* GameScript();

 private:
  void ShowWaiting(bool waiting);

  bool listening_ = false;
};

}  // namespace bv
