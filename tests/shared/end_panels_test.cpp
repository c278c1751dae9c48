// SPDX-License-Identifier: GPL-3.0-or-later
// The end panels of both games as the player leaves them: a tip under what happened, and a
// "play again" that goes back to the bonus choice of the same mode and difficulty.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "forest/foret_main_script.h"
#include "ocean/ocean.h"
#include "platform/preferences.h"
#include "support/game_scene.h"
#include "support/harness.h"

namespace bv::test {
namespace {

// Starts a game of either kind, ends it at once by calling the script's own loss or win method,
// then reads the end panel and presses its replay button. Each row of kGames pairs one game's
// script with the texts, tip key and mode that belong to it, and the EndPanels tests run once per
// row. Play has to come first, since it returns the script that the row's functions act on.
// PlayAgainFrom comes last in a round because it leaves the game's scene.
struct Game : GameScene {
  const char* mode;
  const char* bonusScene;
  const char* lossText;  // the loss panel's body
  // The functions in kGames cast to the concrete script with no check, so pass this one the script
  // of its own row.
  std::function<void(GameScript&)> lose;
  // A text key that must match the loss `lose` brings about, as Conseil_Perdu_3 goes with
  // Perdu_Text_3.
  const char* lossTip;
  std::function<void(GameScript&)> win;
};

const Game kGames[] = {
    {kOcéanScene, "Océan", "Choix Bonus", "PerduText",
     [](GameScript& g) { static_cast<Ocean&>(g).Perdu("Perdu_Titre_3", "Perdu_Text_3"); }, "Conseil_Perdu_3",
     [](GameScript& g) { static_cast<Ocean&>(g).Gagner(); }},
    {kForêtScene, "Forêt", "Choix Bonus Forêt", "txt_Perdu_Main",
     [](GameScript& g) { static_cast<ForetMainScript&>(g).Perdu(true); }, "Conseil_Perdu_Influence",
     [](GameScript& g) { static_cast<ForetMainScript&>(g).Gagné(); }},
};

class EndPanels : public ::testing::TestWithParam<Game> {
 protected:
  Harness h;

  GameScript& Play(int language, int difficulty) {
    // Neither game's mode, so the mode left by an earlier round on the same harness cannot satisfy
    // the check in PlayAgainFrom.
    h.prefs().SetString("ModePartie", "false");
    return PlayNewGame(h, GetParam(), language, difficulty);
  }
  std::string Op(const std::string& name) const { return std::string(GetParam().script) + "." + name; }
  // "Play again" leads to the bonus choice of the game's mode, its difficulty kept.
  void PlayAgainFrom(const char* panel, int difficulty) {
    EXPECT_TRUE(h.Shown(std::string(panel)));
    // A fatal failure leaves this helper alone: the calling test carries on, in the loss test with
    // the next language.
    ASSERT_TRUE(h.Press(Op("Rejouer"))) << panel;
    ASSERT_TRUE(h.Until([&] { return h.engine().sceneName() == GetParam().bonusScene; }, 200)) << h.engine().sceneName();
    EXPECT_EQ(h.prefs().GetString("ModePartie"), GetParam().mode);
    EXPECT_EQ(h.prefs().GetInt("Dificulté"), difficulty);
    EXPECT_NE(h.prefs().GetString("Charger"), GetParam().mode) << "the next game is a new one";
  }
};

TEST_P(EndPanels, ALossSaysItsTipAndPlaysAgainInTheSameModeAndDifficulty) {
  const Game& game = GetParam();
  struct Case {
    int language;
    const char* tip;
    const char* button;
  } cases[] = {{0, "Conseil\u00a0: ", "Rejouer"}, {1, "Tip: ", "Play again"}};
  for (const Case& c : cases) {
    GameScript& g = Play(c.language, 2);
    game.lose(g);
    const std::string tip = "\n<color=#1E6FA8>" + std::string(c.tip) + g.texts.Lookup(game.lossTip) + "</color>";
    const std::string body = h.TextOf(game.lossText);
    // With a body shorter than the tip, the unsigned subtraction below would wrap and substr would
    // throw.
    ASSERT_GE(body.size(), tip.size());
    EXPECT_EQ(body.substr(body.size() - tip.size()), tip) << body;
    // An empty tip would still match above, since the label and the colour tags are compared with
    // it.
    EXPECT_FALSE(g.texts.Lookup(game.lossTip).empty());
    EXPECT_EQ(TextOn(g.panneaux.loss.panel->FindInSubtree("Rejouer"), "Text")->text, c.button);
    PlayAgainFrom(g.panneaux.loss.panel->name.c_str(), 2);
  }
}

TEST_P(EndPanels, AWinEndsItsStatisticsWithATipAndPlaysAgain) {
  GameScript& g = Play(1, 0);
  GetParam().win(g);
  const std::string stats = h.TextOf("txt_Gagné_Stats");
  const std::size_t at = stats.rfind("\n<color=#1E6FA8>Tip: ");
  ASSERT_NE(at, std::string::npos) << stats;
  // The opening matched above is 21 characters and a closing tag adds 8, so passing 30 takes some
  // text between them.
  EXPECT_GT(stats.size(), at + 30) << "a tip of a few words";
  EXPECT_EQ(TextOn(g.victoire.Go_Gagner->FindInSubtree("Rejouer"), "Text")->text, "Play again");
  PlayAgainFrom("Go_Gagner", 0);
}

INSTANTIATE_TEST_SUITE_P(BothGames, EndPanels, ::testing::ValuesIn(kGames),
                         [](const auto& info) { return std::string(info.param.name); });

// The win's tip names the figure that cost the most points, or asks for a harder game.
TEST(EndPanelTips, TheWinTipNamesWhatCostTheScoreMost) {
  // The first two rows both have many espèces and a low pire: 60 with 30 names the worst state, 90
  // with 40 the species.
  struct OceanCase {
    int espèces, jours;
    float pire, réchauffement;
    const char* tip;
  } océan[] = {
      {60, 120, 30, 0.5f, "Conseil_PireEtat"}, {90, 120, 40, 0.5f, "Conseil_Espèces"},
      {10, 260, 90, 0.5f, "Conseil_Vitesse"},  {10, 110, 90, 2.5f, "Conseil_Climat"},
      {5, 110, 95, 0.2f, "Conseil_PlusDur"},
  };
  for (const OceanCase& c : océan)
    EXPECT_STREQ(Ocean::ConseilVictoire(c.espèces, c.jours, c.pire, c.réchauffement), c.tip) << c.tip;
  // The base is 10, 210, 90, 0.2 and 5, and one figure leaves it per row, as with 60 incendies or
  // 400 semaines. The last row is milder in all five, which leaves the tip to play harder.
  struct ForestCase {
    int espèces, semaines;
    float pire, réchauffement;
    int incendies;
    const char* tip;
  } forêt[] = {
      {10, 210, 90, 0.2f, 60, "Conseil_Feux"},   {10, 400, 90, 0.2f, 5, "Conseil_Vitesse"},
      {10, 210, 20, 0.2f, 5, "Conseil_PireEtat"}, {10, 210, 90, 1.5f, 5, "Conseil_Climat"},
      {40, 210, 90, 0.2f, 5, "Conseil_Espèces"}, {5, 190, 95, 0.1f, 3, "Conseil_PlusDur"},
  };
  for (const ForestCase& c : forêt)
    EXPECT_STREQ(ForetMainScript::ConseilVictoire(c.espèces, c.semaines, c.pire, c.réchauffement, c.incendies), c.tip) << c.tip;
}

}  // namespace
}  // namespace bv::test
