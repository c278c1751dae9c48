#include "ocean/ocean.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/rounding.h"
#include "shared/stored_keys.h"
#include "tutorial/tutoriel.h"

namespace bv {
namespace {

// (action, prerequisite): the action stays locked until its prerequisite is bought.
constexpr std::pair<int, int> kPrérequis[] = {
    {7, 0},   {4, 3},   {6, 5},   {10, 9},  {11, 1},  {14, 13}, {17, 16}, {19, 18}, {21, 20}, {22, 21}, {23, 20},
    {24, 23}, {25, 20}, {26, 25}, {27, 12}, {29, 28}, {31, 30}, {33, 32}, {35, 34}, {15, 2},  {37, 36},
};

const Color kTabSelected{0, 1, 0, 1};
const Color kTabUnselected{215, 254, 0, 1};
const Color kDimmed{0, 0, 0, 0.05f};
const Color kAvailable{1, 1, 1, 1};

int At(const std::vector<int>& table, int n) {
  return n >= 0 && n < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(n)] : 0;
}

void SetColour(SceneObject* o, const Color& c) {
  if (Image* image = o ? o->Get<Image>() : nullptr) image->color = c;
}

void SetInteractable(SceneObject* o, bool on) {
  if (Button* button = o ? o->Get<Button>() : nullptr) button->interactable = on;
}

}  // namespace

void Ocean::Action() {
  Log::Debug("Peche : " + ShortestFloat(Pêche));
  Log::Debug("Plastique : " + ShortestFloat(Polution));
  Log::Debug("Facteur Humain : " + ShortestFloat(FacteurHumain));
  Log::Debug("Plastique en moins : " + ShortestFloat(PlastiqueEnMoins));
  Log::Debug("Faune : " + ShortestFloat(Faune));
  Show(Panel, true);
  engine().clock().SetTimeScale(0);
  Show(PasAssez, false);
  TutorialHook();
}

void Ocean::Back() {
  Show(Panel, false);
  Vitesse1();
  Calcul();
  nbr_deBack += 1;
  Show(Acheters, false);
  if (GTitre) GTitre->text = str_ChooseAction;
  if (GDescription) GDescription->text = str_CorpsChooseAction;
  if (nbr_deBack >= 2) TutorialHook();
}

void Ocean::Clean() {
  if (GTitre) GTitre->text = str_ChooseAction;
  if (GDescription) GDescription->text = str_CorpsChooseAction;
  Show(Acheters, false);
  Show(Go_AcheterRisqué, false);
  Show(Go_VeuxAcheterRisqué, false);
  Show(Selected, false);
}

void Ocean::ColourTabs(SceneObject* selected) {
  for (SceneObject* tab : {Simple, Risqué, Influ}) SetColour(tab, tab == selected ? kTabSelected : kTabUnselected);
}

void Ocean::ChooseTab(SceneObject* tab, SceneObject* content) {
  ColourTabs(tab);
  for (SceneObject* c : {SimpleContent, RisquéContent, InfluContent}) Show(c, c == content);
  Clean();
  if (tab != Simple) TutorialHook();
  if (!ScrBarre) return;
  // The one scroll bar of the catalogue scrolls the tab on show, from its top.
  if (ScrBarre->view && content) ScrBarre->view->content = content;
  ScrBarre->value = 1;
  if (ScrBarre->view) ScrBarre->view->SetValue(1);
}

void Ocean::SimplePushed() { ChooseTab(Simple, SimpleContent); }
void Ocean::RiquéPushed() { ChooseTab(Risqué, RisquéContent); }
void Ocean::InfluPushed() { ChooseTab(Influ, InfluContent); }

void Ocean::PlaceSelected(int Reférence) {
  SceneObject* button = Reférence >= 0 && Reférence < static_cast<int>(BoutonsActions.size())
                            ? BoutonsActions[static_cast<std::size_t>(Reférence)]
                            : nullptr;
  if (!Selected || !button) return;
  engine().SetParent(*Selected, button);
  Selected->SetShown(true);
  Selected->SetWorldPosition(button->WorldPosition() - Vec2{0.2f, 0.2f});
}

void Ocean::Click(int Reférence) {
  if (!Acheté(Reférence)) {
    Ref = Reférence;
    Prix = At(Coût, Reférence);
    Affichage();
    Show(Acheters, true);
    PlaceSelected(Reférence);
  }
  Show(Go_AcheterRisqué, false);
}

void Ocean::ShowDescription() {
  langue.ChangerText(Numbered("Act_Titre_", Ref), GTitre);
  if (GDescription)
    GDescription->text = T(Numbered("Act_Description_", Ref)) + "\n <color=#EEEEB9>" + T(Numbered("Act_Effet_", Ref)) + "</color>";
}

void Ocean::Affichage() {
  ShowDescription();
  if (GPrix) GPrix->text = T("Buy") + std::to_string(Prix) + "$";
}

void Ocean::ShowNotEnough() {
  Show(PasAssez, true);
  StartRoutine(Detruire());
}

void Ocean::Acheter() {
  if (Dollar < Prix) {
    ShowNotEnough();
  } else {
    Dollar -= Prix;
    DernièreAction = 0;
    Preferences& p = engine().prefs();
    p.AddInt(keys::kDollarDépensés, Prix);
    const float b = 2.0f - FacteurDifficulté;
    Faune += b * static_cast<float>(At(ActionFaune, Ref));
    FacteurHumain += b * static_cast<float>(At(ActionFacteurHumainPlastiqe, Ref));
    Pêche += b * static_cast<float>(At(ActionPêche, Ref));
    PlastiqueEnMoins += b * static_cast<float>(At(ActionPlastiqueEnMoins, Ref));
    Polution += b * static_cast<float>(At(ActionPlastiquePrésent, Ref));
    ONG += b * static_cast<float>(At(ActionInfluenceONG, Ref));
    Entreprise += b * static_cast<float>(At(ActionInfluenceEntreprises, Ref));
    OpinionPublic += b * static_cast<float>(At(ActionInfluenceCivil, Ref));
    p.SetString(Numbered("Action_", Ref), "Ok");
    Calcul();
    Clean();
    TutorialHook();
  }
  CacherBoutonActionOk();
}

void Ocean::CacherBoutonActionOk() {
  for (int n = 0; n <= NbrDAction && n < static_cast<int>(BoutonsActions.size()); ++n) {
    SceneObject* button = BoutonsActions[static_cast<std::size_t>(n)];
    if (!button || !Acheté(n)) continue;
    SetColour(button, kDimmed);
    SetInteractable(button, false);
    if (static_cast<std::size_t>(n) >= go_DéjaAcheté.size() || go_DéjaAcheté[static_cast<std::size_t>(n)] || !DéjaAchetéModèle)
      continue;
    SceneObject& marker = engine().Instantiate(*DéjaAchetéModèle, button);
    marker.SetWorldPosition(button->WorldPosition() - Vec2{0.2f, 0.2f});
    go_DéjaAcheté[static_cast<std::size_t>(n)] = &marker;
  }
  for (auto [a, prerequisite] : kPrérequis) {
    if (a >= static_cast<int>(BoutonsActions.size())) continue;
    SceneObject* button = BoutonsActions[static_cast<std::size_t>(a)];
    if (Acheté(prerequisite)) {
      if (Acheté(a)) continue;
      SetColour(button, kAvailable);
      SetInteractable(button, true);
    } else {
      SetColour(button, kDimmed);
      SetInteractable(button, false);
    }
  }
}

void Ocean::AfficherRisqué(int Reférence) {
  if (Acheté(Reférence)) return;
  if (TutoEnCours) {
    // The tutorial walks the player through one risky action, and makes sure it is affordable.
    if (Reférence == 18) ShowRisky(18);
    if (Dollar <= 6) {
      Dollar = 10;
      Calcul();
    }
    return;
  }
  ShowRisky(Reférence);
}

void Ocean::ShowRisky(int Reférence) {
  Ref = Reférence;
  Prix = At(Coût, Reférence);
  ShowDescription();
  Show(Go_AcheterRisqué, true);
  if (SceneObject* label = Go_AcheterRisqué ? Go_AcheterRisqué->Child("Text") : nullptr)
    if (Text* t = label->Get<Text>()) t->text = T("Buy") + std::to_string(Prix) + "$";
  PlaceSelected(Reférence);
}

void Ocean::VeuxAcheterRisqué() {
  if (Dollar < Prix)
    ShowNotEnough();
  else
    Show(Go_VeuxAcheterRisqué, true);
  TutorialHook();
}

void Ocean::CacherVeuxAcheterRisqué() { Show(Go_VeuxAcheterRisqué, false); }

void Ocean::AcheterRisqué() {
  Dollar -= Prix;
  Preferences& p = engine().prefs();
  p.AddInt(keys::kDollarDépensés, Prix);
  CalculRisqué(1);
}

void Ocean::PubRisqué() {
  if (Acheté(Ref)) return;
  Dollar -= Prix;
  CalculRisqué(2);
  Preferences& p = engine().prefs();
  p.AddInt(keys::kDollarDépensés, Prix);
}

}  // namespace bv
