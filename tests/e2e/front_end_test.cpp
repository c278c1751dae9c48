// SPDX-License-Identifier: GPL-3.0-or-later
// The real binary, headless, driven by input scripts and checked through the preferences
// store: first launches, the consent gate, the way into a new game, continuing and dropping a
// saved game, and the settings.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "support/harness.h"
#include "support/run_binary.h"

namespace {

namespace fs = std::filesystem;

using Store = bv::test::ExportedStore;

// Each test hands Play a system locale, a script name, lines to import and a frame count, then
// judges the run by the preferences the binary exported on leaving. Play calls within one test
// share a single store folder, so a second call acts as the next launch of the same installation,
// and several tests rely on that order. Settled supplies the lines that carry a run past the
// language choice and the consent gate. Expected values are mostly exact for choices and
// purchases, and bounds for days and weeks that go by with the frames.
class EndToEnd : public ::testing::Test {
 protected:
  // The process id keeps test processes running side by side apart, and the counter keeps apart
  // the fixtures that one process builds, one for each test.
  EndToEnd() {
    static int n = 0;
    dir_ = fs::temp_directory_path() / ("bv-front-e2e-" + std::to_string(getpid()) + "-" + std::to_string(n++));
    fs::create_directories(dir_);
  }
  ~EndToEnd() override { fs::remove_all(dir_); }

  // Runs the game from its first scene. `imported` lines are "key\ttype\tvalue".
  Store Play(const std::string& locale, const std::string& script, const std::vector<std::string>& imported = {},
             long frames = 0) {
    // The store folder outlives the run, while out.tsv is named afresh on each call and holds that
    // run's export.
    std::vector<std::string> args = {"--headless", "--quiet", "--data-dir", (dir_ / "store").string(),
                                     "--system-language", locale, "--export-preferences", (dir_ / "out.tsv").string()};
    if (!script.empty()) {
      args.push_back("--script");
      args.push_back((bv::test::SourceDir() / "tests/e2e/scripts" / script).string());
    }
    // Zero leaves --frames out, so the frame count then sets no end to the run.
    if (frames > 0) {
      args.push_back("--frames");
      args.push_back(std::to_string(frames));
    }
    // The store is not removed first: imported lines meet whatever an earlier run of the same test
    // left there.
    if (!imported.empty()) {
      bv::test::AddImport(args, dir_ / "in.tsv", imported);
    }
    bv::test::RunResult r = bv::test::RunGame(args);
    // These checks are non-fatal because ASSERT_ macros need a function that returns void; after a
    // failure the caller still gets a store and goes on checking it.
    EXPECT_EQ(r.status, 0) << r.err;
    // Every scripted press reached its control: a refused one is logged with the script's line.
    EXPECT_EQ(r.err.find(".script:"), std::string::npos) << r.err;
    return bv::test::ReadExportedStore(dir_ / "out.tsv");
  }

  fs::path dir_;
};

const std::vector<std::string> kSettled = {"?Langue\tstring\ttrue", "Langue\tint\t0", "Setting_Volume\tfloat\t0.5",
                                           "Age\tstring\ttrue"};

// The shared lines are copied before they are extended, so no test changes what another one starts
// from.
std::vector<std::string> Settled(std::vector<std::string> more) {
  std::vector<std::string> all = kSettled;
  all.insert(all.end(), more.begin(), more.end());
  return all;
}

TEST_F(EndToEnd, FirstLaunchOnAFrenchSystemSettlesFrench) {
  Store s = Play("fr_FR.UTF-8", "", {}, 10);
  EXPECT_EQ(s["Langue"].value, "0");
  EXPECT_EQ(s["?Langue"].value, "true");
  EXPECT_EQ(s["Setting_Volume"].type, "float");
  EXPECT_FLOAT_EQ(std::stof(s["Setting_Volume"].value), 0.5f);
  // count looks without touching the store, whereas reading through [] may add the key.
  EXPECT_EQ(s.count("Age"), 0u);  // the gate waits in the menu
}

TEST_F(EndToEnd, FirstLaunchOnAnEnglishSystemSettlesEnglish) {
  Store s = Play("en_US.UTF-8", "", {}, 10);
  EXPECT_EQ(s["Langue"].value, "1");
  EXPECT_EQ(s["?Langue"].value, "true");
}

// Both runs share the store. The first leaves "?Langue" unset, so the second still offers the
// choice and the script can make it.
TEST_F(EndToEnd, FirstLaunchOnAGermanSystemWaitsForThePlayersChoice) {
  Store waiting = Play("de_DE.UTF-8", "", {}, 10);
  EXPECT_EQ(waiting["Langue"].value, "0");  // the list's first option, written on the first frame
  EXPECT_EQ(waiting.count("?Langue"), 0u);
  Store s = Play("de_DE.UTF-8", "german-first-launch.script", {}, 12);
  EXPECT_EQ(s["Langue"].value, "1");
  EXPECT_EQ(s["?Langue"].value, "true");
}

TEST_F(EndToEnd, TheConsentGateIsPassedOnceBothBoxesAreTicked) {
  // "Age" is left out of the import, which is why Settled is not used here: with it the gate would
  // already be passed.
  Store s = Play("fr_FR.UTF-8", "consent.script", {"?Langue\tstring\ttrue", "Langue\tint\t1"}, 8);
  EXPECT_EQ(s["Age"].value, "true");
}

TEST_F(EndToEnd, ANewOceanGameGoesThroughModeDifficultyAndBonus) {
  Store s = Play("fr_FR.UTF-8", "new-ocean-game.script", Settled({"Charger\tstring\tfalse"}), 100);
  EXPECT_EQ(s["ModePartie"].value, "Océan");
  EXPECT_EQ(s["Dificulté"].value, "1");
  EXPECT_EQ(s["Bonus_Océan_Actuel"].value, "-1");
  // The ocean game scene, once there, starts a new game and names it in "Charger".
  EXPECT_EQ(s["Charger"].value, "Océan");
}

TEST_F(EndToEnd, AnOceanPurchaseIsPaidSavedAndStillBoughtWhenTheGameIsContinued) {
  Store s = Play("fr_FR.UTF-8", "ocean-first-purchase.script", Settled({"Charger	string	false"}), 220);
  EXPECT_EQ(s["Action_3"].value, "Ok");
  EXPECT_EQ(s["Action_2"].value, "No");
  EXPECT_GT(std::stoi(s["DollarDépensés"].value), 0) << "the price was paid";
  // Kept as the baseline for the second launch, which must end on a later day.
  int day = std::stoi(s["Jour"].value);
  EXPECT_GE(day, 4) << "the days ran at normal speed after the catalogue closed";
  // The next launch continues the same game from the menu.
  Store again = Play("fr_FR.UTF-8", "continue-saved-game.script", {}, 120);
  EXPECT_EQ(again["Action_3"].value, "Ok");
  // Equal spending shows that continuing did not charge for the purchase a second time.
  EXPECT_EQ(again["DollarDépensés"].value, s["DollarDépensés"].value);
  EXPECT_GT(std::stoi(again["Jour"].value), day);
}

TEST_F(EndToEnd, AForestGameBoughtIntoAndLeftIsContinuedOneWeekOnWithItsPurchase) {
  Store s = Play("fr_FR.UTF-8", "forest-first-purchase.script", Settled({"Charger\tstring\tfalse"}), 200);
  EXPECT_EQ(s["Charger"].value, "Forêt");
  EXPECT_EQ(s["Action_0"].value, "Ok");
  EXPECT_EQ(s["Action_1"].value, "false");
  EXPECT_EQ(s["DollarDépensés"].value, "3");
  // The 9 000 trees a week a game starts with, and the purchase's 1 000.
  EXPECT_EQ(s["arbresPlantésHebdo"].value, "10000") << "the purchase's planting is saved";
  const int week = std::stoi(s["Semaine"].value);
  EXPECT_GE(week, 3) << "the weeks ran at normal speed after the catalogue closed";
  // The next launch continues the same game from the menu: its first frame moves it on one week.
  Store again = Play("fr_FR.UTF-8", "continue-forest-game.script", {}, 80);
  EXPECT_EQ(again["Semaine"].value, std::to_string(week + 1));
  EXPECT_EQ(again["Action_0"].value, "Ok");
  EXPECT_EQ(again["DollarDépensés"].value, "3");
}

TEST_F(EndToEnd, TheForestTutorialPlayedToItsEndLeavesBothPurchasesAndTheWeeksRunning) {
  Store s = Play("fr_FR.UTF-8", "forest-tutorial.script", Settled({"Charger\tstring\tfalse"}), 260);
  EXPECT_EQ(s["Charger"].value, "Forêt");
  EXPECT_EQ(s["Action_0"].value, "Ok");
  EXPECT_EQ(s["Action_28"].value, "Ok");
  // The forest purchase test above ends at 3 with Action_0 alone, so a total of 7 can only come
  // with the second purchase paid as well.
  EXPECT_EQ(s["DollarDépensés"].value, "7") << "the simple action and the risky one were paid";
  EXPECT_GE(std::stoi(s["Semaine"].value), 3) << "the weeks ran at normal speed once the tutorial ended";
}

TEST_F(EndToEnd, ContinueResumesTheSavedGameWithoutStartingANewOne) {
  // A saved ocean game on day 41 of a normal game, well away from any loss.
  Store s = Play("fr_FR.UTF-8", "continue-saved-game.script",
                 Settled({"Charger\tstring\tOcéan", "Partie_Océan_Lancée\tint\t3", "Jour\tint\t41",
                          "Dollar\tint\t12", "DernièreAction\tint\t0", "FacteurDifficulté\tfloat\t1",
                          "OpinionPublique\tfloat\t30", "ONG\tfloat\t60", "Entreprise\tfloat\t1",
                          "Faune\tfloat\t50", "Polution\tfloat\t65", "FacteurHumain\tfloat\t75",
                          "Pêche\tfloat\t75", "PlastiqueEnMoins\tfloat\t5", "Température\tfloat\t17.5",
                          "EmissionDeCo2\tfloat\t75"}),
                 30);
  // A new ocean game would write the same name, so this alone does not tell the two apart; the
  // count below does, as it would read 4.
  EXPECT_EQ(s["Charger"].value, "Océan");
  EXPECT_EQ(s["Partie_Océan_Lancée"].value, "3");  // a new game would have counted one more
  EXPECT_GT(std::stoi(s["Jour"].value), 41) << "the resumed game ran its days";
}

TEST_F(EndToEnd, DroppingTheSavedGameThroughThePromptClearsItForGood) {
  Store s = Play("fr_FR.UTF-8", "drop-saved-game.script", Settled({"Charger\tstring\tForêt"}), 60);
  // "false" is the value the other tests import to mean that there is no saved game.
  EXPECT_EQ(s["Charger"].value, "false");
}

TEST_F(EndToEnd, BackingOutOfTheSavedGamePromptKeepsTheGameAndQuitEndsTheRun) {
  Store s = Play("fr_FR.UTF-8", "back-out-of-prompt.script", Settled({"Charger\tstring\tOcéan"}), 80);
  EXPECT_EQ(s["Charger"].value, "Océan");
  // The volume is the witness: it keeps the 0.5 imported by Settled only if no later step of the
  // script moved it. The limit of 80 frames lies beyond the script's Quit, so Quit is what stops
  // the run.
  EXPECT_NEAR(std::stof(s["Setting_Volume"].value), 0.5f, 0.01f) << "the run ended at Quit";
}

TEST_F(EndToEnd, TheTextSizeAndFullScreenAreKeptForTheNextLaunch) {
  Store s = Play("fr_FR.UTF-8", "display-settings.script", Settled({}), 25);
  EXPECT_EQ(s["TailleTexte"].value, "150");
  EXPECT_EQ(s["PleinÉcran"].value, "true");
}

TEST_F(EndToEnd, TheInGameMenuHoldsTheDaysUntilItCloses) {
  Store paused = Play("fr_FR.UTF-8", "ocean-pause-menu.script", Settled({"Charger\tstring\tfalse"}), 270);
  // Fatal, because the upper bound on the day below proves nothing unless an ocean game did start.
  ASSERT_EQ(paused["Charger"].value, "Océan");
  EXPECT_LE(std::stoi(paused["Jour"].value), 1) << "eight seconds under the menu, no day";
  // This replays the whole script for longer rather than resuming the first run. "Charger" goes
  // back to "false" because the first run left "Océan" there, and the menu would then offer the
  // saved game; the language and consent are already in the store.
  Store resumed = Play("fr_FR.UTF-8", "ocean-pause-menu.script", {"Charger\tstring\tfalse"}, 380);
  EXPECT_GE(std::stoi(resumed["Jour"].value), 3) << "the days go on once it is closed";
}

TEST_F(EndToEnd, TheSettingsStoreTheVolumeAndTheLanguage) {
  // The run starts from volume 0.5 and language 0, so both expected values differ from what was
  // imported.
  Store s = Play("fr_FR.UTF-8", "settings.script", Settled({}), 25);
  EXPECT_NEAR(std::stof(s["Setting_Volume"].value), 0.2f, 0.01f);
  EXPECT_EQ(s["Langue"].value, "1");
  // A later launch keeps both: it passes straight to the menu and leaves them alone.
  Store again = Play("fr_FR.UTF-8", "", {}, 10);
  // The system is still French here, so a 1 shows that the stored language wins over the locale.
  EXPECT_EQ(again["Langue"].value, "1");
  EXPECT_NEAR(std::stof(again["Setting_Volume"].value), 0.2f, 0.01f);
}

TEST_F(EndToEnd, TheShopGivesGoldForAFinishedVideoAndNothingForASkippedOne) {
  Store skipped = Play("fr_FR.UTF-8", "shop-skipped.script", Settled({"Or\tint\t2"}), 100);
  EXPECT_EQ(skipped["Or"].value, "2");
  // Nothing is imported, so this run starts from the 2 the skipped video left, and 3 means exactly
  // one more for the finished one.
  Store finished = Play("fr_FR.UTF-8", "shop-finished.script", {}, 100);
  EXPECT_EQ(finished["Or"].value, "3");
}

}  // namespace
