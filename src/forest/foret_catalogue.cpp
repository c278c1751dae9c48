#include "forest/foret_main_script.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "shared/stored_keys.h"
#include "shared/ui_helpers.h"

namespace bv {
namespace {

// (action, what it needs): the action stays locked until the other one is bought.
constexpr std::pair<int, int> kPrérequis[] = {
    {1, 0},   {3, 2},   {5, 4},   {7, 6},   {8, 7},   {10, 9},  {12, 11}, {14, 13}, {16, 15}, {20, 19}, {22, 21},
    {18, 17}, {27, 26}, {25, 24}, {24, 23}, {26, 23}, {29, 28}, {31, 30}, {33, 32}, {35, 34}, {37, 36}, {38, 5},
};

const Color kOngletChoisi{0, 1, 0, 1};
const Color kOngletAutre{215, 254, 0, 1};
const Color kAcheté{0, 0, 0, 0.2f};
const Color kVerrouillé{0, 0, 0, 0.05f};
const Color kDisponible{1, 1, 1, 1};
const Color kTuileChoisie{0.6698113f, 0.6698113f, 0.6698113f, 1};

void Tint(SceneObject* o, const Color& c) {
  if (Image* image = o ? o->Get<Image>() : nullptr) image->color = c;
}

void Interactable(SceneObject* o, bool on) {
  if (Button* button = o ? o->Get<Button>() : nullptr) button->interactable = on;
}

SceneObject* At(const std::vector<SceneObject*>& objects, int n) {
  return n >= 0 && n < static_cast<int>(objects.size()) ? objects[static_cast<std::size_t>(n)] : nullptr;
}

int At(const std::vector<int>& table, int n) {
  return n >= 0 && n < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(n)] : 0;
}

}  // namespace

void ForetMainScript::Action() {
  Show(Panel, true);
  engine().clock().SetTimeScale(0);
  CacherBoutonActionOk();
  EtapeSuivante();
}

void ForetMainScript::Back() {
  Show(Panel, false);
  Vitesse1();
  Calcul();
  EtapeSuivante();
}

void ForetMainScript::ChooseTab(int catégorie) {
  Catégorie = catégorie;
  SceneObject* onglets[] = {Général, Simple, Risqué};
  SceneObject* contenus[] = {GénéralContent, SimpleContent, RisquéContent};
  for (int i = 0; i < 3; ++i) {
    Tint(onglets[i], i == catégorie ? kOngletChoisi : kOngletAutre);
    Show(contenus[i], i == catégorie);
  }
  if (ScrBarre) {
    // The one scroll bar of the catalogue scrolls the tab on show, from its top.
    if (ScrBarre->view && contenus[catégorie]) ScrBarre->view->content = contenus[catégorie];
    ScrBarre->value = 1;
    if (ScrBarre->view) ScrBarre->view->SetValue(1);
  }
  Clean();
}

void ForetMainScript::GénéralPushed() { ChooseTab(0); }

void ForetMainScript::SimplePushed() {
  ChooseTab(1);
  EtapeSuivante();
}

void ForetMainScript::RiquéPushed() {
  ChooseTab(2);
  EtapeSuivante();
}

void ForetMainScript::Clean() {
  if (Catégorie == 0) {
    langue.ChangerText("ChooseHelp", ActionTitre);
    langue.ChangerText("CorpsChooseHelp", ActionDescription);
    Put(txt_DemandeHebdo, str_DemandeHebdo + std::to_string(forêt.demandeNormalHebdo));
  } else {
    langue.ChangerText("ChooseAct", ActionTitre);
    langue.ChangerText("CorpsChooseAct", ActionDescription);
  }
  Show(go_AcheterNormal, false);
  Show(go_AcheterRisqué, false);
  Show(go_Selected, false);
}

void ForetMainScript::PlaceSelected(int Reférence) {
  SceneObject* button = At(BoutonsActions, Reférence);
  if (!go_Selected || !button) return;
  engine().SetParent(*go_Selected, button);
  go_Selected->SetWorldPosition(button->WorldPosition() - Vec2{0.2f, 0.2f});
  go_Selected->SetShown(true);
}

void ForetMainScript::Click(int Reférence) {
  if (TutoEnCours && Reférence != 0) return;
  if (!Acheté(Reférence)) {
    RefAction = Reférence;
    Prix = CoûtDe(Reférence);
    Affichage();
    Show(go_AcheterNormal, true);
    PlaceSelected(Reférence);
    if (TutoEnCours) EtapeSuivante();
  }
  Show(go_AcheterRisqué, false);
}

void ForetMainScript::Affichage() {
  Put(txt_Prix, str_AcheterPour + std::to_string(CoûtDe(RefAction)) + " $");
  langue.ChangerText(Numbered("Act_Titre_", RefAction), ActionTitre);
  Put(ActionDescription, T(Numbered("Act_Description_", RefAction)) + "\n <color=#EEEEB9>" +
                             T(Numbered("Act_Effet_", RefAction)) + "</color>");
}

void ForetMainScript::Acheter() {
  const int n = RefAction;
  if (forêt.Dollar < Prix) {
    StartRoutine(PasAssezArgentPanel());
    return;
  }
  forêt.Dollar -= Prix;
  Calcul();
  Clean();
  Preferences& p = engine().prefs();
  p.SetString(Numbered("Action_", n), "Ok");
  AppliquerAction(forêt, {At(ChangementDemandeArbre, n), At(ChangementArbrePlantés, n), At(ChangementEntreprise, n),
                          At(ChangementRisqueIncendi, n)});
  CacherBoutonActionOk();
  p.SetInt(keys::kDollarDépensés, p.GetInt(keys::kDollarDépensés) + Prix);
  EtapeSuivante();
}

Routine ForetMainScript::PasAssezArgentPanel() {
  Show(go_PasAssezArgentPanel, true);
  co_await WaitReal(2);
  Show(go_PasAssezArgentPanel, false);
}

void ForetMainScript::CacherBoutonActionOk() {
  for (int n = 0; n <= NbrDAction; ++n) {
    SceneObject* button = At(BoutonsActions, n);
    if (!button || !Acheté(n)) continue;
    Tint(button, kAcheté);
    Interactable(button, false);
    const auto i = static_cast<std::size_t>(n);
    if (i >= go_DéjaAcheté.size() || go_DéjaAcheté[i] || !DéjaAchetéModèle) continue;
    SceneObject& marque = engine().Instantiate(*DéjaAchetéModèle, button);
    marque.SetWorldPosition(button->WorldPosition() - Vec2{0.2f, 0.2f});
    go_DéjaAcheté[i] = &marque;
  }
  for (auto [a, besoin] : kPrérequis) {
    SceneObject* button = At(BoutonsActions, a);
    if (!Acheté(besoin)) {
      Tint(button, kVerrouillé);
      Interactable(button, false);
    } else if (!Acheté(a)) {
      Tint(button, kDisponible);
      Interactable(button, true);
    }
  }
}

void ForetMainScript::PlantArbre(int nbrArbresPlantés) { bv::PlantArbre(forêt, nbrArbresPlantés); }

void ForetMainScript::ClickOnForest(int secteur) {
  SceneObject* ancienne = At(go_Secteurs, Secteur_Ref);
  Tint(ancienne, kDisponible);
  Secteur_Ref = secteur;
  SceneObject* tuile = At(go_Secteurs, secteur);
  Tint(tuile, kTuileChoisie);
  if (tuile && go_BackGroud_Terre) {
    // Last among its siblings, the chosen tile is drawn above the others.
    engine().SetParent(*tuile, &object());
    engine().SetParent(*tuile, go_BackGroud_Terre);
  }
  Put(txt_Title_Secteur, str_Secteur + std::to_string(secteur + 1));
}

void ForetMainScript::AfficherMenu() { Show(Go_Menu_Déroulant, true); }
void ForetMainScript::CacherMenuDéroulant() { Show(Go_Menu_Déroulant, false); }
void ForetMainScript::GoMenu() { engine().LoadSceneAsync("Menu"); }
void ForetMainScript::GoHelp() { engine().LoadSceneAsync("Forêt Aide"); }

// Risky actions.

void ForetMainScript::AfficherRisqué(int Reférence) {
  if (Reférence == 28 && TutoEnCours) EtapeSuivante();
  if (Acheté(Reférence)) return;
  RefAction = Reférence;
  Prix = CoûtDe(Reférence);
  Affichage();
  Show(go_AcheterRisqué, true);
  Put(txt_PrixRisqué, str_AcheterPour + std::to_string(Prix) + "$");
  PlaceSelected(Reférence);
}

void ForetMainScript::VeuxAcheterRisqué() {
  EtapeSuivante();
  if (forêt.Dollar < Prix) {
    StartRoutine(PasAssezArgentPanel());
    return;
  }
  Show(go_VeuxAcheterRisqué, true);
}

void ForetMainScript::AcheterRisqué() {
  forêt.Dollar -= Prix;
  Preferences& p = engine().prefs();
  p.SetInt(keys::kDollarDépensés, p.GetInt(keys::kDollarDépensés) + Prix);
  CalculRisqué(1);
}

void ForetMainScript::PubRisqué() {
  if (Acheté(RefAction)) return;
  forêt.Dollar -= Prix;
  CalculRisqué(2);
}

void ForetMainScript::CacherVeuxAcheterRisqué() { Show(go_VeuxAcheterRisqué, false); }

void ForetMainScript::CalculRisqué(int Coeff) {
  Show(go_VeuxAcheterRisqué, false);
  const std::string texte = bv::CalculRisqué(forêt, engine().random(), RefAction, Coeff);
  if (!texte.empty()) Informations("", texte);
  engine().prefs().SetString(Numbered("Action_", RefAction), "Ok");
  Calcul();
  Clean();
  CacherBoutonActionOk();
  EtapeSuivante();
}

}  // namespace bv
