// SPDX-License-Identifier: GPL-3.0-or-later
// The game's entry point: reads the command line, opens the preferences store, starts the
// engine in the first scene and runs frames until the player quits.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/challenge_commands.h"
#include "app/options.h"
#include "app/scene_table.h"
#include "platform/content_error.h"
#include "platform/data_paths.h"
#include "platform/engine.h"
#include "platform/file_write.h"
#include "platform/input_script.h"
#include "platform/local_ads.h"
#include "platform/log.h"
#include "platform/music_output.h"
#include "platform/physics.h"
#include "platform/scene_loader.h"
#include "platform/history_csv.h"
#include "platform/preferences.h"
#include "platform/preferences_directory.h"
#include "platform/window_presenter.h"
#include "frontend/defi_classe.h"
#include "shared/display_settings.h"
#include "shared/stored_keys.h"

namespace {

using bv::app::Options;

// Writes `what` to FILE, or to standard output for "-"; 1, with a message, when it cannot be
// written whole. An older FILE is kept as it was until the new one is complete.
int WriteOut(const std::string& file, const char* what, const std::function<void(std::ostream&)>& write) {
  std::ostringstream text;
  write(text);
  std::string error;
  const bool written = file == "-" ? bv::WriteStandardOutput(text.str(), error) : bv::ReplaceFile(file, text.str(), error);
  if (written) return 0;
  std::fprintf(stderr, "bleu-vert: cannot write the %s to %s: %s\n", what, file.c_str(), error.c_str());
  return 1;
}

int Export(const bv::Preferences& prefs, const Options& o) {
  int status = 0;
  if (o.exportPreferences)
    status = WriteOut(*o.exportPreferences, "preferences", [&](std::ostream& out) { prefs.Export(out); });
  if (o.exportHistory)
    status = std::max(status, WriteOut(*o.exportHistory, "history", [&](std::ostream& out) {
                        bv::WriteHistoryCsv(prefs.history(), out);
                      }));
  return status;
}

// An export written over one of the store's own files would destroy the store it copies.
std::optional<std::string> ExportOverTheStore(const Options& o, const std::filesystem::path& store_dir) {
  for (const std::optional<std::string>& target : {o.exportPreferences, o.exportHistory}) {
    if (!target || *target == "-") continue;
    for (const char* name : bv::kStoreFileNames) {
      std::error_code ec;
      if (std::filesystem::equivalent(*target, store_dir / name, ec))
        return "will not export to " + *target + ": it is a file of the preferences store itself";
    }
  }
  return std::nullopt;
}

// Importing or exporting without anything asking to run the game works on the store and exits.
bool OnlyStoreWork(const Options& o) {
  return (o.exportPreferences || o.exportHistory || o.importPreferences) && !o.scene && !o.script && !o.frames && !o.screenshot && !o.reportTexts &&
         !o.headless;
}

// A message for the player: also in a window when the game was to open one, since a game
// started from the desktop's menu has nobody reading standard error.
void Tell(const Options& o, const bv::TwoLanguages& headline, const std::string& details) {
  std::fprintf(stderr, "bleu-vert: %s\n", details.c_str());
  if (!o.headless && !OnlyStoreWork(o))
    bv::ShowSystemMessageBox("Bleu & Vert", bv::InBothLanguages(headline) + "\n\n" + details);
}

bool ImportPreferences(bv::Preferences& prefs, const std::string& file, const Options& o) {
  std::ifstream in(file, std::ios::binary);
  std::error_code ec;
  if (!in || std::filesystem::is_directory(file, ec)) {
    Tell(o, bv::platform_texts::kImportFailed, "cannot read the preferences file " + file);
    return false;
  }
  try {
    prefs.Import(in);
    return true;
  } catch (const bv::PreferencesError& e) {
    Tell(o, bv::platform_texts::kImportFailed, file + ": " + e.what());
    return false;
  }
}

// Without a display SDL would draw into memory and the game would run unseen for ever. A video
// driver asked for by name (a console's, or the tests' dummy one) is the player's choice.
std::optional<std::string> NoDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* value = std::getenv(name);
    if (value && *value) return std::nullopt;
  }
  return "no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set "
         "(--headless runs without one)";
}

// The first scene as its file lays it out, so that the window can start on its pictures while
// its drawing starts up; a faulty file is told when the engine loads it.
std::optional<bv::LoadedScene> ReadFirstScene(const bv::Engine& engine, const std::string& name,
                                              const std::filesystem::path& data_dir) {
  try {
    return bv::LoadSceneFile(engine.SceneFilePath(name), name, data_dir);
  } catch (const bv::ContentError&) {
    return std::nullopt;
  }
}

// The rewarded videos of a desktop build: the local service, with the game's two placements.
std::unique_ptr<bv::AdService> MakeAdService(const Options& o) {
  bv::LocalAdService::Settings settings;
  settings.placements = {"Win5Dollar", "ReduceRiskOcean"};
  settings.defaultPlacement = "Win5Dollar";
  settings.failShare = o.adFailures;
  return std::make_unique<bv::LocalAdService>(settings);
}

int Run(const Options& options, const std::optional<bv::Challenge>& challenge) {
  std::optional<bv::InputScript> script;
  if (options.script) {
    try {
      script = bv::InputScript::Load(*options.script);
    } catch (const std::runtime_error& e) {
      std::fprintf(stderr, "bleu-vert: %s\n", e.what());
      return 1;
    }
  }

  std::filesystem::path prefs_dir =
      options.dataDir ? std::filesystem::path(*options.dataDir) : bv::Preferences::DefaultDirectory();
  std::unique_ptr<bv::Preferences> prefs;
  // What the store had to repair, told to the player in the window once the game is up.
  std::string store_notices;
  try {
    prefs = bv::Preferences::Open(prefs_dir, [&](const std::string& w) {
      bv::Log::Warning(w);
      store_notices += (store_notices.empty() ? "" : "\n") + w;
    });
  } catch (const bv::PreferencesInUse& e) {
    // A second launch from the desktop would otherwise end without a word.
    Tell(options, bv::platform_texts::kAnotherInstance, e.what());
    return 1;
  } catch (const bv::PreferencesError& e) {
    Tell(options, bv::platform_texts::kStoreUnusable, e.what());
    return 1;
  }
  // A headless run plays a day in a millisecond: waiting for the disk at each commit would be
  // most of its time, and a kill still loses nothing committed.
  if (options.headless) prefs->SetDurableCommits(false);
  if (std::optional<std::string> refused = ExportOverTheStore(options, prefs_dir)) {
    std::fprintf(stderr, "bleu-vert: %s\n", refused->c_str());
    return 1;
  }
  if (options.importPreferences && !ImportPreferences(*prefs, *options.importPreferences, options)) return 1;
  if (OnlyStoreWork(options)) return Export(*prefs, options);
  if (!options.headless) {
    if (std::optional<std::string> why = NoDisplay()) {
      std::fprintf(stderr, "bleu-vert: %s\n", why->c_str());
      return 1;
    }
  }

  bv::DataSearch found = bv::FindDataDirectory(bv::ExecutableDirectory(), bv::ConfiguredDataDirectory());
  if (found.directory.empty()) {
    Tell(options, bv::platform_texts::kDataMissing, found.error);
    return 1;
  }
  bv::Log::Debug("Data folder: " + found.directory.string());
  const std::filesystem::path& data_dir = found.directory;
  bv::EngineConfig config;
  config.dataDir = data_dir;
  config.headless = options.headless;
  config.systemLocale = options.systemLanguage;
  // The music outlives the engine: the last scene's objects may stop it as they go.
  std::optional<bv::MusicOutput> music;
  if (!options.headless) music.emplace(data_dir);
  bv::Engine engine(config);
  engine.SetPreferences(std::move(prefs));
  std::string why_no_window;
  if (options.fullscreen) engine.prefs().SetString(bv::keys::kPleinÉcran, bv::keys::kTrue);
  bv::WindowSettings window;
  window.fullscreen = bv::FlagSet(engine.prefs(), bv::keys::kPleinÉcran);
  window.headless = options.headless;
  window.fitScreen = options.windowWidth == 0;
  if (!window.fitScreen) {
    window.width = options.windowWidth;
    window.height = options.windowHeight;
  }
#if defined(__GLIBC__)
  // The allocator gives each thread that allocates a pool of its own and keeps what is freed in
  // it: the threads that make pictures and those that draw would each hold freed megabytes.
  // Pictures and textures (a few kilobytes to megabytes each) are given their own pages, which
  // go back to the system when freed; left to itself, the allocator raises that bar to the
  // largest block freed so far and keeps the memory of pictures long gone.
  if (!options.headless) {
    mallopt(M_ARENA_MAX, 2);
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
  }
#endif
  bv::app::RegisterGameScenes(engine);
  std::string first = options.scene.value_or(bv::app::kFirstScene);
  if (challenge) first = DéfiClasse::PrepareChallenge(engine.prefs(), *challenge);
  if (!engine.HasScene(first)) {
    std::fprintf(stderr, "bleu-vert: unknown scene \"%s\"\nTry 'bleu-vert --help' for more information.\n", first.c_str());
    return 2;
  }
  std::optional<bv::LoadedScene> first_scene;
  if (!options.headless) {
    window.pictureCache = bv::PictureCacheDirectory();
    first_scene = ReadFirstScene(engine, first, data_dir);
  }
  std::unique_ptr<bv::WindowPresenter> presenter =
      bv::WindowPresenter::Open(window, data_dir, why_no_window, first_scene ? &*first_scene : nullptr);
  first_scene.reset();
  if (!presenter) {
    std::fprintf(stderr, "bleu-vert: %s\n", why_no_window.c_str());
    return 1;
  }
  engine.SetPresenter(std::move(presenter));
  bv::ApplyDisplaySettings(engine);
  engine.SetPhysics(std::make_unique<bv::BoxPhysics>());
  engine.SetAdService(MakeAdService(options));
  if (options.seed) engine.random().Seed(*options.seed);
  // Every scene runs at the 20 frames a second the game scenes ask for: the menus need no more.
  engine.clock().SetTargetFrameRate(20);

  try {
    engine.LoadSceneNow(first);
  } catch (const bv::ContentError& e) {
    std::fprintf(stderr, "bleu-vert: content error: %s\n", e.what());
    if (options.headless) return 1;
    engine.ShowMessage(InBothLanguages(bv::platform_texts::kContentError), e.what(), bv::MessageButton::Quit);
    engine.Run(0, {});
    return 1;
  }
  if (!store_notices.empty() && !options.headless) {
    engine.ShowMessage(InBothLanguages(bv::platform_texts::kStoreNotice), store_notices, bv::MessageButton::GoOn);
  }
  long frames = options.frames;
  if (script && frames == 0 && options.headless) frames = script->LastFrame() + 1;
  engine.Run(frames, [&](long frame) {
    if (script) script->RunFrame(engine, frame);
  });
  int status = 0;
  if (script && script->failedShots() > 0) status = 1;
  if (std::optional<std::string> unsaved = engine.unsavedReason()) {
    // The last frame's commit failed too: what the player did since the trouble began is lost.
    Tell(options, bv::platform_texts::kNotSaved, "the last changes could not be saved: " + *unsaved);
    status = 1;
  }
  if (options.screenshot) {
    std::string why = "drawing is not available in this build";
    if (!engine.presenter() || !engine.presenter()->SaveScreenshot(*options.screenshot, why)) {
      std::fprintf(stderr, "bleu-vert: cannot write the screenshot %s: %s\n", options.screenshot->c_str(),
                   why.c_str());
      status = 1;
    }
  }
  if (options.reportTexts) {
    std::string why = "drawing is not available in this build";
    if (!engine.presenter() || !engine.presenter()->SaveTextReport(*options.reportTexts, why)) {
      std::fprintf(stderr, "bleu-vert: cannot write the text report %s: %s\n", options.reportTexts->c_str(), why.c_str());
      status = 1;
    }
  }
  status = std::max(status, Export(engine.prefs(), options));
  return status;
}

// Help and version go to standard output; a write that fails (a full disk, a closed pipe) must
// not look like success to the script that asked.
int Print(const std::string& text) {
  if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "bleu-vert: write error: %s\n", std::strerror(errno));
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  std::optional<Options> options = bv::app::ParseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "bleu-vert: %s\nTry 'bleu-vert --help' for more information.\n", error.c_str());
    return 2;
  }
  if (options->help) return Print(bv::app::Usage());
  if (options->version) return Print(bv::app::VersionText());
  if (options->makeChallenge) {
    std::optional<bv::Challenge> challenge = bv::app::ChallengeFromWords(*options->makeChallenge, error);
    if (!challenge) {
      std::fprintf(stderr, "bleu-vert: %s\nTry 'bleu-vert --help' for more information.\n", error.c_str());
      return 2;
    }
    return Print(bv::EncodeChallenge(*challenge) + "\n");
  }
  if (options->chart && !options->classResults) {
    std::fprintf(stderr, "bleu-vert: --chart goes with --class-results\nTry 'bleu-vert --help' for more information.\n");
    return 2;
  }
  std::optional<bv::Challenge> challenge;
  if (options->challenge) {
    bv::CodeProblem problem = bv::CodeProblem::kNone;
    challenge = bv::DecodeChallenge(*options->challenge, problem);
    if (!challenge) {
      std::fprintf(stderr, "bleu-vert: the challenge code \"%s\" is refused: %s\n", options->challenge->c_str(),
                   bv::CodeProblemText(problem));
      return 2;
    }
    if (options->scene) {
      std::fprintf(stderr, "bleu-vert: --challenge starts its own game scene: leave out --scene\n");
      return 2;
    }
  }
  if (options->classResults) {
    bv::DataSearch found = bv::FindDataDirectory(bv::ExecutableDirectory(), bv::ConfiguredDataDirectory());
    if (found.directory.empty()) {
      std::fprintf(stderr, "bleu-vert: %s\n", found.error.c_str());
      return 1;
    }
    return bv::app::ClassResultsCommand(*options->classResults, options->chart, found.directory / "art");
  }
  bv::Log::SetPrintDebug(!options->quiet);
  try {
    return Run(*options, challenge);
  } catch (const bv::ContentError& e) {
    std::fprintf(stderr, "bleu-vert: content error: %s\n", e.what());
    return 1;
  }
}
