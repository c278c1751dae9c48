// SPDX-License-Identifier: GPL-3.0-or-later
#include "ocean/ocean.h"

#include <algorithm>

#include "ocean/ocean_model.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/rounding.h"
#include "platform/preferences.h"
#include "scenery/animation_ocean.h"
#include "shared/side_scenes.h"
#include "shared/stored_keys.h"
#include "tutorial/tutoriel.h"

namespace bv {
void Ocean::Signaler(const TutorialEvent& e) {
  if (TutoEnCours && ScriptTuto) ScriptTuto->Signaler(e);
}

// The catalogue's effects keep their tables by gauge, as the buy button and the forecast read them.
void Ocean::LireTables() {
  tables = ParseOceanTables(engine().ReadDataFile(OceanTables::kFichier), (engine().dataDir() / OceanTables::kFichier).string());
  NbrDAction = tables.NbrDAction();
  const std::pair<std::vector<int>*, float OceanState::*> effets[] = {
      {&ActionFaune, &OceanState::Faune},
      {&ActionFacteurHumainPlastiqe, &OceanState::FacteurHumain},
      {&ActionPêche, &OceanState::Pêche},
      {&ActionPlastiqueEnMoins, &OceanState::PlastiqueEnMoins},
      {&ActionPlastiquePrésent, &OceanState::Polution},
      {&ActionInfluenceONG, &OceanState::ONG},
      {&ActionInfluenceEntreprises, &OceanState::Entreprise},
      {&ActionInfluenceCivil, &OceanState::OpinionPublic},
  };
  Coût.clear();
  for (auto& [table, jauge] : effets) table->assign(tables.actions.size(), 0);
  for (const OceanAction& a : tables.actions) {
    Coût.push_back(a.entrée.prix);
    for (const auto& [champ, valeur] : a.effets.jauges)
      for (auto& [table, jauge] : effets)
        if (jauge == champ) (*table)[static_cast<std::size_t>(a.entrée.n)] = static_cast<int>(valeur);
  }
  catalogue.SetPrérequis(PrérequisDe(tables.Entrées()));
  RangerCatalogue(catalogue, engine(), tables.Entrées());
}

void Ocean::OnLoad() {
  engine().clock().SetTargetFrameRate(20);
  // The sea floor loads after this script and shows the game this load sets up.
  if (AnimationOcean* sea = engine().FindBehaviour<AnimationOcean>()) sea->Watch(*this);
  LireTables();
  Clean();
  if (Slide_Océan) variations[0].gauge = &Slide_Océan->object();
  if (Slide_Influence) variations[1].gauge = &Slide_Influence->object();
  ReadTexts({"Conseil_Perdu_1", "Conseil_Perdu_2", "Conseil_Perdu_3", "Conseil_Espèces", "Conseil_Vitesse",
             "Conseil_PireEtat", "Conseil_Climat", "Conseil_PlusDur", "Réchauffement_Sur"});

  const std::pair<Text*, const char*> labels[] = {
      {txt_ActSimp, "AS"},         {txt_ActRisq, "AR"},
      {txt_ActInflu, "Influ"},     {txt_AcheterSimple, "Buy"},
      {txt_AcheterPub, "BuyAds"},  {txt_EtatOcéan, "EtatOcéan"},
      {txt_EtatInfluence, "EtatInflu"}, {txt_RisquéTitre, "RisquéTitre"},
      {txt_RisquéCorps, "RisquéCorps"}, {txt_RisquéAcheter, "RisquéAcheter"},
      {txt_RisquéPub, "RisquéPub"}, {txt_TryAgain, "TryAgain"},
      {LabelOf(argent.Go_PlusArgent_PasAssez), "PasOr"}, {victoire.txt_Gagné_Titre, "Gagné_Titre"},
      {txt_Save, "Save"},   {txt_Help, "Aide"},
      {txt_Menu, "Menu"},          {txt_Fermer_Info, "Fermer"},
  };
  for (const auto& [control, key] : labels) texts.ChangerText(key, control);
  Log::Debug(txt_ActSimp ? txt_ActSimp->text : std::string());
  // Captions the fixed table leaves out, and the titles on the catalogue's buttons.
  captions.Fill(texts);
  TitleActionButtons();

  str_jour = T("Jour");
  str_ChooseAction = T("ChooseAct");
  str_CorpsChooseAction = T("CorpsChooseAct");

  if (engine().prefs().GetString(keys::kCharger) == keys::kOcéan)
    LoadLastGame();
  else
    NewGame();
  // Nothing is remembered before the first purchase, so this first settle says no gauge moved.
  Back();
}

void Ocean::OnFirstFrame() {
  texts.ChangerText("VeuxPlusDollar", txt_VeuxPlusDollar);
  texts.ChangerText("PlusDollar", txt_PasAssezDollar);
  catalogue.ClearMarkers(NbrDAction);
  SimplePushed();
  Show(catalogue.acheter, false);
  Show(victoire.Go_Gagner, gagné_);  // a resumed game can be won by its first day, during the scene load
  CacherPlusArgent();
  catalogue.ColourTabs(0);
  Vitesse1();
  CacherBoutonActionOk();
  SimplePushed();
  if (Day) Day->text = str_jour + std::to_string(state.Jour);
  // The tutorial's question waits over a still sea: the game runs once it is answered.
  if (TutoEnCours) Pause();
  RétablirVitesse();
}

void Ocean::NewGame() {
  Preferences& p = engine().prefs();
  p.AddInt(keys::kPartieOcéanLancée, 1);
  if (p.GetInt(keys::kPartieOcéanLancée) >= 5) p.SetString("Bonus_Océan_5", keys::kTrue);
  p.SetString(keys::kCharger, keys::kOcéan);

  // The day and the dollars keep the scene's starting values, as the table leaves them.
  state = OceanStart(tables, p.GetInt(keys::kDificulté));

  for (int n = 0; n <= NbrDAction; ++n) p.SetString(Numbered("Action_", n), "No");
  Calcul();
  p.SetFloat(kFacteurDifficultéKey, state.FacteurDifficulté);
  for (int n = 0; n <= 4; ++n) p.SetString(Numbered("Initiative_", n), keys::kFalse);
  p.SetInt(keys::kDollarDépensés, 0);
  p.SetFloat(keys::kPireEtatOcéan, 100);
  p.SetFloat(keys::kPireEtatFaune, 100);

  ApplyStartBonus(tables, state, p.GetInt(keys::kBonusOcéanActuel));
  historique.Start(p);
  // A challenge game is the same for every pupil: none of them plays it under the tutorial.
  if (TakeChallenge(true)) {
    TutoEnCours = false;
    if (ScriptTuto) ScriptTuto->PasDeTutoriel();
  }
  // The state the game starts from is its first point: the worst state the end panel names may
  // be the start's.
  historique.Tick(p, state.Jour, OceanFigures(state));
}

void Ocean::LoadLastGame() {
  Preferences& p = engine().prefs();
  historique.Resume(p);
  // A value the game cannot hold reads as a new game holds it.
  OceanState départ = OceanStart(tables, p.GetInt(keys::kDificulté));
  ApplyStartBonus(tables, départ, p.GetInt(keys::kBonusOcéanActuel));
  OceanRecord().Load(state, p, départ);
  state.FacteurDifficulté = p.GetFloat(kFacteurDifficultéKey);
  // Every difficulty multiplies the losses by 0.8 to 1.3; a factor far beyond would make them
  // infinite.
  if (!(state.FacteurDifficulté >= 0 && state.FacteurDifficulté <= 10)) {
    Log::Warning("The saved game's \"" + std::string(kFacteurDifficultéKey) + "\" holds " +
                 ShortestFloat(state.FacteurDifficulté) + ", a number the game cannot hold: it reads " +
                 ShortestFloat(départ.FacteurDifficulté) + " instead.");
    state.FacteurDifficulté = départ.FacteurDifficulté;
  }
  TakeChallenge(false);
  // A resumed game is never in the tutorial, not even for the first day that ending it runs.
  TutoEnCours = false;
  vitesseDeRetour = TakeReturnSpeed(p);
  if (ScriptTuto) ScriptTuto->PasDeTutoriel();
}

void Ocean::Save() { OceanRecord().Save(state, engine().prefs()); }

void Ocean::LancerCoroutineDate() { StartRoutine(Date()); }

// Back from the help or the settings: the day that ran before the player left is not run again
// at once, so the visits pass no time.
Routine Ocean::DateAprèsUnJour() {
  // Its length is the one the first frame gives back, the speed the game left at.
  co_await NextFrame();
  co_await WaitGame(timeCoroutineDate);
  StartRoutine(Date());
}

void Ocean::StartPlay() {
  if (vitesseDeRetour)
    StartRoutine(DateAprèsUnJour());
  else
    LancerCoroutineDate();
  joursLancés_ = true;
}

// The days start before TutoEnCours is cleared, so whatever Date runs at once still sees the
// tutorial as running. LoadLastGame clears the flag beforehand to avoid exactly that.
void Ocean::EndTutorial() {
  if (!joursLancés_) StartPlay();
  TutoEnCours = false;
  ScriptTuto = nullptr;
}

// Each loss has its tip: "Perdu_Titre_2" is followed by "Conseil_Perdu_2".
void Ocean::Perdu(const std::string& refTitre, const std::string& refText) {
  ShowLoss(refTitre, refText, {}, "Conseil_Perdu_" + refTitre.substr(refTitre.rfind('_') + 1));
}

Routine Ocean::Detruire() { return PasAssezArgent(); }

const LogbookFigure Ocean::kFiguresJournal[6] = {
    {"Océan", {0, 0.447f, 0.698f, 1}, ChartMarker::Circle, ChartDash::Solid},
    {"Influence", {0.835f, 0.369f, 0, 1}, ChartMarker::Square, ChartDash::Dashed},
    {"Faune", {0, 0.62f, 0.451f, 1}, ChartMarker::Triangle, ChartDash::Solid},
    {"Polution", {0.8f, 0.475f, 0.655f, 1}, ChartMarker::Diamond, ChartDash::Dotted},
    {"Température", {0.902f, 0.624f, 0, 1}, ChartMarker::TriangleDown, ChartDash::Dashed, LogbookScale::Warming, kTempératureDépart, kRéchauffementMax},
    {"Dollar", {0.33f, 0.33f, 0.33f, 1}, ChartMarker::Bar, ChartDash::Dotted, LogbookScale::Dollars},
};

}  // namespace bv
