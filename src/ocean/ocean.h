// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "currency/ad_rewards.h"
#include "ocean/ocean_model.h"
#include "ocean/ocean_state.h"
#include "ocean/ocean_tables.h"
#include "platform/components.h"
#include "platform/registry.h"
#include "shared/captions.h"
#include "shared/catalogue_view.h"
#include "shared/forecast.h"
#include "shared/game_history.h"
#include "shared/gauge_change.h"
#include "shared/language_reader.h"
#include "shared/logbook.h"
#include "shared/money_panel.h"
#include "shared/panels.h"
#include "shared/pause_menu.h"
#include "shared/speed_control.h"
#include "shared/tutorial_runner.h"
#include "shared/stored_keys.h"
#include "shared/win_panel.h"
#include "shared/ui_helpers.h"

namespace bv {

class Tutoriel;

// The main script of the ocean game scene: the whole running game, from the new or resumed
// game through the day tick, the catalogue, risky actions and initiatives to the win.
class Ocean : public Behaviour, public AdDollarReceiver, public AdRiskReceiver, public TutorialHost {
  BV_BEHAVIOUR(Ocean)

 public:
  Ocean();
  void OnLoad() override;
  void OnFirstFrame() override;
  // Escape opens the in-game menu; Space pauses or resumes the speed last chosen.
  bool OnKey(const std::string& key) override;

  // Game set-up and save.
  void NewGame();
  void LoadLastGame();
  void Save();
  void DemandeSauvegarde();
  void LancerCoroutineDate();
  // The tutorial's hooks: its second chapter starts the days; its end starts them if they have
  // not started yet, and lifts the tutorial's limits.
  void StartPlay() override;
  void EndTutorial() override;

  // Day tick, recomputation, speed, messages.
  Routine Date();
  void Calcul();
  void Pause() override;
  void Vitesse1() override;
  void Vitesse2();
  void Informations(const std::string& refTitre, const std::string& refText);
  void CacherInformation();
  void Perdu(const std::string& refTitre, const std::string& refText);
  Routine Detruire();

  // Catalogue.
  void Action();
  void Back();
  void Clean();
  void SimplePushed();
  void RiquéPushed();
  void InfluPushed();
  void Click(int Reférence);
  void Affichage();
  // Applies action n's effects and its price to `s`, as buying it does.
  void EffetsAction(OceanState& s, int n, int prix) const;
  // Where the ocean state would be in kJoursPrévus days with action n bought now, and without.
  static constexpr int kJoursPrévus = 30;
  Forecast Prévision(int n, int prix) const;
  std::string LignePrévision(int n, int prix) const;
  // A risky action's odds of success, plainly and after a video.
  std::string LigneChances(int n) const;
  void Acheter();
  void CacherBoutonActionOk();
  void AfficherMenu();
  void CacherMenuDéroulant();
  void GoHelp();
  void GoSetting();
  void GoMenu();

  // Risky actions.
  void AfficherRisqué(int Reférence);
  void VeuxAcheterRisqué();
  void CacherVeuxAcheterRisqué();
  void AcheterRisqué();
  void PubRisqué() override;
  void CalculRisqué(int Coeff);

  // Initiatives.
  void Initiative();
  void AcheterIntiative();
  void CacherInitiative();
  Routine CachezPasAssezIni();

  // End of game.
  void Gagner();
  Routine Étoile(int Score);
  void Récompense(int score, int espèces);

  // Dollars, gold and videos.
  void AdWinDollars() override;
  bool AnswersMode(int Mode) const override { return Mode == 0; }
  Routine Rewarding();
  void AfficherPlusArgent();
  void CacherPlusArgent();
  void EchangeOrContreDollar();
  Routine PasAssezOr();

  // The running game: the gauges, the day and the dollars.
  OceanState state;
  // Its logbook: a row a day and one for each purchase.
  GameHistory historique{keys::kOcéan, "HistoriqueOcéan"};
  void NoterAchat(const std::string& kind, const std::string& label) const;
  // The chart of that logbook: in the "Journal" panel of the in-game menu, and in the win and
  // loss panels.
  static const LogbookFigure kFiguresJournal[6];
  Logbook journal{kFiguresJournal, {"Jour"}, "journal-ocean"};
  void AfficherJournal();
  void CacherJournal();
  void EnregistrerJournal();

  // Counters and flags.
  int NbrDAction = 0;
  int Prix = 0;
  int Ref = 0;
  bool MsgInfluence = false;
  bool MSgOcéan = false;
  float timeCoroutineDate = 1;
  int NuméroInitiative = 0;
  int DernièreInitiative = 0;
  bool TutoEnCours = true;
  int nbr_deBack = 0;
  int Score = 0;

  // The numbers a designer tunes, read from the game's data file when the scene loads.
  OceanTables tables;
  bool EstRisquée(int n) const { return tables.EstRisquée(n); }
  // What the day model needs from the store.
  OceanDayContext ContexteJour() const;
  void LireTables();
  // The catalogue from those tables, indexed by action number.
  std::vector<int> Coût;
  std::vector<int> ActionFacteurHumainPlastiqe;
  std::vector<int> ActionPêche;
  std::vector<int> ActionFaune;
  std::vector<int> ActionPlastiqueEnMoins;
  std::vector<int> ActionPlastiquePrésent;
  std::vector<int> ActionInfluenceCivil;
  std::vector<int> ActionInfluenceONG;
  std::vector<int> ActionInfluenceEntreprises;

  // Texts.
  TextAsset dictionary;
  std::string LanguageName;
  std::vector<std::string> Références;
  LanguageReader texts;
  std::string str_jour;
  std::string str_ChooseAction;
  std::string str_CorpsChooseAction;
  // Button captions no operation names.
  Captions captions;

  // The three speed buttons: a day lasts 1 s at normal speed and 0.2 s when fast.
  SpeedControl vitesse{1.0f, 0.2f};

  // Gauges and counters.
  Slider* Slide_Influence = nullptr;
  Slider* Slide_Océan = nullptr;
  Text* txt_Influence = nullptr;
  Text* txt_Océan = nullptr;
  Text* txt_Température = nullptr;
  // The change of the two gauges, said beside them when the action panel closes.
  GaugeChange variationOcéan;
  GaugeChange variationInfluence;
  Text* Day = nullptr;
  Text* Coin = nullptr;
  Text* Coin2 = nullptr;

  // Loss and information panels.
  PanelSet panneaux;

  // Catalogue: the simple, risky and influence tabs.
  CatalogueView catalogue;
  // Risky actions.
  SceneObject* Go_AcheterRisqué = nullptr;
  SceneObject* Go_VeuxAcheterRisqué = nullptr;

  // Initiatives.
  SceneObject* Go_Initiative = nullptr;
  Text* Go_TitreInitiative = nullptr;
  Text* Go_TextInitiative = nullptr;
  Text* Go_PrixInitiative = nullptr;
  SceneObject* PasAssezIni = nullptr;

  // End of game.
  WinPanel victoire;

  // More dollars: the exchange is closed while the tutorial runs.
  MoneyPanel argent{MoneyPanel::kClosedDuringTutorial};
  Text* txt_VeuxPlusDollar = nullptr;
  Text* txt_PasAssezDollar = nullptr;

  // The in-game menu: it pauses, and closing it resumes the speed that ran.
  PauseMenu menuPause;
  Text* txt_Help = nullptr;
  Text* txt_Menu = nullptr;
  Text* txt_Sauvegarder = nullptr;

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
  Text* txt_RisquéTitre = nullptr;
  Text* txt_RisquéCorps = nullptr;
  Text* txt_RisquéAcheter = nullptr;
  Text* txt_RisquéPub = nullptr;
  Text* txt_TryAgain = nullptr;
  Text* txt_Fermer_Info = nullptr;

 private:
  std::string T(const std::string& key) const { return texts.Lookup(key); }
  // A number, a share or a price written as the player's language writes it.
  std::string Nombre(const std::string& number) const;
  std::string Pourcent(float value) const;
  std::string EnDollars(int amount) const;
  bool Acheté(int n) const;
  void TutorialHook();
  void ChooseTab(std::size_t tab);
  void ShowNotEnough();
  void ShowRisky(int Reférence);
  // Remembers the gauges before the player acts, and says afterwards what moved.
  void RetenirJauges();
  void MontrerVariations();
  // Shows the selected action again the way its kind is shown (after a reward changed the dollars).
  void MontrerDeNouveau();

  bool rapide_ = false;  // the speed last chosen is the fast one
  bool gagné_ = false;
  bool joursLancés_ = false;
};

}  // namespace bv
