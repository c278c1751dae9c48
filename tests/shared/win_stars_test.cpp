// SPDX-License-Identifier: GPL-3.0-or-later
// The stars of both games' win panels, as the player sees them: as many lit as the score earns,
// the others drawn unlit.

#include <gtest/gtest.h>

#include "forest/foret_main_script.h"
#include "ocean/ocean.h"
#include "platform/drawing_test_support.h"
#include "support/harness.h"

namespace bv::test {
namespace {

struct Game {
  const char* scene;
  const char* bonusKey;
  const char* declineTutorial;
};

const Game kGames[] = {{"Océan 4", "Bonus_Océan_Actuel", "Tutoriel.PasDeTutoriel"},
                       {"Forêt 4", "Bonus_Forêt_Actuel", "ForêtTuto.PasTuto"}};

class WinStars : public ::testing::TestWithParam<Game> {
 protected:
  Harness h;
  ScratchDir dir;
  WindowPresenter* presenter = nullptr;

  void Load() {
    presenter = &AttachOffscreenPresenter(h, 960, 540);
    h.prefs().SetString("Charger", "false");
    h.prefs().SetInt("Dificulté", 1);
    h.prefs().SetInt(GetParam().bonusKey, -1);
    h.LoadScene(GetParam().scene);
    h.Frames(1);
    ASSERT_TRUE(h.Press(GetParam().declineTutorial));
    h.Frames(1);
  }
  // As a win does: the game's tick stopped, the panel shown over the game, time running (here
  // five times as fast).
  void StartStars(int score) {
    h.Object("Go_Gagner").SetShown(true);
    h.engine().clock().SetTimeScale(5);
    if (auto* o = h.FindBehaviour<Ocean>()) {
      o->StopAllRoutines();
      o->StartRoutine(o->Étoile(score));
    } else if (auto* f = h.FindBehaviour<ForetMainScript>()) {
      f->StopAllRoutines();
      f->StartRoutine(f->Étoile(score));
    }
  }
  // A lit star is gold at its heart (red well above blue), an unlit one grey (blue above red).
  std::vector<bool> LitOnScreen() {
    Shot shot = Shot::Take(*presenter, dir.path() / "stars.png");
    std::vector<bool> lit;
    for (int i = 1; i <= 5; ++i) {
      const Vec2 heart = h.Object("Etoile" + std::to_string(i)).WorldRect().Centre();
      Rgba c = shot.AtCanvas(heart.x, heart.y + 10);
      lit.push_back(c.r - c.b > 50);
    }
    return lit;
  }
};

TEST_P(WinStars, AsManyLitAsTheScoreEarnsTheOthersPlainlyUnlit) {
  Load();
  const std::pair<int, int> cases[] = {{70, 1},  {71, 2},  {140, 2}, {141, 3}, {230, 3},
                                       {231, 4}, {300, 4}, {301, 5}, {10, 1},  {900, 5}};
  for (auto [score, stars] : cases) {
    StartStars(score);
    h.GameSeconds(3.5);
    std::vector<bool> lit = LitOnScreen();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(lit[static_cast<std::size_t>(i)], i < stars) << "score " << score << ", star " << i + 1;
  }
}

TEST_P(WinStars, TheStarsLightOneAfterAnotherNotAllAtOnce) {
  Load();
  StartStars(900);
  h.Frames(2);
  std::vector<bool> first = LitOnScreen();
  EXPECT_TRUE(first[0]);
  for (std::size_t i = 1; i < 5; ++i) EXPECT_FALSE(first[i]) << "star " << i + 1 << " before its turn";
}

INSTANTIATE_TEST_SUITE_P(BothGames, WinStars, ::testing::ValuesIn(kGames),
                         [](const auto& info) { return info.index == 0 ? std::string("Ocean") : std::string("Forest"); });

}  // namespace
}  // namespace bv::test
