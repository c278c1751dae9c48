// SPDX-License-Identifier: GPL-3.0-or-later
// The real binary, headless, played by input scripts through places of the ocean game where a
// player used to trip: a dollar video over a risky action, a resume or a tutorial that showed
// dollars the game did not hold, a funded initiative not saved, a risky buy button left under a
// closed panel, a sea that ran behind the tutorial's question, tutorial masks left as dark bars,
// an effect line that hid the difficulty. Each is judged by what the run leaves: the exported
// store, the pictures it took, what it wrote on stderr.
// `BV_TEST_BINARY=OTHER/build/bleu-vert build/bv_tests --gtest_filter='OceanFaults*'` plays
// them on another build (with its own data), an older one for instance, where they fail.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/harness.h"
#include "support/picture.h"
#include "support/run_binary.h"

namespace {

namespace fs = std::filesystem;
using Store = bv::test::ExportedStore;
using bv::test::Describe;
using bv::test::Difference;
using bv::test::Picture;
using bv::test::Rgb;

struct Outcome {
  Store store;
  std::string err;
};

const std::vector<std::string> kSettled = {"?Langue\tstring\ttrue", "Langue\tint\t0", "Setting_Volume\tfloat\t0.5",
                                           "Age\tstring\ttrue"};

std::vector<std::string> With(std::vector<std::string> more) {
  more.insert(more.begin(), kSettled.begin(), kSettled.end());
  return more;
}

// A fresh start: no saved game, so the menu's new game leads to a new ocean game.
const std::vector<std::string> kNoSavedGame = With({"Charger\tstring\tfalse"});

// A saved ocean game on day 41 of a normal game, well away from any loss, with these dollars.
std::vector<std::string> SavedGame(int dollars) {
  return With({"Charger\tstring\tOcéan", "Partie_Océan_Lancée\tint\t3", "Jour\tint\t41",
               "Dollar\tint\t" + std::to_string(dollars), "DollarDépensés\tint\t0", "DernièreAction\tint\t0", "FacteurDifficulté\tfloat\t1",
               "OpinionPublique\tfloat\t30", "ONG\tfloat\t60", "Entreprise\tfloat\t1", "Faune\tfloat\t50",
               "Polution\tfloat\t65", "FacteurHumain\tfloat\t75", "Pêche\tfloat\t75", "PlastiqueEnMoins\tfloat\t5",
               "Température\tfloat\t17.5", "EmissionDeCo2\tfloat\t75"});
}

class OceanFaults : public ::testing::Test {
 protected:
  // Plays a script from the first scene (or `scene`) for `frames` frames in the fixture's
  // folder, where its pictures land; `imported` lines are "key\ttype\tvalue". The store is
  // kept between runs of one test, as a player's is between launches.
  Outcome Play(const std::string& script, long frames, const std::vector<std::string>& imported = {}, int seed = 1,
           const std::string& scene = "") {
    std::vector<std::string> args = {"--headless", "--quiet", "--data-dir", (dir_ / "store").string(),
                                     "--system-language", "fr_FR.UTF-8", "--seed", std::to_string(seed),
                                     "--frames", std::to_string(frames), "--export-preferences",
                                     (dir_ / "out.tsv").string(), "--script",
                                     (bv::test::SourceDir() / "tests/e2e/scripts" / script).string()};
    if (!scene.empty()) {
      args.push_back("--scene");
      args.push_back(scene);
    }
    if (!imported.empty()) {
      bv::test::AddImport(args, dir_ / "in.tsv", imported);
    }
    bv::test::RunResult r = bv::test::RunGame(args, {}, dir_);
    EXPECT_EQ(r.status, 0) << r.err;
    return {bv::test::ReadExportedStore(dir_ / "out.tsv"), r.err};
  }

  // A picture the last run took, checked to be there.
  Picture Shot(const std::string& name) {
    Picture p(dir_ / name);
    EXPECT_TRUE(p.valid()) << name << " was not written";
    return p;
  }

  static int Int(const Store& s, const std::string& key) { return bv::test::StoredInt(s, key); }
  static std::string Str(const Store& s, const std::string& key) { return bv::test::StoredText(s, key); }
  // Every press of the script reached its control but those listed: a refused one is logged
  // with the script's line.
  static void ExpectRefusedOnly(const std::string& err, const std::vector<std::string>& refused) {
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);) {
      if (line.find(".script:") == std::string::npos) continue;
      bool expected = std::any_of(refused.begin(), refused.end(),
                                  [&line](const std::string& press) { return line.find(press) != std::string::npos; });
      EXPECT_TRUE(expected) << line;
    }
  }

  bv::test::ScratchFolder scratch_{"bv-ocean-e2e"};
  const fs::path& dir_ = scratch_.path();
};

// Fault: the dollar video re-showed risky action 18 with the plain buy button, which bought it
// with no draw. Now the panel opens on "Choose an action" and the plain buy is not there.
TEST_F(OceanFaults, ADollarVideoNeverLetsAPlainBuyTakeARiskyAction) {
  Outcome r = Play("ocean-reward-over-a-risky-action.script", 210, kNoSavedGame);
  ExpectRefusedOnly(r.err, {"press Ocean.Acheter:"});
  EXPECT_TRUE(r.err.find("press Ocean.Acheter:") != std::string::npos) << "the plain buy button was there";
  EXPECT_EQ(Str(r.store, "Action_18"), "No") << "bought with no draw";
  EXPECT_EQ(Int(r.store, "DollarDépensés"), 0);
  EXPECT_GT(Int(r.store, "Dollar"), 12) << "the video paid its dollars";
}

// Fault: every resume ran its first day under the tutorial's rule and topped the dollars up to 7.
TEST_F(OceanFaults, ContinuingAGameAgainAndAgainGivesNoFreeDollars) {
  Outcome first = Play("ocean-resume-with-few-dollars.script", 12, SavedGame(2));
  ExpectRefusedOnly(first.err, {});
  EXPECT_EQ(Int(first.store, "Jour"), 42) << "the resumed game ran its first day";
  int dollars = Int(first.store, "Dollar");
  EXPECT_LT(dollars, 7);
  for (int again = 2; again <= 3; ++again) {
    Outcome next = Play("ocean-resume-with-few-dollars.script", 12);
    EXPECT_EQ(Int(next.store, "Jour"), 41 + again);
    EXPECT_LT(Int(next.store, "Dollar"), 7) << "launch " << again;
    EXPECT_LE(Int(next.store, "Dollar"), dollars + 1) << "at most a day's income, launch " << again;
    dollars = Int(next.store, "Dollar");
  }
}

// Fault: during the tutorial the risky purchase was saved (and shown) at 4 dollars, while the
// game raised them to its floor of 7 just after.
TEST_F(OceanFaults, DuringTheTutorialTheSaveHoldsTheDollarsTheGameHolds) {
  Outcome r = Play("ocean-tutorial-risky-purchase.script", 130, kNoSavedGame);
  ExpectRefusedOnly(r.err, {});
  ASSERT_EQ(Str(r.store, "Action_18"), "Ok") << "the risky purchase was made";
  EXPECT_EQ(Int(r.store, "DollarDépensés"), 9) << "3 for the simple action, 6 for the risky one";
  EXPECT_EQ(Int(r.store, "Dollar"), 7) << "the tutorial keeps 7 dollars, and the save says so";
}

// Fault: a funded initiative counted its price as spent but saved neither the dollars nor its
// effects until its consequences panel closed; a game stopped then lost them.
TEST_F(OceanFaults, AFundedInitiativeIsSavedWholeBeforeItsConsequencesClose) {
  Outcome offered = Play("ocean-initiative-funded.script", 995, SavedGame(12), 13);
  ExpectRefusedOnly(offered.err, {});
  // Seed 13 offers initiative 2 (4 dollars: opinion and NGOs up, human pressure down).
  ASSERT_EQ(Str(offered.store, "Initiative_2"), "Ok") << "the initiative was offered";
  fs::remove_all(dir_ / "store");
  Outcome funded = Play("ocean-initiative-funded.script", 1010, SavedGame(12), 13);
  ExpectRefusedOnly(funded.err, {});
  const int price = Int(funded.store, "DollarDépensés") - Int(offered.store, "DollarDépensés");
  ASSERT_EQ(price, 4) << "the initiative was funded";
  EXPECT_EQ(Int(funded.store, "Dollar"), Int(offered.store, "Dollar") - price) << "the dollars paid are saved";
  EXPECT_EQ(Str(funded.store, "Jour"), Str(offered.store, "Jour")) << "no day ran to save them instead";
  EXPECT_GT(std::stof(Str(funded.store, "ONG")), std::stof(Str(offered.store, "ONG"))) << "its effects are saved";
  EXPECT_LT(std::stof(Str(funded.store, "FacteurHumain")), std::stof(Str(offered.store, "FacteurHumain")));
}

// Fault: closing the action panel left risky action 18's buy button working under "Choose an
// action", and the panel opened again with it.
TEST_F(OceanFaults, AClosedActionPanelLeavesNoRiskyBuyButtonBehind) {
  Outcome r = Play("ocean-risky-button-after-the-panel-closed.script", 120, kNoSavedGame);
  ExpectRefusedOnly(r.err, {"press Ocean.VeuxAcheterRisqué:", "press Ocean.AcheterRisqué:"});
  EXPECT_TRUE(r.err.find("press Ocean.VeuxAcheterRisqué:") != std::string::npos) << "the risky buy button was there";
  EXPECT_EQ(Str(r.store, "Action_18"), "No");
  EXPECT_EQ(Int(r.store, "DollarDépensés"), 0);
  // The panel opened again: no risky buy button in the detail area, and the first row (action
  // 18) looks as the third (another risky action on sale) does, past their names: no highlight.
  Picture reopened = Shot("reopened.png");
  ASSERT_TRUE(reopened.valid());
  EXPECT_EQ(reopened.Orange(1370, 735, 340, 95), 0) << "the risky buy button's place";
  const int highlighted = reopened.Count(
      900, 222, 225, 96, [&](float x, float y) { return Difference(reopened.At(x, y), reopened.At(x, y + 200)) > 24; });
  EXPECT_EQ(highlighted, 0) << "the first row differs from the third";
}

// Fault: the sea ran behind the tutorial's question. Two pictures five seconds apart show the
// same sea on both sides of the question.
TEST_F(OceanFaults, TheTutorialQuestionWaitsOverAStillSea) {
  Outcome r = Play("ocean-tutorial-question.script", 205, kNoSavedGame);
  ExpectRefusedOnly(r.err, {});
  EXPECT_EQ(Int(r.store, "Jour"), 0);
  Picture early = Shot("question-early.png");
  Picture late = Shot("question-late.png");
  ASSERT_TRUE(early.valid() && late.valid());
  EXPECT_EQ(early.Differing(late, 0, 110, 440, 970, 8), 0) << "left of the question";
  EXPECT_EQ(early.Differing(late, 1480, 110, 440, 970, 8), 0) << "right of the question";
}

// Fault: the tutorial's masks over the action panel stayed over the sea as dark bars once it
// closed. Where a mask stood, the sea is as bright as just beside its edge.
TEST_F(OceanFaults, NoTutorialMaskStaysOverTheSeaOnceThePanelCloses) {
  Outcome r = Play("ocean-tutorial-masks.script", 144, kNoSavedGame);
  ExpectRefusedOnly(r.err, {});
  struct Edge {
    const char* shot;
    float y;
    float outside;
    float inside;
  };
  // The masks start 35 pixels from the left edge and end 35 from the right one; the tab row
  // is at 115 to 210, the list and the detail below it.
  const Edge edges[] = {{"chapter-3.png", 160, 25, 45},   {"chapter-4.png", 160, 25, 45},
                        {"chapter-4.png", 300, 25, 45},   {"chapter-4.png", 550, 25, 45},
                        {"chapter-4.png", 700, 25, 45},   {"chapter-4.png", 300, 1895, 1875},
                        {"chapter-4.png", 550, 1895, 1875}, {"chapter-4.png", 700, 1895, 1875}};
  for (const Edge& e : edges) {
    Picture p = Shot(e.shot);
    if (!p.valid()) continue;
    Rgb outside = p.At(e.outside, e.y);
    Rgb inside = p.At(e.inside, e.y);
    EXPECT_LE(Difference(outside, inside), 16)
        << e.shot << " at height " << e.y << ": " << Describe(outside) << " beside " << Describe(inside);
  }
}

// Fault: the effect line showed the table's values on every difficulty while the purchase
// applies them times 1.2 (easy) or 0.7 (hard). The detail area of simple action 3 now differs
// with the difficulty, and only with it.
TEST_F(OceanFaults, TheEffectLineChangesWithTheDifficulty) {
  auto detail = [this](int difficulty, int seed) {
    fs::remove_all(dir_ / "store");
    Outcome r = Play("ocean-effect-line.script", 10,
                 With({"Charger\tstring\tfalse", "Dificulté\tint\t" + std::to_string(difficulty)}), seed, "Océan 4");
    ExpectRefusedOnly(r.err, {});
    const std::string kept = "effect-" + std::to_string(difficulty) + "-" + std::to_string(seed) + ".png";
    std::error_code missing;  // a picture not taken fails in Shot
    fs::rename(dir_ / "effect-line.png", dir_ / kept, missing);
    return Shot(kept);
  };
  Picture normal = detail(1, 1);
  Picture normalAgain = detail(1, 2);
  Picture easy = detail(0, 1);
  Picture hard = detail(2, 1);
  ASSERT_TRUE(normal.valid() && normalAgain.valid() && easy.valid() && hard.valid());
  // The effect line's two rows, under the description's three and above the 30-day forecast
  // (which follows the difficulty on its own).
  auto differing = [&normal](const Picture& other) { return normal.Differing(other, 1224, 420, 632, 72, 60); };
  EXPECT_EQ(differing(normalAgain), 0) << "another seed on the same difficulty shows the same text";
  EXPECT_GT(differing(easy), 20) << "easy shows other figures";
  EXPECT_GT(differing(hard), 20) << "hard shows other figures";
}

}  // namespace
