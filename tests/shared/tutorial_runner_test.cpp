// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/tutorial_runner.h"

#include <gtest/gtest.h>

#include "shared/language_reader.h"
#include "support/harness.h"
#include "support/probe.h"

namespace bv::test {
namespace {

// A game as the tutorial sees it: it records what it was asked.
class HostProbe : public Behaviour, public TutorialHost {
  BV_BEHAVIOUR(HostProbe)
 public:
  // Kept in call order, so a test can compare what was asked, how often and in which sequence.
  std::vector<std::string> calls;
  void Pause() override { calls.push_back("Pause"); }
  void Vitesse1() override { calls.push_back("Vitesse1"); }
  void EndTutorial() override { calls.push_back("EndTutorial"); }
};
BV_REGISTER_BEHAVIOUR(HostProbe, "HostProbe")
void HostProbe::Describe(ClassBuilder<HostProbe>&) {}

// Gives the runner one panel, one mask, one hint and two texts from a fixture scene. The scene is
// loaded first, because the runner holds plain pointers to its objects.
struct TutorialRunnerTest : ::testing::Test {
  Harness h{1, std::nullopt, FixtureDataDir()};
  TutorialRunner runner{1, 2, 0};
  LanguageReader texts;
  void SetUp() override {
    h.LoadFixture("tutorial.xml");
    runner.Go_MainScript = &h.Object("Main Script");
    runner.Go_VeuxTuDidactitiel = &h.Object("Question");
    runner.Masks = {&h.Object("Mask0")};
    runner.Indice = {&h.Object("Hint0")};
    runner.panneaux = {&h.Object("Panel0")};
    // A path below the panel, not from the scene's root: the counter is found at Panel0/Image
    // (1)/Compteur.
    runner.compteurs = {"Image (1)/Compteur"};
    // Text 0 sits inside the panel and text 1 outside it, which is what the removal test relies
    // on.
    runner.textes = {h.Object("Panel0/Corps").Get<Text>(), h.Object("Next").Get<Text>()};
    texts.Références = {"Bonjour"};
    texts.Read({"lang/test.xml", h.engine().ReadDataFile("lang/test.xml")});
  }
  HostProbe& game() { return h.Behaviour<HostProbe>("Main Script"); }
};

TEST_F(TutorialRunnerTest, AStepFillsItsTextsAndCounterSetsMasksAndHintsThenAsksTheGame) {
  // Hidden first, so that finding it shown afterwards proves the step did it.
  h.Object("Panel0").SetShown(false);
  // The numbers are indexes into the runner's lists, and a label pairs a text key with an index:
  // {"Bonjour", 1} writes to Next.
  const TutorialStep step{.clé = "Bonjour", .texte = 0, .montrer = {0}, .masquesOn = {0}, .indicesOff = {0},
                          .compteur = "1/5", .compteurPanneau = 0, .libellés = {{"Bonjour", 1}},
                          .jeu = [](TutorialHost& g) { g.Pause(); }};
  runner.Run(step, texts);
  EXPECT_TRUE(h.Shown("Panel0"));
  EXPECT_EQ(h.TextOf("Panel0/Corps"), "Bonjour");
  EXPECT_EQ(h.TextOf("Next"), "Bonjour");
  EXPECT_EQ(h.TextOf("Panel0/Image (1)/Compteur"), "1/5");
  EXPECT_TRUE(h.Shown("Mask0"));
  EXPECT_FALSE(h.Shown("Hint0"));
  EXPECT_EQ(game().calls, (std::vector<std::string>{"Pause"}));
}

TEST_F(TutorialRunnerTest, ARemovedPanelTakesItsTextsAlongAndTheEndRemovesEverythingOnce) {
  runner.Run({.retirer = {0}}, texts);
  // The removal is checked after a frame has run.
  h.Frames(1);
  EXPECT_FALSE(h.Exists("Panel0"));
  EXPECT_EQ(runner.textes[0], nullptr) << "the text inside the removed panel";
  EXPECT_NE(runner.textes[1], nullptr);
  // Panel 0 is gone and text 0 is null by now, so the step has to pass over both.
  runner.Run({.clé = "Bonjour", .texte = 0, .retirer = {0}}, texts);  // a later step on a gone panel

  runner.End(h.Behaviour<Probe>("Tuto"));
  h.Frames(1);
  // The steps above had no request for the game, so the two calls come from End, once each and in
  // this order.
  EXPECT_EQ(game().calls, (std::vector<std::string>{"Vitesse1", "EndTutorial"}));
  for (const char* gone : {"Tuto", "Question", "Mask0", "Hint0"}) EXPECT_FALSE(h.Exists(gone)) << gone;
  EXPECT_TRUE(h.Exists("Next")) << "objects that are not the tutorial's stay";
}

}  // namespace
}  // namespace bv::test
