// SPDX-License-Identifier: GPL-3.0-or-later
// The "Journal" panel of both game scenes: opened from the in-game menu, it keeps the game
// paused and the menu gives back the speed chosen; pointing at a purchase's mark names it; its
// button writes the chart as a PNG beside the store.

#include <gtest/gtest.h>

#include "forest/foret_main_script.h"
#include "ocean/ocean.h"
#include "platform/drawing_test_support.h"
#include "platform/preferences.h"
#include "support/harness.h"
#include "support/history_rows.h"

namespace bv::test {
namespace {

struct Game {
  const char* scene;
  const char* script;  // the main script's class, as bindings name it
  const char* declineTutorial;
  const char* historyKey;
  const char* tickWord;
  const char* firstAction;  // the title of action 0, in French
  const char* picture;      // the file name before the game's id
};

const Game kGames[] = {
    {"Océan 4", "Ocean", "Tutoriel.PasDeTutoriel", "HistoriqueOcéan", "Jour ", "Nettoyage de plages", "journal-ocean-"},
    {"Forêt 4", "ForetMainScript", "ForêtTuto.PasTuto", "HistoriqueForêt", "Semaine ", "Reboisement mélangé",
     "journal-foret-"},
};

class Journal : public ::testing::TestWithParam<Game> {
 protected:
  Harness h;

  const Game& game() const { return GetParam(); }
  std::string Op(const std::string& name) const { return std::string(game().script) + "." + name; }
  bool IsOcean() const { return std::string(game().script) == "Ocean"; }
  void Play() {
    h.prefs().SetString("Charger", "false");
    h.prefs().SetInt("Dificulté", 1);
    h.prefs().SetInt("Bonus_Forêt_Actuel", -1);
    h.LoadScene(game().scene);
    h.Frames(1);
    ASSERT_TRUE(h.Press(game().declineTutorial));
    h.Frames(1);
  }
  std::size_t Ticks() { return HistoryRowsOf(h.prefs(), h.prefs().GetInt(game().historyKey), "tick").size(); }
  // Buys action 0 and closes the catalogue; the tick it was bought on.
  int BuyFirstAction() {
    if (IsOcean()) h.FindBehaviour<Ocean>()->state.Dollar = 50;
    else h.FindBehaviour<ForetMainScript>()->forêt.Dollar = 50;
    EXPECT_TRUE(h.Press(Op("Action")));
    if (!IsOcean()) {
      EXPECT_TRUE(h.Press(Op("SimplePushed")));
    }
    EXPECT_TRUE(h.Press(Op("Click(0)")));
    EXPECT_TRUE(h.Press(Op("Acheter")));
    EXPECT_TRUE(h.Press(Op("Back")));
    const auto bought = HistoryRowsOf(h.prefs(), h.prefs().GetInt(game().historyKey), "simple");
    return bought.empty() ? -1 : bought.back().tick;
  }
  void OpenJournal() {
    ASSERT_TRUE(h.engine().ui().Key("Escape"));
    ASSERT_TRUE(h.Press(Op("AfficherJournal")));
  }
  Chart& chart() { return *h.Object("chart_Journal").Get<Chart>(); }
  float Scale() { return h.engine().clock().timeScale(); }
};

TEST_P(Journal, KeepsTheGamePausedAndTheMenuThenGivesBackTheFastSpeed) {
  Play();
  ASSERT_TRUE(h.Press(Op("Vitesse2")));
  h.GameSeconds(2);
  OpenJournal();
  EXPECT_TRUE(h.Shown("Go_Journal"));
  EXPECT_EQ(Scale(), 0);
  const std::size_t ticks = Ticks();
  h.Frames(100);
  EXPECT_EQ(Ticks(), ticks) << "no tick while the logbook is read";
  ASSERT_TRUE(h.engine().ui().Key("Escape"));
  EXPECT_FALSE(h.Shown("Go_Journal"));
  EXPECT_TRUE(h.Shown("Go_Menu_Déroulant")) << "Escape goes back to the menu";
  EXPECT_EQ(Scale(), 0);
  ASSERT_TRUE(h.Press(Op("AfficherJournal")));
  ASSERT_TRUE(h.Press(Op("CacherJournal")));
  ASSERT_TRUE(h.engine().ui().Key("Escape"));
  EXPECT_FALSE(h.Shown("Go_Menu_Déroulant"));
  EXPECT_EQ(Scale(), 1);
  h.GameSeconds(2);
  // Two seconds make two ticks at normal speed, five or more at the fast one.
  EXPECT_GE(Ticks(), ticks + 5) << "the fast speed runs again";
}

TEST_P(Journal, PointingAtAPurchaseMarkNamesTheActionUntilThePointerLeavesOrThePanelCloses) {
  Play();
  h.GameSeconds(3);
  const int bought = BuyFirstAction();
  ASSERT_GT(bought, 0);
  h.GameSeconds(3);
  OpenJournal();
  ASSERT_EQ(chart().marks.size(), 1u);
  EXPECT_GE(chart().times.size(), 4u);
  EXPECT_EQ(chart().shownMark, -1);
  h.engine().ui().PointerMove(LayOutInScene(chart()).marks[0].Centre());
  EXPECT_EQ(chart().shownMark, 0);
  EXPECT_EQ(LayOutInScene(chart()).tooltip.text,
            std::string(game().tickWord) + std::to_string(bought) + "\u00a0: " + game().firstAction);
  // The mouse off the chart, over the panel's title, takes the label away; so does closing the
  // panel, by its button or by Escape.
  UiInput& ui = h.engine().ui();
  ui.PointerMove(h.Object("txt_Journal_Titre").WorldRect().Centre());
  EXPECT_EQ(chart().shownMark, -1);
  for (const char* close : {"button", "Escape"}) {
    ui.PointerMove(LayOutInScene(chart()).marks[0].Centre());
    ASSERT_EQ(chart().shownMark, 0);
    if (std::string(close) == "button") ASSERT_TRUE(h.Press(Op("CacherJournal")));
    else ASSERT_TRUE(ui.Key("Escape"));
    EXPECT_FALSE(h.Shown("Go_Journal"));
    EXPECT_EQ(chart().shownMark, -1) << close;
    ASSERT_TRUE(h.Press(Op("AfficherJournal")));
  }
}

TEST_P(Journal, ThePictureButtonWritesAReadablePngBesideTheStore) {
  ScratchDir dir;
  h.engine().SetPreferences(Preferences::Open(dir.path(), [](const std::string&) {}));
  AttachOffscreenPresenter(h, 640, 360);
  Play();
  h.GameSeconds(3);
  OpenJournal();
  ASSERT_TRUE(h.Press(Op("EnregistrerJournal")));
  const std::filesystem::path file =
      dir.path() / (std::string(game().picture) + std::to_string(h.prefs().GetInt(game().historyKey)) + ".png");
  Shot picture = Shot::Load(file);
  ASSERT_TRUE(picture.valid()) << file;
  EXPECT_EQ(picture.width(), Logbook::kImageWidth);
  EXPECT_EQ(picture.height(), Logbook::kImageHeight);
  EXPECT_EQ(h.TextOf("txt_Journal_Message"), "Image enregistrée\u00a0: " + file.string());
  EXPECT_TRUE(h.Shown("Go_Journal"));
}

TEST_P(Journal, WithoutAStoreOnDiskOrADrawingThePanelSaysThePictureWasNotSaved) {
  Play();
  OpenJournal();
  ASSERT_TRUE(h.Press(Op("EnregistrerJournal")));
  EXPECT_EQ(h.TextOf("txt_Journal_Message").rfind("L’image n’a pas pu être enregistrée\u00a0: ", 0), 0u)
      << h.TextOf("txt_Journal_Message");
}

INSTANTIATE_TEST_SUITE_P(BothGames, Journal, ::testing::ValuesIn(kGames),
                         [](const auto& info) { return CaseName(info.param.script); });

}  // namespace
}  // namespace bv::test
