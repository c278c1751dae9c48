#include "frontend/script_aide.h"

#include "frontend/ui_helpers.h"
#include "platform/components.h"
#include "platform/engine.h"

BV_REGISTER_BEHAVIOUR(ScriptAide, "ScriptAide")

void ScriptAide::Describe(bv::ClassBuilder<ScriptAide>& c) {
  c.Field("Content", &ScriptAide::Content)
      .Field("Titre", &ScriptAide::Titre)
      .Field("NameProblème", &ScriptAide::NameProblème)
      .Field("SolutionProblème", &ScriptAide::SolutionProblème)
      .Field("nombresSection", &ScriptAide::nombresSection)
      .Field("Références", &ScriptAide::Références)
      .Field("dictionary", &ScriptAide::dictionary)
      .Op("Click", &ScriptAide::Click)
      .Op("GoMenu", &ScriptAide::GoMenu);
}

void ScriptAide::OnLoad() {
  texts.Références = Références;
  texts.AddAlternativeFamily("Problème_", "Solution_", nombresSection);
  texts.Reader(engine().prefs(), dictionary.text);
  Put(Titre, texts.Text("Titre"));
  for (int i = 0; i < nombresSection; ++i)
    Put(TextOn(Content, ("Bonus (" + std::to_string(i) + ")/Text").c_str()), texts.Text("Problème_" + std::to_string(i)));
  Put(NameProblème, texts.Text("NameProb"));
  Put(SolutionProblème, "");
}

void ScriptAide::Click(int Ref) {
  Put(NameProblème, texts.Text("Problème_" + std::to_string(Ref)));
  Put(SolutionProblème, texts.Text("Solution_" + std::to_string(Ref)));
}

void ScriptAide::GoMenu() { engine().LoadScene("Menu"); }
