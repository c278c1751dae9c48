// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "currency/rewarded_video_button.h"

namespace bv {

// The dollar video of the game scenes: +5 dollars to the game (the ocean game when `Mode` is 0,
// the forest game otherwise).
class WinDollar : public RewardedVideoButton {
  BV_BEHAVIOUR(WinDollar)

 public:
  WinDollar() : RewardedVideoButton("Win5Dollar") {}
  int Mode = 0;

 protected:
  void Reward() override;
};

// The video of a risky confirmation: the selected risky action with halved risk. Both games
// use the same placement.
class ReduceRisk : public RewardedVideoButton {
  BV_BEHAVIOUR(ReduceRisk)

 public:
  ReduceRisk() : RewardedVideoButton("ReduceRiskOcean") {}

 protected:
  void Reward() override;
};

// The forest scene's risk video: the same button under the forest's name.
class ForêtReduceRisk : public ReduceRisk {
  BV_BEHAVIOUR(ForêtReduceRisk)
};

}  // namespace bv
