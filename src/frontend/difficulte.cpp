// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/difficulte.h"

#include "shared/ui_helpers.h"
#include "platform/components.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "shared/stored_keys.h"

// Offers three difficulties, described for the mode held in the preferences, and stores the one
// chosen. The three buttons end in Choisir, which saves the number, shows the loading object and
// starts the routine that opens the mode's bonus scene. Going back to the menu clears the mode
// instead.
BV_REGISTER_BEHAVIOUR(Difficulté, "Difficulté")

void Difficulté::Describe(bv::ClassBuilder<Difficulté>& c) {
  c.Field("txt_Choose_Dificulty", &Difficulté::txt_Choose_Dificulty)
      .Field("txt_Simple", &Difficulté::txt_Simple)
      .Field("txt_Normal", &Difficulté::txt_Normal)
      .Field("txt_Dur", &Difficulté::txt_Dur)
      .Field("txt_Description_Simple", &Difficulté::txt_Description_Simple)
      .Field("txt_Description_Normal", &Difficulté::txt_Description_Normal)
      .Field("txt_Description_Dur", &Difficulté::txt_Description_Dur)
      .Field("loading", &Difficulté::loading)
      .Field("dictionary", &Difficulté::dictionary)
      .Op("Simple", &Difficulté::Simple)
      .Op("Normal", &Difficulté::Normal)
      .Op("Dur", &Difficulté::Dur)
      .Op("GoMenu", &Difficulté::GoMenu);
}

void Difficulté::OnLoad() {
  // Both modes' descriptions are listed, since the mode is only looked at further down.
  texts.Références = {"Simple",     "Normal",     "Dur",
                      "Des_Simple", "Des_Normal", "Des_Dur",
                      "ChooseDificulty", "Des_Forêt_Normal", "Des_Forêt_Simple", "Des_Forêt_Dur"};
  texts.Reader(engine().prefs(), dictionary);
  Put(txt_Choose_Dificulty, texts.Lookup("ChooseDificulty"));
  Put(txt_Simple, texts.Lookup("Simple"));
  Put(txt_Normal, texts.Lookup("Normal"));
  Put(txt_Dur, texts.Lookup("Dur"));
  // Any stored mode other than the ocean, even none, gets the forest descriptions.
  const bool ocean = engine().prefs().GetString(bv::keys::kModePartie) == bv::keys::kOcéan;
  Put(txt_Description_Simple, texts.Lookup(ocean ? "Des_Simple" : "Des_Forêt_Simple"));
  Put(txt_Description_Normal, texts.Lookup(ocean ? "Des_Normal" : "Des_Forêt_Normal"));
  Put(txt_Description_Dur, texts.Lookup(ocean ? "Des_Dur" : "Des_Forêt_Dur"));
}

// The numbers 0, 1 and 2 are a stored format: DéfiClasse writes the same range under the same key,
// so the order must not change on one side alone.
void Difficulté::Simple() { Choisir(0); }

void Difficulté::Normal() { Choisir(1); }

void Difficulté::Dur() { Choisir(2); }

void Difficulté::Choisir(int difficulty) {
  // Saved before the routine starts, so the choice is in the preferences when the next scene
  // loads.
  engine().prefs().SetInt(bv::keys::kDificulté, difficulty);
  Show(loading, true);
  StartRoutine(ChargeBonus());
}

// The mode is read when the switch happens, not when the scene was set up.
bv::Routine Difficulté::ChargeBonus() {
  co_await bv::WaitGame(0.1);
  // The preferences have to hold the mode until this point; clearing it during the wait would
  // change the scene asked for.
  engine().LoadScene(bv::BonusScene(engine().prefs().GetString(bv::keys::kModePartie)));
}

void Difficulté::GoMenu() {
  // Leaving withdraws the mode picked in the scene before, whereas the difficulty already stored
  // is left alone.
  engine().prefs().SetString(bv::keys::kModePartie, bv::keys::kFalse);
  engine().LoadScene("Menu");
}
