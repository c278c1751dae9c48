// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/harness.h"

namespace bv::test {
namespace {

// Follows references to a copied object and its child through removal, up to the end of the frame
// and beyond. Get still finds a removed object until the frame ends, while Exists turns false at
// once.
TEST(ObjectRef, TellsWhetherItsObjectStillExistsWhoeverRemovedIt) {
  Harness h{1, std::nullopt, FixtureDataDir()};
  h.LoadFixture("tree.xml");
  const SceneObject& templ = *h.engine().templates().front();
  SceneObject& fish = h.engine().Instantiate(templ, Vec2{100, 100});
  const ObjectRef ref = fish.Ref();
  // Taken before the removal, since the child can no longer be reached through its parent
  // afterwards.
  const ObjectRef fin = fish.Child("Fin")->Ref();
  EXPECT_EQ(ref.Get(), &fish);
  EXPECT_TRUE(ref.Exists());
  EXPECT_NE(ref, templ.Ref()) << "a copy is another object";

  h.engine().Remove(fish);
  EXPECT_EQ(ref.Get(), &fish) << "still there until the end of the frame";
  EXPECT_FALSE(ref.Exists()) << "but already on its way out";
  h.Frames(1);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_EQ(fin.Get(), nullptr) << "its children went with it";

  // Objects made later may take the freed places; the old references never name them.
  for (int i = 0; i < 4; ++i) {
    // Several new objects raise the chance that a freed place is used again.
    SceneObject& next = h.engine().Instantiate(templ, Vec2{});
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(fin.Get(), nullptr);
    EXPECT_TRUE(next.Ref().Exists());
  }
  EXPECT_EQ(ObjectRef().Get(), nullptr) << "a default reference names nothing";
}

}  // namespace
}  // namespace bv::test
