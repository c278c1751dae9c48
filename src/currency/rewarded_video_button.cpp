// SPDX-License-Identifier: GPL-3.0-or-later
#include "currency/rewarded_video_button.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "shared/video_texts.h"

namespace bv {

void RewardedVideoButton::OnLoad() {
  myButton = object().Get<Button>();
  AdService& ads = engine().ads();
  if (myButton) {
    myButton->interactable = ads.IsReady(myPlacementId);
    myButton->AddListener([this] { ShowRewardedVideo(); });
  }
  ads.AddListener(this);
  listening_ = true;
  AfterSetUp();
}

void RewardedVideoButton::OnRemove() {
  if (listening_) engine().ads().RemoveListener(this);
  listening_ = false;
}

void RewardedVideoButton::ShowRewardedVideo() {
  UseVideoTexts(engine());
  engine().ads().Show(myPlacementId);
}

void RewardedVideoButton::OnAdReady(const std::string& placement) {
  if (placement != myPlacementId) return;
  if (myButton) myButton->interactable = true;
  OwnPlacementReady();
}

void RewardedVideoButton::OnAdStarted(const std::string&) {}

void RewardedVideoButton::OnAdFinished(const std::string& placement, AdResult result) {
  if (placement != myPlacementId) return;
  if (result == AdResult::Failed) {
    Log::Warning("The ad did not finish due to an error.");
    return;
  }
  if (result == AdResult::Finished) Reward();
}

void RewardedVideoButton::OnAdError(const std::string&) {}

SceneObject* RewardedVideoButton::GameScript() {
  if (!MainScript) MainScript = engine().Find("Main Script");
  return MainScript;
}

}  // namespace bv
