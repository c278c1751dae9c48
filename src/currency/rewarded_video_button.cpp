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
  ShowWaiting(!ads.IsReady(myPlacementId));
  ads.AddListener(this);
  listening_ = true;
  AfterSetUp();
}

// A button whose video is not ready yet shows its child "Attente" (a spinner, where the scene
// gives one), so the wait is not told by the paler button alone.
void RewardedVideoButton::ShowWaiting(bool waiting) {
  if (SceneObject* attente = object().Child("Attente")) attente->SetShown(waiting);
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
  ShowWaiting(false);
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
