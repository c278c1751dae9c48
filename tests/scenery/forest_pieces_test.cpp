// The forest view's small pieces and its faults: a scene that leaves references out, a sector
// beyond the twelve, an animal whose way ends in nothing, and the removal operations.

#include "scenery/destroy_car.h"
#include "scenery/forest_view_fixture.h"

namespace bv::test {
namespace {

std::string BareFile() { return (SourceDir() / "tests" / "scenery" / "fixtures" / "forest-bare.xml").string(); }

TEST(ForestViewFaults, ALeftOutReferenceIsReportedAndTheForestStaysStill) {
  Harness h;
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
  h.engine().Instantiate(*h.engine().templates().front(), Vec2{100, 100});
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "\"DestructionInstantané.Delet\" names no operation"));
}

TEST_F(ForestViewTest, ASectorBeyondTheTwelveIsReportedAndTheViewStays) {
  Load({{.sector = 0, .adultTrees = 40000, .trees = 16666}});
  h.Frames(1);
  for (int sector : {-1, 12}) {
    View().NewSecteurClique(sector);
    EXPECT_TRUE(h.log().Contains(LogLevel::Error, "no sector " + std::to_string(sector)));
  }
  EXPECT_EQ(View().SecteurActuel, 0);
  EXPECT_EQ(Named("Herbe Forêt").size(), 1u);
  EXPECT_EQ(Trees(), 1u);
  EXPECT_TRUE(h.Object("Sector View/Décor 0").shownSelf());
}

TEST_F(ForestViewTest, DeletAndDestroyObjectRemoveTheirOwnObjectOnly) {
  Load({{.sector = 0, .fauna = 100}});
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
  h.Frames(1);
  EXPECT_EQ(h.engine().ObjectCount(), objects - 2);
  EXPECT_EQ(Named("Sanglier").size(), boars.size() - 1);
  EXPECT_EQ(field.children().size(), cars - 1) << "the field stays, without that car";
}

}  // namespace
}  // namespace bv::test
