// SPDX-License-Identifier: GPL-3.0-or-later
// The sector view inside the forest game scene: the same block as the fixture, told of the
// player's sector by the game, and running at its own pace whatever the week speed.

#include <fstream>
#include <sstream>

#include "forest/forest_fixture.h"
#include "scenery/foret_animation.h"
#include "scenery/ocean_scenery_fixture.h"

namespace bv::test {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The text from the line that holds `from` to the end of the line that holds `to`.
std::string Block(const std::string& text, const std::string& from, const std::string& to) {
  std::size_t a = text.find(from);
  std::size_t b = a == std::string::npos ? a : text.find(to, a);
  if (b == std::string::npos) return {};
  a = text.rfind('\n', a) + 1;
  return text.substr(a, text.find('\n', b) - a);
}

TEST(ForestSceneFile, ItsSectorViewIsTheFixturesBlockForBlock) {
  std::string scene = ReadFile(DataDir() / "scenes" / "foret.xml");
  std::string fixture = ReadFile(SourceDir() / "tests" / "scenery" / "fixtures" / "forest-view.xml");
  for (const char* part : {"The sector view: the forest scenery", "The sector view's templates"}) {
    std::string block = Block(fixture, part, "<!-- ==== End of the sector view");
    ASSERT_FALSE(block.empty()) << part;
    EXPECT_EQ(Block(scene, part, "<!-- ==== End of the sector view"), block) << part;
  }
}

class ForestSceneViewTest : public ForestTest {
 protected:
  ForetAnimation& View() { return *h.FindBehaviour<ForetAnimation>(); }
  std::vector<SceneObject*> Named(const std::string& name) {
    std::vector<SceneObject*> found;
    h.engine().ForEachObject([&](SceneObject& o) {
      if (o.name == name && !o.removalPending()) found.push_back(&o);
    });
    return found;
  }
};

TEST_F(ForestSceneViewTest, TheGameShowsTheSectorThePlayerTouchesAndKeepsItWhenTouchedAgain) {
  Play();
  EXPECT_FALSE(h.log().Contains(LogLevel::Error, "lacks"));
  ASSERT_TRUE(h.Press("ForetMainScript.ClickOnForest(8)"));
  EXPECT_EQ(View().SecteurActuel, 8);
  int adult = Int("nombreArbreAdult_8");
  ASSERT_GE(adult, 40000);
  std::vector<SceneObject*> grass = Named("Herbe Forêt");
  std::vector<SceneObject*> red = Named("Fleur Rouge");
  std::vector<SceneObject*> violet = Named("Fleur Violette");
  EXPECT_EQ(grass.size(), static_cast<std::size_t>(adult / 40000));
  EXPECT_EQ(red.size() + violet.size(), grass.size());
  h.Frames(1);
  ASSERT_TRUE(h.Press("ForetMainScript.ClickOnForest(8)"));
  h.Frames(1);
  EXPECT_EQ(Named("Herbe Forêt"), grass) << "the same tufts, not new ones";
  EXPECT_EQ(Named("Fleur Rouge"), red);
  EXPECT_EQ(Named("Fleur Violette"), violet);
  ASSERT_TRUE(h.Press("ForetMainScript.ClickOnForest(2)"));
  EXPECT_EQ(View().SecteurActuel, 2);
  EXPECT_TRUE(Named("Fleur Rouge").empty() && Named("Fleur Violette").empty()) << "flowers grow in sector 8 only";
}

// The view shows the sectors the game holds, not their last save.
TEST_F(ForestSceneViewTest, TheViewFollowsTheRunningGameBeforeItIsSaved) {
  ForetMainScript& f = Play();
  const int saved = Int("nombreArbreAdult_5");
  f.forêt.nombreArbreAdult[5] = saved / 2 + 80000;
  ASSERT_TRUE(h.Press("ForetMainScript.ClickOnForest(5)"));
  EXPECT_EQ(View().nbrArbre, saved / 2 + 80000);
  EXPECT_EQ(Named("Herbe Forêt").size(), static_cast<std::size_t>((saved / 2 + 80000) / 40000));
  EXPECT_EQ(Int("nombreArbreAdult_5"), saved) << "nothing was saved in between";
}

TEST_F(ForestSceneViewTest, TheFastWeekSpeedLeavesTheRabbitsTheirWaits) {
  Play().forêt.RisqueIncendi = 1000000;  // no fire stops the game meanwhile
  ASSERT_TRUE(h.Press("ForetMainScript.Vitesse2"));
  Census census(h.engine());
  std::vector<double> expected;  // the wait each rabbit begins, from the fauna stored then
  census.onBirth = [&](SceneObject& o) {
    if (o.name.rfind("Lapin", 0) == 0) expected.push_back((100 - Flt("FauneParSecteur_0")) / 20 + 2);
  };
  // One frame at a time while game time runs, so that a panel that stops it ends the run.
  for (int frame = 0; frame < 600 && TimeScale() > 0; ++frame) census.Run(h, 0.05);
  EXPECT_GT(TimeScale(), 0) << "a panel stopped the game after " << h.engine().clock().gameTime() << " s";
  std::vector<double> times = census.TimesOf("Lapin Brun");
  std::vector<double> grey = census.TimesOf("Lapin Gris");
  times.insert(times.end(), grey.begin(), grey.end());
  std::sort(times.begin(), times.end());
  ASSERT_GE(times.size(), 4u);
  for (std::size_t i = 1; i < times.size(); ++i)
    EXPECT_NEAR(times[i] - times[i - 1], expected[i - 1], 0.08) << "rabbit " << i;
}

}  // namespace
}  // namespace bv::test
