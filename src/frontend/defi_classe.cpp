// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/defi_classe.h"


#include "platform/components.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "shared/stored_keys.h"
#include "shared/ui_helpers.h"

// Makes a code from a mode, a difficulty and a bonus, and starts a game from a code typed in. The
// choices live in mode_, difficulty_ and bonus_, which Créer encodes; the typed symbols gather in
// typed_, which Jouer decodes. The two halves are independent: Jouer plays what the code says,
// whatever is chosen beside it. Keypad and keyboard meet in Touche and Effacer, so both follow the
// same limits. Once a code is accepted, PrepareChallenge writes the game to the preferences before
// the scene is loaded.
BV_REGISTER_BEHAVIOUR(DéfiClasse, "DéfiClasse")

void DéfiClasse::Describe(bv::ClassBuilder<DéfiClasse>& c) {
  c.Field("dictionary", &DéfiClasse::dictionary)
      .Field("CodeCréé", &DéfiClasse::CodeCréé)
      .Field("CodeSaisi", &DéfiClasse::CodeSaisi)
      .Field("Message", &DéfiClasse::Message)
      .Field("BonusChoisi", &DéfiClasse::BonusChoisi)
      .Field("BonusOcéan", &DéfiClasse::BonusOcéan)
      .Field("BonusForêt", &DéfiClasse::BonusForêt)
      .Field("loading", &DéfiClasse::loading)
      .Op("Mode", &DéfiClasse::Mode)
      .Op("Niveau", &DéfiClasse::Niveau)
      .Op("BonusPrécédent", &DéfiClasse::BonusPrécédent)
      .Op("BonusSuivant", &DéfiClasse::BonusSuivant)
      .Op("Créer", &DéfiClasse::Créer)
      .Op("Touche", &DéfiClasse::Touche)
      .Op("Effacer", &DéfiClasse::Effacer)
      .Op("Jouer", &DéfiClasse::Jouer)
      .Op("GoMenu", &DéfiClasse::GoMenu);
}

namespace {
constexpr std::size_t kCodeLength = 12;
// Bonuses run from 0 to 7 here, and -1 stands for no bonus.
constexpr int kBonusCount = 8;

std::string BonusTitleKey(int bonus) { return bv::Numbered("Bonus_", bonus, "_Title"); }

// The labels of the scene, each on the object of the same name.
constexpr const char* kLabels[] = {"Titre", "Créer_Titre", "Créer_Aide", "Mode_Titre", "Niveau_Titre", "Bonus_Titre",
                                   "Créer_Bouton", "Jouer_Titre", "Jouer_Aide", "Jouer_Bouton", "Océan", "Forêt",
                                   "Facile", "Normal", "Difficile"};
}  // namespace

void DéfiClasse::OnLoad() {
  // These names serve twice, as dictionary keys and, with "txt_" in front, as object names: the
  // text for "Facile" goes on the object "txt_Facile". Renaming one means changing the dictionary
  // and the scene too.
  texts.Références = {std::begin(kLabels), std::end(kLabels)};
  texts.Références.insert(texts.Références.end(),
                          {"Bonus_Aucun", "Défi_PartieEnCours", "Défi_Erreur_Longueur", "Défi_Erreur_Signe",
                           "Défi_Erreur_Contrôle", "Défi_Erreur_Version", "Défi_Erreur_Contenu"});
  texts.Reader(engine().prefs(), dictionary);
  // Both bonus dictionaries use the same keys, so each needs a reader of its own; a shared one
  // could not tell an ocean title from a forest title.
  for (int bonus = 0; bonus < kBonusCount; ++bonus) {
    bonusOcéan_.Références.push_back(BonusTitleKey(bonus));
    bonusForêt_.Références.push_back(BonusTitleKey(bonus));
  }
  bonusOcéan_.Reader(engine().prefs(), BonusOcéan);
  bonusForêt_.Reader(engine().prefs(), BonusForêt);
  for (const char* label : kLabels) {
    bv::SceneObject* object = engine().Find(std::string("txt_") + label);
    Put(bv::TextOn(object), texts.Lookup(label));
  }
  Put(CodeCréé, "");
  Put(Message, "");
  ShowChoices();
  ShowTyped();
}

// Redraws the whole choice from the three fields, so every method that changes one of them calls
// this afterwards. One mode mark and one difficulty mark are on at a time, and the bonus title
// comes from the dictionary of the current mode: changing the mode can rename the bonus while its
// number stays.
void DéfiClasse::ShowChoices() {
  const bool forest = mode_ == bv::Challenge::Mode::kForest;
  Show(engine().FindPath("Créer/Océan/Choisi"), !forest);
  Show(engine().FindPath("Créer/Forêt/Choisi"), forest);
  const char* levels[] = {"Créer/Facile/Choisi", "Créer/Normal/Choisi", "Créer/Difficile/Choisi"};
  for (int d = 0; d < 3; ++d) Show(engine().FindPath(levels[d]), d == difficulty_);
  const bv::LanguageReader& bonuses = forest ? bonusForêt_ : bonusOcéan_;
  Put(BonusChoisi, bonus_ < 0 ? texts.Lookup("Bonus_Aucun") : bonuses.Lookup(BonusTitleKey(bonus_)));
}

// The code as typed so far, in the groups it is written in, with the places still to fill.
void DéfiClasse::ShowTyped() {
  std::string shown;
  for (std::size_t i = 0; i < kCodeLength; ++i) {
    // A dash goes before the fifth and ninth places but not before the first: ABCDE is shown as
    // "ABCD-E···-····". The dashes exist only on screen and never enter typed_.
    if (i && i % 4 == 0) shown += '-';
    shown += i < typed_.size() ? std::string(1, typed_[i]) : std::string("·");
  }
  Put(CodeSaisi, shown);
}

void DéfiClasse::Mode(const std::string& mode) {
  // Any string other than the forest key selects the ocean.
  mode_ = mode == bv::keys::kForêt ? bv::Challenge::Mode::kForest : bv::Challenge::Mode::kOcean;
  // The code on display describes the former choices, so each change wipes it until Créer is
  // pressed again.
  Put(CodeCréé, "");
  ShowChoices();
}

void DéfiClasse::Niveau(int difficulty) {
  // Keeps the value within the three levels that ShowChoices can mark: 5 becomes 2.
  difficulty_ = std::clamp(difficulty, 0, 2);
  Put(CodeCréé, "");
  ShowChoices();
}

void DéfiClasse::BonusPrécédent() {
  // Steps down through a ring that includes "no bonus": 0 goes to -1, and -1 goes to 7.
  bonus_ = bonus_ <= -1 ? kBonusCount - 1 : bonus_ - 1;
  Put(CodeCréé, "");
  ShowChoices();
}

void DéfiClasse::BonusSuivant() {
  // The same ring upwards: 7 goes to -1, and -1 goes to 0.
  bonus_ = bonus_ >= kBonusCount - 1 ? -1 : bonus_ + 1;
  Put(CodeCréé, "");
  ShowChoices();
}

void DéfiClasse::Créer() {
  // Fresh entropy goes into each press, and the result is only displayed: nothing is stored until
  // a code is played.
  Put(CodeCréé, bv::EncodeChallenge(bv::NewChallenge(mode_, difficulty_, bonus_, bv::FreshEntropy())));
}

void DéfiClasse::Touche(const std::string& symbol) {
  // Typing after the saved-game warning arms it again, so another code cannot slip through on the
  // earlier warning.
  avertiPartie_ = false;
  // The size test comes first because symbol[0] is only meaningful for a one-byte string.
  if (symbol.size() != 1 || bv::kCodeSymbols.find(symbol[0]) == std::string_view::npos) return;
  // Symbols beyond the twelfth are dropped, and the message on screen stays.
  if (typed_.size() >= kCodeLength) return;
  typed_ += symbol;
  Put(Message, "");
  ShowTyped();
}

void DéfiClasse::Effacer() {
  // Calling pop_back on an empty string is undefined, so an erase with nothing typed only clears
  // the message.
  if (!typed_.empty()) typed_.pop_back();
  Put(Message, "");
  ShowTyped();
}

// Returns true for a key it acts on, including a look-alike that only brings up a message, and
// false for the rest.
bool DéfiClasse::OnKey(const std::string& key) {
  if (key == "Backspace") {
    Effacer();
    return true;
  }
  if (key == "Return" || key == "Keypad Enter") {
    Jouer();
    return true;
  }
  if (key.size() != 1) return false;
  char c = key[0];
  // Lower case is raised before the symbol test, so "k" counts as "K" and "o" gets the look-alike
  // message as "O" does.
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (bv::kCodeSymbols.find(c) == std::string_view::npos) {
    // A 0, 1, O or I is what a pupil most often mistakes a code's look-alike for.
    const bool lookAlike = std::string_view("01OI").find(c) != std::string_view::npos;
    if (lookAlike) Put(Message, texts.Lookup("Défi_Erreur_Signe"));
    return lookAlike;
  }
  Touche(std::string(1, c));
  return true;
}

void DéfiClasse::Jouer() {
  bv::CodeProblem problem = bv::CodeProblem::kNone;
  // Decoding comes before the saved-game check, so a faulty code shows its own error and does not
  // use up the warning.
  const std::optional<bv::Challenge> challenge = bv::DecodeChallenge(typed_, problem);
  if (!challenge) {
    Put(Message, texts.Lookup(bv::CodeProblemKey(problem)));
    return;
  }
  // A challenge is a new game: a saved game would be given up, so the first press says so.
  const std::string saved = engine().prefs().GetString(bv::keys::kCharger);
  // The first press sets the flag and stops; a second press with the flag still set goes on and
  // gives the saved game up.
  if ((saved == bv::keys::kOcéan || saved == bv::keys::kForêt) && !avertiPartie_) {
    avertiPartie_ = true;
    Put(Message, texts.Lookup("Défi_PartieEnCours"));
    return;
  }
  Show(loading, true);
  // The argument is evaluated first, so the preferences are complete before the load is requested.
  engine().LoadScene(PrepareChallenge(engine().prefs(), *challenge));
}

std::string DéfiClasse::PrepareChallenge(bv::Preferences& prefs, const bv::Challenge& challenge) {
  const bool forest = challenge.mode == bv::Challenge::Mode::kForest;
  const char* mode = forest ? bv::keys::kForêt : bv::keys::kOcéan;
  prefs.SetString(bv::keys::kModePartie, mode);
  prefs.SetInt(bv::keys::kDificulté, challenge.difficulty);
  // Only the bonus of the challenge's own mode is written, with -1 for none; the other mode's
  // stored bonus is untouched.
  prefs.SetInt(forest ? bv::keys::kBonusForêtActuel : bv::keys::kBonusOcéanActuel, challenge.bonus);
  prefs.SetString(bv::keys::kDéfiDemandé, bv::EncodeChallenge(challenge));
  // A challenge is a new game: the saved one, if any, is given up as "new game" gives it up.
  prefs.SetString(bv::keys::kCharger, bv::keys::kFalse);
  // The scene name is the mode's key with " 4" added, so the stored mode and the scene opened
  // cannot disagree.
  return std::string(mode) + " 4";
}

void DéfiClasse::GoMenu() { engine().LoadScene("Menu"); }
