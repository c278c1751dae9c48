// SPDX-License-Identifier: GPL-3.0-or-later
// The real binary, headless, played by input scripts through what a desktop player expects:
// the video's words in the game's language, the keys of both games (Escape, Space, 1, 2, F11),
// a way back from every scene, the help that returns to its game, a saved-game prompt that can
// be put away without a trace, and a text size that shows. Each is judged by what the run
// leaves: the exported store, its pictures, what it wrote on stderr.
// `BV_TEST_BINARY=OTHER/build/bleu-vert build/bv_tests --gtest_filter='DesktopBasics*'` plays
// them on another build.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "support/harness.h"
#include "support/picture.h"
#include "support/run_binary.h"

namespace {

namespace fs = std::filesystem;
using bv::test::Picture;
using Store = bv::test::ExportedStore;

const char* const kFrench = "fr_FR.UTF-8";
const char* const kEnglish = "en_US.UTF-8";

// The language settled in the store ("Langue": 0 French, 1 English), the consent given.
std::vector<std::string> Settled(int language, std::vector<std::string> more) {
  std::vector<std::string> all = {"?Langue\tstring\ttrue", "Langue\tint\t" + std::to_string(language),
                                  "Setting_Volume\tfloat\t0.5", "Age\tstring\ttrue"};
  all.insert(all.end(), more.begin(), more.end());
  return all;
}

// No saved game, so the menu's new game leads straight to the mode choice.
const std::vector<std::string> kFresh = Settled(0, {"Charger\tstring\tfalse"});

class DesktopBasics : public ::testing::Test {
 protected:
  // Plays a script from the first scene for `frames` frames, in the fixture's folder where its
  // pictures land, on a system in `locale`. The store is kept between runs unless `imported`
  // ("key\ttype\tvalue" lines) starts it afresh. Every press and key of the script must reach
  // its control: a refused one is logged with the script's line.
  Store Play(const std::string& script, long frames, const std::vector<std::string>& imported = {},
             const std::string& locale = kFrench) {
    std::vector<std::string> args = {"--headless", "--quiet", "--data-dir", (dir_ / "store").string(),
                                     "--system-language", locale, "--seed", "1", "--frames", std::to_string(frames),
                                     "--export-preferences", (dir_ / "out.tsv").string(), "--script",
                                     (bv::test::SourceDir() / "tests/e2e/scripts" / script).string()};
    if (!imported.empty()) {
      fs::remove_all(dir_ / "store");
      bv::test::AddImport(args, dir_ / "in.tsv", imported);
    }
    bv::test::RunResult r = bv::test::RunGame(args, {}, dir_);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find(".script:"), std::string::npos) << script << " to frame " << frames << ":\n" << r.err;
    return bv::test::ReadExportedStore(dir_ / "out.tsv");
  }

  // The picture the last run took, kept under another name so the next run does not replace it.
  Picture Keep(const std::string& shot, const std::string& as) {
    Picture p = bv::test::KeepPicture(dir_, shot, as);
    EXPECT_TRUE(p.valid()) << shot << " was not written";
    return p;
  }

  static int Int(const Store& s, const std::string& key) { return bv::test::StoredInt(s, key); }
  static std::string Str(const Store& s, const std::string& key) { return bv::test::StoredText(s, key); }

  bv::test::ScratchFolder scratch_{"bv-desktop-e2e"};
  const fs::path& dir_ = scratch_.path();
};

// One game: the name its cases print, the start of its scripts' file names, the stored counter
// of its days or weeks.
struct Game {
  const char* name;
  const char* prefix;  // the scripts' file names start with it
  const char* counter;
};
const Game kGames[] = {{"Ocean", "ocean", "Jour"}, {"Forest", "forest", "Semaine"}};

std::string GameName(const ::testing::TestParamInfo<Game>& info) { return info.param.name; }
void PrintTo(const Game& game, std::ostream* out) { *out << game.name; }

class EachGame : public DesktopBasics, public ::testing::WithParamInterface<Game> {
 protected:
  std::string Script(const std::string& rest) const { return std::string(GetParam().prefix) + "-" + rest + ".script"; }
  int Count(const Store& s) const { return Int(s, GetParam().counter); }
};

// The video's words once its skip button shows: the title, the line under it and the button.
// They follow the game's language, whatever the system's, in both games.
TEST_P(EachGame, TheVideoSpeaksTheGamesLanguage) {
  const std::string script = "video-over-the-" + std::string(GetParam().prefix) + "-game.script";
  auto shot = [&](int language, const std::string& locale, const std::string& as) {
    Play(script, 245, Settled(language, {"Charger\tstring\tfalse"}), locale);
    return Keep("video.png", as);
  };
  Picture englishOnFrench = shot(1, kFrench, "english-on-french.png");
  Picture englishOnEnglish = shot(1, kEnglish, "english-on-english.png");
  Picture frenchOnFrench = shot(0, kFrench, "french-on-french.png");
  ASSERT_TRUE(englishOnFrench.valid() && englishOnEnglish.valid() && frenchOnFrench.valid());
  struct Words {
    const char* what;
    float x, y, w, h;
  };
  const Words words[] = {{"title", 540, 360, 840, 110}, {"line", 540, 520, 840, 70}, {"skip button", 1500, 900, 360, 120}};
  for (const Words& at : words) {
    EXPECT_EQ(englishOnFrench.Differing(englishOnEnglish, at.x, at.y, at.w, at.h, 8), 0)
        << "the " << at.what << " of an English game follows the system's language";
    EXPECT_GT(englishOnFrench.Differing(frenchOnFrench, at.x, at.y, at.w, at.h, 60), 20)
        << "the " << at.what << " is the same in both languages";
  }
}

// Space pauses and resumes; 2 runs the days or weeks fast, 1 at their pace again. The script's
// keys fall at frames 101 (Space), 200 (Space), 201 (2) and 300 (1); runs cut short show each
// stretch.
TEST_P(EachGame, SpaceOneAndTwoPauseAndPickTheSpeeds) {
  const int paused = Count(Play(Script("speed-keys"), 199, kFresh));
  EXPECT_LE(paused, 1) << "five seconds after Space, nothing ran";
  const int fast = Count(Play(Script("speed-keys"), 295, kFresh)) - paused;
  const int normal = Count(Play(Script("speed-keys"), 400, kFresh)) - paused - fast;
  EXPECT_GE(fast, 9) << "94 frames after Space and 2";
  EXPECT_GE(normal, 3) << "100 frames after 1";
  EXPECT_LE(normal, 8) << "100 frames after 1";
}

// Escape puts the money panel away, and opens no menu with it: the game's own controls are in
// reach at once (a press that is not is logged), and the game goes on.
TEST_P(EachGame, EscapeClosesThePanelOnTopAndOpensNoMenu) {
  EXPECT_GE(Count(Play(Script("escape-closes-the-panel"), 200, kFresh)), 8);
}

// The help opened from the in-game menu comes back to the same game, which goes on: not the
// main menu (where the script's last press would be refused), not a new game.
TEST_P(EachGame, TheHelpComesBackToItsGame) {
  const Store inHelp = Play(Script("help-and-back"), 160, kFresh);
  const Store back = Play(Script("help-and-back"), 260, kFresh);
  EXPECT_EQ(Str(back, "Charger"), Str(inHelp, "Charger"));
  EXPECT_EQ(Str(back, "Partie_Océan_Lancée"), Str(inHelp, "Partie_Océan_Lancée")) << "no new ocean game";
  EXPECT_EQ(Str(back, "NombrePartieJoué_Forêt"), Str(inHelp, "NombrePartieJoué_Forêt")) << "no new forest game";
  EXPECT_GE(Count(back), Count(inHelp) + 5) << "the game went on at the fast speed picked in it";
}

INSTANTIATE_TEST_SUITE_P(DesktopBasics, EachGame, ::testing::ValuesIn(kGames), GameName);

// Escape opens the forest's in-game menu, which holds the weeks until Escape closes it (the
// ocean's is played in front_end_test.cpp).
TEST_F(DesktopBasics, EscapeOpensTheForestMenuThatHoldsTheWeeksUntilItCloses) {
  const int held = Int(Play("forest-pause-menu.script", 270, kFresh), "Semaine");
  EXPECT_LE(held, 1) << "eight seconds under the menu";
  EXPECT_GE(Int(Play("forest-pause-menu.script", 380, kFresh), "Semaine"), held + 3) << "five seconds after it closed";
}

// F11 fills the screen from the menu and gives the window back from a game; the store keeps
// what the next launch opens in.
TEST_F(DesktopBasics, F11TogglesFullScreenInEveryScene) {
  EXPECT_EQ(Str(Play("full-screen-key.script", 8, kFresh), "PleinÉcran"), "true");
  EXPECT_EQ(Str(Play("full-screen-key.script", 110, kFresh), "PleinÉcran"), "false");
}

// The forest's bonus choice goes back to the menu by Escape and by its back button: the script
// goes on from the menu each time, to the settings at last.
TEST_F(DesktopBasics, TheForestBonusChoiceHasAWayBack) {
  const Store s = Play("forest-bonus-way-back.script", 240, kFresh);
  EXPECT_NEAR(std::stof(Str(s, "Setting_Volume")), 0.3f, 0.01f) << "the settings were reached from the menu";
  EXPECT_EQ(Str(s, "Charger"), "false") << "no game was started";
}

// Backing out of the saved-game prompt three ways (Escape, a click beside it, its close
// button) leaves every key of the saved game as it was, and starts nothing.
TEST_F(DesktopBasics, BackingOutOfTheSavedGamePromptChangesNothing) {
  const std::vector<std::string> saved = {
      "Charger\tstring\tOcéan", "Partie_Océan_Lancée\tint\t3", "Jour\tint\t41", "Dollar\tint\t12",
      "DollarDépensés\tint\t5", "Action_3\tstring\tOk",    "OpinionPublique\tfloat\t30", "Température\tfloat\t17.5"};
  // The script's Quit is at frame 40: the run stops before it, in the menu.
  const Store s = Play("back-out-of-prompt.script", 39, Settled(0, saved));
  for (const std::string& line : saved) {
    const std::string key = line.substr(0, line.find('\t'));
    EXPECT_EQ(Str(s, key), line.substr(line.rfind('\t') + 1)) << key;
  }
}

// The text size chosen in the settings shows at the next launch: the menu's texts at 150 %
// are drawn as a store set to 150 % draws them, and not as at 100 %.
TEST_F(DesktopBasics, TheChosenTextSizeShowsAtTheNextLaunch) {
  Play("menu-picture.script", 12, Settled(1, {"Charger\tstring\tfalse", "TailleTexte\tint\t100"}));
  Picture normal = Keep("menu.png", "menu-100.png");
  Play("menu-picture.script", 12, Settled(1, {"Charger\tstring\tfalse", "TailleTexte\tint\t150"}));
  Picture large = Keep("menu.png", "menu-150.png");
  Play("display-settings.script", 25, Settled(1, {"Charger\tstring\tfalse"}));
  Play("menu-picture.script", 12);
  Picture chosen = Keep("menu.png", "menu-chosen.png");
  ASSERT_TRUE(normal.valid() && large.valid() && chosen.valid());
  // The menu's panel: the title and the captions of its buttons.
  EXPECT_GT(normal.Differing(large, 560, 250, 800, 700, 60), 500) << "150 % looks as 100 % does";
  EXPECT_EQ(chosen.Differing(large, 560, 250, 800, 700, 8), 0) << "the size chosen in the settings is not 150 %";
}

}  // namespace
