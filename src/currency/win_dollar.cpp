#include "currency/win_dollar.h"

#include "currency/ad_rewards.h"
#include "forest/foret_main_script.h"
#include "ocean/ocean.h"

namespace bv {

BV_REGISTER_BEHAVIOUR(WinDollar, "WinDollar")

void WinDollar::Describe(ClassBuilder<WinDollar>& c) {
  DescribeButton(c);
  c.Field("Mode", &WinDollar::Mode);
}

void WinDollar::Reward() {
  SceneObject* main = GameScript();
  if (!main) return;
  if (Mode == 0) {
    if (Ocean* ocean = main->Get<Ocean>()) ocean->AdWinDollars();
    return;
  }
  // The forest game script: the receiver on the main script object that is not the ocean's.
  for (AdDollarReceiver* receiver : main->GetAll<AdDollarReceiver>())
    if (!dynamic_cast<Ocean*>(receiver)) {
      receiver->AdWinDollars();
      return;
    }
}

BV_REGISTER_BEHAVIOUR(ReduceRisk, "ReduceRisk")

// Its placement is fixed: only the object that receives the reward is set in the scene.
void ReduceRisk::Describe(ClassBuilder<ReduceRisk>& c) { c.Field<SceneObject*>("MainScript", &RewardedVideoButton::MainScript); }

void ReduceRisk::Reward() {
  if (SceneObject* main = GameScript())
    if (Ocean* ocean = main->Get<Ocean>()) ocean->PubRisqué();
}

BV_REGISTER_BEHAVIOUR(ForêtReduceRisk, "ForêtReduceRisk")

void ForêtReduceRisk::Describe(ClassBuilder<ForêtReduceRisk>& c) {
  c.Field<SceneObject*>("MainScript", &RewardedVideoButton::MainScript);
}

void ForêtReduceRisk::Reward() {
  if (SceneObject* main = GameScript())
    if (ForetMainScript* forêt = main->Get<ForetMainScript>()) forêt->PubRisqué();
}

}  // namespace bv
