// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace bv {

// What a game script offers to the rewarded-video buttons of its scene. The buttons find the
// receiver on the main script object through these interfaces, so they know no game.
class AdDollarReceiver {
 public:
  virtual ~AdDollarReceiver() = default;
  // A dollar video was watched to the end.
  virtual void AdWinDollars() = 0;
  // Whether this game answers a dollar button of that `Mode` (0 the ocean, any other the forest).
  virtual bool AnswersMode(int Mode) const = 0;
};

class AdRiskReceiver {
 public:
  virtual ~AdRiskReceiver() = default;
  // A risk video was watched to the end: the selected risky action, done with less risk.
  virtual void PubRisqué() = 0;
};

}  // namespace bv
