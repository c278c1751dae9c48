// SPDX-License-Identifier: GPL-3.0-or-later
// The forest view's small pieces and its faults: a scene that leaves references out, a sector
// beyond the twelve, an animal whose way ends in nothing, and the removal operations.

#include <cmath>
#include <limits>

#include "scenery/destroy_car.h"
#include "scenery/forest_view_fixture.h"
#include "scenery/ocean_scenery_fixture.h"

namespace bv::test {
namespace {

std::string BareFile() { return (SourceDir() / "tests" / "scenery" / "fixtures" / "forest-bare.xml").string(); }

TEST(ForestViewFaults, ALeftOutReferenceIsReportedAndTheForestStaysStill) {
  Harness h;
  // With every reference in place, these values would bring trees and animals. The object count at
  // the end can therefore stay at one only if neither the routines nor the click on a sector makes
  // anything.
  h.prefs().SetInt("nombreArbreSecteur_0", 500000);
  h.prefs().SetFloat("FauneParSecteur_0", 100);
  h.LoadFixture(BareFile());
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "lacks twelve DécorSecteut, Loading, HerbeForêt"));
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "twelve Secteurs, 21 ImagesVuDuCiel"));
  h.GameSeconds(10);
  h.Behaviour<ForetAnimation>("ForetAnimation").NewSecteurClique(3);
  EXPECT_EQ(h.engine().ObjectCount(), 1u);
}

TEST(ForestViewFaults, AWayThatEndsInNoOperationIsReportedWhenTheAnimalIsMade) {
  Harness h;
  h.LoadFixture(BareFile());
  // No frame is run afterwards: the end of the way is checked while the copy is being made, not
  // when the animal reaches it.
  h.engine().Instantiate(*h.engine().templates().front(), Vec2{100, 100});
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "\"DestructionInstantané.Delet\" names no operation"));
}

TEST_F(ForestViewTest, ASectorBeyondTheTwelveIsReportedAndTheViewStays) {
  Load({{.sector = 0, .adultTrees = 40000, .trees = 16666}});
  h.Frames(1);
  // These are the nearest values on either side of the valid range, 0 to 11.
  for (int sector : {-1, 12}) {
    View().NewSecteurClique(sector);
    EXPECT_TRUE(h.log().Contains(LogLevel::Error, "no sector " + std::to_string(sector)));
  }
  // The sector has to be refused before anything is cleared. A switch that stopped halfway could
  // keep the old number and still lose the grass, the tree or the background.
  EXPECT_EQ(View().SecteurActuel, 0);
  EXPECT_EQ(Named("Herbe Forêt").size(), 1u);
  EXPECT_EQ(Trees(), 1u);
  EXPECT_TRUE(h.Object("Sector View/Décor 0").shownSelf());
}

TEST_F(ForestViewTest, ATreeCountEditedBeyondAFullSectorShowsAFullSectorWithAWarning) {
  Load({{.sector = 0, .adultTrees = 2000000000, .trees = 2000000000}});
  h.Frames(1);
  EXPECT_EQ(Trees(), 30u);
  EXPECT_EQ(Named("Herbe Forêt").size(), 12u);
  EXPECT_TRUE(h.log().Contains(LogLevel::Warning, "nombreArbreSecteur_0 holds 2000000000 trees"));
  EXPECT_TRUE(h.log().Contains(LogLevel::Warning, "nombreArbreAdult_0 holds 2000000000 trees"));
  // This goes past the passes at 2.05 and 4.05 seconds, which read the saved count again. They
  // need the same upper bound as the first filling, or they would add trees beyond the thirty.
  RunTo(4.1);
  EXPECT_EQ(Trees(), 30u) << "the trees stay as they are";
}

struct EditedFaunaCase {
  const char* name;
  float fauna;
  double rabbitEvery;
};

// A fauna above the range behaves as 100, with a rabbit every 2 seconds, and one below it as 0,
// with one every 7. NaN compares false with any number, so it needs care in a bounds check; it is
// expected to read as the lower bound.
class EditedFaunaTest : public ForestViewTest, public ::testing::WithParamInterface<EditedFaunaCase> {};

TEST_P(EditedFaunaTest, AFaunaOutsideItsRangeReadsAsTheNearestBoundWithAWarning) {
  Load({{.sector = 0, .fauna = GetParam().fauna}});
  Census census(h.engine());
  // The first rabbit comes after a full wait from 0.05 seconds. At 2 seconds each they fall at
  // 2.05, 4.05 and 6.05, and the run ends at 6.1, so exactly three fit.
  census.Run(h, 3 * GetParam().rabbitEvery + 0.1);
  std::vector<double> times = census.TimesOf("Lapin Brun");
  std::vector<double> grey = census.TimesOf("Lapin Gris");
  EXPECT_EQ(times.size() + grey.size(), 3u);
  EXPECT_TRUE(h.log().Contains(LogLevel::Warning, "FauneParSecteur_0 holds"));
}

INSTANTIATE_TEST_SUITE_P(Fauna, EditedFaunaTest,
                         ::testing::Values(EditedFaunaCase{"Above", 1000, 2}, EditedFaunaCase{"Below", -500, 7},
                                           EditedFaunaCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ForestViewTest, DeletAndDestroyObjectRemoveTheirOwnObjectOnly) {
  Load({{.sector = 0, .fauna = 100}});
  // At fauna 100 the first boar comes at 2.05 seconds, so one is on its way by now.
  RunTo(2.5);
  std::vector<SceneObject*> boars = Named("Sanglier");
  SceneObject& field = h.Object("Sector View/Champs");
  ASSERT_FALSE(boars.empty());
  ASSERT_FALSE(field.children().empty());
  SceneObject& car = *field.children().front();
  h.engine().clock().SetTimeScale(0);  // nothing new comes meanwhile
  std::size_t objects = h.engine().ObjectCount();
  std::size_t cars = field.children().size();
  boars[0]->Get<DestructionInstantané>()->Delet();
  car.Get<DestroyCar>()->DestroyObject();
  // Marked objects are removed by the frame even though game time stands still, so the count can
  // drop by exactly the two removed here.
  h.Frames(1);
  EXPECT_EQ(h.engine().ObjectCount(), objects - 2);
  EXPECT_EQ(Named("Sanglier").size(), boars.size() - 1);
  EXPECT_EQ(field.children().size(), cars - 1) << "the field stays, without that car";
}

}  // namespace
}  // namespace bv::test
