#include "tutorial/tutoriel.h"

#include "ocean/ocean.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "shared/ui_helpers.h"

namespace bv {

BV_REGISTER_BEHAVIOUR(Tutoriel, "Tutoriel")

void Tutoriel::Describe(ClassBuilder<Tutoriel>& c) {
  c.Field("Go_VeuxTuDidactitiel", &Tutoriel::Go_VeuxTuDidactitiel)
      .Field("Go_MainScript", &Tutoriel::Go_MainScript)
      .Field("Masks", &Tutoriel::Masks)
      .Field("Go_Tuto_0_0", &Tutoriel::Go_Tuto_0_0)
      .Field("Go_Tuto_0_3", &Tutoriel::Go_Tuto_0_3)
      .Field("Go_Tuto_1_0", &Tutoriel::Go_Tuto_1_0)
      .Field("Go_Tuto_1_2", &Tutoriel::Go_Tuto_1_2)
      .Field("Go_Tuto_2_0", &Tutoriel::Go_Tuto_2_0)
      .Field("Go_Tuto_2_2", &Tutoriel::Go_Tuto_2_2)
      .Field("Go_Tuto_3_0", &Tutoriel::Go_Tuto_3_0)
      .Field("txt_0_0", &Tutoriel::txt_0_0)
      .Field("txt_0_3", &Tutoriel::txt_0_3)
      .Field("txt_1_0", &Tutoriel::txt_1_0)
      .Field("txt_1_2", &Tutoriel::txt_1_2)
      .Field("txt_2_0", &Tutoriel::txt_2_0)
      .Field("txt_2_2", &Tutoriel::txt_2_2)
      .Field("txt_3_0", &Tutoriel::txt_3_0)
      .Field("Go_Suivant_0_2", &Tutoriel::Go_Suivant_0_2)
      .Field("Go_BarreEtatOcean", &Tutoriel::Go_BarreEtatOcean)
      .Field("Go_BarreInflu", &Tutoriel::Go_BarreInflu)
      .Field("Indice", &Tutoriel::Indice)
      .Field("txt_Tuto_Title", &Tutoriel::txt_Tuto_Title)
      .Field("txt_Tuto_AskTuto", &Tutoriel::txt_Tuto_AskTuto)
      .Field("Tuto_Oui", &Tutoriel::Tuto_Oui)
      .Field("Tuto_Non", &Tutoriel::Tuto_Non)
      .Field("txt_Next_0", &Tutoriel::txt_Next_0)
      .Field("txt_Next_3", &Tutoriel::txt_Next_3)
      .Field("dictionary", &Tutoriel::dictionary)
      .Field("LanguageName", &Tutoriel::LanguageName);
  c.Op("VeuxTutoriel", &Tutoriel::VeuxTutoriel)
      .Op("PasDeTutoriel", &Tutoriel::PasDeTutoriel)
      .Op("CliqueSuivant", &Tutoriel::CliqueSuivant);
}

Ocean* Tutoriel::ocean() const { return Go_MainScript ? Go_MainScript->Get<Ocean>() : nullptr; }

void Tutoriel::OnLoad() {
  Show(Go_VeuxTuDidactitiel, true);
  for (SceneObject* panel : {Go_Tuto_0_0, Go_Tuto_0_3, Go_Tuto_1_0, Go_Tuto_1_2, Go_Tuto_2_0, Go_Tuto_2_2, Go_Tuto_3_0})
    Show(panel, false);
  if (Ocean* o = ocean()) o->Pause();
  langue.Références = {"Text_0_0", "Text_0_1", "Text_0_2", "Text_0_3", "Text_0_4", "Text_1_0", "Text_1_1",
                       "Text_1_2", "Text_1_3", "Text_2_0", "Text_2_1", "Text_2_2", "Text_2_3", "Text_3_0",
                       "Text_3_1", "Text_3_2", "Title",    "AskTuto",  "Oui",      "Non",      "Next"};
  langue.Reader(engine().prefs(), dictionary);
  langue.ChangerText("Oui", Tuto_Oui);
  langue.ChangerText("Non", Tuto_Non);
  langue.ChangerText("Title", txt_Tuto_Title);
  langue.ChangerText("AskTuto", txt_Tuto_AskTuto);
  langue.ChangerText("Next", txt_Next_0);
  langue.ChangerText("Next", txt_Next_3);
}

void Tutoriel::VeuxTutoriel() {
  for (SceneObject* mask : Masks)
    if (mask) mask->SetShown(false);
  RemovePanel(Go_VeuxTuDidactitiel);
  if (Ocean* o = ocean()) o->Vitesse1();
  Show(Go_BarreEtatOcean, false);
  Show(Go_BarreInflu, false);
  Tuto_0_0();
}

void Tutoriel::PasDeTutoriel() {
  RemovePanel(Go_VeuxTuDidactitiel);
  Ocean* o = ocean();
  if (o) {
    o->Vitesse1();
    if (!jourLancé_) o->LancerCoroutineDate();
    jourLancé_ = true;
    o->TutoEnCours = false;
    o->ScriptTuto = nullptr;
  }
  for (std::vector<SceneObject*>* group : {&Masks, &Indice})
    for (SceneObject*& o2 : *group) RemovePanel(o2);
  for (SceneObject** panel : {&Go_Tuto_0_0, &Go_Tuto_0_3, &Go_Tuto_1_0, &Go_Tuto_1_2, &Go_Tuto_2_0, &Go_Tuto_2_2, &Go_Tuto_3_0})
    RemovePanel(*panel);
  engine().Remove(object());
}

void Tutoriel::CliqueSuivant() {
  switch (OuJenSuis) {
    case 0: Tuto_0_1(); break;
    case 1: Tuto_0_2(); break;
    case 2: Tuto_0_3(); break;
    case 3: Tuto_0_4(); break;
    case 4: Tuto_1_0(); break;
    case 5: Tuto_1_1(); break;
    case 6: Tuto_1_2(); break;
    case 7: Tuto_1_3(); break;
    case 8: Tuto_2_0(); break;
    case 9: Tuto_2_1(); break;
    case 10: Tuto_2_2(); break;
    case 11: Tuto_2_3(); break;
    case 12: Tuto_3_0(); break;
    case 13: Tuto_3_1(); break;
    case 14: Tuto_3_2(); break;
    case 15: PasDeTutoriel(); break;
    default: break;
  }
}

void Tutoriel::Step(int index, const char* key, Text* control) {
  OuJenSuis = index;
  langue.ChangerText(key, control);
}

namespace {
// Shows the objects of the list at the `on` places and hides those at the `off` places; a
// place the scene did not fill is skipped.
void ShowAt(const std::vector<SceneObject*>& list, std::initializer_list<int> on, std::initializer_list<int> off) {
  auto set = [&list](int i, bool shown) {
    if (i >= 0 && i < static_cast<int>(list.size())) Show(list[static_cast<std::size_t>(i)], shown);
  };
  for (int i : on) set(i, true);
  for (int i : off) set(i, false);
}
}  // namespace

void Tutoriel::SetMasks(std::initializer_list<int> on, std::initializer_list<int> off) { ShowAt(Masks, on, off); }

void Tutoriel::SetHints(std::initializer_list<int> on, std::initializer_list<int> off) { ShowAt(Indice, on, off); }


// Removing a panel that is already gone does nothing; the pointer is dropped with the panel.
void Tutoriel::RemovePanel(SceneObject*& panel) {
  if (!panel) return;
  engine().Remove(*panel);
  panel = nullptr;
}

void Tutoriel::Counter(SceneObject* panel, const char* text) {
  if (!panel) return;
  bool deep = panel == Go_Tuto_0_0 || panel == Go_Tuto_3_0;
  SceneObject* label = panel->FindPath(deep ? "Image (1)/Image (1)/Text" : "Image (1)/Text");
  if (Text* t = label ? label->Get<Text>() : nullptr) t->text = text;
}

void Tutoriel::Tuto_0_0() {
  Show(Go_Tuto_0_0, true);
  Step(0, "Text_0_0", txt_0_0);
  SetMasks({0, 1}, {});
  Counter(Go_Tuto_0_0, "1/4");
}

void Tutoriel::Tuto_0_1() { Step(1, "Text_0_1", txt_0_0); }

void Tutoriel::Tuto_0_2() {
  Step(2, "Text_0_2", txt_0_0);
  SetMasks({}, {1});
  SetHints({3}, {});
  if (Ocean* o = ocean()) o->Pause();
  Show(Go_Suivant_0_2, false);
}

void Tutoriel::Tuto_0_3() {
  RemovePanel(Go_Tuto_0_0);
  txt_0_0 = nullptr;
  Show(Go_Tuto_0_3, true);
  Step(3, "Text_0_3", txt_0_3);
  SetMasks({2, 3}, {0});
  SetHints({0}, {3});
  Counter(Go_Tuto_0_3, "1/4");
}

void Tutoriel::Tuto_0_4() {
  Step(4, "Text_0_4", txt_0_3);
  SetMasks({6}, {3});
  SetHints({4}, {0});
}

void Tutoriel::Tuto_1_0() {
  RemovePanel(Go_Tuto_0_0);
  RemovePanel(Go_Tuto_0_3);
  txt_0_3 = nullptr;
  Show(Go_Tuto_1_0, true);
  Step(5, "Text_1_0", txt_1_0);
  SetMasks({0}, {2, 3});
  SetHints({3}, {4});
  Show(Go_BarreEtatOcean, true);
  if (Ocean* o = ocean()) {
    o->Vitesse1();
    o->LancerCoroutineDate();
    jourLancé_ = true;
  }
  Counter(Go_Tuto_1_0, "2/4");
}

void Tutoriel::Tuto_1_1() {
  Step(6, "Text_1_1", txt_1_0);
  SetMasks({3, 4, 5, 6}, {0});
  SetHints({5}, {3});
}

void Tutoriel::Tuto_1_2() {
  Show(Go_Tuto_1_0, false);
  Show(Go_Tuto_1_2, true);
  Step(7, "Text_1_2", txt_1_2);
  SetMasks({2}, {6});
  SetHints({1}, {5});
  Counter(Go_Tuto_1_2, "2/4");
}

void Tutoriel::Tuto_1_3() {
  Show(Go_Tuto_1_0, true);
  Show(Go_Tuto_1_2, false);
  Step(8, "Text_1_3", txt_1_0);
  SetMasks({8}, {});
  SetHints({}, {1});
  Counter(Go_Tuto_1_0, "2/4");
}

void Tutoriel::Tuto_2_0() {
  RemovePanel(Go_Tuto_1_0);
  RemovePanel(Go_Tuto_1_2);
  txt_1_0 = txt_1_2 = nullptr;
  Show(Go_Tuto_2_0, true);
  Step(9, "Text_2_0", txt_2_0);
  SetMasks({0}, {8});
  SetHints({3}, {});
  Show(Go_BarreInflu, true);
  Counter(Go_Tuto_2_0, "3/4");
}

void Tutoriel::Tuto_2_1() {
  Step(10, "Text_2_1", txt_2_0);
  SetMasks({3, 4, 7, 6}, {5, 2});
  SetHints({6}, {3});
}

void Tutoriel::Tuto_2_2() {
  RemovePanel(Go_Tuto_2_0);
  txt_2_0 = nullptr;
  Show(Go_Tuto_2_2, true);
  Step(11, "Text_2_2", txt_2_2);
  SetMasks({5}, {6});
  SetHints({2}, {6});
  Counter(Go_Tuto_2_2, "3/4");
}

void Tutoriel::Tuto_2_3() {
  Step(12, "Text_2_3", txt_2_2);
  SetMasks({6}, {3});
  SetHints({4}, {2});
  Counter(Go_Tuto_2_2, "3/4");
}

void Tutoriel::Tuto_3_0() {
  RemovePanel(Go_Tuto_2_2);
  txt_2_2 = nullptr;
  Show(Go_Tuto_3_0, true);
  Step(13, "Text_3_0", txt_3_0);
  SetMasks({0, 1}, {});
  SetHints({}, {4});
  Counter(Go_Tuto_3_0, "4/4");
}

void Tutoriel::Tuto_3_1() { Step(14, "Text_3_1", txt_3_0); }

void Tutoriel::Tuto_3_2() {
  Step(15, "Text_3_2", txt_3_0);
  for (SceneObject*& hint : Indice) RemovePanel(hint);
}

}  // namespace bv
