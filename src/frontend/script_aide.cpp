// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/script_aide.h"

#include "shared/side_scenes.h"
#include "shared/ui_helpers.h"
#include "platform/components.h"
#include "platform/engine.h"
#include "shared/stored_keys.h"

BV_REGISTER_BEHAVIOUR(ScriptAide, "ScriptAide")

void ScriptAide::Describe(bv::ClassBuilder<ScriptAide>& c) {
  c.Field("Content", &ScriptAide::Content)
      .Field("Titre", &ScriptAide::Titre)
      .Field("NameProblème", &ScriptAide::NameProblème)
      .Field("SolutionProblème", &ScriptAide::SolutionProblème)
      .Field("txt_Touches", &ScriptAide::txt_Touches)
      .Field("nombresSection", &ScriptAide::nombresSection)
      .Field("Références", &ScriptAide::Références)
      .Field("dictionary", &ScriptAide::dictionary)
      .Op("Click", &ScriptAide::Click)
      .Op("AfficherTouches", &ScriptAide::AfficherTouches)
      .Op("GoMenu", &ScriptAide::GoMenu);
}

// The section texts are numbered from 0 to nombresSection - 1, so the default of 8 sections covers
// "Problème_0" to "Problème_7".
void ScriptAide::OnLoad() {
  texts.Références = Références;
  // "Solution_" + i is tried only when the child is not "Problème_" + i.
  texts.families = {{{{"Problème_", ""}, {"Solution_", ""}}, 0, nombresSection - 1, true}};
  texts.Reader(engine().prefs(), dictionary);
  Put(Titre, texts.Lookup("Titre"));
  // Section 3 puts the text "Problème_3" on "Bonus (3)/Text"; when Content has no such child,
  // TextOn gives null and Put skips it.
  for (int i = 0; i < nombresSection; ++i)
    Put(TextOn(Content, ("Bonus (" + std::to_string(i) + ")/Text").c_str()), texts.Lookup(bv::Numbered("Problème_", i)));
  Put(NameProblème, texts.Lookup("NameProb"));
  // The solution stays empty until Click or AfficherTouches fills the detail area.
  Put(SolutionProblème, "");
  Put(txt_Touches, texts.Lookup("Touches"));
}

// Writes into the same two controls as Click, so the key list and a solution replace each other
// and neither needs hiding first.
void ScriptAide::AfficherTouches() {
  Put(NameProblème, texts.Lookup("Touches_Titre"));
  Put(SolutionProblème, texts.Lookup("Touches_Liste"));
}

// Ref counts from 0 like the section buttons: 2 puts "Problème_2" in the heading and "Solution_2"
// below it.
void ScriptAide::Click(int Ref) {
  Put(NameProblème, texts.Lookup(bv::Numbered("Problème_", Ref)));
  Put(SolutionProblème, texts.Lookup(bv::Numbered("Solution_", Ref)));
}

// Back to the game that opened the help, resumed from its save, or else to the menu.
void ScriptAide::GoMenu() { engine().LoadScene(bv::SideSceneReturn(engine().prefs())); }
