// SPDX-License-Identifier: GPL-3.0-or-later
// The scenery inside the ocean game's own scene: it reads the game that the main script has
// just set up or resumed, since it loads after it.

#include <limits>
#include <string>

#include "ocean/ocean.h"
#include "platform/physics.h"
#include "scenery/animation_ocean.h"
#include "support/harness.h"

namespace bv::test {
namespace {

TEST(SceneryInTheOceanScene, ANewGameOpensOnSeventeenPiecesOfDebrisAndFiftyTufts) {
  Harness h;
  h.prefs().SetString("Charger", "false");
  h.prefs().SetFloat("Polution", 4);  // what a previous game left
  h.prefs().SetInt("Dificulté", 1);
  h.prefs().SetInt("Bonus_Océan_Actuel", -1);
  h.LoadScene("Océan 4");
  AnimationOcean* a = h.FindBehaviour<AnimationOcean>();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Historique.size(), 17u) << "pollution 65 of the new game";
  h.Frames(1);  // the tutorial's question holds the sea still on the first frame
  h.engine().clock().SetTimeScale(1);
  h.GameSeconds(1.2);
  EXPECT_EQ(a->Herbe.size(), 50u) << "fauna 50 of the new game";
}

TEST(SceneryInTheOceanScene, AResumedGameOpensOnItsSavedPollution) {
  Harness h;
  h.prefs().SetString("Charger", "Océan");
  h.prefs().SetFloat("Polution", 30);
  h.prefs().SetFloat("Faune", 72);
  h.LoadScene("Océan 4");
  AnimationOcean* a = h.FindBehaviour<AnimationOcean>();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Historique.size(), 8u);
  h.Frames(1);
  EXPECT_TRUE(h.Shown("AnimationOcean/Étoile de mer 1"));
  EXPECT_FALSE(h.Shown("AnimationOcean/Étoile de mer 2"));
}

// Floating debris drifts up from where it appears; it stops under the top bar rather than
// passing over its lower edge, from the first frame on. The pieces laid at the start all sit on
// one point and push one another apart, and however the draws scatter them, none may be pushed
// over the bar by the pieces below it.
TEST(SceneryInTheOceanScene, FloatingDebrisStaysBelowTheTopBar) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Harness h{seed};
    h.engine().SetPhysics(std::make_unique<BoxPhysics>());
    h.prefs().SetString("Charger", "false");
    h.LoadScene("Océan 4");
    const Rect bar = h.Object("Haut").WorldRect();
    int seen = 0;
    float highest = std::numeric_limits<float>::infinity();
    std::string where;
    auto look = [&](int frame) {
      h.engine().ForEachObject([&](SceneObject& o) {
        if (!o.name.starts_with("Détritus") || !o.Get<Body>() || !o.IsShown()) return;
        ++seen;
        if (o.WorldRect().y < highest) {
          highest = o.WorldRect().y;
          where = o.name + " at frame " + std::to_string(frame);
        }
      });
    };
    h.Frames(1);
    ASSERT_TRUE(h.Press("Tutoriel.PasDeTutoriel"));
    for (int frame = 1; frame <= 20 * 20; ++frame) {
      h.Frames(1);
      look(frame);
    }
    EXPECT_GE(highest, bar.y + bar.h - 0.5f) << where << ", seed " << seed;
    EXPECT_GT(seen, 0);
  }
}

// The sea shows the game the script holds, not its last save: a pollution the game has not yet
// written sets the debris the regulation keeps.
TEST(SceneryInTheOceanScene, TheSeaFollowsTheRunningGameBeforeItIsSaved) {
  Harness h;
  h.prefs().SetString("Charger", "false");
  h.LoadScene("Océan 4");
  h.Frames(1);
  Ocean* o = h.FindBehaviour<Ocean>();
  AnimationOcean* a = h.FindBehaviour<AnimationOcean>();
  ASSERT_TRUE(o && a);
  const float saved = h.prefs().GetFloat("Polution");
  o->state.Polution = 120;
  a->DéchetRégulation();
  EXPECT_EQ(a->Historique.size(), 30u);
  EXPECT_EQ(h.prefs().GetFloat("Polution"), saved) << "nothing was saved in between";
}

}  // namespace
}  // namespace bv::test
