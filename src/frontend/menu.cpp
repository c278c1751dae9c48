// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/menu.h"

#include "frontend/musique.h"
#include "frontend/progress_loader.h"
#include "shared/ui_helpers.h"
#include "platform/components.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "shared/stored_keys.h"

// Runs the main menu around one stored value, which names the mode of the saved game or none.
// OnLoad sets the music volume, and OnFirstFrame resets the time scale, fills the texts and dims
// the continue button when nothing is saved. ChangeScene leads to the mode choice, stopping at a
// prompt if a game could be lost; Charger opens the saved game's scene with a progress display.
// The other buttons load their scenes directly.
BV_REGISTER_BEHAVIOUR(Menu, "Menu")

void Menu::Describe(bv::ClassBuilder<Menu>& c) {
  c.Field("Textprogress", &Menu::Textprogress)
      .Field("slide", &Menu::slide)
      .Field("Chargement", &Menu::Chargement)
      .Field("PartieTrouvé", &Menu::PartieTrouvé)
      .Field("InfoPartieTrouvée", &Menu::InfoPartieTrouvée)
      .Field("PartieTrouvéeTitle", &Menu::PartieTrouvéeTitle)
      .Field("ChargerPartie", &Menu::ChargerPartie)
      .Field("ChargerDernièrePartie", &Menu::ChargerDernièrePartie)
      .Field("Nouveau", &Menu::Nouveau)
      .Field("txt_Quitter", &Menu::txt_Quitter)
      .Field("txt_Défi", &Menu::txt_Défi)
      .Field("txt_Garder", &Menu::txt_Garder)
      .Field("txt_Abandonner", &Menu::txt_Abandonner)
      .Field("go_AucunePartie", &Menu::go_AucunePartie)
      .Field("Transparence", &Menu::Transparence)
      .Field("loading", &Menu::loading)
      .Field("dictionary", &Menu::dictionary)
      .Op("ChangeScene", &Menu::ChangeScene)
      .Op("Charger", &Menu::Charger)
      .Op("ChargerPartieExistante", &Menu::ChargerPartieExistante)
      .Op("NePasCharger", &Menu::NePasCharger)
      .Op("FermerPartieTrouvée", &Menu::FermerPartieTrouvée)
      .Op("Quitter", &Menu::Quitter)
      .Op("GoDéfi", &Menu::GoDéfi)
      .Op("GoSetting", &Menu::GoSetting)
      .Op("GoShop", &Menu::GoShop);
}

void Menu::OnLoad() {
  // The player outlives scenes and may be absent, so the stored volume is applied only when one is
  // found.
  if (bv::AudioPlayer* music = PersistentMusicPlayer(engine())) music->SetVolume(engine().prefs().GetFloat(bv::keys::kVolume));
}

void Menu::OnFirstFrame() {
  // A game scene may have left the game paused or sped up.
  engine().clock().SetTimeScale(1);
  texts.Références = {"New", "Load", "Trouvé", "TrouvéTitle", "Quitter", "AucunePartie", "Défi"};
  texts.Reader(engine().prefs(), dictionary);
  Put(ChargerDernièrePartie, texts.Lookup("Load"));
  Put(Nouveau, texts.Lookup("New"));
  // The prompt's keep and abandon buttons reuse the words of the menu's own load and new buttons.
  Put(txt_Garder, texts.Lookup("Load"));
  Put(txt_Abandonner, texts.Lookup("New"));
  Put(txt_Quitter, texts.Lookup("Quitter"));
  Put(txt_Défi, texts.Lookup("Défi"));
  Put(InfoPartieTrouvée, texts.Lookup("Trouvé"));
  Put(PartieTrouvéeTitle, texts.Lookup("TrouvéTitle"));
  Put(bv::TextOn(go_AucunePartie), texts.Lookup("AucunePartie"));
  Show(Chargement, false);
  Show(go_AucunePartie, !GameCanBeResumed());
  // The rest only dims the continue button. Its colour and its response to clicks are set
  // separately, so either component may be missing.
  if (GameCanBeResumed() || !ChargerPartie) return;
  if (auto* image = ChargerPartie->Get<bv::Image>()) image->color = Transparence;
  if (auto* button = ChargerPartie->Get<bv::Button>()) button->interactable = false;
}

// Only the two mode keys count as a saved game; a missing entry, kFalse or any other value means
// there is none. Charger tests the same two keys, so a new mode has to be added in both.
bool Menu::GameCanBeResumed() const {
  std::string saved = engine().prefs().GetString(bv::keys::kCharger);
  return saved == bv::keys::kOcéan || saved == bv::keys::kForêt;
}

// With a saved game this only opens the prompt and stores nothing; NePasCharger or
// ChargerPartieExistante then carries the answer.
void Menu::ChangeScene() {
  if (GameCanBeResumed()) {
    Show(PartieTrouvé, true);
    return;
  }
  GoChoixMode();
}

// From this moment nothing can be resumed, whatever the player does next.
void Menu::GoChoixMode() {
  Show(loading, true);
  engine().prefs().SetString(bv::keys::kCharger, bv::keys::kFalse);
  StartRoutine(ChargeMode());
}

bv::Routine Menu::ChargeMode() {
  // The wait runs in game time, which OnFirstFrame has set back to normal speed; at a time scale
  // of 0 it would not end.
  co_await bv::WaitGame(1.3);
  engine().LoadScene("Choix Mode");
}

void Menu::NePasCharger() {
  // GoChoixMode writes the same value again, so dropping the game does not depend on which of the
  // two runs first.
  engine().prefs().SetString(bv::keys::kCharger, bv::keys::kFalse);
  Show(PartieTrouvé, false);
  GoChoixMode();
}

void Menu::FermerPartieTrouvée() { Show(PartieTrouvé, false); }

void Menu::Quitter() { engine().RequestQuit(); }

void Menu::Charger() {
  std::string saved = engine().prefs().GetString(bv::keys::kCharger);
  if (saved == bv::keys::kOcéan) {
    // PageACharger has to be set before LoadScene is called, since it is handed over there as the
    // scene to open.
    PageACharger = "Océan 4";
  } else if (saved == bv::keys::kForêt) {
    PageACharger = "Forêt 4";
  } else {
    // With nothing saved the call ends here, before any routine starts, even if the dimmed button
    // is bypassed.
    return;
  }
  StartRoutine(LoadScene());
}

void Menu::ChargerPartieExistante() { Charger(); }

// Not a coroutine itself: it passes on the routine made by LoadSceneWithProgress, which
// StartRoutine then runs.
bv::Routine Menu::LoadScene() { return LoadSceneWithProgress(engine(), PageACharger, Textprogress, slide, Chargement); }

void Menu::GoDéfi() {
  // Shown before the load is requested; unlike the mode choice, this path has no wait and leaves
  // the saved game as it is.
  Show(loading, true);
  engine().LoadScene("Défi de classe");
}

void Menu::GoSetting() { engine().LoadScene("Setting"); }

void Menu::GoShop() {
  Show(loading, true);
  engine().LoadScene("Shop");
}
