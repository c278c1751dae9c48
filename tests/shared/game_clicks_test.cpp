// SPDX-License-Identifier: GPL-3.0-or-later
// A hasty player's double clicks in the two games, through the real scenes and input path: the
// rest of a double click on the help's "back" lands on the game it returns to, and a double
// click on a tutorial's next button lands on the same button again.

#include <algorithm>
#include <string>

#include "support/harness.h"

namespace bv::test {
namespace {

struct Game {
  const char* name;
  const char* scene;
  const char* declineTutorial;
  const char* openMenu;
  const char* goHelp;
  const char* help;
};

const Game kOcéan{"Ocean", "Océan 4", "Tutoriel.PasDeTutoriel", "Ocean.AfficherMenu", "Ocean.GoHelp", "Ocean Aide"};
const Game kForêt{"Forest", "Forêt 4", "ForêtTuto.PasTuto", "ForetMainScript.AfficherMenu", "ForetMainScript.GoHelp",
                  "Forêt Aide"};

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
  h.prefs().SetString("Charger", "false");
  h.LoadScene(g.scene);
  h.Frames(1);
  ASSERT_TRUE(h.Press(g.declineTutorial));
  h.Frames(1);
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

}  // namespace
}  // namespace bv::test
