// SPDX-License-Identifier: GPL-3.0-or-later
// Fires on the forest's map: flames on the burning sector's tile while its panel waits, then a
// burnt tile that fades as the trees grow back or as time passes, and a word on the trees lost.

#include "forest/forest_fixture.h"
#include "platform/drawing_test_support.h"
#include "scenery/foret_animation.h"

namespace bv::test {
namespace {

class ForestFireMap : public ForestTest {
 protected:
  SceneObject& Tile(int sector) { return h.Object("Secteur " + std::to_string(sector + 1)); }
  SceneObject& Flames(int sector) { return *Tile(sector).Child("Feu"); }
  SceneObject& Ash(int sector) { return *Tile(sector).Child("Brûlé"); }
  float Darkness(int sector) { return Ash(sector).shownSelf() ? Ash(sector).Get<Image>()->color.a : 0; }
  // A fire of size 6 broken out now in sector 5, its panel waiting.
  int StartFire(ForetMainScript& f) {
    f.DébutIncendi();
    f.forêt.SecteurIncendi = 4;
    f.forêt.TailleIncendi = 6;
    h.RealSeconds(0.5);
    return f.forêt.SecteurIncendi;
  }
};

TEST_F(ForestFireMap, TheBurningTileShowsFlamesWhileThePanelWaitsAndOnlyThatTile) {
  ForetMainScript& f = Play();
  const int sector = StartFire(f);
  ASSERT_TRUE(h.Shown("go_Incendi"));
  ASSERT_EQ(h.engine().clock().timeScale(), 0) << "the game waits for the answer";
  for (int i = 0; i < 12; ++i) EXPECT_EQ(Flames(i).shownSelf(), i == sector) << "sector " << i + 1;
  const Vec2 first = Flames(sector).scale;
  h.RealSeconds(0.3);
  EXPECT_NE(Flames(sector).scale.x, first.x) << "the flames flicker while the game stands still";
  ASSERT_TRUE(h.Press("ForetMainScript.NePasEteindreIncendi"));
  h.RealSeconds(0.5);
  for (int i = 0; i < 12; ++i) EXPECT_FALSE(Flames(i).shownSelf()) << "sector " << i + 1;
}

// Either answer: the message names the sector, the trees lost and what putting the fire out
// saves; the tile darkens by the trees lost and fades as they grow back, or with time.
TEST_F(ForestFireMap, AnAnsweredFireLeavesABurntTileAndSaysHowManyTreesWereLost) {
  struct Case {
    const char* answer;
    bool regrow;  // the trees grow back (else only time passes)
    const char* message;  // 400 000 adult trees, a fire of size 6: 60 000 lost if left, 6 000 if put out
  } cases[] = {{"ForetMainScript.NePasEteindreIncendi", true,
                "Secteur 5\u00a0: 60\u202f000 arbres perdus\u00a0; l’éteindre en aurait sauvé 54\u202f000."},
               {"ForetMainScript.EteindreIncendi", false,
                "Secteur 5\u00a0: 6\u202f000 arbres perdus, 54\u202f000 sauvés en éteignant le feu."}};
  for (const Case& c : cases) {
    ForetMainScript& f = Play();
    f.forêt.Dollar = 50;
    f.forêt.arbresPlantésHebdo = 0;  // no planting grows the tile back while the message shows
    f.forêt.nombreArbreAdult.fill(400000);
    f.forêt.nombreArbreSecteur.fill(450000);
    const int sector = StartFire(f);
    const auto s = static_cast<std::size_t>(sector);
    ASSERT_TRUE(h.Press(c.answer));
    EXPECT_TRUE(h.Shown("go_BilanIncendi")) << c.answer;
    EXPECT_EQ(h.TextOf("go_BilanIncendi/Text"), c.message) << c.answer;
    h.RealSeconds(0.5);
    const float burnt = Darkness(sector);
    EXPECT_GT(burnt, 0.3f) << c.answer;
    for (int i = 0; i < 12; ++i) {
      if (i == sector) continue;
      EXPECT_EQ(Darkness(i), 0) << c.answer << ", sector " << i + 1;
    }
    h.RealSeconds(7);
    EXPECT_FALSE(h.Shown("go_BilanIncendi")) << c.answer << ": the message goes after a while";
    // From here the weeks stand still, so only what the test changes moves the tile.
    f.StopAllRoutines();
    const int after = f.forêt.nombreArbreSecteur[s];
    if (c.regrow) {
      f.forêt.nombreArbreSecteur[s] = 450000;
      h.RealSeconds(0.5);
      EXPECT_EQ(Darkness(sector), 0) << c.answer << ": the trees grew back";
    } else {
      const float before = Darkness(sector);
      f.forêt.nombreArbreSecteur[s] = after - 1000;  // not a tree more: cut, if anything
      h.GameSeconds(20);
      const float later = Darkness(sector);
      EXPECT_TRUE(later > 0 && later < before) << c.answer << ": " << later << " after 20 s, " << before << " before";
      h.GameSeconds(30);
      EXPECT_EQ(Darkness(sector), 0) << c.answer << ": faded with time";
    }
  }
}

// What the player sees: the flames' orange on the tile, under the shade the fire panel casts
// over the game; gone once the fire is answered.
TEST_F(ForestFireMap, TheFlamesAreSeenOnTheTile) {
  WindowPresenter& presenter = AttachOffscreenPresenter(h, 960, 540);
  ForetMainScript& f = Play();
  const int sector = StartFire(f);
  ScratchDir dir;
  Shot shot = Shot::Take(presenter, dir.path() / "fire.png");
  const Vec2 heart = Flames(sector).WorldRect().Centre();
  auto orange = [](Rgba c) { return c.r > c.g && c.g > c.b && c.r - c.b > 60; };
  const Rgba burning = shot.AtCanvas(heart.x, heart.y + 15);
  EXPECT_TRUE(orange(burning)) << Describe(burning);
  ASSERT_TRUE(h.Press("ForetMainScript.NePasEteindreIncendi"));
  h.RealSeconds(0.5);
  const Rgba after = Shot::Take(presenter, dir.path() / "after.png").AtCanvas(heart.x, heart.y + 15);
  EXPECT_FALSE(orange(after)) << Describe(after);
}

}  // namespace
}  // namespace bv::test
