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
// The other objects: the last panel's next button, which waits out of sight while its first
// step asks for the message to be closed, since pressing it then would do nothing.
enum Autre { A_Suivant_4_0 };

void PauseGame(TutorialHost& game) { game.Pause(); }

constexpr auto Ouvrir = TutorialEventKind::OuvrirPanneau;
constexpr auto Fermer = TutorialEventKind::FermerPanneau;
constexpr auto Onglet = TutorialEventKind::Onglet;
constexpr auto Choisir = TutorialEventKind::Choisir;
constexpr auto Acheter = TutorialEventKind::Acheter;
constexpr auto VeuxAcheter = TutorialEventKind::VeuxAcheterRisqué;
constexpr auto AchatRisqué = TutorialEventKind::AchatRisqué;
constexpr auto Curseur = TutorialEventKind::Curseur;
// The tabs of the action panel, and the risky action the tutorial takes.
constexpr int kSimple = 1;
constexpr int kRisqué = 2;
constexpr int kCorridors = 28;

// The steps in their order; each waits for one event (the next button when it names none). The
// comment before each step names what the player does to leave it.
const std::array<TutorialStep, ForêtTuto::kDernièreEtape + 1> kEtapes = {{
    // The next button, three times.
    {.clé = "Text_0_0", .texte = T_0_0, .cacher = {P_1_0}, .montrer = {P_0_0}, .masquesOn = {0, 1, 2}, .compteur = "1/5",
     .compteurPanneau = P_0_0, .libellés = {{"Next", T_Next_0_0}}, .jeu = PauseGame},
    {.clé = "Text_0_1", .texte = T_0_0},
    {.clé = "Text_0_2", .texte = T_0_0},
    // Opening the action panel.
    {.clé = "Text_1_0", .texte = T_1_0, .cacher = {P_0_0}, .montrer = {P_1_0}, .masquesOff = {0}, .indicesOn = {0},
     .compteur = "2/5", .compteurPanneau = P_1_0, .attend = {Ouvrir}},
    // The simple tab.
    {.clé = "Text_1_1", .texte = T_1_0, .masquesOn = {3, 4, 5, 6}, .masquesOff = {1, 2}, .indicesOn = {1}, .indicesOff = {0},
     .attend = {Onglet, kSimple}, .reprise = 4},
    // The next button, three times.
    {.clé = "Text_1_2", .texte = T_0_0, .cacher = {P_1_0}, .montrer = {P_0_0}, .indicesOff = {1}, .compteur = "2/5",
     .compteurPanneau = P_0_0, .onglet = kSimple, .reprise = 5},
    {.clé = "Text_2_0", .texte = T_0_0, .indicesOn = {2}, .compteur = "3/5", .compteurPanneau = P_0_0, .onglet = kSimple,
     .reprise = 6},
    {.clé = "Text_2_1", .texte = T_0_0, .indicesOff = {2}, .onglet = kSimple, .reprise = 7},
    // Choosing action 0.
    {.clé = "Text_2_2", .texte = T_1_0, .cacher = {P_0_0}, .montrer = {P_1_0}, .masquesOn = {7}, .masquesOff = {5},
     .indicesOn = {3}, .compteur = "3/5", .compteurPanneau = P_1_0, .attend = {Choisir, 0}, .onglet = kSimple, .reprise = 8},
    // Buying it.
    {.clé = "Text_2_3", .texte = T_2_4, .cacher = {P_1_0}, .montrer = {P_2_4}, .masquesOn = {5}, .masquesOff = {7},
     .indicesOn = {7}, .indicesOff = {3}, .compteur = "3/5", .compteurPanneau = P_2_4, .attend = {Acheter, 0},
     .onglet = kSimple, .reprise = 8},
    // Closing the action panel.
    {.clé = "Text_2_4", .texte = T_2_4, .masquesOn = {7, 9}, .indicesOn = {5}, .indicesOff = {7}, .attend = {Fermer}},
    // The first move of the share-to-cut slider.
    {.clé = "Text_2_5", .texte = T_2_4, .masquesOn = {8}, .masquesOff = {3}, .indicesOn = {4}, .indicesOff = {5}, .attend = {Curseur}},
    // The next button, twice.
    {.clé = "Text_3_0", .texte = T_0_0, .cacher = {P_2_4}, .montrer = {P_0_0}, .masquesOn = {0, 1, 2},
     .masquesOff = {3, 4, 5, 6, 7, 8, 9}, .indicesOff = {4}, .compteur = "4/5", .compteurPanneau = P_0_0},
    {.clé = "Text_3_1", .texte = T_0_0},
    // Opening the action panel.
    {.clé = "Text_3_2", .texte = T_1_0, .cacher = {P_0_0}, .montrer = {P_1_0}, .masquesOff = {0}, .indicesOn = {0},
     .compteur = "4/5", .compteurPanneau = P_1_0, .attend = {Ouvrir}},
    // The risky tab.
    {.clé = "Text_3_3", .texte = T_1_0, .masquesOn = {3, 4, 5, 7, 8, 9}, .masquesOff = {1, 2}, .indicesOn = {6},
     .indicesOff = {0}, .attend = {Onglet, kRisqué}, .reprise = 15},
    // Choosing risky action 28, brought into view: it is far down the list.
    {.clé = "Text_3_4", .texte = T_1_0, .masquesOn = {6}, .masquesOff = {7}, .indicesOff = {6}, .attend = {Choisir, kCorridors},
     .onglet = kRisqué, .reprise = 16, .montrerAction = kCorridors},
    // Its buy button.
    {.clé = "Text_3_5", .texte = T_2_4, .cacher = {P_1_0}, .montrer = {P_2_4}, .masquesOn = {7}, .masquesOff = {8, 9},
     .indicesOn = {8}, .compteur = "4/5", .compteurPanneau = P_2_4, .attend = {VeuxAcheter}, .onglet = kRisqué, .reprise = 16,
     .montrerAction = kCorridors},
    // Confirming the purchase, or a rewarded video.
    {.clé = "Text_3_6", .texte = T_3_6, .cacher = {P_2_4}, .montrer = {P_3_6}, .indicesOn = {9}, .indicesOff = {8},
     .compteur = "4/5", .compteurPanneau = P_3_6, .attend = {AchatRisqué}, .onglet = kRisqué, .reprise = 16},
    // Closing the panel with the purchase's result.
    {.clé = "Text_4_0", .texte = T_4_0, .cacher = {P_3_6}, .montrer = {P_4_0}, .masquesOn = {0, 1, 2},
     .masquesOff = {3, 4, 5, 6, 7, 8, 9}, .indicesOff = {9}, .compteur = "5/5", .compteurPanneau = P_4_0,
     .autresOff = {A_Suivant_4_0}, .libellés = {{"Next", T_Next_4_0}}, .attend = {Fermer}},
    // The next button, three times; the last one ends the tutorial.
    {.clé = "Text_4_1", .texte = T_4_0, .autresOn = {A_Suivant_4_0}},
    {.clé = "Text_4_2", .texte = T_4_0},
    {.clé = "Text_4_3", .texte = T_4_0},
}};

// A player who closes the action panel during a step played in it is asked to open it again:
// the action button alone is free, with its hint, until the step is taken up again.
const TutorialStep kDétour{.clé = "Text_1_0", .masquesOn = {1, 2}, .masquesOff = {0, 3, 4, 5, 6, 7, 8, 9}, .indicesOn = {0},
                           .indicesOff = {1, 2, 3, 4, 5, 6, 7, 8, 9}};

}  // namespace

BV_REGISTER_BEHAVIOUR(ForêtTuto, "ForêtTuto")

void ForêtTuto::Describe(ClassBuilder<ForêtTuto>& c) {
  TutorialRunner::Describe(c.Part(&ForêtTuto::runner),
                           {.panneaux = {"go_0_0", "go_1_0", "go_2_4", "go_3_6", "go_4_0"},
                            .textes = {"txt_0_0", "txt_1_0", "txt_2_4", "txt_3_6", "txt_4_0", "txt_next_0_0", "txt_next_4_0"},
                            .autres = {"Suivant_4_0"}});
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

// The step moves on only on what it waits for; after the last one the tutorial ends.
void ForêtTuto::Signaler(const TutorialEvent& e) {
  if (fini_) return;
  const int suivante = runner.Report(kEtapes, OuSuisJe, e, kDétour, texts);
  if (suivante < 0) {
    fini_ = true;
    PasTuto();
    return;
  }
  OuSuisJe = suivante;
}

TutorialEvent ForêtTuto::Attendu() const { return kEtapes[static_cast<std::size_t>(OuSuisJe)].attend; }

void ForêtTuto::EtapeSuivante() { Signaler({TutorialEventKind::Suivant}); }

// Only the buttons are held: a game operation reported just after a next press still counts.
void ForêtTuto::NextPressed() {
  if (!runner.NextHeld(engine())) EtapeSuivante();
}

void ForêtTuto::PasTuto() { runner.End(*this); }

void ForêtTuto::Run(int step) {
  OuSuisJe = step;
  runner.RunStep(kEtapes, step, texts);
}

}  // namespace bv
