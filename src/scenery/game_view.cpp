// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenery/game_view.h"

#include <string>

#include "platform/preferences.h"

namespace bv {
namespace {

// Answers the sea and forest views from the preferences, looking each value up again at every
// call, so a changed value shows at the next query. Without preferences, numbers read 0, no action
// is bought and no sector burns. Numbered keys join prefix and number, as in "Action_3".
std::string Key(const char* family, int sector) { return family + std::to_string(sector); }

}  // namespace

// The keys of the saved games, as the ocean and the forest write them.
float StoredSea::Fauna() const { return prefs_ ? prefs_->GetFloat("Faune") : 0; }
float StoredSea::Pollution() const { return prefs_ ? prefs_->GetFloat("Polution") : 0; }
float StoredSea::HumanPressure() const { return prefs_ ? prefs_->GetFloat("FacteurHumain") : 0; }
float StoredSea::PlasticRemoved() const { return prefs_ ? prefs_->GetFloat("PlastiqueEnMoins") : 0; }
bool StoredSea::Bought(int action) const { return prefs_ && prefs_->GetString(Key("Action_", action)) == "Ok"; }

int StoredSectors::AdultTrees(int sector) const { return prefs_ ? prefs_->GetInt(Key("nombreArbreAdult_", sector)) : 0; }
int StoredSectors::Trees(int sector) const { return prefs_ ? prefs_->GetInt(Key("nombreArbreSecteur_", sector)) : 0; }
float StoredSectors::SectorFauna(int sector) const {
  return prefs_ ? prefs_->GetFloat(Key("FauneParSecteur_", sector)) : 0;
}

int StoredSectors::BurningSector() const {
  if (!prefs_ || prefs_->GetString("IncendiEnCours") != "true") return -1;
  const int sector = prefs_->GetInt("SecteurIncendi");
  // The forest view indexes twelve-entry lists with a burning sector, so a saved 12 or -3 becomes
  // -1, no fire.
  return sector >= 0 && sector < 12 ? sector : -1;
}

}  // namespace bv
