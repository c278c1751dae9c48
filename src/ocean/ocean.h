// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "ocean/ocean_model.h"
#include "ocean/ocean_state.h"
#include "ocean/ocean_tables.h"
#include "shared/forecast.h"
#include "scenery/game_view.h"
#include "shared/game_script.h"
#include "shared/gauge_look.h"
#include "shared/stored_keys.h"
#include "shared/ui_helpers.h"

namespace bv {

class Tutoriel;

// The main script of the ocean game scene: the whole running game, from the new or resumed
// game through the day tick, the catalogue, risky actions and initiatives to the win.
class Ocean : public GameScript, public SeaView {
  BV_BEHAVIOUR(Ocean)

 public:
  Ocean();
  void OnLoad() override;
  void OnFirstFrame() override;

  // Game set-up and save.
  void NewGame();
  void LoadLastGame();
  void LancerCoroutineDate();
  // The tutorial's hooks: its second chapter starts the days; its end starts them if they have
  // not started yet, and lifts the tutorial's limits.
  void StartPlay() override;
  void EndTutorial() override;

  // Day tick, recomputation, speed, messages.
  Routine Date();
  Routine DateAprèsUnJour();
  // The model settles the state, the screen shows it, the save keeps it, a full ocean wins.
  void Calcul() override;
  // The top bar shows the game as it is.
  void Refresh();
  void Save() override;
  // What the day reads from the store.
  OceanContext Contexte() const;
  void Perdu(const std::string& refTitre, const std::string& refText);
  Routine Detruire();

  // Catalogue.
  void Action() override;
  void Back() override;
  void Clean() override;
  void Click(int Reférence) override;
  void Acheter() override;
  void SimplePushed();
  void RiquéPushed();
  void InfluPushed();
  void Affichage();
  // Applies action n's effects and its price to `s`, as buying it does.
  void EffetsAction(OceanState& s, int n, int prix) const;
  // Where the ocean state would be in kJoursPrévus days with action n bought now, and without.
  static constexpr int kJoursPrévus = 30;
  Forecast Prévision(int n, int prix) const;
  std::string LignePrévision(int n, int prix) const;
  // A risky action's odds of success, plainly and after a video.
  std::string LigneChances(int n) const;

  // Risky actions.
  void AfficherRisqué(int Reférence) override;
  void VeuxAcheterRisqué() override;
  void PubRisqué() override;
  void CalculRisqué(int Coeff) override;

  // Initiatives.
  void Initiative();
  void AcheterIntiative();
  void CacherInitiative();
  Routine CachezPasAssezIni();

  // End of game.
  void Gagner();
  // The tip of a win: the figure that cost the score the most points, or a harder game when
  // none cost much.
  static const char* ConseilVictoire(int espèces, int jours, float pireOcéan, float réchauffement);
  void Récompense(int score, int espèces);

  // Dollars, gold and videos.
  void AdWinDollars() override;
  bool AnswersMode(int Mode) const override { return Mode == 0; }

  // The running game: the gauges, the day and the dollars.
  OceanState state;
  // What the sea floor shows of it.
  float Fauna() const override { return state.Faune; }
  float Pollution() const override { return state.Polution; }
  float HumanPressure() const override { return state.FacteurHumain; }
  float PlasticRemoved() const override { return state.PlastiqueEnMoins; }
  bool Bought(int action) const override { return Acheté(action); }
  // The chart of its logbook.
  static const LogbookFigure kFiguresJournal[6];

  // Counters and flags.
  int Ref = 0;
  bool MsgInfluence = false;
  bool MSgOcéan = false;
  int NuméroInitiative = 0;
  int DernièreInitiative = 0;
  int nbr_deBack = 0;

  // The numbers a designer tunes, read from the game's data file when the scene loads.
  OceanTables tables;
  bool EstRisquée(int n) const { return tables.EstRisquée(n); }
  void LireTables();
  // The catalogue's effects from those tables, indexed by action number.
  std::vector<int> ActionFacteurHumainPlastiqe;
  std::vector<int> ActionPêche;
  std::vector<int> ActionFaune;
  std::vector<int> ActionPlastiqueEnMoins;
  std::vector<int> ActionPlastiquePrésent;
  std::vector<int> ActionInfluenceCivil;
  std::vector<int> ActionInfluenceONG;
  std::vector<int> ActionInfluenceEntreprises;

  // Texts.
  std::string str_jour;
  std::string str_ChooseAction;
  std::string str_CorpsChooseAction;

  // Gauges and counters: each warns below the level of its warning message and marks the level
  // of its loss.
  SpeakingGauge jaugeOcéan{22, 10};
  SpeakingGauge jaugeInfluence{27, 10};
  Slider* Slide_Influence = nullptr;
  Slider* Slide_Océan = nullptr;
  Text* txt_Influence = nullptr;
  Text* txt_Océan = nullptr;
  Text* txt_Température = nullptr;
  Text* Day = nullptr;
  Text* Coin = nullptr;
  Text* Coin2 = nullptr;

  // Initiatives.
  SceneObject* Go_Initiative = nullptr;
  Text* Go_TitreInitiative = nullptr;
  Text* Go_TextInitiative = nullptr;
  Text* Go_PrixInitiative = nullptr;
  SceneObject* PasAssezIni = nullptr;

  // The more-dollars panel's labels.
  Text* txt_VeuxPlusDollar = nullptr;
  Text* txt_PasAssezDollar = nullptr;

  // Tutorial; cleared by the tutorial when it removes itself.
  Tutoriel* ScriptTuto = nullptr;

  // Fixed labels.
  Text* txt_ActSimp = nullptr;
  Text* txt_ActRisq = nullptr;
  Text* txt_ActInflu = nullptr;
  Text* txt_AcheterSimple = nullptr;
  Text* txt_AcheterPub = nullptr;
  Text* txt_EtatOcéan = nullptr;
  Text* txt_EtatInfluence = nullptr;
  Text* txt_TryAgain = nullptr;

 private:
  std::string Pourcent(float value) const;
  std::string EnDollars(int amount) const;
  std::string EffetsÉcrits(const OceanChanges& changes) const;
  // Tells the tutorial what the player did, while it runs.
  void Signaler(const TutorialEvent& e);
  void MontrerOnglet(int onglet) override;
  std::size_t onglet_ = 0;  // the tab on show
  // The records of the game, kept in the store.
  OceanRecords Records() const;
  void Keep(const OceanRecords& records);
  // The screen and the save after the model moved the game, and the win it may bring.
  void ShowEvents(const OceanEvents& events);
  void ChooseTab(std::size_t tab);
  void ShowRisky(int Reférence);
  // Shows the selected action again the way its kind is shown (after a reward changed the dollars).
  void MontrerDeNouveau();
  int& Dollars() override { return state.Dollar; }
  int Turn() const override { return state.Jour; }
  std::array<float, 2> Gauges() const override { return {state.Océan, state.Influence}; }

  bool joursLancés_ = false;
};

}  // namespace bv
