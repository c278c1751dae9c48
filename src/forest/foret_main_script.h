// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "currency/ad_rewards.h"
#include "forest/forest_model.h"
#include "forest/forest_state.h"
#include "platform/components.h"
#include "platform/registry.h"
#include "shared/captions.h"
#include "shared/catalogue_view.h"
#include "shared/game_history.h"
#include "shared/gauge_change.h"
#include "shared/language_reader.h"
#include "shared/logbook.h"
#include "shared/money_panel.h"
#include "shared/panels.h"
#include "shared/pause_menu.h"
#include "shared/speed_control.h"
#include "shared/stored_keys.h"
#include "shared/tutorial_runner.h"
#include "shared/win_panel.h"

namespace bv {

class ForêtTuto;

// The main script of the forest game scene: the whole running forest game, from the new or
// resumed game through the week tick, the catalogue, risky actions and fires to the win. The
// forest itself is a plain value (`forêt`) that the week model moves; this class shows it,
// saves it and answers the player.
class ForetMainScript : public Behaviour, public AdDollarReceiver, public AdRiskReceiver, public TutorialHost {
  BV_BEHAVIOUR(ForetMainScript)

 public:
  ForetMainScript();
  void OnLoad() override;
  void OnFirstFrame() override;
  // Escape opens the in-game menu; Space pauses or resumes the speed last chosen.
  bool OnKey(const std::string& key) override;

  // Game set-up and save.
  void NewGame();
  void LoadLastGame();
  void Save();
  void DemandeSauvegarde();

  // Week tick, recomputation, speed, messages.
  Routine Date();
  void Calcul();
  void EvolutionInfluence(int évolution);
  void Pause() override;
  void Vitesse1() override;
  // The tutorial's end: the game runs without its limits.
  void EndTutorial() override;
  void Vitesse2();
  void ChangementValeurSlider(bool SinceStart);
  void Informations(const std::string& refTitre, const std::string& refText);
  void CacherInformation();
  void Warning(const std::string& Title, const std::string& Corps);
  void CloseWarning();
  void Perdu(bool raison);

  // Catalogue, sectors and planting.
  void Action();
  void Back();
  // Remembers the gauges before the player acts, and says afterwards what moved.
  void RetenirJauges();
  void MontrerVariations();
  void GénéralPushed();
  void SimplePushed();
  void RiquéPushed();
  void Clean();
  void Click(int Reférence);
  void Affichage(const std::string& ligne);
  // The changes action n makes when bought.
  ActionChanges ChangementsDe(int n) const;
  // Where the forest state and the influence would be in kSemainesPrévues weeks with action n
  // bought now, and without it.
  static constexpr int kSemainesPrévues = 8;
  struct Prévisions {
    Forecast forêt;
    Forecast influence;
  };
  Prévisions Prévision(int n, int prix) const;
  std::string LignePrévision(int n, int prix) const;
  std::string LigneChances(int n) const;
  // What the week reads from the store.
  WeekContext Contexte() const;
  void Acheter();
  Routine PasAssezArgentPanel();
  void CacherBoutonActionOk();
  void PlantArbre(int nbrArbresPlantés);
  void ClickOnForest(int secteur);
  void AfficherMenu();
  void CacherMenuDéroulant();
  void GoMenu();
  void GoHelp();
  void GoSetting();

  // Risky actions.
  void AfficherRisqué(int Reférence);
  void VeuxAcheterRisqué();
  void AcheterRisqué();
  void PubRisqué() override;
  void CacherVeuxAcheterRisqué();
  void CalculRisqué(int Coeff);

  // Fires.
  void DébutIncendi();
  void EteindreIncendi();
  void NePasEteindreIncendi();
  Routine SpawnAndDestroy(SceneObject* go);

  // End of game.
  void Gagné();
  Routine Étoile(int Score);
  void Récompense(int score, int espèceDisparus);

  // Dollars, gold and videos.
  void AdWinDollars() override;
  bool AnswersMode(int Mode) const override { return Mode != 0; }
  Routine Rewarding();
  void AfficherPlusArgent();
  void CacherPlusArgent();
  void EchangeOrContreDollar();
  Routine PasAssezOr();

  // The forest and the game values.
  ForestState forêt;
  // Its logbook: a row a week and one for each purchase and each fire.
  GameHistory historique{keys::kForêt, "HistoriqueForêt"};
  void NoterAchat(const std::string& kind, const std::string& label) const;
  // The chart of that logbook: in the "Journal" panel of the in-game menu, and in the win and
  // loss panels.
  static const LogbookFigure kFiguresJournal[7];
  Logbook journal{kFiguresJournal, {"Semaine"}, "journal-foret"};
  void AfficherJournal();
  void CacherJournal();
  void EnregistrerJournal();
  int NbrDAction = 38;
  // The weekly planting a game starts with (a new game's bonus 0 adds to it).
  int arbresPlantésHebdo = 50000;
  float timeCoroutineDate = 2;
  bool TutoEnCours = true;
  bool AvertiInflu = false;
  bool ValueDejaChangé = false;
  int Score = 0;

  // Selection state of the catalogue and the map.
  int Catégorie = 0;
  int RefAction = 0;
  int Prix = 0;
  int Secteur_Ref = 0;

  // The catalogue, set in the scene, indexed by action number.
  // The numbers a designer tunes, read from the game's data file when the scene loads, and the
  // catalogue's tables from them, indexed by action number.
  ForestTables tables;
  void LireTables();
  std::vector<int> Coût;
  std::vector<int> ChangementDemandeArbre;
  std::vector<int> ChangementArbrePlantés;
  std::vector<int> ChangementEntreprise;
  std::vector<int> ChangementRisqueIncendi;

  // Texts.
  TextAsset dictionary;
  std::string LanguageName;
  std::vector<std::string> Références;
  LanguageReader texts;
  std::string str_Semaine;
  std::string str_Température;
  std::string str_Secteur;
  std::string str_RepondreA;
  std::string str_DeLaDemande;
  std::string str_DemandeHebdo;
  std::string str_AcheterPour;
  // Button captions no operation names.
  Captions captions;

  // Top bar.
  SpeedControl vitesse{1.0f, 0.3f};
  Text* txt_Date = nullptr;
  Text* txt_Dollar = nullptr;
  Text* txt_Dollar_Panel = nullptr;
  Text* txt_InfluPositive = nullptr;
  Text* txt_InfluNeutre = nullptr;
  Text* txt_InfluNégative = nullptr;
  Text* txt_Température = nullptr;
  Slider* slide_Durabilité = nullptr;
  Text* txt_Pourcentage_Durabilité = nullptr;
  Slider* Slide_Influence = nullptr;
  Text* txt_PourcentageInfluence = nullptr;
  Text* txt_PrixArbre = nullptr;
  Text* txt_EvolutionPrixArbre = nullptr;
  // An arrow beside the price change, in its colour.
  Text* txt_SensPrixArbre = nullptr;
  Slider* slide_EtatForêt = nullptr;
  Text* txt_Pourcentage_EtatForêt = nullptr;
  // What the purchases did to the influence and the sustainability, said beside them for a
  // moment when the action panel closes (the forest state moves only with the week).
  GaugeChange variationInfluence;
  GaugeChange variationDurabilité;
  Slider* SlidePourcentage = nullptr;
  Text* txt_TitreArbreCoupé = nullptr;

  // Fixed labels.
  Text* txt_Action = nullptr;
  Text* txt_Etat_Foret = nullptr;
  Text* txt_Influence = nullptr;
  Text* txt_PasAssezOr = nullptr;
  Text* txt_VeuxPlusOr = nullptr;
  Text* txt_ActionSimple = nullptr;
  Text* txt_ActionRisqué = nullptr;
  Text* txt_ActionGénéral = nullptr;
  Text* txt_Fermer_Info = nullptr;
  Text* txt_Tilte_Durabilité = nullptr;
  Text* txt_Conseil_Durabilité = nullptr;
  Text* txt_Gagner5 = nullptr;
  Text* txt_Help = nullptr;
  Text* txt_Menu = nullptr;
  Text* txt_Save = nullptr;
  Text* txt_PensentEntreprises = nullptr;
  Text* txt_PrixMoyen_Des = nullptr;
  Text* txt_RisquéPub = nullptr;
  Text* txt_RisquéAcheter = nullptr;
  Text* txt_RisquéTitre = nullptr;
  Text* txt_RisquéCorps = nullptr;

  // Information, warning and loss panels.
  PanelSet panneaux;

  // Catalogue.
  CatalogueView catalogue;
  Text* txt_PrixRisqué = nullptr;
  Text* txt_DemandeHebdo = nullptr;
  SceneObject* go_AcheterRisqué = nullptr;
  SceneObject* go_VeuxAcheterRisqué = nullptr;

  // Map and drop-down menu.
  std::vector<SceneObject*> go_Secteurs;
  SceneObject* go_BackGroud_Terre = nullptr;
  Text* txt_Title_Secteur = nullptr;
  // The sector view, told of each newly selected sector.
  SceneObject* ScriptAnimation = nullptr;

  // Fire.
  SceneObject* go_Incendi = nullptr;
  SceneObject* go_PasAssezArgentIncendi = nullptr;
  Text* txt_TitreIncendi = nullptr;
  Text* txt_Incendi = nullptr;
  Text* txt_CoûtIncendie = nullptr;

  // The in-game menu: it pauses, and closing it resumes the speed that ran.
  PauseMenu menuPause;

  // End of game, and more dollars.
  WinPanel victoire;
  MoneyPanel argent{MoneyPanel::kOpenDuringTutorial};

  // The tutorial; cleared by the tutorial when it removes itself.
  ForêtTuto* ScriptTuto = nullptr;

 private:
  std::string T(const std::string& key) const { return texts.Lookup(key); }
  // A number as the player's language writes it: a decimal comma in French.
  std::string Nombre(const std::string& number) const;
  // A count grouped by thousands as the player's language writes it ("9 880", "9,880").
  std::string Compte(int n) const;
  bool Acheté(int n) const;
  int CoûtDe(int n) const;
  void EtapeSuivante();
  void ChooseTab(int catégorie);
  // The first half of a week, and the checks of the second half.
  bool PremièreMoitié();
  void SecondeMoitié(bool DisQuelqueChose);
  void AfficherPrix();
  void AfficherEtatForêt(float R);
  void MontrerIncendi();
  void FinIncendie();
  std::vector<std::string> Statistiques(int espèces) const;

  bool rapide_ = false;  // the speed last chosen is the fast one
  bool gagné_ = false;
};

}  // namespace bv
