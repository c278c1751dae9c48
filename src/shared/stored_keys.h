// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace bv {

class Preferences;

// The keys that several scenes share through the preferences store, spelled exactly as stored.
namespace keys {
inline constexpr const char* kLangueChoisie = "?Langue";
inline constexpr const char* kLangue = "Langue";
inline constexpr const char* kVolume = "Setting_Volume";
inline constexpr const char* kAge = "Age";
inline constexpr const char* kCharger = "Charger";
inline constexpr const char* kModePartie = "ModePartie";
inline constexpr const char* kDificulté = "Dificulté";
inline constexpr const char* kBonusOcéanActuel = "Bonus_Océan_Actuel";
inline constexpr const char* kBonusForêtActuel = "Bonus_Forêt_Actuel";
inline constexpr const char* kOr = "Or";
inline constexpr const char* kBestOceanScore = "Best_Ocean_Score";
inline constexpr const char* kBestForêtScore = "Best_Forêt_Score";
inline constexpr const char* kPartieOcéanLancée = "Partie_Océan_Lancée";
inline constexpr const char* kPartieOcéanGagnée = "Partie_Océan_Gagnée";
inline constexpr const char* kNombrePartieJouéForêt = "NombrePartieJoué_Forêt";
inline constexpr const char* kPartiesGagnésForêt = "PartiesGagnés_Forêt";
inline constexpr const char* kDollarDépensés = "DollarDépensés";
inline constexpr const char* kPireEtatOcéan = "PireEtatOcéan";
inline constexpr const char* kPireEtatFaune = "PireEtatFaune";
inline constexpr const char* kGagnéPireEtat = "Gagné_PireEtat";
inline constexpr const char* kGagnéIncendi = "Gagné_Incendi";
// A class challenge asked for by its scene or the command line, taken by the next new game;
// then the code of the challenge the saved game of a mode plays ("" for an ordinary game).
inline constexpr const char* kDéfiDemandé = "Défi_Demandé";
inline constexpr const char* kDéfiOcéan = "Défi_Océan";
inline constexpr const char* kDéfiForêt = "Défi_Forêt";

// Mode words: they name a mode in "Charger", "ModePartie" and the bonus keys.
inline constexpr const char* kOcéan = "Océan";
inline constexpr const char* kForêt = "Forêt";

inline constexpr const char* kTrue = "true";
inline constexpr const char* kFalse = "false";
}  // namespace keys

// The bonus scene of a mode: the ocean's for "Océan", the forest's for any other word.
inline const char* BonusScene(std::string_view mode) { return mode == keys::kOcéan ? "Choix Bonus" : "Choix Bonus Forêt"; }

// A stem followed by a number in plain decimal: Numbered("Action_", 12) is "Action_12".
std::string Numbered(std::string_view stem, int n);
// A stem, a number and a tail: Numbered("Bonus_", 3, "_Title") is "Bonus_3_Title".
std::string Numbered(std::string_view stem, int n, std::string_view tail);

// A flag is set when the string holds exactly "true".
bool FlagSet(const Preferences& prefs, const std::string& key);

// The stored difficulty as the games read it: 0 simple, 2 hard, anything else normal (1).
int StoredDifficulty(const Preferences& prefs);

// A count the player holds (gold bars, a best score). A number below zero, which only an edited
// store can hold, reads as 0 with a warning.
int StoredCount(const Preferences& prefs, const char* key);

// The stored chosen bonus of a mode, or -1 when it is outside 0 to 7 (no bonus effect).
int BonusInEffect(int stored);

}  // namespace bv
