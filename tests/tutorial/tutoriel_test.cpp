// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ocean/ocean_fixture.h"
#include "platform/ui_input.h"
#include "support/player_presses.h"

namespace bv::test {
namespace {

// Plays the ocean's guided first game through the real scene, from the opening question to its
// end, and checks the ways out of it: declining, finishing and resuming a saved game. Press and
// Blocked are the player's hands: one demands that the control be reached, the other that it not
// be, and both then run a frame and look for masks left over closed panels. Tests that need a
// single hook call the scene's operations directly instead. The current step is read from the
// tutorial object, which is gone once the guided game ends.
class TutorielTest : public OceanTest {
 protected:
  // Presses a bound button as a player would; masks and panels in the way make it fail.
  void Press(const std::string& binding) {
    ReadBeforeNext(h, binding);
    std::string why;
    EXPECT_TRUE(h.Press(binding, &why)) << binding << ": " << why << " (step " << step() << ")";
    h.Frames(1);
    ExpectNoMaskOverAClosedPanel();
  }
  void Blocked(const std::string& binding) {
    EXPECT_FALSE(h.Press(binding)) << binding << " should be out of reach at step " << step();
    h.Frames(1);
    ExpectNoMaskOverAClosedPanel();
  }
  // A mask over the action panel or the risky confirmation goes with them: no dark bar stays
  // over the sea once they close.
  void ExpectNoMaskOverAClosedPanel() {
    // These six go with the action panel, Masque_8 below with the risky confirmation. A mask
    // already removed passes, as does one still showing while its panel is open.
    for (int n : {2, 3, 4, 5, 6, 7}) {
      std::string mask = "Masque_" + std::to_string(n);
      bool stays = h.Exists(mask) && !h.Shown("Panel") && h.Shown(mask);
      EXPECT_FALSE(stays) << mask << " at step " << step();
    }
    bool stays = h.Exists("Masque_8") && !h.Shown("Go_VeuxAcheterRisqué") && h.Shown("Masque_8");
    EXPECT_FALSE(stays) << "Masque_8 at step " << step();
  }
  // -1 stands for no tutorial at all, so it cannot be mistaken for the first step, 0.
  int step() { return tutorial() ? tutorial()->OuJenSuis : -1; }
  std::string Counter(const std::string& panel, bool deep) {
    return h.Object(panel).FindPath(deep ? "Image (1)/Image (1)/Text" : "Image (1)/Text")->Get<Text>()->text;
  }
  std::string TutoText(const std::string& key) { return tutorial()->texts.Lookup(key); }
};

TEST_F(TutorielTest, TheQuestionPanelWaitsWithTheTickStopped) {
  Ocean& o = Load();
  EXPECT_TRUE(h.Shown("Go_VeuxTuDidactitiel"));
  EXPECT_EQ(h.TextOf("txt_Tuto_AskTuto"), TutoText("AskTuto"));
  EXPECT_EQ(h.TextOf("Tuto_Non"), "Non");
  EXPECT_EQ(h.TextOf("txt_Next_0"), "Suivant");
  Blocked("Ocean.Action");
  EXPECT_EQ(h.engine().clock().timeScale(), 0) << "the sea waits with the question";
  h.GameSeconds(3);
  EXPECT_EQ(o.state.Jour, 0);
  EXPECT_EQ(step(), 0);  // the Back of the scene load did not advance it
}

TEST_F(TutorielTest, DecliningStartsOneDayTickAtNormalSpeed) {
  Ocean& o = Load();
  Press("Tutoriel.PasDeTutoriel");
  EXPECT_FALSE(o.TutoEnCours);
  EXPECT_EQ(tutorial(), nullptr);
  EXPECT_FALSE(h.Exists("Masque_0"));
  EXPECT_FALSE(h.Exists("Indice_3"));
  EXPECT_FALSE(h.Exists("Go_Tuto_0_0"));
  EXPECT_EQ(h.engine().clock().timeScale(), 1);
  int start = o.state.Jour;
  h.GameSeconds(10);
  // Ten seconds hold nine or ten ticks, depending on where the first one falls. A second chain of
  // ticks would give about twenty, and a stopped one none.
  EXPECT_GE(o.state.Jour - start, 9);
  EXPECT_LE(o.state.Jour - start, 10);
  // The game's operations no longer reach the tutorial.
  o.Action();
  o.Back();
}

TEST_F(TutorielTest, TheSixteenStepsEachLeaveFreeOnlyTheirControl) {
  Ocean& o = Load();
  Press("Tutoriel.VeuxTutoriel");
  EXPECT_FALSE(h.Shown("BarreEtatOcean"));
  EXPECT_FALSE(h.Shown("BarreInflu"));
  // Chapter 1: buying a simple action.
  EXPECT_EQ(step(), 0);
  EXPECT_TRUE(h.Shown("Go_Tuto_0_0"));
  EXPECT_EQ(Counter("Go_Tuto_0_0", true), "1/4");
  EXPECT_EQ(h.TextOf("txt_0_0"), TutoText("Text_0_0"));
  Blocked("Ocean.Action");
  Blocked("Ocean.Pause");
  Press("Tutoriel.NextPressed");
  EXPECT_EQ(h.TextOf("txt_0_0"), TutoText("Text_0_1"));
  Press("Tutoriel.NextPressed");
  EXPECT_EQ(step(), 2);
  EXPECT_FALSE(h.Shown("Go_Suivant_0_2"));
  EXPECT_TRUE(h.Shown("Indice_3"));
  Blocked("Ocean.Vitesse2");
  Blocked("Ocean.AfficherPlusArgent");
  Press("Ocean.Action");
  EXPECT_EQ(step(), 3);
  EXPECT_FALSE(h.Exists("Go_Tuto_0_0"));
  EXPECT_EQ(Counter("Go_Tuto_0_3", false), "1/4");
  Blocked("Ocean.Back");
  Blocked("Ocean.RiquéPushed");
  Press("Ocean.Click(0)");
  Press("Ocean.Acheter");
  EXPECT_EQ(step(), 4);
  Blocked("Ocean.Click(1)");
  Blocked("Ocean.InfluPushed");
  Press("Ocean.Back");
  // Chapter 2: the ocean gauge and a risky action; the days now pass.
  EXPECT_EQ(step(), 5);
  EXPECT_TRUE(h.Shown("BarreEtatOcean"));
  // The purchase's change is said beside the ocean gauge now in sight, not under the influence
  // gauge the tutorial has not brought in yet.
  h.Frames(1);
  EXPECT_FALSE(h.Shown("BarreInflu"));
  EXPECT_TRUE(h.Shown("Variation_Océan"));
  EXPECT_FALSE(h.Shown("Variation_Influence"));
  EXPECT_EQ(Counter("Go_Tuto_1_0", false), "2/4");
  int day = o.state.Jour;
  h.GameSeconds(2);
  EXPECT_GT(o.state.Jour, day);
  Blocked("Ocean.Pause");
  Press("Ocean.Action");
  EXPECT_EQ(step(), 6);
  Blocked("Ocean.SimplePushed");
  Blocked("Ocean.InfluPushed");
  Blocked("Ocean.Back");
  Press("Ocean.RiquéPushed");
  EXPECT_EQ(step(), 7);
  EXPECT_TRUE(h.Shown("Go_Tuto_1_2"));
  EXPECT_FALSE(h.Shown("Go_Tuto_1_0"));
  Blocked("Ocean.Back");
  Press("Ocean.AfficherRisqué(18)");
  EXPECT_EQ(step(), 7);
  Press("Ocean.VeuxAcheterRisqué");
  EXPECT_EQ(step(), 8);
  EXPECT_TRUE(h.Shown("Go_Tuto_1_0"));
  Blocked("Ocean.CacherVeuxAcheterRisqué");
  Press("Ocean.AcheterRisqué");
  EXPECT_TRUE(h.Shown("Infos"));
  EXPECT_EQ(step(), 8);
  Press("Ocean.CacherInformation");
  // Chapter 3: the influence gauge and an influence action.
  EXPECT_EQ(step(), 9);
  EXPECT_TRUE(h.Shown("BarreInflu"));
  EXPECT_EQ(Counter("Go_Tuto_2_0", false), "3/4");
  Press("Ocean.Action");
  EXPECT_EQ(step(), 10);
  Blocked("Ocean.RiquéPushed");
  Blocked("Ocean.SimplePushed");
  Press("Ocean.InfluPushed");
  EXPECT_EQ(step(), 11);
  Blocked("Ocean.Back");
  Press("Ocean.Click(28)");
  Press("Ocean.Acheter");
  EXPECT_EQ(step(), 12);
  Blocked("Ocean.InfluPushed");
  Blocked("Ocean.Click(30)");
  Press("Ocean.Back");
  // Chapter 4: a few texts, then the end.
  EXPECT_EQ(step(), 13);
  EXPECT_EQ(Counter("Go_Tuto_3_0", true), "4/4");
  Blocked("Ocean.Action");
  Press("Tutoriel.NextPressed");
  Press("Tutoriel.NextPressed");
  EXPECT_EQ(step(), 15);
  EXPECT_EQ(h.TextOf("txt_3_0"), TutoText("Text_3_2"));
  EXPECT_FALSE(h.Exists("Indice_0"));
  Press("Tutoriel.NextPressed");
  EXPECT_FALSE(o.TutoEnCours);
  EXPECT_EQ(tutorial(), nullptr);
  EXPECT_FALSE(h.Exists("Masque_6"));
  // Exactly one chain of days runs on.
  Press("Ocean.Vitesse1");
  int start = o.state.Jour;
  h.GameSeconds(10);
  EXPECT_GE(o.state.Jour - start, 9);
  EXPECT_LE(o.state.Jour - start, 10);
  EXPECT_EQ(Str("Action_0"), "Ok");
  EXPECT_EQ(Str("Action_18"), "Ok");
  EXPECT_EQ(Str("Action_28"), "Ok");
}

// The controls that give a step what it waits for.
std::vector<std::string> ControlsFor(const TutorialEvent& e) {
  const std::string n = std::to_string(e.valeur);
  switch (e.kind) {
    case TutorialEventKind::Suivant: return {"Tutoriel.NextPressed"};
    case TutorialEventKind::OuvrirPanneau: return {"Ocean.Action"};
    case TutorialEventKind::FermerPanneau: return {"Ocean.Back", "Ocean.CacherInformation"};
    case TutorialEventKind::Onglet: return {e.valeur == 0 ? "Ocean.SimplePushed" : e.valeur == 1 ? "Ocean.RiquéPushed" : "Ocean.InfluPushed"};
    case TutorialEventKind::Choisir: return {"Ocean.Click(" + n + ")", "Ocean.AfficherRisqué(" + n + ")"};
    case TutorialEventKind::Acheter: return {"Ocean.Acheter"};
    case TutorialEventKind::VeuxAcheterRisqué: return {"Ocean.VeuxAcheterRisqué"};
    case TutorialEventKind::AchatRisqué: return {"Ocean.AcheterRisqué"};
    case TutorialEventKind::Curseur: return {};
  }
  return {};
}

// The guided game played with keys alone, and a stray Escape at every step. Escape moves on only
// a step that asks for a panel to be closed; whatever else it closed or opened, the ring reaches
// what the step waits for: at once, after the control of the step before opens again what
// Escape closed, or after a second Escape undoes the first.
TEST_F(TutorielTest, EveryStepCanBePlayedWithKeysAloneAfterAStrayEscape) {
  Ocean& o = Load();
  UiInput& ui = h.engine().ui();
  auto key = [&](const char* name) {
    ui.Key(name);
    h.Frames(1);
  };
  // Takes the ring to the button and presses it; false when the ring cannot reach it.
  auto presser = [&](const std::string& binding) {
    Button* b = FindBoundButton(h.engine(), binding);
    if (!b || !ui.Focus(b->object())) return false;
    ReadBeforeNext(h, binding);
    key("Return");
    return true;
  };
  // Presses a control that gives `e`; false when none can be reached. A buy button shows once
  // its action is chosen.
  std::function<bool(const TutorialEvent&)> donner = [&](const TutorialEvent& e) {
    for (const std::string& binding : ControlsFor(e))
      if (presser(binding)) return true;
    // The risky purchase's question, answered, gives its outcome, whose closing closes the panel.
    if (e.kind == TutorialEventKind::FermerPanneau) return presser("Ocean.AcheterRisqué") && presser("Ocean.CacherInformation");
    const bool achat = e.kind == TutorialEventKind::Acheter || e.kind == TutorialEventKind::VeuxAcheterRisqué;
    if (!achat) return false;
    // The step names no action: the one the masks leave within reach.
    for (int n = e.valeur < 0 ? 0 : e.valeur; n <= (e.valeur < 0 ? o.NbrDAction : e.valeur); ++n) {
      if (!donner({TutorialEventKind::Choisir, n})) continue;
      for (const std::string& binding : ControlsFor(e))
        if (presser(binding)) return true;
    }
    return false;
  };
  ASSERT_TRUE(presser("Tutoriel.VeuxTutoriel"));
  std::vector<int> égarés;  // the steps that had their stray Escape
  TutorialEvent précédent{TutorialEventKind::Suivant};
  for (int tours = 0; o.TutoEnCours && tutorial() && tours < 100; ++tours) {
    const int avant = step();
    SCOPED_TRACE("step " + std::to_string(avant));
    const TutorialEvent attendu = tutorial()->Attendu();
    if (std::find(égarés.begin(), égarés.end(), avant) == égarés.end()) {
      égarés.push_back(avant);
      key("Escape");
      if (!tutorial() || step() != avant) {
        EXPECT_EQ(attendu.kind, TutorialEventKind::FermerPanneau) << "Escape moved the step on";
        continue;
      }
      if (!donner(tutorial()->Attendu()) && !(donner(précédent) && donner(tutorial()->Attendu()))) {
        key("Escape");  // it opened something: a second one closes it
        ASSERT_TRUE(donner(tutorial()->Attendu())) << "what moves the step on is out of reach of the keys";
      }
    } else {
      ASSERT_TRUE(donner(attendu)) << "what moves the step on is out of reach of the keys";
    }
    précédent = attendu;
  }
  EXPECT_FALSE(o.TutoEnCours);
  EXPECT_EQ(tutorial(), nullptr);
  EXPECT_EQ(Str("Action_0"), "Ok");
  EXPECT_EQ(Str("Action_18"), "Ok");
}

// Closing the action panel (by a message, or a key) while a step played in it waits moves the
// tutorial nowhere: the action button is within reach, the panel opens again, the step goes on.
TEST_F(TutorielTest, APanelClosedBeforeItsStepIsDoneOpensAgainAndTheStepGoesOn) {
  Ocean& o = Load();
  Press("Tutoriel.VeuxTutoriel");
  Press("Tutoriel.NextPressed");
  Press("Tutoriel.NextPressed");
  Press("Ocean.Action");
  ASSERT_EQ(step(), 3);
  o.Back();
  h.Frames(1);
  EXPECT_EQ(step(), 3) << "closing the panel is not buying a simple action";
  EXPECT_FALSE(h.Shown("Panel"));
  EXPECT_TRUE(h.Shown("Indice_3")) << "the hint points at the action button";
  Press("Ocean.Action");
  EXPECT_EQ(step(), 3);
  EXPECT_TRUE(h.Shown("Indice_0")) << "the step's own hint is back";
  Press("Ocean.Click(0)");
  Press("Ocean.Acheter");
  EXPECT_EQ(step(), 4);
  Press("Ocean.Back");
  EXPECT_EQ(step(), 5);
  // At the risky choice, a look at another tab brings the risky list back.
  Press("Ocean.Action");
  Press("Ocean.RiquéPushed");
  ASSERT_EQ(step(), 7);
  o.InfluPushed();
  EXPECT_EQ(step(), 7);
  EXPECT_TRUE(h.Shown("RisquéContent"));
  Press("Ocean.AfficherRisqué(18)");
  Press("Ocean.VeuxAcheterRisqué");
  EXPECT_EQ(step(), 8);
}

TEST_F(TutorielTest, AskingForARiskyActionWithoutTheDollarsStillAdvances) {
  Ocean& o = Load();
  Tutoriel* t = tutorial();
  t->VeuxTutoriel();
  // Set by hand to the step that waits for this request, which spares the walk through the seven
  // before it.
  t->OuJenSuis = 7;
  // Well above the 12 dollars a new game holds, so the purchase has to be refused.
  o.Prix = 100;
  o.VeuxAcheterRisqué();
  EXPECT_TRUE(h.Shown("PasAssez") || h.Object("PasAssez").shownSelf());
  EXPECT_EQ(t->OuJenSuis, 8);
}

TEST_F(TutorielTest, TheGoldExchangeDoesNothingDuringTheTutorial) {
  Ocean& o = Load();
  // Gives the exchange something to spend; with no Or, an unchanged amount would prove nothing.
  h.prefs().SetInt("Or", 3);
  o.AfficherPlusArgent();
  o.EchangeOrContreDollar();
  EXPECT_EQ(Int("Or"), 3);
  EXPECT_EQ(o.state.Dollar, 12);
}

TEST_F(TutorielTest, AResumedGameEndsTheTutorialBeforeItsSetUp) {
  Load();
  // Must be set before the scene loads, since this is what makes the load resume a game instead of
  // starting a new one.
  h.prefs().SetString("Charger", "Océan");
  h.LoadScene("Océan 4");
  EXPECT_EQ(tutorial(), nullptr);  // removed before its own scene-load step could run
  h.Frames(1);
  EXPECT_FALSE(h.Exists("Go_VeuxTuDidactitiel"));
  EXPECT_FALSE(h.Exists("Masque_0"));
  EXPECT_EQ(h.engine().clock().timeScale(), 1);
  EXPECT_FALSE(ocean().TutoEnCours);
}

}  // namespace
}  // namespace bv::test
