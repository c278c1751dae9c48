#pragma once

namespace bv {

// What a game script offers to the rewarded-video buttons of its scene.
class AdDollarReceiver {
 public:
  virtual ~AdDollarReceiver() = default;
  // A dollar video was watched to the end.
  virtual void AdWinDollars() = 0;
};

class AdRiskReceiver {
 public:
  virtual ~AdRiskReceiver() = default;
  // A risk video was watched to the end: the selected risky action, done with less risk.
  virtual void PubRisqué() = 0;
};

}  // namespace bv
