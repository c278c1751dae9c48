// SPDX-License-Identifier: GPL-3.0-or-later
#include "currency/gagner_dollars.h"

#include "frontend/magasin.h"
#include "platform/engine.h"
#include "shared/ui_helpers.h"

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
  Show(go_Chargement, false);
}

void GagnerDollars::OwnPlacementReady() {
  Show(go_Chargement, false);
}
