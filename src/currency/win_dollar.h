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

// The video of the ocean's risky confirmation: the selected risky action with halved risk.
class ReduceRisk : public RewardedVideoButton {
  BV_BEHAVIOUR(ReduceRisk)

 public:
  ReduceRisk() : RewardedVideoButton("ReduceRiskOcean") {}

 protected:
  void Reward() override;
};

// The video of the forest's risky confirmation: the same placement as the ocean's, paid to the
// forest game script.
class ForêtReduceRisk : public RewardedVideoButton {
  BV_BEHAVIOUR(ForêtReduceRisk)

 public:
  ForêtReduceRisk() : RewardedVideoButton("ReduceRiskOcean") {}

 protected:
  void Reward() override;
};

}  // namespace bv
