// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/parametres.h"

#include "frontend/build_settings.h"
#include "frontend/musique.h"
#include "shared/number_words.h"
#include "shared/display_settings.h"
#include "shared/side_scenes.h"
#include "shared/ui_helpers.h"
#include "platform/components.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "platform/sound_effects.h"
#include "shared/stored_keys.h"
#include "platform/system.h"

BV_REGISTER_BEHAVIOUR(Paramètres, "Paramètres")

namespace {
const bv::Color kChosen{0.071f, 0.204f, 0.302f, 1};
const bv::Color kOffered{0.122f, 0.435f, 0.659f, 1};
}  // namespace

void Paramètres::Describe(bv::ClassBuilder<Paramètres>& c) {
  c.Field("SlideVolume", &Paramètres::SlideVolume)
      .Field("SlideEffets", &Paramètres::SlideEffets)
      .Field("Drp", &Paramètres::Drp)
      .Field("Go_Langue", &Paramètres::Go_Langue)
      .Field("txt_Titre_Langue", &Paramètres::txt_Titre_Langue)
      .Field("Titre", &Paramètres::Titre)
      .Field("Langue", &Paramètres::Langue)
      .Field("Confidentialité", &Paramètres::Confidentialité)
      .Field("ConfidentialitéTitle", &Paramètres::ConfidentialitéTitle)
      .Field("ConfidentialitéCorps", &Paramètres::ConfidentialitéCorps)
      .Field("go_dons", &Paramètres::go_dons)
      .Field("txt_Dons_Titre", &Paramètres::txt_Dons_Titre)
      .Field("txt_Dons_Corps", &Paramètres::txt_Dons_Corps)
      .Field("txt_Dons_Fermer", &Paramètres::txt_Dons_Fermer)
      .Field("txt_PleinÉcran", &Paramètres::txt_PleinÉcran)
      .Field("txt_TailleTexte", &Paramètres::txt_TailleTexte)
      .Field("BoutonsTaille", &Paramètres::BoutonsTaille)
      .Field("txt_FaireDon", &Paramètres::txt_FaireDon)
      .Field("BoutonDons", &Paramètres::BoutonDons)
      .Field("Références", &Paramètres::Références)
      .Field("dictionary", &Paramètres::dictionary)
      .Op("ChangeLanguage", &Paramètres::ChangeLanguage)
      .Op("DrpChangeCheck", &Paramètres::DrpChangeCheck)
      .Op("CacherLangue", &Paramètres::CacherLangue)
      .Op("ChangeVolume", &Paramètres::ChangeVolume)
      .Op("ChangeVolumeEffets", &Paramètres::ChangeVolumeEffets)
      .Op("OpenURL", &Paramètres::OpenURL)
      .Op("openDons", &Paramètres::openDons)
      .Op("CloseDons", &Paramètres::CloseDons)
      .Op("GoMenu", &Paramètres::GoMenu)
      .Op("ChangerPleinÉcran", &Paramètres::ChangerPleinÉcran)
      .Op("ChangerTailleTexte", &Paramètres::ChangerTailleTexte);
}

void Paramètres::OnLoad() { SetUp(); }

bool Paramètres::OnKey(const std::string& key) {
  if (key != "F11") return false;
  ChangerPleinÉcran();
  return true;
}

// Run again when the language panel closes. The dictionary is read once more, which appends
// a second set of tables; the lookups keep using the first ones, in the language now stored.
void Paramètres::SetUp() {
  if (SlideVolume) SlideVolume->value = engine().prefs().GetFloat(bv::keys::kVolume);
  if (SlideEffets) SlideEffets->value = bv::StoredEffectsVolume(engine().prefs());
  texts.Références = Références;
  texts.Reader(engine().prefs(), dictionary);
  Put(Titre, texts.Lookup("Titre_Paramètres"));
  Put(Langue, texts.Lookup("Langue"));
  Put(Confidentialité, texts.Lookup("Confidentialité"));
  Put(ConfidentialitéTitle, texts.Lookup("Confidentialité"));
  Put(txt_Dons_Fermer, texts.Lookup("Fermer"));
  Put(txt_Dons_Corps, texts.Lookup("Dons"));
  Put(txt_Dons_Titre, texts.Lookup("Dons_Titre"));
  Put(txt_TailleTexte, texts.Lookup("TailleTexte"));
  Put(txt_FaireDon, texts.Lookup("FaireDon"));
  Show(Go_Langue, false);
  // Without a donation page the panel would only lead to nowhere.
  Show(BoutonDons, !BuildSettings::Of(engine()).donation.empty());
  ShowDisplaySettings();
}

// The state is told by a mark and the weight of the chosen size's button, not by colour alone.
void Paramètres::ShowDisplaySettings() {
  Put(txt_PleinÉcran, std::string(engine().fullscreen() ? "☑ " : "☐ ") + texts.Lookup("PleinÉcran"));
  int chosen = bv::StoredTextSize(engine().prefs());
  for (std::size_t i = 0; i < BoutonsTaille.size() && i < std::size(bv::kTextSizes); ++i) {
    bool selected = bv::kTextSizes[i] == chosen;
    std::string label = bv::Pourcent(std::to_string(bv::kTextSizes[i]), texts.currentLanguage);
    Put(bv::TextOn(BoutonsTaille[i], "Text"), selected ? "✓ " + label : label);
    if (auto* image = BoutonsTaille[i] ? BoutonsTaille[i]->Get<bv::Image>() : nullptr)
      image->color = selected ? kChosen : kOffered;
  }
}

void Paramètres::ChangerPleinÉcran() {
  engine().SetFullscreen(!engine().fullscreen());
  ShowDisplaySettings();
}

void Paramètres::ChangerTailleTexte(int pourcentage) {
  bv::SetTextSize(engine(), pourcentage);
  ShowDisplaySettings();
}

void Paramètres::ChangeLanguage() {
  Show(Go_Langue, true);
  if (Drp) Drp->value = texts.currentLanguage;
  Put(txt_Titre_Langue, texts.Lookup("Choix_Langue"));
}

void Paramètres::DrpChangeCheck() {
  if (!Drp) return;
  engine().prefs().SetInt(bv::keys::kLangue, Drp->value);
  texts.currentLanguage = Drp->value;
  ChangeLanguage();
}

void Paramètres::CacherLangue() {
  Show(Go_Langue, false);
  SetUp();
}

// Heard at once and kept for later launches.
// A press sounds at the new volume, so the player hears what they chose.
void Paramètres::ChangeVolumeEffets() {
  if (!SlideEffets) return;
  bv::SetEffectsVolume(engine(), SlideEffets->value);
  bv::SoundEffects::Play("press");
}

void Paramètres::ChangeVolume() {
  if (!SlideVolume) return;
  if (bv::AudioPlayer* music = PersistentMusicPlayer(engine())) music->SetVolume(SlideVolume->value);
  engine().prefs().SetFloat(bv::keys::kVolume, SlideVolume->value);
}

// The scene names a setting of the build ("donation") rather than writing the address, so the
// address lives in one place; a full address is opened as it is. A setting left empty opens
// nothing: there is no such page.
void Paramètres::OpenURL(const std::string& Url) {
  const std::string* address = BuildSettings::Of(engine()).Address(Url);
  if (!address) {
    bv::OpenInBrowser(Url);
  } else if (!address->empty()) {
    bv::OpenInBrowser(*address);
  }
}

void Paramètres::openDons() { Show(go_dons, true); }

void Paramètres::CloseDons() { Show(go_dons, false); }

// Back to the game that opened the settings, resumed from its save, or else to the menu.
void Paramètres::GoMenu() { engine().LoadScene(bv::SideSceneReturn(engine().prefs())); }
