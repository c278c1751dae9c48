// SPDX-License-Identifier: GPL-3.0-or-later
// The creatures of the ocean scenery: shoals tinted by the fauna band, crabs and a second fish
// above their thresholds, starfish, hermit crabs by the pollution, background fish, and the
// stillness of a paused game.

#include <algorithm>
#include <map>

#include "scenery/ocean_scenery_fixture.h"
#include "scenery/scene_units.h"

namespace bv::test {
namespace {

using CreatureTest = OceanSceneryTest;

// The index of a colour in the scene's Couleurs, or -1.
int ColourIndex(const AnimationOcean& a, Color c) {
  auto it = std::find(a.Couleurs.begin(), a.Couleurs.end(), c);
  return it == a.Couleurs.end() ? -1 : static_cast<int>(it - a.Couleurs.begin());
}

// The colour is read from the sprite on the child "Poisson 1", not from the fish object itself, so
// a change to the shoal's object tree has to keep that child for the tint checks to work.
Color TintOf(SceneObject* fish) { return fish->Child("Poisson 1")->Get<Sprite>()->color; }

// One row of the shoal tables. StandingShoalTest reuses the type but reads only `faune` and
// `fish`, so its rows carry 0 for `firstAt`.
struct ShoalTiming {
  float faune;
  double firstAt;  // after the first frame at 0.05 s
  std::size_t fish;
};

class ShoalTimingTest : public OceanSceneryTest, public ::testing::WithParamInterface<ShoalTiming> {};

TEST_P(ShoalTimingTest, ShoalSizeAndWaitFollowTheIntegerPartOfTheFauna) {
  const ShoalTiming& c = GetParam();
  Load({.faune = c.faune});
  Census census(h.engine());
  // Long enough for exactly two shoals: with a wait of 6 s the run lasts 12.5 s, past the second
  // shoal at 12.05 and short of a third at 18.05.
  census.Run(h, c.firstAt * 2 + 0.5);
  std::vector<double> times = census.TimesOf("Poisson Banc");
  // Fish already in the sea after loading must not count as births, or this would be three shoals
  // instead of two.
  ASSERT_EQ(times.size(), 2 * c.fish);
  EXPECT_NEAR(times.front(), 0.05 + c.firstAt, 0.03);
  EXPECT_NEAR(times.back(), 0.05 + 2 * c.firstAt, 0.03);
  // Comparing the times for exact equality is deliberate: fish made in the same frame share one
  // time stamp, so a shoal spread over several frames would fail here.
  EXPECT_EQ(std::count(times.begin(), times.end(), times.front()), static_cast<long>(c.fish)) << "one shoal at once";
}

// The rows fit a wait of 5 + (100 - n) / 12 and a shoal of 3 + n / 10 in whole numbers, n being
// the fauna without its fraction. For 40.9, n is 40, which gives 5 + 5 = 10 seconds and 3 + 4 = 7
// fish; keeping the fraction would give 59.1 / 12 = 4 and a wait of only 9.
INSTANTIATE_TEST_SUITE_P(Fauna, ShoalTimingTest,
                         ::testing::Values(ShoalTiming{81, 6, 11}, ShoalTiming{20, 11, 5}, ShoalTiming{0, 13, 3},
                                           ShoalTiming{40.9f, 10, 7}, ShoalTiming{89, 5, 11},
                                           ShoalTiming{100, 5, 13}),
                         [](const auto& info) { return "Fauna_" + CaseName(info.param.faune); });

// A new or continued game does not wait for its first shoal: the sea starts with one in view, as
// big as the fauna asks for, that leaves as if it had come three seconds before the start.
class StandingShoalTest : public OceanSceneryTest, public ::testing::WithParamInterface<ShoalTiming> {};

TEST_P(StandingShoalTest, TheSeaStartsWithAShoalInViewThatLeavesAsAnyOther) {
  const ShoalTiming& c = GetParam();
  Load({.faune = c.faune});
  // The fish are looked up straight after loading, before the test runs a frame, so they must come
  // from the start of the scene and not from the shoal routine's first wait.
  std::vector<SceneObject*> standing = Named("Poisson Banc");
  ASSERT_EQ(standing.size(), c.fish);
  for (SceneObject* fish : standing) {
    // Canvas y grows downwards, so being above the sand means that the bottom edge, y + h, is the
    // smaller value. For x, a fish that is only partly on the canvas still counts as in view.
    const Rect r = fish->WorldRect();
    EXPECT_GT(r.x + r.w, 0) << "in view";
    EXPECT_LT(r.x, kCanvasWidth) << "in view";
    EXPECT_LT(r.y + r.h, At("AnimationOcean/Sol").y + 1) << "above the sand";
  }
  // The fish disappear during the runs below, so they are held as references that can be asked
  // whether their object still exists; the plain pointers could dangle by then.
  std::vector<ObjectRef> refs;
  for (SceneObject* fish : standing) refs.push_back(fish->Ref());
  // Its first frame ends at 0.05 s; it has seven seconds left then.
  RunTo(7.0);
  // An object marked for removal may still exist until the engine clears it, so both checks treat
  // a pending removal as gone.
  for (const ObjectRef& fish : refs) EXPECT_TRUE(fish.Exists() && !fish.Get()->removalPending()) << "gone too soon";
  RunTo(7.2);
  for (const ObjectRef& fish : refs) EXPECT_TRUE(!fish.Exists() || fish.Get()->removalPending()) << "stays too long";
}

INSTANTIATE_TEST_SUITE_P(Fauna, StandingShoalTest,
                         ::testing::Values(ShoalTiming{0, 0, 3}, ShoalTiming{40.9f, 0, 7}, ShoalTiming{100, 0, 13}),
                         [](const auto& info) { return "Fauna_" + CaseName(info.param.faune); });

TEST_F(CreatureTest, ShoalFishSpreadAroundTheirSpawnPointAndSwimLeft) {
  Load({.faune = 89});
  Census census(h.engine());
  std::vector<SceneObject*> shoal;
  std::vector<Vec2> born_at;
  // Positions are recorded at the moment of birth, because a fish starts to swim afterwards and
  // its place at the end of the run would no longer show the spread around the spawn point.
  census.onBirth = [&](SceneObject& o) {
    if (o.name != "Poisson Banc") return;
    shoal.push_back(&o);
    born_at.push_back(o.WorldPosition());
  };
  // At fauna 89 the wait is 5 s, so the first shoal comes at 5.05. Stopping at 5.1 catches that
  // one alone, hence exactly 11 fish.
  census.Run(h, 5.1);
  ASSERT_EQ(shoal.size(), 11u);
  Vec2 spawn = At("AnimationOcean/Spawn Poisson");
  for (Vec2 at : born_at) {
    // The spread is lopsided: 0.2 units to the left and 0.8 to the right, and, with y growing
    // downwards, 0.2 below the spawn point and 1.3 above it. The 1e-3 only absorbs float rounding.
    EXPECT_GE(at.x, spawn.x - 0.2f * kPixelsPerUnit - 1e-3);
    EXPECT_LE(at.x, spawn.x + 0.8f * kPixelsPerUnit + 1e-3);
    EXPECT_LE(at.y, spawn.y + 0.2f * kPixelsPerUnit + 1e-3);
    EXPECT_GE(at.y, spawn.y - 1.3f * kPixelsPerUnit - 1e-3);
  }
  float x = shoal.front()->position.x;
  h.Frames(2);
  // Two frames of 0.05 s make 0.1 s; at 3 units a second the fish moves 0.3 units to the left.
  EXPECT_NEAR(shoal.front()->position.x, x - 3 * kPixelsPerUnit * 0.1f, 1e-2);
}

// One band of the tint table. For {80, 6, 4} the indices 0 to 5 are allowed, and at least one tint
// must have index 4 or 5, which the band below with its 4 colours cannot give.
struct TintBand {
  float faune;
  int choices;  // the first `choices` colours of Couleurs, 0 for greys
  int lower;    // the band below: at least one tint lies beyond its colours
};

class ShoalTintTest : public OceanSceneryTest, public ::testing::WithParamInterface<TintBand> {};

TEST_P(ShoalTintTest, TintsComeFromTheFaunasBandOfTheColourTable) {
  const TintBand& band = GetParam();
  Load({.faune = band.faune});
  AnimationOcean& a = Scenery();
  int shoal_fish = 0;
  int highest = -1;
  Census census(h.engine());
  census.onBirth = [&](SceneObject& o) {
    if (o.name != "Poisson Banc") return;
    ++shoal_fish;
    Color c = TintOf(&o);
    if (band.choices == 0) {
      // The grey band does not draw from Couleurs, so the tint is checked by its shape: three
      // equal channels between 0.3 and 0.8, fully opaque.
      EXPECT_TRUE(c.r == c.g && c.g == c.b && c.r >= 0.3f && c.r <= 0.8f && c.a == 1) << c.r << " " << c.g;
      return;
    }
    int index = ColourIndex(a, c);
    EXPECT_GE(index, 0);
    EXPECT_LT(index, band.choices);
    highest = std::max(highest, index);
  };
  census.Run(h, 60);
  // Twelve is what the slowest row yields: at fauna 0 shoals of 3 come at about 13, 26, 39 and 52
  // seconds, four of them within the minute.
  EXPECT_GE(shoal_fish, 12);
  if (band.choices > 0) {
    EXPECT_GE(highest, band.lower) << "the band's own colours are used";
  }
}

// Each limit belongs to the band below it: 80 still has 6 colours while 80.5 has 9. Unlike the
// shoal's size and wait, the band therefore depends on the fraction of the fauna.
INSTANTIATE_TEST_SUITE_P(Fauna, ShoalTintTest,
                         ::testing::Values(TintBand{100, 9, 6}, TintBand{80.5f, 9, 6}, TintBand{80, 6, 4},
                                           TintBand{60.5f, 6, 4}, TintBand{60, 4, 2}, TintBand{50.5f, 4, 2},
                                           TintBand{50, 2, 0}, TintBand{25.5f, 2, 0}, TintBand{25, 0, 0},
                                           TintBand{0, 0, 0}),
                         [](const auto& info) { return "Fauna_" + CaseName(info.param.faune); });

// A row for a creature with a threshold. `period` is read only when `comes` is true, so the rows
// just below a threshold leave it at 0.
struct ThresholdCase {
  const char* creature;
  float faune;
  bool comes;
  double period;  // seconds between two of them
};

class ThresholdTest : public OceanSceneryTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(ThresholdTest, ComesWithinASecondAtTheThresholdAndNeverJustBelow) {
  const ThresholdCase& c = GetParam();
  Load({.faune = c.faune});
  Census census(h.engine());
  census.Run(h, 30);
  std::vector<double> times = census.TimesOf(c.creature);
  if (!c.comes) {
    EXPECT_TRUE(times.empty()) << times.size() << " came";
    return;
  }
  ASSERT_GE(times.size(), 3u);
  // The first frame ends at 0.05 s and the first look at the fauna follows one second later, so
  // the creature appears at 1.05 without having to sit through its longer wait first.
  EXPECT_NEAR(times[0], 1.05, 0.03) << "within about a second";
  EXPECT_NEAR(times[1] - times[0], c.period, 0.03);
  EXPECT_NEAR(times[2] - times[1], c.period, 0.03);
}

// The period is the wait after a creature plus the one-second look at the fauna before the next.
INSTANTIATE_TEST_SUITE_P(Fauna, ThresholdTest,
                         ::testing::Values(ThresholdCase{"Crabe Rouge", 49.9f, false, 0},
                                           ThresholdCase{"Crabe Rouge", 50, true, 5 + 1},
                                           ThresholdCase{"Crabe Rouge", 100, true, 2 + 1},
                                           ThresholdCase{"Poisson Chirurgien", 59.9f, false, 0},
                                           ThresholdCase{"Poisson Chirurgien", 60, true, 6 + 1},
                                           ThresholdCase{"Poisson Chirurgien", 100, true, 4 + 1}),
                         [](const auto& info) { return CaseName(info.param.creature) + "_Fauna_" + CaseName(info.param.faune); });

TEST_F(CreatureTest, ACrabComesOnlyAfterTheFaunaReachesFifty) {
  Load({.faune = 30});
  Census census(h.engine());
  census.Run(h, 10);
  EXPECT_TRUE(census.TimesOf("Crabe Rouge").empty());
  // The look at 10.05 sees the new fauna; the crab follows a second later.
  h.prefs().SetFloat("Faune", 55);
  // This brings the clock to about 11.0, just short of the crab due at 11.05; the next 0.1 s
  // crosses that moment. The same census keeps counting over all three runs.
  census.Run(h, 1);
  EXPECT_TRUE(census.TimesOf("Crabe Rouge").empty());
  census.Run(h, 0.1);
  ASSERT_EQ(census.TimesOf("Crabe Rouge").size(), 1u);
  EXPECT_NEAR(census.TimesOf("Crabe Rouge").front(), 11.05, 0.03);
  std::vector<SceneObject*> crabs = Named("Crabe Rouge");
  ASSERT_EQ(crabs.size(), 1u);
  // The height is compared without a tolerance: a crab moves sideways only, so its y must still be
  // the spawn point's.
  EXPECT_EQ(crabs.front()->WorldPosition().y, At("AnimationOcean/Spawn Crabe").y);
}

struct StarCase {
  float faune;
  bool first;
  bool second;
};

class StarfishTest : public OceanSceneryTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(StarfishTest, ShownAboveSeventyAndNinety) {
  Load({.faune = GetParam().faune});
  // The stars are switched by a routine that reads the fauna, so one frame has to run before their
  // state means anything.
  h.Frames(1);
  EXPECT_EQ(h.Shown("AnimationOcean/Étoile de mer 1"), GetParam().first);
  EXPECT_EQ(h.Shown("AnimationOcean/Étoile de mer 2"), GetParam().second);
}

// Both limits are exclusive: at exactly 70 no star shows and at exactly 90 only the first does.
// The row at 70.5 shows that the fraction counts.
INSTANTIATE_TEST_SUITE_P(Fauna, StarfishTest,
                         ::testing::Values(StarCase{70, false, false}, StarCase{70.5f, true, false},
                                           StarCase{71, true, false}, StarCase{90, true, false},
                                           StarCase{91, true, true}, StarCase{20, false, false}),
                         [](const auto& info) { return "Fauna_" + CaseName(info.param.faune); });

TEST_F(CreatureTest, StarfishFollowTheFaunaAtTheStartOfEachShoalCycle) {
  Load({.faune = 91});
  h.Frames(1);
  h.prefs().SetFloat("Faune", 75);
  // At fauna 91 the shoal cycle lasts 5 s, so the next one starts at 5.05. The clock stands at
  // 4.95 after this step and at 5.15 after the following one, on either side of that moment.
  h.GameSeconds(4.9);
  EXPECT_TRUE(h.Shown("AnimationOcean/Étoile de mer 2")) << "until the next cycle, 5 seconds in";
  h.GameSeconds(0.2);
  EXPECT_TRUE(h.Shown("AnimationOcean/Étoile de mer 1"));
  EXPECT_FALSE(h.Shown("AnimationOcean/Étoile de mer 2"));
}

struct HermitCase {
  float polution;
  bool can;
  bool shell;
};

class HermitTest : public OceanSceneryTest, public ::testing::WithParamInterface<HermitCase> {};

TEST_P(HermitTest, InACanWhenPollutedInAShellWhenCleanEitherBetween) {
  const HermitCase& c = GetParam();
  Load({.faune = 0, .polution = c.polution});
  Census census(h.engine());
  // Births fall at 10.05, 20.05 and so on up to 200.05, and the extra 0.1 s lets the twentieth one
  // in.
  census.Run(h, 200.1);
  std::vector<double> cans = census.TimesOf("Bernard Canette");
  std::vector<double> shells = census.TimesOf("Bernard Coquille");
  EXPECT_EQ(cans.size() + shells.size(), 20u) << "one every 10 seconds";
  EXPECT_EQ(!cans.empty(), c.can);
  EXPECT_EQ(!shells.empty(), c.shell);
  // The kinds are counted in separate lists, so they are merged and sorted to find the first
  // hermit crab whichever home it drew.
  std::vector<double> all = cans;
  all.insert(all.end(), shells.begin(), shells.end());
  std::sort(all.begin(), all.end());
  EXPECT_NEAR(all.front(), 10.05, 0.03);
}

// The limits 50 and 8 themselves belong to the mixed range, where twenty draws are expected to
// bring both kinds; a step beyond either limit leaves just one.
INSTANTIATE_TEST_SUITE_P(Pollution, HermitTest,
                         ::testing::Values(HermitCase{51, true, false}, HermitCase{50.5f, true, false},
                                           HermitCase{50, true, true}, HermitCase{8, true, true},
                                           HermitCase{7.9f, false, true}, HermitCase{-5, false, true}),
                         [](const auto& info) { return "Pollution_" + CaseName(info.param.polution); });

TEST_F(CreatureTest, BackgroundFishComeEverySixSecondsAtFaunaZeroAboveTheShoals) {
  Load({.faune = 0});
  Census census(h.engine());
  census.Run(h, 120);
  std::vector<double> times = census.TimesOf("Poisson Lointain");
  ASSERT_GE(times.size(), 15u);
  double shortest = 10;
  double longest = 0;
  for (std::size_t i = 1; i < times.size(); ++i) {
    shortest = std::min(shortest, times[i] - times[i - 1]);
    longest = std::max(longest, times[i] - times[i - 1]);
  }
  // At fauna 0 every divisor from 41 to 44 gives 100 / d = 2: six seconds.
  EXPECT_NEAR(shortest, 6, 0.03);
  // The shortest and the longest gap are both pinned to 6 s, so a single gap of another length
  // fails, which an average could hide.
  EXPECT_NEAR(longest, 6, 0.03);
  Vec2 spawn = At("AnimationOcean/Spawn Poisson");
  for (SceneObject* fish : Named("Poisson Lointain")) {
    EXPECT_LE(fish->WorldPosition().y, spawn.y - 0.5f * kPixelsPerUnit + 1e-3);
  }
}

struct DivisorCase {
  int draw;  // Range(1, 5): the divisor is 40 more
  double firstAt;
};

class BackgroundWaitTest : public OceanSceneryTest, public ::testing::WithParamInterface<DivisorCase> {};

TEST_P(BackgroundWaitTest, TheWaitDependsOnTheDrawnDivisor) {
  // Fauna 17: 83 / 41 = 2 (wait 6), 83 / 42 to 83 / 44 = 1 (wait 5).
  Load({.faune = 17});
  // The draw is scripted after loading but before any frame, so the background fish routine takes
  // it when it starts its first wait.
  h.random().ScriptInts({GetParam().draw});  // the first whole-number draw of the first frame
  Census census(h.engine());
  census.Run(h, 6.1);
  std::vector<double> times = census.TimesOf("Poisson Lointain");
  ASSERT_FALSE(times.empty());
  EXPECT_NEAR(times.front(), GetParam().firstAt, 0.03);
}

// Draw 1 makes the divisor 41, and 83 / 41 = 2 gives 6 seconds; draws 2 and 4 make it 42 and 44,
// where the quotient drops to 1 and the wait to 5. The first frame adds the 0.05.
INSTANTIATE_TEST_SUITE_P(Draws, BackgroundWaitTest,
                         ::testing::Values(DivisorCase{1, 6.05}, DivisorCase{2, 5.05}, DivisorCase{4, 5.05}),
                         [](const auto& info) { return "Draw_" + CaseName(info.param.draw); });

TEST_F(CreatureTest, EveryCreatureSwimsAwayAndIsGoneTenSecondsAfterItCame) {
  Load({.faune = 100, .polution = 65});
  Census census(h.engine());
  census.Run(h, 40);
  double now = h.engine().clock().gameTime();
  std::map<std::string, int> gone;
  for (const Census::Birth& b : census.births()) {
    // Debris and grass tufts stay in the scene, so the ten-second rule does not apply to them.
    // `rfind` with position 0 tests for a name that starts with the word.
    if (b.name.rfind("Détritus", 0) == 0 || b.name == "Touffe Herbe") continue;
    // A negative `gone` marks an object that is still present, which is fine only if it was born
    // within the last ten seconds or so.
    if (b.gone < 0) {
      EXPECT_GT(b.at, now - 10.1) << b.name << " from " << b.at << " is still there";
      continue;
    }
    // Its first frame comes one frame after it was made.
    EXPECT_NEAR(b.gone - b.at, 10.05, 0.03) << b.name;
    ++gone[b.name];
  }
  // Shells are not in the list because pollution 65 brings cans only. A kind that never left reads
  // as 0 from the map and fails the check.
  for (const char* kind : {"Poisson Banc", "Poisson Chirurgien", "Poisson Lointain", "Crabe Rouge", "Bernard Canette"})
    EXPECT_GT(gone[kind], 0) << kind;
}

TEST_F(CreatureTest, NothingMovesOrChangesWhileTheGameIsPaused) {
  Load({.faune = 90, .polution = 65, .facteurHumain = 150, .plastiqueEnMoins = 400});
  h.GameSeconds(12);
  // Objects are listed in the engine's order with name, visibility and place, so comparing two
  // snapshots also reveals a birth, a removal or an object being shown or hidden.
  auto snapshot = [&] {
    std::vector<std::pair<std::string, Vec2>> all;
    h.engine().ForEachObject([&](SceneObject& o) { all.push_back({o.name + (o.IsShown() ? "" : " hidden"), o.WorldPosition()}); });
    return all;
  };
  auto before = snapshot();
  std::size_t debris = Scenery().Historique.size();
  h.engine().clock().SetTimeScale(0);
  // The preferences change during the pause so that a routine still running would have something
  // to react to, such as the 90 tufts of grass that fauna 10 no longer supports.
  h.prefs().SetFloat("Faune", 10);
  h.prefs().SetFloat("Polution", 0);
  h.RealSeconds(30);
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(Scenery().Historique.size(), debris);
  EXPECT_EQ(Scenery().Herbe.size(), 90u);
  h.engine().clock().SetTimeScale(1);
  h.Frames(1);
  EXPECT_NE(snapshot(), before);
  EXPECT_LT(Scenery().Herbe.size(), 90u);
}

}  // namespace
}  // namespace bv::test
