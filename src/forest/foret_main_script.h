// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "forest/forest_model.h"
#include "forest/forest_state.h"
#include "scenery/game_view.h"
#include "shared/game_script.h"
#include "shared/gauge_look.h"
#include "shared/stored_keys.h"

namespace bv {

class ForêtTuto;

// The main script of the forest game scene: the whole running forest game, from the new or
// resumed game through the week tick, the catalogue, risky actions and fires to the win. The
// forest itself is a plain value (`forêt`) that the week model moves; this class shows it,
// saves it and answers the player.
class ForetMainScript : public GameScript, public SectorsView {
  BV_BEHAVIOUR(ForetMainScript)

 public:
  ForetMainScript();
  void OnLoad() override;
  void OnFirstFrame() override;

  // Game set-up and save.
  void NewGame();
  void LoadLastGame();
  void Save() override;

  // Week tick, recomputation, speed, messages.
  Routine Date();
  Routine DateAprèsUneSemaine();
  // The influence derived again, the screen refreshed, the game saved.
  void Calcul() override;
  // The top bar and the catalogue's counters show the game as it is.
  void Refresh();
  void EvolutionInfluence(int évolution);
  // The tutorial's end: the game runs without its limits.
  void EndTutorial() override;
  void ChangementValeurSlider(bool SinceStart);
  void Warning(const std::string& Title, const std::string& Corps);
  void CloseWarning();
  void Perdu(bool raison);
  // The warning a forest state calls for, if one is due: the key of its text, and it is not
  // given again.
  const char* AvertissementEtat(float état);
  // The tip of a win: the figure that cost the score the most points, or a harder game when
  // none cost much.
  static const char* ConseilVictoire(int espèces, int semaines, float pireEtat, float réchauffement, int incendies);

  // Catalogue, sectors and planting.
  void Action() override;
  void Back() override;
  void GénéralPushed();
  void SimplePushed();
  void RiquéPushed();
  void Clean() override;
  void Click(int Reférence) override;
  // The detail area: the price, then the title, description and `effet` of the action shown,
  // followed by `ligne`.
  void Affichage(const std::string& ligne, const std::string& effet);
  std::string EffetÀLaDifficulté(int n) const;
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
  // For an action that plants trees, the week its trees become adult.
  std::string LignePousse(int n) const;
  std::string LigneChances(int n) const;
  // What the week reads from the store.
  ForestContext Contexte() const;
  void Acheter() override;
  Routine PasAssezArgentPanel();
  void PlantArbre(int nbrArbresPlantés);
  void ClickOnForest(int secteur);

  // Risky actions.
  void AfficherRisqué(int Reférence) override;
  void VeuxAcheterRisqué() override;
  void PubRisqué() override;
  void CalculRisqué(int Coeff) override;
  // What a risky outcome changed, gauge by gauge, in the player's language.
  std::string ChangementsÉcrits(const ForestOutcome& issue, float prixAvant) const;

  // Fires.
  void DébutIncendi();
  void EteindreIncendi();
  // The fire panel's way to more dollars when it cannot be paid for.
  void PlusArgentIncendie();
  void CacherPlusArgent() override;
  void NePasEteindreIncendi();
  Routine SpawnAndDestroy(SceneObject* go);
  void BilanIncendie(bool éteint);

  // End of game.
  void Gagné();
  void Récompense(int score, int espèceDisparus);

  // Dollars, gold and videos.
  void AdWinDollars() override;
  bool AnswersMode(int Mode) const override { return Mode != 0; }

  // The forest and the game values.
  ForestState forêt;
  // What the sector view shows of it.
  int AdultTrees(int sector) const override;
  int Trees(int sector) const override;
  float SectorFauna(int sector) const override;
  int BurningSector() const override { return forêt.IncendiEnCours ? forêt.SecteurIncendi : -1; }
  // The chart of its logbook: a row a week and one for each purchase and each fire.
  static const LogbookFigure kFiguresJournal[7];
  // The weekly planting a game starts with (a new game's bonus 0 adds to it).
  int arbresPlantésHebdo = 50000;
  bool AvertiInflu = false;
  // The lowest forest state already warned of: 100 before any warning, then 50, then 25.
  float AvertiEtat = 100;
  // The top bar's gauges: the influence warns below 15 % and marks its loss at 10 %; the forest
  // state warns below 50 %.
  SpeakingGauge jaugeInfluence{15, 10};
  SpeakingGauge jaugeEtat{50, -1};
  bool ValueDejaChangé = false;

  // Selection state of the catalogue and the map.
  int Catégorie = 0;
  int RefAction = 0;
  int Secteur_Ref = 0;

  // The catalogue, set in the scene, indexed by action number.
  // The numbers a designer tunes, read from the game's data file when the scene loads, and the
  // catalogue's tables from them, indexed by action number.
  ForestTables tables;
  void LireTables();
  std::vector<int> ChangementDemandeArbre;
  std::vector<int> ChangementArbrePlantés;
  std::vector<int> ChangementEntreprise;
  std::vector<int> ChangementRisqueIncendi;

  // Texts.
  std::string str_Semaine;
  std::string str_Température;
  std::string str_Secteur;
  std::string str_RepondreA;
  std::string str_DeLaDemande;
  std::string str_DemandeHebdo;
  std::string str_AcheterPour;

  // Top bar.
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
  Text* txt_Tilte_Durabilité = nullptr;
  Text* txt_Conseil_Durabilité = nullptr;
  Text* txt_Gagner5 = nullptr;
  Text* txt_PensentEntreprises = nullptr;
  Text* txt_PrixMoyen_Des = nullptr;

  // Catalogue.
  Text* txt_PrixRisqué = nullptr;
  Text* txt_DemandeHebdo = nullptr;

  // Map and drop-down menu.
  std::vector<SceneObject*> go_Secteurs;
  SceneObject* go_BackGroud_Terre = nullptr;
  Text* txt_Title_Secteur = nullptr;
  // The sector view, told of each newly selected sector.
  SceneObject* ScriptAnimation = nullptr;

  // Fire.
  SceneObject* go_Incendi = nullptr;
  SceneObject* go_PasAssezArgentIncendi = nullptr;
  // After a fire's answer, for a few seconds: the trees it cost and what putting it out saves.
  SceneObject* go_BilanIncendi = nullptr;
  Text* txt_TitreIncendi = nullptr;
  Text* txt_Incendi = nullptr;
  Text* txt_CoûtIncendie = nullptr;

  // The tutorial; cleared by the tutorial when it removes itself.
  ForêtTuto* ScriptTuto = nullptr;

 private:
  // A count grouped by thousands as the player's language writes it ("9 880", "9,880").
  std::string Compte(int n) const;
  // Tells the tutorial what the player did, while it runs.
  void Signaler(const TutorialEvent& e);
  void MontrerOnglet(int onglet) override;
  void ChooseTab(int catégorie);
  // The records of the game, kept in the store.
  ForestRecords Records() const;
  void Keep(const ForestRecords& records);
  // The first half of a week, and the checks of the second half.
  bool PremièreMoitié();
  void SecondeMoitié(bool DisQuelqueChose);
  void AfficherPrix();
  void AfficherEtatForêt(float R);
  void MontrerSemaineEnCours();
  void MontrerIncendi();
  void FinIncendie();
  std::vector<std::string> Statistiques(int espèces) const;

  int& Dollars() override { return forêt.Dollar; }
  int Turn() const override { return forêt.Semaine; }
  // What the purchases did to the influence and the sustainability, said beside them for a
  // moment when the action panel closes (the forest state moves only with the week).
  std::array<float, 2> Gauges() const override { return {forêt.Influence, static_cast<float>(Durabilité(forêt))}; }
};

}  // namespace bv
