// SPDX-License-Identifier: GPL-3.0-or-later
// The two small scripts the scenery's copies carry: Fish swims left and goes after ten seconds,
// Destroy releases a piece of debris and removes it at a wall. And the scene's templates carry
// them, so everything the scenery makes leaves again.

#include "scenery/destroy.h"
#include "scenery/fish.h"
#include "scenery/ocean_scenery_fixture.h"
#include "scenery/scene_units.h"

namespace bv::test {
namespace {

using ScriptsTest = OceanSceneryTest;

// Fish moves by vitesse units a second of game time, and a frame lasts 0.05 seconds at full speed.
// The template sets 2, so the first frame moves the crab 0.1 unit to the left.
TEST_F(ScriptsTest, FishSwimsLeftAtItsSpeedInGameTimeAndGoesTenSecondsAfterItsFirstFrame) {
  Load({});
  SceneObject& crab = h.engine().Instantiate(Template("Crabe Rouge"), Vec2{1000, 900});
  ASSERT_EQ(crab.Get<Fish>()->vitesse, 2);
  h.Frames(1);
  EXPECT_NEAR(crab.WorldPosition().x, 1000 - 2 * kPixelsPerUnit * 0.05f, 1e-3);
  EXPECT_EQ(crab.WorldPosition().y, 900);
  h.engine().clock().SetTimeScale(0.5f);
  // Four frames at half speed add 0.1 second of game time, which with the first frame makes 0.15.
  // A script that counted frames or real time would have gone further.
  h.Frames(4);
  EXPECT_NEAR(crab.WorldPosition().x, 1000 - 2 * kPixelsPerUnit * 0.15f, 1e-3) << "half speed at half time";
  h.engine().clock().SetTimeScale(1);
  // The ten seconds run from the first frame at 0.05, so the crab is due to go at 10.05. This
  // reaches 9.95, and the 0.1 below lands on the limit.
  h.GameSeconds(9.8);
  EXPECT_FALSE(crab.removalPending());
  ASSERT_EQ(Named("Crabe Rouge").size(), 1u);
  h.GameSeconds(0.1);
  // The crab is looked up by name because its reference must not be used once the object has been
  // removed.
  EXPECT_TRUE(Named("Crabe Rouge").empty());
}

TEST_F(ScriptsTest, FishSwimsAtThreeUnitsASecondUnlessItsTemplateSaysOtherwise) {
  Fish fish;
  EXPECT_EQ(fish.vitesse, 3);
}

struct ReleaseCase {
  const char* kind;
  float mass;  // the body's mass once released
};

class ReleaseTest : public OceanSceneryTest, public ::testing::WithParamInterface<ReleaseCase> {};

// Suppr acts at once, with no frame in between: it sets touché, hands the mass to the Body and
// turns gravity on. Both masses are compared, so the script's own field has to hold the value that
// was applied.
TEST_P(ReleaseTest, SupprGivesTheBodyItsMassOrOneAndLetsItSink) {
  Load({});
  SceneObject& piece = h.engine().Instantiate(Template(GetParam().kind), Vec2{900, 300});
  Destroy& d = *piece.Get<Destroy>();
  Body& body = *piece.Get<Body>();
  EXPECT_FALSE(d.touché);
  EXPECT_EQ(body.gravityScale, 0) << "held up by the water until released";
  d.Suppr();
  EXPECT_TRUE(d.touché);
  EXPECT_EQ(d.mass, GetParam().mass);
  EXPECT_EQ(body.mass, GetParam().mass);
  EXPECT_GT(body.gravityScale, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReleaseTest,
                         ::testing::Values(ReleaseCase{"Détritus 5", 1}, ReleaseCase{"Détritus 4", 4},
                                           ReleaseCase{"Détritus 1", 0.6f}),
                         [](const auto& info) { return CaseName(info.param.kind); });

TEST_F(ScriptsTest, APieceTouchingAWallGoesWhateverItsStateAndAnythingElseLeavesIt) {
  Load({.polution = 8});
  ASSERT_EQ(Scenery().Historique.size(), 2u);
  SceneObject& floating = *Scenery().Historique[0].Get();
  SceneObject& released = *Scenery().Historique[1].Get();
  released.Get<Destroy>()->Suppr();
  // OnCollision is called directly, so the outcome depends on what is touched and not on the
  // physics. Another piece and a coral change nothing; a wall marks the piece for removal, whether
  // it was released, as at Mur Bas, or still floating, as at Mur Gauche.
  floating.Get<Destroy>()->OnCollision(released);
  floating.Get<Destroy>()->OnCollision(h.Object("AnimationOcean/Corail 1"));
  released.Get<Destroy>()->OnCollision(h.Object("AnimationOcean/Mur Bas"));
  EXPECT_FALSE(floating.removalPending());
  EXPECT_TRUE(released.removalPending());
  floating.Get<Destroy>()->OnCollision(h.Object("AnimationOcean/Mur Gauche"));
  EXPECT_TRUE(floating.removalPending());
  // The walls only mark the pieces. It takes a frame to remove them, after which the references in
  // Historique remain but no longer exist.
  h.Frames(1);
  EXPECT_FALSE(Scenery().Historique[0].Exists());
  EXPECT_FALSE(Scenery().Historique[1].Exists());
}

TEST_F(ScriptsTest, EveryCreatureTemplateCarriesFishAndEveryDebrisKindDestroyAndAFloatingBody) {
  Load({});
  AnimationOcean& a = Scenery();
  // The offsets widen the spawn point to the range in which a copy may appear, so that both edge
  // checks below use the worst case on their side.
  struct Creature {
    SceneObject* templ;
    SceneObject* spawn;
    float right;  // the widest offsets to the right of the spawn point, in units
    float left;
  };
  for (Creature c : {Creature{a.Poisson_1, a.Spawn_Poisson, 0.8f, -0.2f}, Creature{a.Crabe, a.Spawn_Crabe, 0, 0},
                     Creature{a.Poisson2, a.Spawn_Poisson2, 0, 0}, Creature{a.BernardHermite_Canette, a.Spawn_BernardHermite, 0, 0},
                     Creature{a.BernardHermite_Coquille, a.Spawn_BernardHermite, 0, 0},
                     Creature{a.go_PoissonBackGround, a.Spawn_Poisson, 0.8f, -0.2f}}) {
    ASSERT_NE(c.templ, nullptr);
    Fish* fish = c.templ->Get<Fish>();
    ASSERT_NE(fish, nullptr) << c.templ->name;
    // It comes in from beyond the right edge and is beyond the left one before it vanishes.
    float half = c.templ->size.x / 2;
    // The copy furthest to the left must still have its left edge at or beyond the right side of
    // the canvas, or it would pop into view.
    EXPECT_GE(c.spawn->WorldPosition().x + c.left * kPixelsPerUnit - half, kCanvasWidth) << c.templ->name;
    // This is the right edge of the copy furthest to the right after its ten seconds of life. At a
    // vitesse of 3 it has travelled 30 units, so a slower fish or a wider picture can make it
    // vanish while still in view.
    float end = c.spawn->WorldPosition().x + c.right * kPixelsPerUnit + half - fish->vitesse * kPixelsPerUnit * 10;
    EXPECT_LE(end, 0) << c.templ->name;
  }
  ASSERT_EQ(a.Détritus.size(), 6u);
  for (SceneObject* kind : a.Détritus) {
    EXPECT_NE(kind->Get<Destroy>(), nullptr) << kind->name;
    ASSERT_NE(kind->Get<Body>(), nullptr) << kind->name;
    // Copies start from the template's values, so a scale of zero here is what keeps a new piece
    // afloat until Suppr is called.
    EXPECT_EQ(kind->Get<Body>()->gravityScale, 0) << kind->name;
  }
  ASSERT_NE(a.Poisson_1->Child("Poisson 1"), nullptr);
  EXPECT_NE(a.Poisson_1->Child("Poisson 1")->Get<Sprite>(), nullptr);
  for (const char* wall : {"Mur Bas", "Mur Haut", "Mur Gauche", "Mur Droit"}) {
    SceneObject& w = h.Object(std::string("AnimationOcean/") + wall);
    EXPECT_EQ(w.tag, "Mur");
    ASSERT_NE(w.Get<Body>(), nullptr);
    EXPECT_TRUE(w.Get<Body>()->isStatic);
    Rect r = w.WorldRect();
    // Two rectangles overlap when all four comparisons hold, so the negation requires the wall to
    // lie wholly outside the canvas. A wall that just touches an edge passes.
    EXPECT_FALSE(r.x < kCanvasWidth && r.x + r.w > 0 && r.y < kCanvasHeight && r.y + r.h > 0) << wall << " is in view";
  }
}

TEST(SceneryScene, ALeftOutReferenceIsReportedAndTheSeaStaysStill) {
  Harness h;
  // These values would fill a complete scene with debris and creatures, so the single object
  // counted after 20 seconds shows that the routines did nothing. That time also covers the first
  // regulation.
  h.prefs().SetFloat("Polution", 65);
  h.prefs().SetFloat("Faune", 80);
  h.LoadFixture((SourceDir() / "tests" / "scenery" / "fixtures" / "scenery-bare.xml").string());
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "lacks Spawn, Spawn2, SpawnDébut, go_Herbe, Spawn_Herbe"));
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "six Couleurs"));
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "four Détritus"));
  h.GameSeconds(20);
  EXPECT_EQ(h.engine().ObjectCount(), 1u);
}

}  // namespace
}  // namespace bv::test
