#include "frontend/difficulte.h"

#include "frontend/ui_helpers.h"
#include "platform/components.h"
#include "platform/engine.h"
#include "platform/preferences.h"

BV_REGISTER_BEHAVIOUR(Difficulté, "Difficulté")

void Difficulté::Describe(bv::ClassBuilder<Difficulté>& c) {
  c.Field("txt_Choose_Dificulty", &Difficulté::txt_Choose_Dificulty)
      .Field("txt_Simple", &Difficulté::txt_Simple)
      .Field("txt_Normal", &Difficulté::txt_Normal)
      .Field("txt_Dur", &Difficulté::txt_Dur)
      .Field("txt_Description_Simple", &Difficulté::txt_Description_Simple)
      .Field("txt_Description_Normal", &Difficulté::txt_Description_Normal)
      .Field("txt_Description_Dur", &Difficulté::txt_Description_Dur)
      .Field("loading", &Difficulté::loading)
      .Field("dictionary", &Difficulté::dictionary)
      .Op("Simple", &Difficulté::Simple)
      .Op("Normal", &Difficulté::Normal)
      .Op("Dur", &Difficulté::Dur)
      .Op("GoMenu", &Difficulté::GoMenu);
}

void Difficulté::OnLoad() {
  texts.Références = {"Simple",     "Normal",     "Dur",
                      "Des_Simple", "Des_Normal", "Des_Dur",
                      "ChooseDificulty", "Des_Forêt_Normal", "Des_Forêt_Simple", "Des_Forêt_Dur"};
  texts.Reader(engine().prefs(), dictionary.text);
  Put(txt_Choose_Dificulty, texts.Text("ChooseDificulty"));
  Put(txt_Simple, texts.Text("Simple"));
  Put(txt_Normal, texts.Text("Normal"));
  Put(txt_Dur, texts.Text("Dur"));
  const bool ocean = engine().prefs().GetString("ModePartie") == "Océan";
  Put(txt_Description_Simple, texts.Text(ocean ? "Des_Simple" : "Des_Forêt_Simple"));
  Put(txt_Description_Normal, texts.Text(ocean ? "Des_Normal" : "Des_Forêt_Normal"));
  Put(txt_Description_Dur, texts.Text(ocean ? "Des_Dur" : "Des_Forêt_Dur"));
}

void Difficulté::Simple() { Choisir(0); }

void Difficulté::Normal() { Choisir(1); }

void Difficulté::Dur() { Choisir(2); }

void Difficulté::Choisir(int difficulty) {
  engine().prefs().SetInt("Dificulté", difficulty);
  Show(loading, true);
  StartRoutine(ChargeBonus());
}

// The mode is read when the switch happens, not when the scene was set up.
bv::Routine Difficulté::ChargeBonus() {
  co_await bv::WaitGame(0.1);
  engine().LoadScene(engine().prefs().GetString("ModePartie") == "Océan" ? "Choix Bonus" : "Choix Bonus Forêt");
}

void Difficulté::GoMenu() {
  engine().prefs().SetString("ModePartie", "false");
  engine().LoadScene("Menu");
}
