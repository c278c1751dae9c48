// SPDX-License-Identifier: GPL-3.0-or-later
// A hasty player's double clicks in the two games, through the real scenes and input path: the
// rest of a double click on the help's "back" lands on the game it returns to, and a double
// click on a tutorial's next button lands on the same button again.

#include <algorithm>
#include <string>

#include "support/harness.h"
#include "tutorial/foret_tuto.h"
#include "tutorial/tutoriel.h"

namespace bv::test {
namespace {

struct Game {
  const char* name;
  const char* scene;
  const char* declineTutorial;
  const char* openMenu;
  const char* goHelp;
  const char* help;
  const char* acceptTutorial;
  const char* next;          // the first message's next button
  const char* openActions;   // the game operation the third message waits for
};

const Game kOcéan{"Ocean",      "Océan 4",          "Tutoriel.PasDeTutoriel", "Ocean.AfficherMenu",
                  "Ocean.GoHelp", "Ocean Aide",       "Tutoriel.VeuxTutoriel",  "Go_Suivant_0_2",
                  "Ocean.Action"};
const Game kForêt{"Forest",          "Forêt 4",           "ForêtTuto.PasTuto", "ForetMainScript.AfficherMenu",
                  "ForetMainScript.GoHelp", "Forêt Aide", "ForêtTuto.VeuxTuto", "Suivant_0_0",
                  "ForetMainScript.Action"};

// A new game of that kind, the tutorial's question answered by that binding.
void NewGame(Harness& h, const Game& g, const char* answer) {
  h.prefs().SetString("Charger", "false");
  h.LoadScene(g.scene);
  h.Frames(1);
  ASSERT_TRUE(h.Press(answer));
  h.Frames(1);
}

struct HelpCase {
  Game game;
  int late;  // frames from the game's return to the second click
};

class HelpBack : public ::testing::TestWithParam<HelpCase> {
 protected:
  Harness h;
};

// Where the help's "back" and the game's menu button overlap, the second click of a double click
// on "back" would open the in-game menu (and stop the game) once the game is back.
TEST_P(HelpBack, ADoubleClickOnBackLeavesTheGameRunningWithoutItsMenu) {
  const Game& g = GetParam().game;
  NewGame(h, g, g.declineTutorial);
  const Rect menu = h.Object("BoutonMenu").WorldRect();
  ASSERT_TRUE(h.Press(g.openMenu));
  ASSERT_TRUE(h.Press(g.goHelp));
  ASSERT_TRUE(h.Until([&] { return h.engine().sceneName() == g.help; }, 200));
  h.RealSeconds(0.5);
  const Rect back = h.Object("Retour").WorldRect();
  const Vec2 both{(std::max(menu.x, back.x) + std::min(menu.x + menu.w, back.x + back.w)) / 2,
                  (std::max(menu.y, back.y) + std::min(menu.y + menu.h, back.y + back.h)) / 2};
  ASSERT_TRUE(back.Contains(both) && menu.Contains(both)) << "the two buttons overlap";
  h.ClickAt(both);
  ASSERT_TRUE(h.Until([&] { return h.engine().sceneName() == g.scene; }, 200));
  h.Frames(GetParam().late);
  h.ClickAt(both);
  h.Frames(3);
  EXPECT_FALSE(h.Shown("Go_Menu_Déroulant"));
  EXPECT_EQ(h.engine().clock().timeScale(), 1);
  h.RealSeconds(0.3);
  ASSERT_TRUE(h.Press(g.openMenu)) << "the game takes clicks again";
}

INSTANTIATE_TEST_SUITE_P(Games, HelpBack,
                         ::testing::Values(HelpCase{kOcéan, 0}, HelpCase{kOcéan, 3}, HelpCase{kForêt, 0}, HelpCase{kForêt, 3}),
                         [](const auto& info) {
                           return std::string(info.param.game.name) + "SecondClick" + std::to_string(info.param.late) + "FramesLate";
                         });

struct NextCase {
  Game game;
  int gap;  // frames between the two clicks
};

class TutorialNext : public ::testing::TestWithParam<NextCase> {
 protected:
  Harness h;

  int Step() {
    if (auto* t = h.FindBehaviour<Tutoriel>()) return t->OuJenSuis;
    if (auto* t = h.FindBehaviour<ForêtTuto>()) return t->OuSuisJe;
    ADD_FAILURE() << "no tutorial";
    return -1;
  }
};

// The first message is followed by the next at the same button: a double click on it must leave
// the second message to read. Only the button is held: the game operation a message waits for
// counts at once after a press of next.
TEST_P(TutorialNext, ADoubleClickOnNextMovesOnOneMessage) {
  const Game& g = GetParam().game;
  NewGame(h, g, g.acceptTutorial);
  const int first = Step();
  h.DoubleClick(g.next, 0.5f, GetParam().gap);
  EXPECT_EQ(Step(), first + 1);
  h.RealSeconds(0.3);
  ASSERT_TRUE(h.Click(g.next));
  EXPECT_EQ(Step(), first + 2) << "a press after a reader's pause moves on";
  while (h.Shown(g.next)) {
    h.RealSeconds(0.3);
    ASSERT_TRUE(h.Click(g.next));
  }
  const int waiting = Step();
  ASSERT_TRUE(h.Press(g.openActions));
  EXPECT_EQ(Step(), waiting + 1);
}

INSTANTIATE_TEST_SUITE_P(Games, TutorialNext,
                         ::testing::Values(NextCase{kOcéan, 1}, NextCase{kOcéan, 5}, NextCase{kForêt, 1}, NextCase{kForêt, 5}),
                         [](const auto& info) {
                           return std::string(info.param.game.name) + "ClicksFramesApart" + std::to_string(info.param.gap);
                         });

}  // namespace
}  // namespace bv::test
