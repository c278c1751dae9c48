// SPDX-License-Identifier: GPL-3.0-or-later
// The sector view's timed routines: the aerial map, the trees following the saved count, the
// rabbits and boars by the fauna, the cars, and all of them in game time.

#include <algorithm>
#include <limits>

#include "scenery/destroy_car.h"
#include "scenery/forest_view_fixture.h"
#include "scenery/ocean_scenery_fixture.h"

namespace bv::test {
namespace {

// The map's tiles are numbered from 1 for the player.
Image& Tile(Harness& h, int sector) { return *h.Object("Secteur " + std::to_string(sector + 1)).Get<Image>(); }

std::string TilePicture(Harness& h, int sector) { return Tile(h, sector).picture.path; }

std::string Aerial(int k) { return "forest/aerial-" + std::to_string(k) + ".svg"; }

struct AerialCase {
  int trees;
  // Beyond the last picture the tile is left alone, which starts at 505 000 trees, whereas a
  // negative count falls back to picture 0.
  int picture;  // -1: the tile keeps the picture it had
};

TEST_F(ForestViewTest, EachTileShowsOneAerialStepPer5000TreesUpToTwenty) {
  // The rows fit steps of 25 000 trees, the first of them starting at 5 000: picture 1 covers 5
  // 000 to 29 999, picture 2 starts at 30 000, and 500 000 gives (500 000 + 20 000) / 25 000 = 20.
  const AerialCase cases[] = {{0, 0},      {4999, 0},       {5000, 1},       {29999, 1},
                              {30000, 2},  {250000, 10},    {475000, 19},    {500000, 20},
                              {504999, 20}, {505000, -1},   {2000000, -1},   {-30000, 0}};
  for (int i = 0; i < 12; ++i) SaveTrees(i, cases[i].trees);
  Load();
  // A picture that is not an aerial one is put on each tile before the first pass, so a tile the
  // routine does not touch can be told from one it sets.
  for (int i = 0; i < 12; ++i) Tile(h, i).picture = {"forest/sector.svg"};
  h.Frames(1);
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(TilePicture(h, i), cases[i].picture < 0 ? "forest/sector.svg" : Aerial(cases[i].picture))
        << cases[i].trees << " trees";
}

TEST_F(ForestViewTest, TheMapFollowsTheSavedTreesEveryTwoSeconds) {
  SaveTrees(4, 5000);
  Load();
  h.Frames(1);
  ASSERT_EQ(TilePicture(h, 4), Aerial(1));
  SaveTrees(4, 100000);
  // The first pass runs in the frame that ends at 0.05 and the next at 2.05, so 2.0 and 2.1 lie
  // just before and just after it.
  RunTo(2.0);
  EXPECT_EQ(TilePicture(h, 4), Aerial(1)) << "not before the two seconds are up";
  RunTo(2.1);
  EXPECT_EQ(TilePicture(h, 4), Aerial(4));
}

TEST_F(ForestViewTest, AFelledSectorLosesOneTreeEveryTwoSecondsFromTheLastOne) {
  Load({{.sector = 0, .trees = 500000}});
  h.Frames(1);
  ASSERT_EQ(View().ArbresPlantés.size(), 30u);
  // Kept to prove at the end that the oldest tree survived: trees are taken from the back of the
  // list, never from the front.
  SceneObject* first = View().ArbresPlantés.front().Get();
  // One tree stands for 16 666 saved ones: 500 000 shows 30 and 333 320 = 20 x 16 666 shows 20, so
  // ten passes of one tree each are needed.
  SaveTrees(0, 333320);  // twenty trees' worth
  for (int pass = 1; pass <= 10; ++pass) {
    ObjectRef last = View().ArbresPlantés.back();
    RunTo(0.05 + 2.0 * pass + 0.01);
    EXPECT_EQ(View().ArbresPlantés.size(), 30u - pass) << "after pass " << pass;
    EXPECT_FALSE(last.Exists()) << "pass " << pass << " takes the newest tree";
  }
  // Several more passes run after the target is reached, to show that the thinning stops at 20.
  RunTo(30);
  EXPECT_EQ(View().ArbresPlantés.size(), 20u);
  EXPECT_EQ(View().ArbresPlantés.front().Get(), first);
  EXPECT_EQ(Trees(), 20u);
}

// A sector saved with fewer than no trees thins its view out to nothing and stays there: its
// empty list of trees is never shortened further (that once wrote before the list's start).
TEST_F(ForestViewTest, ASectorSavedBelowZeroTreesShowsNoneAndTheViewGoesOn) {
  Load({{.sector = 0, .trees = 500000}});
  h.Frames(1);
  SaveTrees(0, -40000);
  // Thirty trees at one every two seconds are gone at about 60 s; the remaining 20 s let about ten
  // passes meet the empty list.
  RunTo(80);
  EXPECT_EQ(View().ArbresPlantés.size(), 0u);
  SaveTrees(0, 500000);
  RunTo(84);
  EXPECT_EQ(View().ArbresPlantés.size(), 30u);
  EXPECT_EQ(Trees(), 30u);
}

TEST_F(ForestViewTest, MissingTreesAllComeBackInOnePassDrawnBehind) {
  Load({{.sector = 0, .trees = 16666 * 4}});
  h.Frames(1);
  ASSERT_EQ(View().ArbresPlantés.size(), 4u);
  SaveTrees(0, 16666 * 8);
  RunTo(2.1);
  const std::vector<ObjectRef>& trees = View().ArbresPlantés;
  ASSERT_EQ(trees.size(), 8u);
  Vec2 spawn = Units("Sector View/Spawn Arbre");
  // Only the added trees, 4 to 7, are examined. Trees 4 and 5 are white and stand a quarter unit
  // higher per index; from the sixth on they are dark and share one height.
  for (int k = 4; k < 8; ++k) {
    SCOPED_TRACE("tree " + std::to_string(k));
    EXPECT_EQ(trees[k].Get()->drawOrder, -5) << "every tree added later is drawn behind";
    EXPECT_EQ(trees[k].Get()->Get<Sprite>()->color, k < 6 ? (Color{1, 1, 1, 1}) : (Color{0.1f, 0.1f, 0.1f, 1}));
    EXPECT_NEAR(Units(*trees[k].Get()).y, k < 6 ? spawn.y + 0.25f * static_cast<float>(k) : 64.9f, 1e-3);
  }
  EXPECT_EQ(trees[3].Get()->drawOrder, 14) << "the trees already there keep their order";
}

struct AnimalCase {
  const char* name;
  float fauna;
  double rabbitEvery;
  double boarEvery;
};

class AnimalWaitTest : public ForestViewTest, public ::testing::WithParamInterface<AnimalCase> {};

// Rabbits come under two names, one per colour. Each list is in order by itself but not once
// joined, so the times are sorted again before they are compared as one sequence.
std::vector<double> RabbitTimes(const Census& census) {
  std::vector<double> times = census.TimesOf("Lapin Brun");
  std::vector<double> grey = census.TimesOf("Lapin Gris");
  times.insert(times.end(), grey.begin(), grey.end());
  std::sort(times.begin(), times.end());
  return times;
}

TEST_P(AnimalWaitTest, RabbitsAndBoarsComeMoreOftenAtHighFauna) {
  const AnimalCase& c = GetParam();
  Load({{.sector = 0, .fauna = c.fauna}});
  Census census(h.engine());
  // The run ends just after the third boar: at fauna 0 that is 3 x 22 + 0.1 = 66.1 s for a birth
  // at 66.05. Rabbits wait no longer than boars, so at least three have come by then, often more.
  census.Run(h, 3 * c.boarEvery + 0.1);
  std::vector<double> rabbits = RabbitTimes(census);
  std::vector<double> boars = census.TimesOf("Sanglier");
  ASSERT_GE(rabbits.size(), 3u);
  ASSERT_EQ(boars.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(rabbits[i], 0.05 + c.rabbitEvery * static_cast<double>(i + 1), 0.03) << "rabbit " << i;
    EXPECT_NEAR(boars[i], 0.05 + c.boarEvery * static_cast<double>(i + 1), 0.03) << "boar " << i;
  }
}

// The wait shrinks evenly with the fauna: at 50 it lies midway between the extremes, (7 + 2) / 2 =
// 4.5 for rabbits and (22 + 2) / 2 = 12 for boars.
INSTANTIATE_TEST_SUITE_P(Fauna, AnimalWaitTest,
                         ::testing::Values(AnimalCase{"None", 0, 7, 22}, AnimalCase{"Full", 100, 2, 2},
                                           AnimalCase{"Half", 50, 4.5, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

bool InInventaire(const ForetAnimation& view, const SceneObject& o) {
  return std::any_of(view.Inventaire.begin(), view.Inventaire.end(), [&](const ObjectRef& held) { return held.Get() == &o; });
}

TEST_F(ForestViewTest, AnAnimalWaitsByTheFaunaReadWhenTheWaitBeganAndJoinsTheViewShownThen) {
  Load({{.sector = 0, .fauna = 0}, {.sector = 3, .fauna = 100}});
  Census census(h.engine());
  // One second is enough for both waits to begin with sector 0's fauna of 0, so the switch to
  // sector 3 falls in the middle of them.
  census.Run(h, 1);
  View().NewSecteurClique(3);
  census.Run(h, 22.1);
  std::vector<double> rabbits = RabbitTimes(census);
  ASSERT_GE(rabbits.size(), 2u);
  EXPECT_NEAR(rabbits[0], 7.05, 0.03) << "the wait begun at fauna 0 runs its 7 seconds";
  // The first rabbit keeps its wait of 7 s; the next one is timed with fauna 100, so it follows
  // after 2 s, at 7.05 + 2.
  EXPECT_NEAR(rabbits[1], 9.05, 0.03) << "the next wait reads sector 3's fauna";
  std::vector<double> boars = census.TimesOf("Sanglier");
  ASSERT_FALSE(boars.empty());
  EXPECT_NEAR(boars[0], 22.05, 0.03);
  for (SceneObject* animal : Named("Lapin Brun")) EXPECT_TRUE(InInventaire(View(), *animal)) << "it belongs to sector 3's view";
}

TEST_F(ForestViewTest, AnimalsComeFromTheirSpawnPointAndRemoveThemselvesAtTheEndOfTheirWay) {
  Load({{.sector = 0, .fauna = 100}});
  // The first car waits its longest, so the rabbit (the grey one) and the boar draw first.
  h.random().ScriptInts({1});
  // The order of the draws matters: 2.2 goes to the first car's wait, 0.6 to the rabbit's height
  // and 0.1 to the boar's. A new random draw in an earlier routine would shift these values.
  h.random().ScriptFloats({2.2f, 0.6f, 0.1f});
  Census census(h.engine());
  census.Run(h, 2.06);
  std::vector<SceneObject*> rabbits = Named("Lapin Gris");
  std::vector<SceneObject*> boars = Named("Sanglier");
  ASSERT_EQ(rabbits.size(), 1u);
  ASSERT_EQ(boars.size(), 1u);
  Vec2 spawn = Units("Sector View/Spawn Lapin");
  // Along x the animal may already have taken a step, so a tenth of a unit is allowed; the height
  // does not change on the way and is checked tightly.
  EXPECT_NEAR(Units(*rabbits[0]).x, spawn.x, 0.1);
  EXPECT_NEAR(Units(*rabbits[0]).y, spawn.y + 0.6f, 1e-3);
  EXPECT_NEAR(Units(*boars[0]).y, spawn.y + 0.1f, 1e-3);
  EXPECT_NEAR(Units(*boars[0]).x, Units(*rabbits[0]).x - 1, 0.1) << "a boar starts one unit left of a rabbit";
  census.Run(h, 20);
  auto rabbit_birth = std::find_if(census.births().begin(), census.births().end(),
                                   [](const Census::Birth& b) { return b.name == "Lapin Gris"; });
  ASSERT_NE(rabbit_birth, census.births().end());
  const Census::Birth& rabbit = *rabbit_birth;
  EXPECT_GT(rabbit.gone, rabbit.at) << "the rabbit has left the view";
  for (const Census::Birth& b : census.births()) {
    // Later births may still be crossing at the end of the run, at about 22 s, so only animals and
    // cars born in the first 3 s are required to be gone.
    if (b.at >= 3) continue;
    EXPECT_GE(b.gone, 0) << b.name << " born at " << b.at << " is still there";
  }
}

TEST_F(ForestViewTest, ARemovedAnimalIsSkippedWhenTheViewIsEmptied) {
  Load({{.sector = 0, .adultTrees = 40000, .fauna = 100}});
  RunTo(2.1);
  // The colour is drawn at random here, so the test takes whichever of the two kinds has come.
  std::vector<SceneObject*> rabbits = CountNamed({"Lapin Brun"}) ? Named("Lapin Brun") : Named("Lapin Gris");
  ASSERT_EQ(rabbits.size(), 1u);
  rabbits[0]->Get<DestructionInstantané>()->Delet();
  h.Frames(1);  // the rabbit is gone from the scene now
  // The list still holds the removed rabbit's reference, so it counts three entries while only two
  // objects are left. Emptying the view has to step over that stale one.
  ASSERT_EQ(View().Inventaire.size(), 3u) << "grass, rabbit and boar";
  View().NewSecteurClique(1);
  h.Frames(1);
  EXPECT_TRUE(View().Inventaire.empty());
  EXPECT_EQ(Animals(), 0u);
  EXPECT_EQ(Named("Herbe Forêt").size(), 0u);
}

TEST_F(ForestViewTest, CarsTakeAColourDriveUnderTheFieldAndLeave) {
  Load();
  h.random().ScriptFloats({0.5f});
  h.Frames(1);
  // Scripted only after the first frame, which has taken the 0.5 s wait, so the 3 is there for the
  // colour draw when the car appears at about 0.55.
  h.random().ScriptInts({3});
  RunTo(0.6);
  SceneObject& field = h.Object("Sector View/Champs");
  ASSERT_EQ(field.children().size(), 1u);
  SceneObject& car = *field.children().front();
  const DestroyCar& script = *car.Get<DestroyCar>();
  EXPECT_EQ(car.Get<Image>()->color, script.colors[3]);
  float x = car.WorldPosition().x;
  RunTo(1.6);
  EXPECT_LT(car.WorldPosition().x, x) << "the car drives along the field";
  RunTo(30);
  std::size_t cars = field.children().size();
  EXPECT_LE(cars, 16u) << "cars that have driven across remove themselves";
  for (const auto& c : field.children()) EXPECT_GT(c->WorldPosition().x, -300) << "no car lingers past the left edge";
}

TEST_F(ForestViewTest, NothingMovesOrComesWhilePaused) {
  // 200 000 / 16 666 gives 12 trees, the count that must hold during the pause although the save
  // is cut to a single tree's worth.
  Load({{.sector = 0, .trees = 200000, .fauna = 100}});
  RunTo(4.1);
  std::vector<SceneObject*> animals = Named("Sanglier");
  ASSERT_FALSE(animals.empty());
  Vec2 boar = animals[0]->WorldPosition();
  SaveTrees(0, 16666);
  SaveTrees(5, 500000);
  std::size_t objects = h.engine().ObjectCount();
  h.engine().clock().SetTimeScale(0);
  // These frames would last 30 s of game time if the clock ran, enough for many passes of every
  // routine.
  h.Frames(600);
  EXPECT_EQ(h.engine().ObjectCount(), objects);
  EXPECT_EQ(animals[0]->WorldPosition(), boar);
  EXPECT_EQ(View().ArbresPlantés.size(), 12u);
  EXPECT_EQ(TilePicture(h, 5), Aerial(0));
  h.engine().clock().SetTimeScale(1);
  RunTo(h.engine().clock().gameTime() + 2.1);
  // The pass due at 6.05 is the only one within the added 2.1 s, so one tree goes, not the eleven
  // that are too many.
  EXPECT_EQ(View().ArbresPlantés.size(), 11u) << "the trees follow again once time runs";
  EXPECT_EQ(TilePicture(h, 5), Aerial(20));
}

TEST_F(ForestViewTest, AnHourAtFullFaunaStaysUnderTheCeiling) {
  Load({{.sector = 8, .adultTrees = 480000, .trees = 500000, .fauna = 100}});
  h.Frames(1);
  View().NewSecteurClique(8);
  // The base is taken after sector 8's view is built, so the ceiling below measures only the
  // animals and cars that come and go.
  std::size_t base = h.engine().ObjectCount();
  std::size_t most = 0;
  for (int minute = 0; minute < 60; ++minute) {
    for (int frame = 0; frame < 20 * 60; ++frame) {
      h.Frames(1);
      // The peak is sampled after each of the 20 frames a second, since a look once a minute could
      // miss a short crowd.
      most = std::max(most, h.engine().ObjectCount());
    }
  }
  // At most ten rabbits, ten boars and fifteen cars cross the view at once.
  EXPECT_LT(most, base + 35) << "the view holds " << base << " objects with its trees, grass and flowers";
  EXPECT_LT(View().Inventaire.size(), 24u + 35u) << "animals that left are not kept";
  EXPECT_FALSE(h.log().Contains(LogLevel::Error, "names no operation")) << "every animal and car knows how to leave";
  RecordProperty("most_objects", static_cast<int>(most));
  RecordProperty("base_objects", static_cast<int>(base));
}

// A save edited up to the 32-bit limits: the view shows what the fullest tile would, no more,
// and animals keep their pace.
TEST_F(ForestViewTest, CountsAtTheIntegerLimitsShowNoMoreThanTheFullestTile) {
  constexpr int kMax = std::numeric_limits<int>::max();
  // At these limits, adding to a count or converting the fauna to a whole number could overflow,
  // so the view has to cap what it shows at 30 trees.
  Load({{.sector = 0, .adultTrees = kMax, .trees = kMax, .fauna = std::numeric_limits<float>::max()}});
  std::size_t most = 0;
  for (int frame = 0; frame < 20 * 30; ++frame) {
    h.Frames(1);
    most = std::max(most, h.engine().ObjectCount());
  }
  EXPECT_EQ(Trees(), 30u) << "500 000 trees, one shown for every 16 666";
  EXPECT_LE(Animals(), 20u);
  EXPECT_LT(most, 300u);
}

}  // namespace
}  // namespace bv::test
