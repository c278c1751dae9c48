// SPDX-License-Identifier: GPL-3.0-or-later
// Both games played by the real binary, headless, with keys alone: Tab, Shift+Tab, the arrows,
// Enter and Escape, through input scripts whose `focus` lines check where the ring is before
// each press. Each game is started from the menu (mode, difficulty, bonus), bought from,
// answered (an initiative, a fire) and won, over a few launches that share the store as a
// player's launches do. A press that misses, or a ring that is not where the script expects,
// is logged with the script's line and fails the run.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/harness.h"
#include "support/run_binary.h"

namespace {

namespace fs = std::filesystem;
using Store = bv::test::ExportedStore;

const std::vector<std::string> kSettled = {"?Langue\tstring\ttrue", "Langue\tint\t0", "Setting_Volume\tfloat\t0.5",
                                           "Age\tstring\ttrue"};

std::vector<std::string> With(std::vector<std::string> more) {
  more.insert(more.begin(), kSettled.begin(), kSettled.end());
  return more;
}

// A saved ocean game of a normal difficulty on `day`, with these gauges.
std::vector<std::string> SavedOcean(int day, int faune, int polution, int humain, int pêche, int plastique, int opinion) {
  auto f = [](int v) { return std::to_string(v); };
  return With({"Charger\tstring\tOcéan", "Partie_Océan_Lancée\tint\t3", "Jour\tint\t" + f(day), "Dollar\tint\t12",
               "DollarDépensés\tint\t0", "DernièreAction\tint\t0", "FacteurDifficulté\tfloat\t1",
               "OpinionPublique\tfloat\t" + f(opinion), "ONG\tfloat\t60", "Entreprise\tfloat\t1",
               "Faune\tfloat\t" + f(faune), "Polution\tfloat\t" + f(polution), "FacteurHumain\tfloat\t" + f(humain),
               "Pêche\tfloat\t" + f(pêche), "PlastiqueEnMoins\tfloat\t" + f(plastique), "Température\tfloat\t17.5",
               "EmissionDeCo2\tfloat\t75"});
}

class KeyboardPlay : public ::testing::Test {
 protected:
  // Plays a script from the first scene for `frames` frames; the store is kept between runs of
  // one test until ForgetTheStore.
  Store Play(const std::string& script, long frames, const std::vector<std::string>& imported, int seed = 1) {
    std::vector<std::string> args = {"--headless", "--quiet", "--data-dir", (dir_ / "store").string(),
                                     "--system-language", "fr_FR.UTF-8", "--seed", std::to_string(seed),
                                     "--frames", std::to_string(frames), "--export-preferences",
                                     (dir_ / "out.tsv").string(), "--script",
                                     (bv::test::SourceDir() / "tests/e2e/scripts" / script).string()};
    if (!imported.empty()) bv::test::AddImport(args, dir_ / "in.tsv", imported);
    bv::test::RunResult r = bv::test::RunGame(args, {}, dir_);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find(".script:"), std::string::npos) << script << ":\n" << r.err;
    return bv::test::ReadExportedStore(dir_ / "out.tsv");
  }

  void ForgetTheStore() { fs::remove_all(dir_ / "store"); }

  // A store as a list to import again, with some keys given other values.
  static std::vector<std::string> Lines(const Store& s, const std::vector<std::string>& changed) {
    std::vector<std::string> lines;
    for (const auto& [key, entry] : s) {
      const bool replaced = std::any_of(changed.begin(), changed.end(),
                                        [&](const std::string& c) { return c.rfind(key + "\t", 0) == 0; });
      if (!replaced) lines.push_back(key + "\t" + entry.type + "\t" + entry.value);
    }
    lines.insert(lines.end(), changed.begin(), changed.end());
    return lines;
  }

  static int Int(const Store& s, const std::string& key) { return bv::test::StoredInt(s, key); }
  static std::string Str(const Store& s, const std::string& key) { return bv::test::StoredText(s, key); }

  bv::test::ScratchFolder scratch_{"bv-keys-e2e"};
  const fs::path& dir_ = scratch_.path();
};

TEST_F(KeyboardPlay, AnOceanGameStartedBoughtFromAnsweredAndWonWithKeysAlone) {
  Store started = Play("ocean-keys-new-game.script", 300, With({"Charger\tstring\tfalse", "Bonus_Océan_4\tstring\ttrue"}));
  EXPECT_EQ(Str(started, "Charger"), "Océan");
  EXPECT_EQ(Int(started, "Bonus_Océan_Actuel"), 4);
  EXPECT_EQ(Str(started, "Action_0"), "Ok");
  EXPECT_EQ(Int(started, "DollarDépensés"), 3);
  EXPECT_GE(Int(started, "Jour"), 5) << "the days ran at the fast speed once the catalogue closed";

  // The tutorial followed with keys: its masks hold the ring as they hold a click.
  ForgetTheStore();
  Store taught = Play("ocean-keys-tutorial.script", 320, With({"Charger\tstring\tfalse", "Bonus_Océan_4\tstring\ttrue"}));
  EXPECT_EQ(Str(taught, "Action_0"), "Ok");
  EXPECT_EQ(Int(taught, "DollarDépensés"), 3);

  // Seed 13 offers initiative 2, 4 dollars, while the game runs fast.
  ForgetTheStore();
  Store funded = Play("ocean-keys-initiative.script", 1020, SavedOcean(41, 50, 65, 75, 75, 5, 30), 13);
  EXPECT_EQ(Str(funded, "Initiative_2"), "Ok");
  EXPECT_EQ(Int(funded, "DollarDépensés"), 4) << "the initiative was funded";

  // Close to its goal, the ocean is saved within a few fast days.
  ForgetTheStore();
  Store won = Play("ocean-keys-win.script", 250, SavedOcean(140, 85, 15, 10, 10, 50, 60), 13);
  EXPECT_EQ(Str(won, "Action_0"), "Ok");
  EXPECT_EQ(Int(won, "Partie_Océan_Gagnée"), 1);
  EXPECT_EQ(Str(won, "Charger"), "false");
}

TEST_F(KeyboardPlay, AForestGameStartedBoughtFromAFirePutOutAndWonWithKeysAlone) {
  Store started = Play("forest-keys-new-game.script", 400, With({"Charger\tstring\tfalse", "Bonus_Forêt_2\tstring\ttrue"}));
  EXPECT_EQ(Str(started, "Charger"), "Forêt");
  EXPECT_EQ(Int(started, "Bonus_Forêt_Actuel"), 2);
  EXPECT_EQ(Str(started, "Action_0"), "Ok");
  EXPECT_EQ(Int(started, "DollarDépensés"), 3);
  EXPECT_FLOAT_EQ(std::stof(Str(started, "PourcentageArbreCoupé")), 80) << "four steps down the cut slider";
  const int week = Int(started, "Semaine");
  EXPECT_GE(week, 10) << "the weeks ran at the fast speed";

  // The same game goes on until a fire breaks out, which is put out.
  Store fire = Play("forest-keys-fire.script", 420, {});
  EXPECT_GT(Int(fire, "Semaine"), week);
  EXPECT_GT(Int(fire, "DollarDépensés"), 3) << "putting the fire out was paid";
  EXPECT_LT(Int(fire, "DernierIncendi"), Int(fire, "Semaine") - week) << "a fire came in this run";
  EXPECT_EQ(Int(fire, "IncendiEnCours"), 0) << "and it is out";
  EXPECT_EQ(Str(fire, "Charger"), "Forêt");

  // The game as it stood before the fire, with the planting a long game reaches: its next week
  // is won.
  ForgetTheStore();
  Store won = Play("forest-keys-win.script", 110, Lines(started, {"arbresPlantésHebdo\tint\t25000"}));
  EXPECT_EQ(Int(won, "PartiesGagnés_Forêt"), 1);
  EXPECT_EQ(Str(won, "Charger"), "false");
}

}  // namespace
