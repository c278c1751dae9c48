// SPDX-License-Identifier: GPL-3.0-or-later
#include "currency/win_dollar.h"

#include "currency/ad_rewards.h"

namespace bv {

// Pays the rewards of the game scenes' video buttons: each Reward finds the script object through
// GameScript and calls the receiver interface it carries, or does nothing when there is none.
BV_REGISTER_BEHAVIOUR(WinDollar, "WinDollar")

void WinDollar::Describe(ClassBuilder<WinDollar>& c) {
  DescribeButton(c);
  c.Field("Mode", &WinDollar::Mode);
}

void WinDollar::Reward() {
  SceneObject* main = GameScript();
  if (!main) return;
  // One video pays at most one receiver, the first that answers this Mode.
  for (AdDollarReceiver* receiver : main->GetAll<AdDollarReceiver>())
    if (receiver->AnswersMode(Mode)) {
      receiver->AdWinDollars();
      return;
    }
}

// Its placement is fixed: only the object that receives the reward is set in the scene.
template <class T>
void DescribeRiskButton(ClassBuilder<T>& c) {
  c.Field("MainScript", &RewardedVideoButton::MainScript);
}

BV_REGISTER_BEHAVIOUR(ReduceRisk, "ReduceRisk")
void ReduceRisk::Describe(ClassBuilder<ReduceRisk>& c) { DescribeRiskButton(c); }

BV_REGISTER_BEHAVIOUR(ForêtReduceRisk, "ForêtReduceRisk")
void ForêtReduceRisk::Describe(ClassBuilder<ForêtReduceRisk>& c) { DescribeRiskButton(c); }

// ForêtReduceRisk inherits this, so the receiver found on the script object decides which game
// gets the reward.
void ReduceRisk::Reward() {
  if (SceneObject* main = GameScript())
    if (AdRiskReceiver* receiver = main->Get<AdRiskReceiver>()) receiver->PubRisqué();
}

}  // namespace bv
