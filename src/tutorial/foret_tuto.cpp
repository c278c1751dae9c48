#include "tutorial/foret_tuto.h"

#include "platform/engine.h"
#include "shared/ui_helpers.h"

namespace bv {

BV_REGISTER_BEHAVIOUR(ForêtTuto, "ForêtTuto")

void ForêtTuto::Describe(ClassBuilder<ForêtTuto>& c) {
  TutorialRunner::Describe(c.Part(&ForêtTuto::runner),
                           {.panneaux = {"go_0_0", "go_1_0", "go_2_4", "go_3_6", "go_4_0"},
                            .textes = {"txt_0_0", "txt_1_0", "txt_2_4", "txt_3_6", "txt_4_0", "txt_next_0_0", "txt_next_4_0"},
                            .autres = {}});
  c.Field("txt_Title", &ForêtTuto::txt_Title)
      .Field("txt_Main", &ForêtTuto::txt_Main)
      .Field("txt_Oui", &ForêtTuto::txt_Oui)
      .Field("txt_Non", &ForêtTuto::txt_Non)
      .Field("dictionary", &ForêtTuto::dictionary)
      .Field("LanguageName", &ForêtTuto::LanguageName);
  c.Op("VeuxTuto", &ForêtTuto::VeuxTuto).Op("PasTuto", &ForêtTuto::PasTuto).Op("EtapeSuivante", &ForêtTuto::EtapeSuivante);
}

void ForêtTuto::OnLoad() {
  texts.Références = {"AskTuto",  "Oui",      "Non",      "Next",     "Text_0_0", "Title",    "Text_0_1", "Text_0_2",
                       "Text_1_0", "Text_1_1", "Text_1_2", "Text_2_0", "Text_2_1", "Text_2_2", "Text_2_3", "Text_2_4",
                       "Text_2_5", "Text_3_0", "Text_3_1", "Text_3_2", "Text_3_3", "Text_3_4", "Text_3_5", "Text_3_6",
                       "Text_3_7", "Text_4_0", "Text_4_1", "Text_4_2", "Text_4_3"};
  // Every panel holds its counter at the same depth.
  runner.compteurs.assign(runner.panneaux.size(), "Image (1)/Image (1)/Text");
  texts.Reader(engine().prefs(), dictionary);
  if (TutorialHost* game = runner.Host()) game->Pause();
}

void ForêtTuto::OnFirstFrame() {
  texts.ChangerText("Title", txt_Title);
  texts.ChangerText("AskTuto", txt_Main);
  texts.ChangerText("Oui", txt_Oui);
  texts.ChangerText("Non", txt_Non);
  Show(runner.Go_VeuxTuDidactitiel, true);
  // The forest's first frame has just set normal speed and run its first week: the game waits
  // for the answer.
  if (TutorialHost* game = runner.Host()) game->Pause();
}

void ForêtTuto::VeuxTuto() { Show(runner.Go_VeuxTuDidactitiel, false); }

void ForêtTuto::EtapeSuivante() {
  const int k = OuSuisJe;
  OuSuisJe = k + 1;
  if (k == kDernièreEtape) PasTuto();
}

void ForêtTuto::PasTuto() { runner.End(*this); }

}  // namespace bv
