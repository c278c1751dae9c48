// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/choix_mode.h"

#include "shared/ui_helpers.h"
#include "platform/components.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "shared/stored_keys.h"

// Shows the two game modes with their best scores and records the one the player picks. OnLoad
// fills the labels from the dictionary and the scores from the preferences. A choice is written to
// the preferences first, then a routine opens the difficulty scene, which reads it from there.
BV_REGISTER_BEHAVIOUR(ChoixMode, "ChoixMode")

void ChoixMode::Describe(bv::ClassBuilder<ChoixMode>& c) {
  c.Field("Titre", &ChoixMode::Titre)
      .Field("txt_Océan", &ChoixMode::txt_Océan)
      .Field("txt_Description_Océan", &ChoixMode::txt_Description_Océan)
      .Field("txt_Forêt", &ChoixMode::txt_Forêt)
      .Field("txt_Description_Forêt", &ChoixMode::txt_Description_Forêt)
      .Field("BestScore_Ocean", &ChoixMode::BestScore_Ocean)
      .Field("BestScore_Forêt", &ChoixMode::BestScore_Forêt)
      .Field("loading", &ChoixMode::loading)
      .Field("dictionary", &ChoixMode::dictionary)
      .Op("LoadScene", &ChoixMode::LoadScene)
      .Op("GoMenu", &ChoixMode::GoMenu);
}

void ChoixMode::OnLoad() {
  texts.Références = {"Titre_Mode", "Océan", "Description_Océan", "BestScore", "Forêt", "Description_Forêt"};
  texts.Reader(engine().prefs(), dictionary);
  Put(Titre, texts.Lookup("Titre_Mode"));
  Put(txt_Océan, texts.Lookup("Océan"));
  Put(txt_Description_Océan, texts.Lookup("Description_Océan"));
  Put(txt_Forêt, texts.Lookup("Forêt"));
  Put(txt_Description_Forêt, texts.Lookup("Description_Forêt"));
  bv::Preferences& prefs = engine().prefs();
  // The score is joined straight onto the label, so any space between them must come from the
  // dictionary: "Best: " and 12 give "Best: 12 ".
  Put(BestScore_Ocean, texts.Lookup("BestScore") + std::to_string(bv::StoredCount(prefs, bv::keys::kBestOceanScore)) + " ");
  Put(BestScore_Forêt, texts.Lookup("BestScore") + std::to_string(bv::StoredCount(prefs, bv::keys::kBestForêtScore)) + " ");
}

void ChoixMode::LoadScene(const std::string& mode) {
  Show(loading, true);
  // Stored before the routine starts, because the difficulty scene words its descriptions by this
  // value.
  engine().prefs().SetString(bv::keys::kModePartie, mode);
  StartRoutine(ChargeDifficulté());
}

bv::Routine ChoixMode::ChargeDifficulté() {
  // The loading object is already shown during this short wait.
  co_await bv::WaitGame(0.1);
  engine().LoadScene("Choix Difficulté");
}

void ChoixMode::GoMenu() { engine().LoadScene("Menu"); }
