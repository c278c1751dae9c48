// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/tutorial_runner.h"

#include "platform/components.h"
#include "platform/engine.h"
#include "shared/language_reader.h"
#include "shared/ui_helpers.h"

namespace bv {
namespace {

// Shows or hides the objects at those places of the list; a place the scene did not fill, or
// whose object is gone, is skipped.
void ShowAt(const std::vector<SceneObject*>& list, const std::vector<int>& places, bool shown) {
  for (int i : places)
    if (i >= 0 && i < static_cast<int>(list.size())) Show(list[static_cast<std::size_t>(i)], shown);
}

// Climbs the parent chain from the object itself, so an object counts as inside itself.
bool Inside(const SceneObject& object, const SceneObject& ancestor) {
  for (const SceneObject* o = &object; o; o = o->parent())
    if (o == &ancestor) return true;
  return false;
}

}  // namespace

TutorialHost* TutorialRunner::Host() const { return Go_MainScript ? Go_MainScript->Get<TutorialHost>() : nullptr; }

// Null means either a place outside the list or a panel already removed; callers treat both alike.
SceneObject* TutorialRunner::Panel(int index) const {
  return index >= 0 && index < static_cast<int>(panneaux.size()) ? panneaux[static_cast<std::size_t>(index)] : nullptr;
}

// Takes the pointer by reference to clear the caller's slot, which makes a second removal do
// nothing. The lists never shrink, so the places named in later steps stay valid.
void TutorialRunner::Remove(Engine& engine, SceneObject*& object) {
  if (!object) return;
  engine.Remove(*object);
  object = nullptr;
}

void TutorialRunner::RemovePanel(Engine& engine, std::size_t panel) {
  SceneObject* p = panneaux[panel];
  if (!p) return;
  // The texts are cleared while the panel still exists, because Inside has to read their objects
  // and parents.
  for (Text*& t : textes)
    if (t && Inside(t->object(), *p)) t = nullptr;
  Remove(engine, panneaux[panel]);
}

// The order decides conflicts within a step: a panel listed in both `cacher` and `montrer` ends
// shown, while a mask, hint or other object listed as both on and off ends hidden.
void TutorialRunner::Run(const TutorialStep& step, const LanguageReader& texts) {
  // With no main script object there is no engine: removals are skipped and the rest of the step
  // still runs.
  Engine* engine = Go_MainScript ? Go_MainScript->engine() : nullptr;
  for (int panel : step.retirer)
    if (engine && Panel(panel)) RemovePanel(*engine, static_cast<std::size_t>(panel));
  ShowAt(panneaux, step.cacher, false);
  ShowAt(panneaux, step.montrer, true);
  auto text = [this](int i) { return i >= 0 && i < static_cast<int>(textes.size()) ? textes[static_cast<std::size_t>(i)] : nullptr; };
  if (step.clé) texts.ChangerText(step.clé, text(step.texte));
  ShowAt(Masks, step.masquesOn, true);
  ShowAt(Masks, step.masquesOff, false);
  ShowAt(Indice, step.indicesOn, true);
  ShowAt(Indice, step.indicesOff, false);
  if (step.retirerIndices && engine)
    for (SceneObject*& hint : Indice) Remove(*engine, hint);
  // The place is checked against `panneaux` only, so `compteurs` must keep at least as many
  // entries as there are panels.
  if (step.compteur && Panel(step.compteurPanneau))
    Put(TextOn(Panel(step.compteurPanneau), compteurs[static_cast<std::size_t>(step.compteurPanneau)].c_str()), step.compteur);
  ShowAt(autres, step.autresOn, true);
  ShowAt(autres, step.autresOff, false);
  for (const auto& [clé, place] : step.libellés) texts.ChangerText(clé, text(place));
  if (TutorialHost* host = Host(); host && step.jeu) step.jeu(*host);
}

void TutorialRunner::DropQuestion(Engine& engine) { Remove(engine, Go_VeuxTuDidactitiel); }

void TutorialRunner::HidePanels() const {
  for (SceneObject* panel : panneaux) Show(panel, false);
}

void TutorialRunner::HideMasks() const {
  for (SceneObject* mask : Masks) Show(mask, false);
}

bool TutorialRunner::NextHeld(Engine& engine) {
  const double now = engine.clock().realTime();
  // A held press does not move lastNext_, so the delay runs from the last press that counted: with
  // presses at 10.0, 10.2 and 10.4 seconds, only the second is held. The initial minus infinity
  // lets the first press through.
  if (now - lastNext_ < kNextHold) return true;
  lastNext_ = now;
  return false;
}

void TutorialRunner::End(Behaviour& tutorial) {
  Engine& engine = tutorial.engine();
  DropQuestion(engine);
  if (TutorialHost* host = Host()) {
    host->Vitesse1();
    host->EndTutorial();
  }
  for (std::vector<SceneObject*>* group : {&Masks, &Indice})
    for (SceneObject*& o : *group) Remove(engine, o);
  // RemovePanel also clears the text controls inside each panel, which a plain Remove would leave
  // pointing at removed objects.
  for (std::size_t panel = 0; panel < panneaux.size(); ++panel) RemovePanel(engine, panel);
  // The tutorial's object goes last because its script owns this runner, whose lists the loops
  // above still use.
  engine.Remove(tutorial.object());
}

}  // namespace bv
