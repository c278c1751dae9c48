// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutorial/foret_tuto.h"

#include <array>

#include "platform/engine.h"
#include "shared/ui_helpers.h"

namespace bv {
namespace {

// The places of the runner's lists: the panels and their texts share the first five places;
// the two next-button labels follow.
enum Panneau { P_0_0, P_1_0, P_2_4, P_3_6, P_4_0 };
enum Texte { T_0_0, T_1_0, T_2_4, T_3_6, T_4_0, T_Next_0_0, T_Next_4_0 };

void PauseGame(TutorialHost& game) { game.Pause(); }

// Step k runs after the k-th call of EtapeSuivante (the first when the tutorial is accepted).
// The comment before each step names what the player does to leave it.
const std::array<TutorialStep, ForêtTuto::kDernièreEtape + 1> kEtapes = {{
    // The next button, three times.
    {.clé = "Text_0_0", .texte = T_0_0, .cacher = {P_1_0}, .montrer = {P_0_0}, .masquesOn = {0, 1, 2}, .compteur = "1/5",
     .compteurPanneau = P_0_0, .libellés = {{"Next", T_Next_0_0}}, .jeu = PauseGame},
    {.clé = "Text_0_1", .texte = T_0_0},
    {.clé = "Text_0_2", .texte = T_0_0},
    // Opening the action panel.
    {.clé = "Text_1_0", .texte = T_1_0, .cacher = {P_0_0}, .montrer = {P_1_0}, .masquesOff = {0}, .indicesOn = {0},
     .compteur = "2/5", .compteurPanneau = P_1_0},
    // The simple tab.
    {.clé = "Text_1_1", .texte = T_1_0, .masquesOn = {3, 4, 5, 6}, .masquesOff = {1, 2}, .indicesOn = {1}, .indicesOff = {0}},
    // The next button, three times.
    {.clé = "Text_1_2", .texte = T_0_0, .cacher = {P_1_0}, .montrer = {P_0_0}, .indicesOff = {1}, .compteur = "2/5",
     .compteurPanneau = P_0_0},
    {.clé = "Text_2_0", .texte = T_0_0, .indicesOn = {2}, .compteur = "3/5", .compteurPanneau = P_0_0},
    {.clé = "Text_2_1", .texte = T_0_0, .indicesOff = {2}},
    // Choosing action 0.
    {.clé = "Text_2_2", .texte = T_1_0, .cacher = {P_0_0}, .montrer = {P_1_0}, .masquesOn = {7}, .masquesOff = {5},
     .indicesOn = {3}, .compteur = "3/5", .compteurPanneau = P_1_0},
    // Buying it.
    {.clé = "Text_2_3", .texte = T_2_4, .cacher = {P_1_0}, .montrer = {P_2_4}, .masquesOn = {5}, .masquesOff = {7},
     .indicesOn = {7}, .indicesOff = {3}, .compteur = "3/5", .compteurPanneau = P_2_4},
    // Closing the action panel.
    {.clé = "Text_2_4", .texte = T_2_4, .masquesOn = {7}, .indicesOn = {5}, .indicesOff = {7}},
    // The first move of the share-to-cut slider.
    {.clé = "Text_2_5", .texte = T_2_4, .masquesOff = {3}, .indicesOn = {4}, .indicesOff = {5}},
    // The next button, twice.
    {.clé = "Text_3_0", .texte = T_0_0, .cacher = {P_2_4}, .montrer = {P_0_0}, .masquesOn = {0, 1, 2},
     .masquesOff = {3, 4, 5, 6, 7}, .indicesOff = {4}, .compteur = "4/5", .compteurPanneau = P_0_0},
    {.clé = "Text_3_1", .texte = T_0_0},
    // Opening the action panel.
    {.clé = "Text_3_2", .texte = T_1_0, .cacher = {P_0_0}, .montrer = {P_1_0}, .masquesOff = {0}, .indicesOn = {0},
     .compteur = "4/5", .compteurPanneau = P_1_0},
    // The risky tab.
    {.clé = "Text_3_3", .texte = T_1_0, .masquesOn = {3, 4, 5, 7, 8}, .masquesOff = {1, 2}, .indicesOn = {6},
     .indicesOff = {0}},
    // Choosing risky action 28.
    {.clé = "Text_3_4", .texte = T_1_0, .masquesOn = {6}, .masquesOff = {7}, .indicesOff = {6}},
    // Its buy button.
    {.clé = "Text_3_5", .texte = T_2_4, .cacher = {P_1_0}, .montrer = {P_2_4}, .masquesOn = {7}, .masquesOff = {8},
     .indicesOn = {8}, .compteur = "4/5", .compteurPanneau = P_2_4},
    // Confirming the purchase, or a rewarded video.
    {.clé = "Text_3_6", .texte = T_3_6, .cacher = {P_2_4}, .montrer = {P_3_6}, .indicesOn = {9}, .indicesOff = {8},
     .compteur = "4/5", .compteurPanneau = P_3_6},
    // Closing the panel with the purchase's result.
    {.clé = "Text_4_0", .texte = T_4_0, .cacher = {P_3_6}, .montrer = {P_4_0}, .masquesOn = {0, 1, 2}, .indicesOff = {9},
     .compteur = "5/5", .compteurPanneau = P_4_0, .libellés = {{"Next", T_Next_4_0}}},
    // The next button, three times; the last one ends the tutorial.
    {.clé = "Text_4_1", .texte = T_4_0},
    {.clé = "Text_4_2", .texte = T_4_0},
    {.clé = "Text_4_3", .texte = T_4_0},
}};

}  // namespace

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
  c.Op("VeuxTuto", &ForêtTuto::VeuxTuto).Op("PasTuto", &ForêtTuto::PasTuto).Op("EtapeSuivante", &ForêtTuto::EtapeSuivante)
      .Op("NextPressed", &ForêtTuto::NextPressed);
}

void ForêtTuto::OnLoad() {
  // Every panel holds its counter at the same place.
  runner.compteurs.assign(runner.panneaux.size(), "Image (1)/Image (1)/Text");
  texts.Références = {"AskTuto",  "Oui",      "Non",      "Next",     "Text_0_0", "Title",    "Text_0_1", "Text_0_2",
                       "Text_1_0", "Text_1_1", "Text_1_2", "Text_2_0", "Text_2_1", "Text_2_2", "Text_2_3", "Text_2_4",
                       "Text_2_5", "Text_3_0", "Text_3_1", "Text_3_2", "Text_3_3", "Text_3_4", "Text_3_5", "Text_3_6",
                       "Text_3_7", "Text_4_0", "Text_4_1", "Text_4_2", "Text_4_3"};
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

void ForêtTuto::VeuxTuto() {
  Show(runner.Go_VeuxTuDidactitiel, false);
  Run(0);
}

// Whichever operation calls, the step after the current one runs; the call after the last step
// ends the tutorial, and later calls only count.
void ForêtTuto::EtapeSuivante() {
  const int k = OuSuisJe;
  OuSuisJe = k + 1;
  if (k < kDernièreEtape) Run(k + 1);
  if (k == kDernièreEtape) PasTuto();
}

// Only the buttons are held: a game operation reported just after a next press still counts.
void ForêtTuto::NextPressed() {
  if (!runner.NextHeld(engine())) EtapeSuivante();
}

void ForêtTuto::PasTuto() { runner.End(*this); }

void ForêtTuto::Run(int step) { runner.Run(kEtapes[static_cast<std::size_t>(step)], texts); }

}  // namespace bv
