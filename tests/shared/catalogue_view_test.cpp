// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/catalogue_view.h"

#include <gtest/gtest.h>

#include "shared/stored_keys.h"
#include "support/harness.h"

namespace bv::test {
namespace {

// Checks how the action list colours, enables and marks its buttons as purchases reach the
// preferences. A test records purchases with Buy, then calls MarkBought, which brings the buttons
// into line with the store. Verrou is handed the preferences themselves and answers with the
// action still to be bought, or -1.
const Color kAcheté{0, 0, 0, 0.2f};

struct CatalogueViewTest : ::testing::Test {
  Harness h{1, std::nullopt, FixtureDataDir()};
  CatalogueView view{kAcheté};
  void SetUp() override {
    // Each pair is an action and its prerequisite: 1 needs 0, and 2 needs 1.
    view.SetPrérequis({{1, 0}, {2, 1}});
    h.LoadFixture("catalogue.xml");
    for (const char* name : {"Action0", "Action1", "Action2"}) view.BoutonsActions.push_back(&h.Object(name));
    // A borrowed pointer: the engine's template list keeps ownership.
    view.DéjaAchetéModèle = h.engine().templates().front().get();
    view.ClearMarkers(2);
  }
  Color ColourOf(int n) { return view.BoutonsActions[n]->Get<Image>()->color; }
  bool Usable(int n) { return view.BoutonsActions[n]->Get<Button>()->interactable; }
  void Buy(int n) { h.prefs().SetString(Numbered("Action_", n), "Ok"); }
};

TEST_F(CatalogueViewTest, ABoughtActionKeepsItsOwnLookAndUnlocksOnlyTheNextInTheChain) {
  Buy(0);
  view.MarkBought(h.engine(), 2);
  EXPECT_EQ(ColourOf(0), kAcheté);
  EXPECT_FALSE(Usable(0));
  EXPECT_EQ(ColourOf(1), CatalogueView::kDisponible);
  EXPECT_TRUE(Usable(1));
  EXPECT_EQ(ColourOf(2), CatalogueView::kVerrouillé) << "locked until 1 is bought";
  EXPECT_TRUE(Usable(2)) << "a locked action can still be opened, to read what unlocks it";
  EXPECT_EQ(view.Verrou(h.prefs(), 2), 1);
  EXPECT_EQ(view.Verrou(h.prefs(), 1), -1) << "its prerequisite is bought";
  EXPECT_EQ(view.Verrou(h.prefs(), 0), -1) << "bought, so not locked";

  // Both 0 and 1 are now bought, so 1 qualifies as available and as bought; the bought look has to
  // win.
  Buy(1);
  view.MarkBought(h.engine(), 2);
  EXPECT_EQ(ColourOf(1), kAcheté) << "a bought action is not made available again by its prerequisite";
  EXPECT_TRUE(Usable(2));
  EXPECT_EQ(view.Verrou(h.prefs(), 2), -1);
}

TEST_F(CatalogueViewTest, EachBoughtButtonGetsOneMarkerHoweverOftenItIsMarked) {
  Buy(0);
  view.MarkBought(h.engine(), 2);
  view.MarkBought(h.engine(), 2);
  h.Frames(1);
  // The comparison adds 1 for each child with that name, so a second marker would make 2.
  int markers = 0;
  for (const auto& child : view.BoutonsActions[0]->children()) markers += child->name == "Marque";
  EXPECT_EQ(markers, 1);
  EXPECT_EQ(view.go_DéjaAcheté[0]->parent(), view.BoutonsActions[0]);
  EXPECT_EQ(view.go_DéjaAcheté[1], nullptr);
}

}  // namespace
}  // namespace bv::test
