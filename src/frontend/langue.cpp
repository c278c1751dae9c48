// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/langue.h"

#include "frontend/build_settings.h"
#include "platform/components.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "shared/stored_keys.h"

// Starts the advertising service, then either passes straight on to the menu or settles the
// language first. OnLoad decides which; only when the system language is neither French nor
// English does it wait for the player, whose choice ChangeCheck stores and ChangeScene confirms.
BV_REGISTER_BEHAVIOUR(Langue, "Langue")

void Langue::Describe(bv::ClassBuilder<Langue>& c) {
  c.Field("drp", &Langue::drp)
      .Field("Choix", &Langue::Choix).Op("ChangeCheck", &Langue::ChangeCheck).Op("ChangeScene", &Langue::ChangeScene);
}

void Langue::OnLoad() {
  gameId = BuildSettings::Of(engine()).gameId;
  // Placed before the early return so that the service starts on every launch, not just the first.
  engine().ads().Initialize(gameId, testMode);
  bv::Preferences& prefs = engine().prefs();
  if (prefs.GetString(bv::keys::kLangueChoisie) == "true") {
    engine().LoadScene("Menu");
    return;
  }
  // Reached only while no language is settled, so later launches keep the volume the player set.
  prefs.SetFloat(bv::keys::kVolume, 0.5f);
  switch (engine().systemLanguage()) {
    case bv::SystemLanguage::French:
      Settle(0);
      return;
    case bv::SystemLanguage::English:
      Settle(1);
      return;
    case bv::SystemLanguage::Other:
      // Tells OnFirstFrame to store the list's initial option.
      waitingForPlayer_ = true;
      if (Choix) Choix->SetShown(true);
      return;
  }
}

void Langue::Settle(int language) {
  engine().prefs().SetInt(bv::keys::kLangue, language);
  engine().prefs().SetString(bv::keys::kLangueChoisie, bv::keys::kTrue);
  engine().LoadScene("Menu");
}

// Confirming without touching the list keeps the option the list shows.
void Langue::OnFirstFrame() {
  if (waitingForPlayer_ && drp) engine().prefs().SetInt(bv::keys::kLangue, drp->value);
}

void Langue::ChangeCheck() {
  if (drp) engine().prefs().SetInt(bv::keys::kLangue, drp->value);
}

// Writes no language itself: OnFirstFrame or ChangeCheck has already stored the list's value.
void Langue::ChangeScene() {
  engine().prefs().SetString(bv::keys::kLangueChoisie, bv::keys::kTrue);
  engine().LoadScene("Menu");
}
