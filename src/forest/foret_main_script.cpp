// SPDX-License-Identifier: GPL-3.0-or-later
#include "forest/foret_main_script.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/rounding.h"
#include "platform/sound_effects.h"
#include "scenery/foret_animation.h"
#include "shared/side_scenes.h"
#include "shared/stored_keys.h"
#include "shared/ui_helpers.h"
#include "tutorial/foret_tuto.h"

namespace bv {

// Brings a forest game to its first week: OnLoad reads the action tables and texts and fills forêt
// from a new or a saved game, then OnFirstFrame puts it on screen and starts the weekly routine.
// The tables come first because both ways of filling forêt read them. Resuming also sets
// vitesseDeRetour, which the first frame tests to learn whether the week shown has already run.
// The remaining methods answer the sector view, the percentage slider, warnings and defeat. Events
// pass through Signaler to the tutorial only while TutoEnCours is set and ScriptTuto is not null.
void ForetMainScript::Signaler(const TutorialEvent& e) {
  if (TutoEnCours && ScriptTuto) ScriptTuto->Signaler(e);
}

void ForetMainScript::LireTables() {
  tables = ParseForestTables(engine().ReadDataFile(ForestTables::kFichier), (engine().dataDir() / ForestTables::kFichier).string());
  NbrDAction = tables.NbrDAction();
  // Emptied before the appends below, so a second call cannot leave old rows in front and break
  // the match between position and action number.
  for (std::vector<int>* table : {&Coût, &ChangementDemandeArbre, &ChangementArbrePlantés, &ChangementEntreprise, &ChangementRisqueIncendi})
    table->clear();
  for (const ForestAction& a : tables.actions) {
    Coût.push_back(a.entrée.prix);
    ChangementDemandeArbre.push_back(a.changements.demande);
    ChangementArbrePlantés.push_back(a.changements.plantés);
    ChangementEntreprise.push_back(a.changements.entreprises);
    ChangementRisqueIncendi.push_back(a.changements.risque);
  }
  catalogue.SetPrérequis(PrérequisDe(tables.Entrées()));
  RangerCatalogue(catalogue, engine(), tables.Entrées());
}

void ForetMainScript::OnLoad() {
  engine().clock().SetTargetFrameRate(20);
  if (ForetAnimation* vue = ScriptAnimation ? ScriptAnimation->Get<ForetAnimation>() : nullptr) vue->Watch(*this);
  LireTables();
  StartSectors(forêt);
  // Must precede NewGame and LoadLastGame: the first sets its game up on this forêt, the second
  // copies it into its fallback départ.
  forêt.arbresPlantésHebdo = arbresPlantésHebdo;
  ReadTexts({"Pousse_Avant", "Pousse_Milieu", "Pousse_Après", "Changé_Dollar", "Changé_PrixArbre", "Changé_Entreprises",
             "Changé_Plantés", "Changé_Demande", "Changé_Faune", "Changé_CO2", "Changé_Rien", "PlusDollarsIncendie",
             "Conseil_Perdu_Influence", "Conseil_Perdu_ManqueArbre", "Conseil_Espèces", "Conseil_Vitesse", "Conseil_PireEtat",
             "Conseil_Climat", "Conseil_Feux", "Conseil_PlusDur", "EtatBas_Titre", "EtatBas_Corps_50", "EtatBas_Corps_25"});
  const std::pair<Text*, const char*> textes[] = {
      {txt_Action, "Action"},           {txt_Etat_Foret, "EtatForêt"},           {txt_Influence, "Influence"},
      {txt_PasAssezOr, "PasAssezOr"},   {txt_VeuxPlusOr, "VeuxOr"},              {txt_ActionSimple, "ActionSimple"},
      {txt_ActionRisqué, "ActionRisqué"}, {txt_Fermer_Info, "Fermer"},          {txt_Tilte_Durabilité, "TitleDurabilité"},
      {txt_Conseil_Durabilité, "ConseilDurabilité"},
  };
  for (const auto& [control, key] : textes) texts.ChangerText(key, control);
  // Read here and not in the first frame, because the first week shown there is already written
  // with str_Semaine and str_Température.
  str_Secteur = T("Secteur");
  str_Température = T("Text_Température");
  str_Semaine = T("Semaine");

  Preferences& p = engine().prefs();
  // NewGame writes kForêt under this key, so the next load of the scene resumes that game unless
  // the value has changed in between.
  const bool reprise = p.GetString(keys::kCharger) == keys::kForêt;
  // A demand of 0 or below cannot be divided by: such a record is no game to resume.
  if (reprise && p.GetInt("demandeNormalHebdo") <= 0) {
    Log::Warning("The saved forest game has a weekly demand (\"demandeNormalHebdo\") of " +
                 std::to_string(p.GetInt("demandeNormalHebdo")) + ": a new game starts instead.");
    NewGame();
  } else if (reprise) {
    LoadLastGame();
  } else {
    NewGame();
  }
}

void ForetMainScript::OnFirstFrame() {
  catalogue.ClearMarkers(NbrDAction);
  Vitesse1();
  if (forêt.IncendiEnCours) MontrerIncendi();
  // Back from the settings or help, or on a fire saved while it waited for its answer, the week
  // on screen has already run: it is shown as it is, and the next one comes after a week's wait
  // (a fire holds that wait until it is answered).
  const bool semaineDéjàJouée = vitesseDeRetour.has_value() || forêt.IncendiEnCours;
  if (semaineDéjàJouée) MontrerSemaineEnCours();
  // Date computes a week before its first wait, while DateAprèsUneSemaine waits first and then
  // starts Date.
  StartRoutine(semaineDéjàJouée ? DateAprèsUneSemaine() : Date());
  ClickOnForest(0);
  str_RepondreA = T("RépondreA");
  str_DeLaDemande = T("DeLaDemande");
  str_DemandeHebdo = T("DemandeHebdo");
  texts.ChangerText("Gagner5", txt_Gagner5);
  texts.ChangerText("PasAssezDollar", TextOn(go_PasAssezArgentIncendi, "Text"));
  texts.ChangerText("PasAssezDollar", TextOn(catalogue.pasAssez, "Text"));
  // Its label needs str_RepondreA and str_DeLaDemande, read just above. The true marks this call
  // as set-up, so the tutorial does not take it for a move of the player.
  ChangementValeurSlider(true);
  str_AcheterPour = T("AcheterPour");
  const std::pair<Text*, const char*> textes[] = {
      {txt_Help, "Aide"},
      {txt_Menu, "Menu"},
      {txt_Save, "Save"},
      {txt_PensentEntreprises, "PensentEntreprises"},
      {txt_PrixMoyen_Des, "PrixMoyen"},
      {txt_RisquéPub, "RisquéPub"},
      {txt_RisquéAcheter, "RisquéAcheter"},
      {txt_RisquéTitre, "RisquéTitre"},
      {txt_RisquéCorps, "RisquéCorps"},
      {txt_ActionGénéral, "ActionGénéral"},
  };
  for (const auto& [control, key] : textes) texts.ChangerText(key, control);
  captions.Fill(texts);
  TitleActionButtons();
  Clean();
  GénéralPushed();
  // DateAprèsUneSemaine lets one frame pass before it reads timeCoroutineDate, so its wait uses
  // the speed given back here.
  RétablirVitesse();
}

namespace {

// Guards the array reads of the three getters below, which answer 0 for a sector outside the
// range, such as the -1 that BurningSector gives when nothing burns.
bool IsSector(int sector) { return sector >= 0 && sector < kSecteurs; }

}  // namespace

int ForetMainScript::AdultTrees(int sector) const {
  return IsSector(sector) ? forêt.nombreArbreAdult[static_cast<std::size_t>(sector)] : 0;
}
int ForetMainScript::Trees(int sector) const {
  return IsSector(sector) ? forêt.nombreArbreSecteur[static_cast<std::size_t>(sector)] : 0;
}
float ForetMainScript::SectorFauna(int sector) const {
  return IsSector(sector) ? forêt.FauneParSecteur[static_cast<std::size_t>(sector)] : 0;
}

void ForetMainScript::NewGame() {
  Preferences& p = engine().prefs();
  SetUpNewGame(tables, forêt, StoredDifficulty(p), BonusInEffect(p.GetInt(keys::kBonusForêtActuel)));
  p.SetString(keys::kCharger, keys::kForêt);
  p.SetInt(keys::kDollarDépensés, 0);
  // This and the next two are the records that PremièreMoitié reads through Records and writes
  // back through Keep; without the reset, a new game would carry on those of the last one.
  p.SetInt(keys::kPireEtatFaune, 100);
  p.SetInt(keys::kGagnéIncendi, 0);
  p.SetFloat(keys::kGagnéPireEtat, 100);
  // The bound is included: with NbrDAction at 3, the four flags 0 to 3 are reset. LireTables must
  // have set NbrDAction by then.
  for (int n = 0; n <= NbrDAction; ++n) p.SetString(Numbered("Action_", n), keys::kFalse);
  p.AddInt(keys::kNombrePartieJouéForêt, 1);
  // The count already includes this game, so after five earlier ones the bonus opens as the sixth
  // starts, finished or not.
  if (p.GetInt(keys::kNombrePartieJouéForêt) >= 6) p.SetString("Bonus_Forêt_2", keys::kTrue);
  historique.Start(p);
  // A challenge game is the same for every pupil: none of them plays it under the tutorial.
  if (TakeChallenge(true) && ScriptTuto) ScriptTuto->PasTuto();
}

void ForetMainScript::LoadLastGame() {
  if (ScriptTuto) ScriptTuto->PasTuto();
  Preferences& p = engine().prefs();
  // A value the game cannot hold (a save edited by hand) reads as a new game holds it.
  ForestState départ = forêt;
  // Set up with the stored difficulty and bonus, so a value that has to be replaced takes one this
  // very game could have started with.
  SetUpNewGame(tables, départ, StoredDifficulty(p), BonusInEffect(p.GetInt(keys::kBonusForêtActuel)));
  ForestRecord().Load(forêt, p, départ);
  historique.Resume(p);
  TakeChallenge(false);
  // The slider holds a fraction and the state a percentage: 87.5 gives 0.875. Without this line,
  // the first ChangementValeurSlider would replace the loaded percentage with the slider's
  // position in the scene.
  if (SlidePourcentage) SlidePourcentage->value = forêt.PourcentageArbreCoupé / 100;
  // Read from the tables after Load, so a retuned data file also applies to resumed games.
  forêt.facteurDifficulté = tables.Départ(p.GetInt(keys::kDificulté)).facteurDifficulté;
  vitesseDeRetour = TakeReturnSpeed(p);
}

void ForetMainScript::Save() { ForestRecord().Save(forêt, engine().prefs()); }

// Clearing the flag silences Signaler and makes Contexte report that no tutorial runs; clearing
// the pointer keeps later calls from reaching a tutorial that has removed itself.
void ForetMainScript::EndTutorial() {
  TutoEnCours = false;
  ScriptTuto = nullptr;
}

void ForetMainScript::ChangementValeurSlider(bool SinceStart) {
  const float valeur = SlidePourcentage ? SlidePourcentage->value : forêt.PourcentageArbreCoupé / 100;
  // Keeps one decimal of the percentage: 0.8756 gives 875.6, then 876, then 87.6. An exact half
  // goes to the even digit, so 0.0625 gives 62.5, then 62, then 6.2.
  forêt.PourcentageArbreCoupé = RoundHalfEvenF(valeur * 1000) / 10;
  Put(txt_TitreArbreCoupé, str_RepondreA + Nombre(ShortestFloat(forêt.PourcentageArbreCoupé)) + str_DeLaDemande);
  // Every move of the player is told: the step that asks for one takes the first it sees.
  if (TutoEnCours && !SinceStart) {
    Signaler({TutorialEventKind::Curseur});
    ValueDejaChangé = true;
  }
}

// Title and Corps are keys into texts, such as "EtatBas_Titre", not sentences ready to show.
void ForetMainScript::Warning(const std::string& Title, const std::string& Corps) {
  Pause();
  SoundEffects::Play("warning");
  panneaux.warning.Open(texts, Title, Corps, "Fermer");
}

// The game stays paused until a speed button is pressed.
void ForetMainScript::CloseWarning() { panneaux.warning.Close(); }

// True means a loss of influence, false a lack of trees. PremièreMoitié can call it for both in
// one week, the trees first.
void ForetMainScript::Perdu(bool raison) {
  ShowLoss("Perdu_Title", raison ? "Perdu_Title_Influence" : "Perdu_Title_ManqueArbre", "GoMenu",
           raison ? "Conseil_Perdu_Influence" : "Conseil_Perdu_ManqueArbre");
}

}  // namespace bv
