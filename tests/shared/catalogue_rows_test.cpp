// SPDX-License-Identifier: GPL-3.0-or-later
// The action lists of both games as the player reads them: every row with its price, and a buy
// button that says how many dollars are missing instead of looking ready.

#include <gtest/gtest.h>

#include "forest/foret_main_script.h"
#include "ocean/ocean.h"
#include "platform/preferences.h"
#include "shared/catalogue_view.h"
#include "shared/ui_helpers.h"
#include "support/game_scene.h"
#include "support/harness.h"

namespace bv::test {
namespace {

struct Game : GameScene {
  const char* buyText;  // the buy button's label
  int action;           // a simple action, shown by Click
  int locked;           // a simple action that needs `action` bought first
  const char* detail;   // the detail area's description
};

const Game kGames[] = {{kOcéanScene, "GPrix", 0, 7, "GDescription"}, {kForêtScene, "txt_Prix", 4, 5, "ActionDescription"}};

class CatalogueRows : public ::testing::TestWithParam<Game> {
 protected:
  Harness h;

  GameScript& Play(int language) { return PlayNewGame(h, GetParam(), language); }
  int& Dollars() {
    if (auto* o = h.FindBehaviour<Ocean>()) return o->state.Dollar;
    return h.FindBehaviour<ForetMainScript>()->forêt.Dollar;
  }
  std::string Op(const std::string& name) const { return std::string(GetParam().script) + "." + name; }
  void Show(int n) {
    ASSERT_TRUE(h.Press(Op("Action")));
    if (std::string(GetParam().name) == "Forest") {
      ASSERT_TRUE(h.Press(Op("SimplePushed")));
    }
    ASSERT_TRUE(h.Press(Op("Click(" + std::to_string(n) + ")")));
  }
};

TEST_P(CatalogueRows, EveryRowShowsItsPriceInThePlayersLanguage) {
  for (int language : {0, 1}) {
    GameScript& g = Play(language);
    ASSERT_FALSE(g.catalogue.BoutonsActions.empty());
    for (std::size_t n = 0; n < g.catalogue.BoutonsActions.size(); ++n) {
      const Text* label = TextOn(g.catalogue.BoutonsActions[n], "Prix");
      ASSERT_NE(label, nullptr) << "row " << n;
      const std::string price = std::to_string(g.Coût.at(n));
      EXPECT_EQ(label->text, language == 0 ? price + "\u00a0$" : "$" + price) << "row " << n;
    }
  }
}

// The label and the look follow the dollars at the moment the action is shown: short by two,
// short by one, just enough, more than enough.
TEST_P(CatalogueRows, TheBuyButtonSaysWhatIsMissingAndLooksReadyOnlyWithEnough) {
  struct Case {
    int language;
    int below;  // dollars under the price
    const char* label;  // with the shortfall, or empty: the usual buy label
  } cases[] = {{0, 2, "Il manque 2\u00a0$"}, {1, 2, "$2 short"}, {0, 1, "Il manque 1\u00a0$"},
               {1, 0, ""},                   {0, -5, ""}};
  for (const Case& c : cases) {
    GameScript& g = Play(c.language);
    const int price = g.Coût.at(static_cast<std::size_t>(GetParam().action));
    ASSERT_GT(price, 2);
    Dollars() = price - c.below;
    Show(GetParam().action);
    const std::string label = h.TextOf(GetParam().buyText);
    const Color look = g.catalogue.acheter->Get<Image>()->color;
    if (*c.label) {
      EXPECT_EQ(label, c.label) << c.below;
      EXPECT_EQ(look, CatalogueView::kManque) << c.below;
      // Pressing it still says the dollars do not suffice, and buys nothing.
      ASSERT_TRUE(h.Press(Op("Acheter")));
      EXPECT_TRUE(g.catalogue.pasAssez->shownSelf()) << c.below;
      EXPECT_NE(h.prefs().GetString("Action_" + std::to_string(GetParam().action)), "Ok");
    } else {
      EXPECT_NE(label.find(std::to_string(price)), std::string::npos) << label;
      EXPECT_NE(look, CatalogueView::kManque) << c.below;
    }
    // The same button for a richer player, later in the game, looks ready again.
    ASSERT_TRUE(h.Press(Op("Back")));
    Dollars() = price + 10;
    Show(GetParam().action);
    EXPECT_NE(g.catalogue.acheter->Get<Image>()->color, CatalogueView::kManque);
  }
}

// A locked row opens like any other, says which action unlocks it, and offers nothing to buy;
// once that action is bought, the same row shows its buy button.
TEST_P(CatalogueRows, ALockedRowOpensAndNamesTheActionThatUnlocksIt) {
  const Game& game = GetParam();
  struct Case {
    int language;
    const char* before;
    const char* after;
  } cases[] = {{0, "Verrouillé\u00a0: achetez d’abord «\u00a0", "\u00a0»."}, {1, "Locked: first buy “", "”."}};
  for (const Case& c : cases) {
    GameScript& g = Play(c.language);
    Dollars() = 100;
    Show(game.locked);
    const std::string needs = c.before + g.texts.Lookup("Act_Titre_" + std::to_string(game.action)) + c.after;
    EXPECT_NE(h.TextOf(game.detail).find(needs), std::string::npos) << h.TextOf(game.detail);
    EXPECT_EQ(h.TextOf(g.catalogue.titre->object().name), g.texts.Lookup("Act_Titre_" + std::to_string(game.locked)));
    EXPECT_FALSE(g.catalogue.acheter->shownSelf()) << "a locked action cannot be bought";
    EXPECT_TRUE(g.catalogue.Selected->shownSelf());
    ASSERT_TRUE(h.Press(Op("Click(" + std::to_string(game.action) + ")")));
    ASSERT_TRUE(h.Press(Op("Acheter")));
    ASSERT_EQ(h.prefs().GetString("Action_" + std::to_string(game.action)), "Ok");
    ASSERT_TRUE(h.Press(Op("Click(" + std::to_string(game.locked) + ")")));
    EXPECT_EQ(h.TextOf(game.detail).find(needs), std::string::npos) << "unlocked now";
    EXPECT_TRUE(g.catalogue.acheter->shownSelf());
  }
}

// The band at the foot of the list says more rows lie below, and goes once the list is scrolled
// to its end; back at the top, it says so again.
TEST_P(CatalogueRows, TheListSaysWhenMoreRowsLieBelow) {
  for (int language : {0, 1}) {
    GameScript& g = Play(language);
    ASSERT_TRUE(h.Press(Op("Action")));
    h.Frames(1);
    ASSERT_NE(g.catalogue.plusBas, nullptr);
    EXPECT_TRUE(h.Shown("PlusBas"));
    EXPECT_EQ(h.TextOf("Panel/PlusBas/Text"), language == 0 ? "▼ D’autres actions plus bas ▼" : "▼ More actions below ▼");
    ScrollView& vue = *g.catalogue.ScrBarre->view;
    ASSERT_GT(vue.Range(), 0) << "the first tab's list is longer than its box";
    for (const auto& [valeur, suite] : {std::pair{0.0f, false}, std::pair{0.01f, false}, std::pair{0.5f, true}, std::pair{1.0f, true}}) {
      vue.SetValue(valeur);
      h.Frames(1);
      EXPECT_EQ(h.Shown("PlusBas"), suite) << valeur;
    }
    ASSERT_TRUE(h.Press(Op("Back")));
  }
}

INSTANTIATE_TEST_SUITE_P(BothGames, CatalogueRows, ::testing::ValuesIn(kGames),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bv::test
