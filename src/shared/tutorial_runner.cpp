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

// The walk starts at the object itself, so an object counts as inside itself; RemovePanel excludes
// the panel for that reason.
bool Inside(const SceneObject& object, const SceneObject& ancestor) {
  for (const SceneObject* o = &object; o; o = o->parent())
    if (o == &ancestor) return true;
  return false;
}

}  // namespace

TutorialHost* TutorialRunner::Host() const { return Go_MainScript ? Go_MainScript->Get<TutorialHost>() : nullptr; }

SceneObject* TutorialRunner::Panel(int index) const {
  return index >= 0 && index < static_cast<int>(panneaux.size()) ? panneaux[static_cast<std::size_t>(index)] : nullptr;
}

// Takes the list's own slot by reference and empties it, so a second removal does nothing and the
// other places keep their numbers.
void TutorialRunner::Remove(Engine& engine, SceneObject*& object) {
  if (!object) return;
  engine.Remove(*object);
  object = nullptr;
}

// `panel` is not checked here: callers pass a valid place. Pointers into the panel are cleared
// before it is removed, because finding them walks the parents of objects that must still exist.
void TutorialRunner::RemovePanel(Engine& engine, std::size_t panel) {
  SceneObject* p = panneaux[panel];
  if (!p) return;
  for (Text*& t : textes)
    if (t && Inside(t->object(), *p)) t = nullptr;
  // Whatever else the runner holds inside the panel goes with it (a next button, a hint).
  for (std::vector<SceneObject*>* group : {&Masks, &Indice, &autres})
    for (SceneObject*& o : *group)
      if (o && o != p && Inside(*o, *p)) o = nullptr;
  Remove(engine, panneaux[panel]);
}

// The order decides conflicts: removals come first, and a panel listed in both `cacher` and
// `montrer` ends up shown. For masks, hints and other objects the off list runs last and wins.
void TutorialRunner::Run(const TutorialStep& step, const LanguageReader& texts) {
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
  // Only `panneaux` is bounds-checked, so `compteurs` must stay at least as long.
  if (step.compteur && Panel(step.compteurPanneau))
    Put(TextOn(Panel(step.compteurPanneau), compteurs[static_cast<std::size_t>(step.compteurPanneau)].c_str()), step.compteur);
  ShowAt(autres, step.autresOn, true);
  ShowAt(autres, step.autresOff, false);
  for (const auto& [clé, place] : step.libellés) texts.ChangerText(clé, text(place));
  if (TutorialHost* host = Host(); host && step.jeu) step.jeu(*host);
}

// An empty place is noted as false rather than left out, so flag i still belongs to object i.
TutorialRunner::Etat TutorialRunner::Noter() const {
  auto shown = [](const std::vector<SceneObject*>& list) {
    std::vector<bool> flags;
    for (const SceneObject* o : list) flags.push_back(o && o->shownSelf());
    return flags;
  };
  return {shown(Masks), shown(Indice), shown(panneaux), shown(autres)};
}

// Only visibility comes back; texts and counters do not, which is why Report runs the step again
// afterwards.
void TutorialRunner::Rétablir(const Etat& état) const {
  auto set = [](const std::vector<SceneObject*>& list, const std::vector<bool>& flags) {
    for (std::size_t i = 0; i < list.size() && i < flags.size(); ++i) Show(list[i], flags[i]);
  };
  set(Masks, état.masques);
  set(Indice, état.indices);
  set(panneaux, état.panneaux);
  set(autres, état.autres);
}

void TutorialRunner::MettreEnVue(const TutorialStep& step) const {
  TutorialHost* host = Host();
  if (!host) return;
  if (step.onglet >= 0) host->MontrerOnglet(step.onglet);
  if (step.montrerAction >= 0) host->MontrerAction(step.montrerAction);
}

void TutorialRunner::RunStep(std::span<const TutorialStep> étapes, int index, const LanguageReader& texts) {
  if (index < 0 || index >= static_cast<int>(étapes.size())) return;
  // Grown, never shrunk, so the notes of earlier steps survive.
  if (avant_.size() < étapes.size()) avant_.resize(étapes.size());
  avant_[static_cast<std::size_t>(index)] = Noter();
  Run(étapes[static_cast<std::size_t>(index)], texts);
  MettreEnVue(étapes[static_cast<std::size_t>(index)]);
}

// With a step 9 whose `reprise` is 8, closing the panel shows the detour and returns 9; opening it
// then returns 8, and the player does step 8 again.
int TutorialRunner::Report(std::span<const TutorialStep> étapes, int courante, const TutorialEvent& e,
                           const TutorialStep& détour, const LanguageReader& texts) {
  if (courante < 0 || courante >= static_cast<int>(étapes.size())) return courante;
  const TutorialStep& step = étapes[static_cast<std::size_t>(courante)];
  if (détour_) {
    // During the detour even the event the step awaits is ignored.
    if (e.kind != TutorialEventKind::OuvrirPanneau) return courante;
    détour_ = false;
    // Taken up as it stood before it first ran: its masks and hints again, not the detour's.
    const int reprise = step.reprise;
    // `reprise` must name a step that RunStep has already run, since its note is read without a
    // check.
    Rétablir(avant_[static_cast<std::size_t>(reprise)]);
    // A copy without `jeu`, so the game is not asked twice for the same thing. It goes through
    // Run, not RunStep, which would overwrite the note with a fresh one.
    TutorialStep encore = étapes[static_cast<std::size_t>(reprise)];
    encore.jeu = nullptr;
    Run(encore, texts);
    MettreEnVue(encore);
    return reprise;
  }
  // Tested before the detour, so a step that awaits the panel's closing moves on instead of asking
  // to reopen it.
  if (step.attend.Accepte(e)) {
    // Only signals the end; calling End is left to the caller.
    if (courante + 1 == static_cast<int>(étapes.size())) return -1;
    RunStep(étapes, courante + 1, texts);
    return courante + 1;
  }
  if (e.kind == TutorialEventKind::FermerPanneau && step.reprise >= 0) {
    détour_ = true;
    // A copy, because the detour's message must go into the text control the current step uses,
    // whose panel is the one on show.
    TutorialStep ici = détour;
    ici.texte = step.texte;
    Run(ici, texts);
    return courante;
  }
  if (e.kind == TutorialEventKind::Onglet && step.onglet >= 0 && e.valeur != step.onglet) MettreEnVue(step);
  return courante;
}

void TutorialRunner::DropQuestion(Engine& engine) { Remove(engine, Go_VeuxTuDidactitiel); }

void TutorialRunner::HidePanels() const {
  for (SceneObject* panel : panneaux) Show(panel, false);
}

void TutorialRunner::HideMasks() const {
  for (SceneObject* mask : Masks) Show(mask, false);
}

// Real time is used because game time stands still during a pause. A held press does not restart
// the delay: of presses at 0, 0.2 and 0.35 seconds, the first and third count. The initial minus
// infinity lets the very first press through.
bool TutorialRunner::NextHeld(Engine& engine) {
  const double now = engine.clock().realTime();
  if (now - lastNext_ < kNextHold) return true;
  lastNext_ = now;
  return false;
}

// Works from any step, or before the first, since places already emptied are skipped. `autres`
// gets no removal of its own: its objects go only if they lie inside a panel. The tutorial's own
// object goes last, as its engine is in use until then.
void TutorialRunner::End(Behaviour& tutorial) {
  Engine& engine = tutorial.engine();
  DropQuestion(engine);
  if (TutorialHost* host = Host()) {
    host->Vitesse1();
    host->EndTutorial();
  }
  for (std::vector<SceneObject*>* group : {&Masks, &Indice})
    for (SceneObject*& o : *group) Remove(engine, o);
  for (std::size_t panel = 0; panel < panneaux.size(); ++panel) RemovePanel(engine, panel);
  engine.Remove(tutorial.object());
}

}  // namespace bv
