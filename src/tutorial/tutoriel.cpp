// SPDX-License-Identifier: GPL-3.0-or-later
#include "tutorial/tutoriel.h"

#include <array>

#include "platform/engine.h"
#include "platform/preferences.h"
#include "shared/ui_helpers.h"

namespace bv {
namespace {

// The places of the runner's lists: the panels (and, at the same places, their texts), and the
// other objects the steps show or hide.
enum Panneau { P_0_0, P_0_3, P_1_0, P_1_2, P_2_0, P_2_2, P_3_0 };
// Places in runner.autres. Their order must match the .autres names given in Describe: SuivantDeux
// is place 0, bound to Go_Suivant_0_2.
enum Autre { SuivantDeux, BarreEtatOcean, BarreInflu };

// A plain function, so a step can carry it in its jeu field. VeuxTutoriel calls Vitesse1 when the
// tutorial is accepted; the third step calls Pause again through this.
void PauseGame(TutorialHost& game) { game.Pause(); }

constexpr auto Ouvrir = TutorialEventKind::OuvrirPanneau;
constexpr auto Fermer = TutorialEventKind::FermerPanneau;
constexpr auto Onglet = TutorialEventKind::Onglet;
constexpr auto Acheter = TutorialEventKind::Acheter;
constexpr auto VeuxAcheter = TutorialEventKind::VeuxAcheterRisqué;
// The tabs of the action panel.
constexpr int kSimple = 0;
constexpr int kRisqué = 1;
constexpr int kInfluence = 2;

// Play begins at the start of the second chapter: normal speed and the days running.
void BeginPlay(TutorialHost& game) {
  game.Vitesse1();
  game.StartPlay();
}

// The steps in their order; each waits for one event (the next button when it names none).
const std::array<TutorialStep, 16> kSteps = {{
    {.clé = "Text_0_0", .texte = P_0_0, .montrer = {P_0_0}, .masquesOn = {0, 1}, .compteur = "1/4", .compteurPanneau = P_0_0},
    {.clé = "Text_0_1", .texte = P_0_0},
    // The step waits for the player to open the action panel: its next button goes.
    {.clé = "Text_0_2", .texte = P_0_0, .masquesOff = {1}, .indicesOn = {3}, .autresOff = {SuivantDeux},
     .jeu = PauseGame, .attend = {Ouvrir}},
    {.clé = "Text_0_3", .texte = P_0_3, .retirer = {P_0_0}, .montrer = {P_0_3}, .masquesOn = {2, 3}, .masquesOff = {0},
     .indicesOn = {0}, .indicesOff = {3}, .compteur = "1/4", .compteurPanneau = P_0_3,
     .attend = {Acheter}, .onglet = kSimple, .reprise = 3},
    {.clé = "Text_0_4", .texte = P_0_3, .masquesOn = {6}, .masquesOff = {3}, .indicesOn = {4}, .indicesOff = {0},
     .attend = {Fermer}},
    {.clé = "Text_1_0", .texte = P_1_0, .retirer = {P_0_0, P_0_3}, .montrer = {P_1_0}, .masquesOn = {0}, .masquesOff = {2, 3},
     .indicesOn = {3}, .indicesOff = {4}, .compteur = "2/4", .compteurPanneau = P_1_0, .autresOn = {BarreEtatOcean},
     .jeu = BeginPlay, .attend = {Ouvrir}},
    {.clé = "Text_1_1", .texte = P_1_0, .masquesOn = {3, 4, 5, 6}, .masquesOff = {0}, .indicesOn = {5}, .indicesOff = {3},
     .attend = {Onglet, kRisqué}, .reprise = 6},
    {.clé = "Text_1_2", .texte = P_1_2, .cacher = {P_1_0}, .montrer = {P_1_2}, .masquesOn = {2}, .masquesOff = {6},
     .indicesOn = {1}, .indicesOff = {5}, .compteur = "2/4", .compteurPanneau = P_1_2,
     .attend = {VeuxAcheter}, .onglet = kRisqué, .reprise = 7},
    {.clé = "Text_1_3", .texte = P_1_0, .cacher = {P_1_2}, .montrer = {P_1_0}, .masquesOn = {8}, .indicesOff = {1},
     .compteur = "2/4", .compteurPanneau = P_1_0, .attend = {Fermer}},
    {.clé = "Text_2_0", .texte = P_2_0, .retirer = {P_1_0, P_1_2}, .montrer = {P_2_0}, .masquesOn = {0}, .masquesOff = {8},
     .indicesOn = {3}, .compteur = "3/4", .compteurPanneau = P_2_0, .autresOn = {BarreInflu}, .attend = {Ouvrir}},
    {.clé = "Text_2_1", .texte = P_2_0, .masquesOn = {3, 4, 7, 6}, .masquesOff = {5, 2}, .indicesOn = {6}, .indicesOff = {3},
     .attend = {Onglet, kInfluence}, .reprise = 10},
    {.clé = "Text_2_2", .texte = P_2_2, .retirer = {P_2_0}, .montrer = {P_2_2}, .masquesOn = {5}, .masquesOff = {6},
     .indicesOn = {2}, .indicesOff = {6}, .compteur = "3/4", .compteurPanneau = P_2_2,
     .attend = {Acheter}, .onglet = kInfluence, .reprise = 11},
    {.clé = "Text_2_3", .texte = P_2_2, .masquesOn = {6}, .masquesOff = {3}, .indicesOn = {4}, .indicesOff = {2},
     .compteur = "3/4", .compteurPanneau = P_2_2, .attend = {Fermer}},
    {.clé = "Text_3_0", .texte = P_3_0, .retirer = {P_2_2}, .montrer = {P_3_0}, .masquesOn = {0, 1}, .indicesOff = {4},
     .compteur = "4/4", .compteurPanneau = P_3_0},
    {.clé = "Text_3_1", .texte = P_3_0},
    {.clé = "Text_3_2", .texte = P_3_0, .retirerIndices = true},
}};

// A player who closes the action panel during a step played in it is asked to open it again,
// the action button shown, until the step is taken up again.
const TutorialStep kDétour{.clé = "Text_0_2", .masquesOn = {0}, .masquesOff = {1}, .indicesOn = {3},
                           .indicesOff = {0, 1, 2, 4, 5, 6}};

}  // namespace

BV_REGISTER_BEHAVIOUR(Tutoriel, "Tutoriel")

void Tutoriel::Describe(ClassBuilder<Tutoriel>& c) {
  // The order of the names gives the places the steps use: panneaux and textes both follow
  // Panneau, and autres follows Autre. The seven, seven and three names agree with the sizes given
  // to runner in the class.
  TutorialRunner::Describe(
      c.Part(&Tutoriel::runner),
      {.panneaux = {"Go_Tuto_0_0", "Go_Tuto_0_3", "Go_Tuto_1_0", "Go_Tuto_1_2", "Go_Tuto_2_0", "Go_Tuto_2_2", "Go_Tuto_3_0"},
       .textes = {"txt_0_0", "txt_0_3", "txt_1_0", "txt_1_2", "txt_2_0", "txt_2_2", "txt_3_0"},
       .autres = {"Go_Suivant_0_2", "Go_BarreEtatOcean", "Go_BarreInflu"}});
  c.Field("txt_Tuto_Title", &Tutoriel::txt_Tuto_Title)
      .Field("txt_Tuto_AskTuto", &Tutoriel::txt_Tuto_AskTuto)
      .Field("Tuto_Oui", &Tutoriel::Tuto_Oui)
      .Field("Tuto_Non", &Tutoriel::Tuto_Non)
      .Field("txt_Next_0", &Tutoriel::txt_Next_0)
      .Field("txt_Next_3", &Tutoriel::txt_Next_3)
      .Field("dictionary", &Tutoriel::dictionary)
      .Field("LanguageName", &Tutoriel::LanguageName);
  // CliqueSuivant and NextPressed are both operations because they differ in effect: the first
  // advances at once, the second only when the runner is not holding the next buttons.
  c.Op("VeuxTutoriel", &Tutoriel::VeuxTutoriel)
      .Op("PasDeTutoriel", &Tutoriel::PasDeTutoriel)
      .Op("CliqueSuivant", &Tutoriel::CliqueSuivant)
      .Op("NextPressed", &Tutoriel::NextPressed);
}

// Puts up the question and pauses the game, but runs no step: the first one waits for
// VeuxTutoriel.
void Tutoriel::OnLoad() {
  // The first and the last panel hold their counter one level deeper.
  runner.compteurs = {"Image (1)/Image (1)/Text", "Image (1)/Text", "Image (1)/Text", "Image (1)/Text",
                      "Image (1)/Text",           "Image (1)/Text", "Image (1)/Image (1)/Text"};
  Show(runner.Go_VeuxTuDidactitiel, true);
  runner.HidePanels();
  // The host may be null; the tutorial's own panels and texts are then still set up.
  if (TutorialHost* game = runner.Host()) game->Pause();
  texts.Références = {"Text_0_0", "Text_0_1", "Text_0_2", "Text_0_3", "Text_0_4", "Text_1_0", "Text_1_1",
                       "Text_1_2", "Text_1_3", "Text_2_0", "Text_2_1", "Text_2_2", "Text_2_3", "Text_3_0",
                       "Text_3_1", "Text_3_2", "Title",    "AskTuto",  "Oui",      "Non",      "Next"};
  // The dictionary is read before the ChangerText calls below, which take their words from it.
  texts.Reader(engine().prefs(), dictionary);
  texts.ChangerText("Oui", Tuto_Oui);
  texts.ChangerText("Non", Tuto_Non);
  texts.ChangerText("Title", txt_Tuto_Title);
  texts.ChangerText("AskTuto", txt_Tuto_AskTuto);
  texts.ChangerText("Next", txt_Next_0);
  texts.ChangerText("Next", txt_Next_3);
}

// Accepting clears the masks before Run(0), since the first step turns masks 0 and 1 on; hiding
// them afterwards would undo that.
void Tutoriel::VeuxTutoriel() {
  runner.HideMasks();
  runner.DropQuestion(engine());
  if (TutorialHost* game = runner.Host()) game->Vitesse1();
  // Both bars stay hidden until their chapter: step Text_1_0 brings back BarreEtatOcean and step
  // Text_2_0 brings back BarreInflu.
  Show(runner.autres[BarreEtatOcean], false);
  Show(runner.autres[BarreInflu], false);
  Run(0);
}

// Reached as an operation of its own and from CliqueSuivant after the last step, so both ways out
// end the tutorial alike.
void Tutoriel::PasDeTutoriel() { runner.End(*this); }

// The step moves on only on what it waits for; after the last one the tutorial ends.
void Tutoriel::Signaler(const TutorialEvent& e) {
  if (fini_) return;
  const int suivante = runner.Report(kSteps, OuJenSuis, e, kDétour, texts);
  if (suivante < 0) {
    fini_ = true;
    PasDeTutoriel();
    return;
  }
  OuJenSuis = suivante;
}

TutorialEvent Tutoriel::Attendu() const { return kSteps[static_cast<std::size_t>(OuJenSuis)].attend; }

void Tutoriel::CliqueSuivant() { Signaler({TutorialEventKind::Suivant}); }

// Only the buttons are held: a game operation reported just after a next press still counts.
void Tutoriel::NextPressed() {
  // A held press is dropped, not kept for later.
  if (!runner.NextHeld(engine())) CliqueSuivant();
}

void Tutoriel::Run(int step) {
  OuJenSuis = step;
  runner.RunStep(kSteps, step, texts);
}

}  // namespace bv
