#include "tutorial/foret_tuto.h"

#include "forest/foret_main_script.h"
#include "platform/engine.h"
#include "shared/ui_helpers.h"

namespace bv {

BV_REGISTER_BEHAVIOUR(ForêtTuto, "ForêtTuto")

void ForêtTuto::Describe(ClassBuilder<ForêtTuto>& c) {
  c.Field("Go_VeuxTuDidactitiel", &ForêtTuto::Go_VeuxTuDidactitiel)
      .Field("Go_MainScript", &ForêtTuto::Go_MainScript)
      .Field("Masks", &ForêtTuto::Masks)
      .Field("txt_Title", &ForêtTuto::txt_Title)
      .Field("txt_Main", &ForêtTuto::txt_Main)
      .Field("txt_Oui", &ForêtTuto::txt_Oui)
      .Field("txt_Non", &ForêtTuto::txt_Non)
      .Field("go_0_0", &ForêtTuto::go_0_0)
      .Field("go_1_0", &ForêtTuto::go_1_0)
      .Field("go_2_4", &ForêtTuto::go_2_4)
      .Field("go_3_6", &ForêtTuto::go_3_6)
      .Field("go_4_0", &ForêtTuto::go_4_0)
      .Field("txt_0_0", &ForêtTuto::txt_0_0)
      .Field("txt_1_0", &ForêtTuto::txt_1_0)
      .Field("txt_2_4", &ForêtTuto::txt_2_4)
      .Field("txt_3_6", &ForêtTuto::txt_3_6)
      .Field("txt_4_0", &ForêtTuto::txt_4_0)
      .Field("txt_next_0_0", &ForêtTuto::txt_next_0_0)
      .Field("txt_next_4_0", &ForêtTuto::txt_next_4_0)
      .Field("Indice", &ForêtTuto::Indice)
      .Field("dictionary", &ForêtTuto::dictionary)
      .Field("LanguageName", &ForêtTuto::LanguageName);
  c.Op("VeuxTuto", &ForêtTuto::VeuxTuto).Op("PasTuto", &ForêtTuto::PasTuto).Op("EtapeSuivante", &ForêtTuto::EtapeSuivante);
}

ForetMainScript* ForêtTuto::forêt() const { return Go_MainScript ? Go_MainScript->Get<ForetMainScript>() : nullptr; }

void ForêtTuto::OnLoad() {
  langue.Références = {"AskTuto",  "Oui",      "Non",      "Next",     "Text_0_0", "Title",    "Text_0_1", "Text_0_2",
                       "Text_1_0", "Text_1_1", "Text_1_2", "Text_2_0", "Text_2_1", "Text_2_2", "Text_2_3", "Text_2_4",
                       "Text_2_5", "Text_3_0", "Text_3_1", "Text_3_2", "Text_3_3", "Text_3_4", "Text_3_5", "Text_3_6",
                       "Text_3_7", "Text_4_0", "Text_4_1", "Text_4_2", "Text_4_3"};
  langue.Reader(engine().prefs(), dictionary);
  if (ForetMainScript* f = forêt()) f->Pause();
}

void ForêtTuto::OnFirstFrame() {
  langue.ChangerText("Title", txt_Title);
  langue.ChangerText("AskTuto", txt_Main);
  langue.ChangerText("Oui", txt_Oui);
  langue.ChangerText("Non", txt_Non);
  Show(Go_VeuxTuDidactitiel, true);
  // The forest's first frame has just set normal speed and run its first week: the game waits
  // for the answer.
  if (ForetMainScript* f = forêt()) f->Pause();
}

void ForêtTuto::VeuxTuto() { Show(Go_VeuxTuDidactitiel, false); }

void ForêtTuto::EtapeSuivante() {
  const int k = OuSuisJe;
  OuSuisJe = k + 1;
  if (k == kDernièreEtape) PasTuto();
}

// Removing an object that is already gone does nothing; the pointer goes with it.
void ForêtTuto::Retirer(SceneObject*& o) {
  if (!o) return;
  engine().Remove(*o);
  o = nullptr;
}

void ForêtTuto::PasTuto() {
  if (ForetMainScript* f = forêt()) {
    f->Vitesse1();
    f->TutoEnCours = false;
    f->ScriptTuto = nullptr;
  }
  Retirer(Go_VeuxTuDidactitiel);
  for (SceneObject** panel : {&go_0_0, &go_1_0, &go_2_4, &go_3_6, &go_4_0}) Retirer(*panel);
  for (std::vector<SceneObject*>* group : {&Masks, &Indice})
    for (SceneObject*& o : *group) Retirer(o);
  engine().Remove(object());
}

}  // namespace bv
