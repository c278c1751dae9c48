// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "currency/rewarded_video_button.h"

// The shop's video button: one gold coin for each video watched to the end, paid by the shop's
// `WinDollars` on `MainScript`. A spinner, `go_Chargement`, turns until a video is ready.
class GagnerDollars : public bv::RewardedVideoButton {
  BV_BEHAVIOUR(GagnerDollars)

 public:
  GagnerDollars() : RewardedVideoButton("Win5Dollar") {}

  bv::SceneObject* go_Chargement = nullptr;

 protected:
  void Reward() override;
  void AfterSetUp() override;
  void OwnPlacementReady() override;
};
