#include "currency/gagner_dollars.h"

#include "frontend/magasin.h"
#include "platform/engine.h"

BV_REGISTER_BEHAVIOUR(GagnerDollars, "GagnerDollars")

void GagnerDollars::Describe(bv::ClassBuilder<GagnerDollars>& c) {
  DescribeButton(c);
  c.Field("go_Chargement", &GagnerDollars::go_Chargement);
}

// The shop is given by the scene: unlike the game scenes' buttons, this one never searches for
// it by name.
void GagnerDollars::Reward() {
  if (!MainScript) return;
  if (auto* shop = MainScript->Get<Magasin>()) shop->WinDollars();
}

void GagnerDollars::AfterSetUp() {
  if (!engine().ads().IsReady()) return;
  if (myButton) myButton->interactable = true;
  if (go_Chargement) go_Chargement->SetShown(false);
}

void GagnerDollars::OwnPlacementReady() {
  if (go_Chargement) go_Chargement->SetShown(false);
}
