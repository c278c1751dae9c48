// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/behaviour.h"
#include "platform/field_types.h"
#include "platform/registry.h"
#include "shared/challenge_code.h"
#include "shared/language_reader.h"

namespace bv {
class Preferences;
class Text;
}

// The class challenge: on the left the teacher chooses a mode, a difficulty and a bonus and gets
// the code to write on the board; on the right a pupil types that code (on the keypad or the
// keyboard) and plays the game it names.
class DéfiClasse : public bv::Behaviour {
  BV_BEHAVIOUR(DéfiClasse)

 public:
  bv::TextAsset dictionary;
  bv::LanguageReader texts;
  // The bonus screens' dictionaries, where each game's bonuses get their names.
  bv::TextAsset BonusOcéan;
  bv::TextAsset BonusForêt;
  bv::Text* CodeCréé = nullptr;
  bv::Text* CodeSaisi = nullptr;
  bv::Text* Message = nullptr;
  bv::Text* BonusChoisi = nullptr;
  bv::SceneObject* loading = nullptr;

  void OnLoad() override;
  bool OnKey(const std::string& key) override;

  void Mode(const std::string& mode);
  void Niveau(int difficulty);
  void BonusPrécédent();
  void BonusSuivant();
  void Créer();
  void Touche(const std::string& symbol);
  void Effacer();
  void Jouer();
  void GoMenu();

  // Sets the store for the game a challenge names, to start as a new game (the code then stays
  // with that game's save), and gives the scene to load.
  static std::string PrepareChallenge(bv::Preferences& prefs, const bv::Challenge& challenge);

 private:
  void ShowChoices();
  void ShowTyped();

  bv::LanguageReader bonusOcéan_;
  bv::LanguageReader bonusForêt_;
  bv::Challenge::Mode mode_ = bv::Challenge::Mode::kOcean;
  int difficulty_ = 1;
  int bonus_ = -1;
  std::string typed_;
  bool avertiPartie_ = false;  // the pupil was told a saved game would be given up
};
