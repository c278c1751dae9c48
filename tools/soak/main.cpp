// SPDX-License-Identifier: GPL-3.0-or-later
// The random-input soak: plays the real game binary headless, scene after scene, with seeded
// random clicks, keys, wheel turns, slider drags, list choices, button presses and video
// results, and fails on a crash, a sanitizer report, more live objects than the ceiling or a
// peak memory above the ceiling. Every run is reproducible from the seed it prints.
//
//   bv_soak --binary build-sanitize/bleu-vert [--seed 1] [--rounds 2] [--frames 1200]
//           [--most-objects 1500] [--most-memory-mib 1500] [--keep DIR] [--kills N]
//
// With --kills, it instead kills the game N times at a random moment of random play, and after
// each kill opens the store as the next launch would: it must open without a repair.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <thread>
#include <string>
#include <vector>

#include "app/scene_table.h"
#include "platform/components.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/preferences.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Settings {
  fs::path binary;
  std::uint64_t seed = 1;
  int rounds = 2;
  long frames = 1200;  // per scene and round: a minute of play at 20 frames a second
  int mostObjects = 1500;
  long mostMemoryMiB = 1500;  // the sanitizers' shadow memory is part of it
  fs::path keep;
  long kills = 0;
};

// The bindings of the buttons, sliders and lists of one scene, or of all of them.
struct Bindings {
  std::vector<std::string> presses;
  std::vector<std::string> slides;
  std::vector<std::string> choices;
};

// What a player can reach, collected from every scene of the game as the engine loads them.
struct Controls {
  std::vector<std::string> scenes;
  std::map<std::string, Bindings> byScene;
  Bindings all;
};

void AddLabels(const std::vector<bv::Handler>& handlers, std::set<std::string>& into) {
  for (const bv::Handler& h : handlers)
    if (!h.label.empty()) into.insert(h.label);
}

Bindings ToBindings(const std::set<std::string>& presses, const std::set<std::string>& slides,
                    const std::set<std::string>& choices) {
  return {{presses.begin(), presses.end()}, {slides.begin(), slides.end()}, {choices.begin(), choices.end()}};
}

Controls CollectControls() {
  bv::Log::Capture quiet;
  bv::EngineConfig config;
  config.dataDir = fs::path(BV_SOURCE_DIR) / "data";
  config.headless = true;
  bv::Engine engine(config);
  bv::app::RegisterGameScenes(engine);
  std::set<std::string> all_presses, all_slides, all_choices;
  Controls c;
  c.scenes = engine.SceneNames();
  for (const std::string& scene : c.scenes) {
    engine.LoadSceneNow(scene);
    std::set<std::string> presses, slides, choices;
    engine.ForEachObject([&](bv::SceneObject& o) {
      if (auto* b = o.Get<bv::Button>()) AddLabels(b->onClick, presses);
      if (auto* s = o.Get<bv::Slider>()) AddLabels(s->onChange, slides);
      if (auto* d = o.Get<bv::Dropdown>()) AddLabels(d->onChange, choices);
    });
    c.byScene[scene] = ToBindings(presses, slides, choices);
    all_presses.insert(presses.begin(), presses.end());
    all_slides.insert(slides.begin(), slides.end());
    all_choices.insert(choices.begin(), choices.end());
  }
  c.all = ToBindings(all_presses, all_slides, all_choices);
  return c;
}

class Dice {
 public:
  explicit Dice(std::uint64_t seed) : engine_(seed) {}
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
  float Between(float a, float b) { return std::uniform_real_distribution<float>(a, b)(engine_); }
  const std::string& Pick(const std::vector<std::string>& from) { return from[static_cast<std::size_t>(Below(static_cast<int>(from.size())))]; }

 private:
  std::mt19937_64 engine_;
};

const std::vector<std::string> kKeys = {"Escape", "Return", "Space", "1", "2", "3", "A", "Left", "Right", "Tab"};
const std::vector<std::string> kResults = {"finished", "skipped", "failed"};

// One line of script for this frame, or nothing (most frames pass without input). Bindings
// come mostly from the scene the run starts in, and now and then from any scene, since the
// player moves on.
std::string RandomCommand(Dice& dice, const Bindings& here, const Bindings& all, long frame) {
  const Bindings& c = dice.Below(100) < 70 && !here.presses.empty() ? here : all;
  const std::string at = std::to_string(frame) + " ";
  auto point = [&] { return std::to_string(dice.Between(0, 1920)) + " " + std::to_string(dice.Between(0, 1080)); };
  if (dice.Below(100) >= 40) return {};
  const int roll = dice.Below(100);
  if (roll < 35) return at + "click " + point();
  if (roll < 65 && !c.presses.empty()) return at + "press " + dice.Pick(c.presses);
  if (roll < 75) return at + "key " + dice.Pick(kKeys);
  if (roll < 80) return at + "wheel " + point() + " " + std::to_string(dice.Below(7) - 3);
  if (roll < 87 && !c.slides.empty()) return at + "slide " + dice.Pick(c.slides) + " " + std::to_string(dice.Between(0, 1));
  if (roll < 94 && !c.choices.empty()) return at + "choose " + dice.Pick(c.choices) + " " + std::to_string(dice.Below(4));
  return at + "ad " + dice.Pick(kResults);
}

// Headless runs draw only for a screenshot, so one is taken now and then to play the drawing
// too; the census checks the live objects every second of play.
std::string MakeScript(Dice& dice, const Controls& c, const std::string& scene, const Settings& s,
                       const fs::path& shot) {
  std::ostringstream out;
  for (long frame = 0; frame < s.frames; ++frame) {
    std::string line = RandomCommand(dice, c.byScene.at(scene), c.all, frame);
    if (!line.empty()) out << line << "\n";
    if (frame % 20 == 19) out << frame << " census " << s.mostObjects << "\n";
    if (frame % 1000 == 999) out << frame << " shot " << shot.string() << "\n";
  }
  return out.str();
}

// A stand-in for the system browser, so that no page opens while the soak presses links.
fs::path FakeBrowserDir(const fs::path& work) {
  const fs::path dir = work / "bin";
  fs::create_directories(dir);
  std::ofstream(dir / "xdg-open") << "#!/bin/sh\nexit 0\n";
  fs::permissions(dir / "xdg-open", fs::perms::owner_all);
  return dir;
}

struct Outcome {
  int status = 0;
  long peakMiB = 0;
  std::string log;
};

// Plays the script to its end, or until it is killed after `kill_after` seconds when that is
// above zero.
Outcome Play(const Settings& s, const fs::path& work, const fs::path& data, const std::string& scene,
             std::uint64_t seed, const fs::path& script, double kill_after = 0) {
  const fs::path log = work / "run.log";
  std::vector<std::string> args = {s.binary.string(), "--headless", "--quiet", "--scene", scene, "--data-dir",
                                   data.string(), "--seed", std::to_string(seed), "--script", script.string(),
                                   "--frames", std::to_string(s.frames)};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_text = {"PATH=" + FakeBrowserDir(work).string() + ":/usr/bin:/bin"};
  for (char** e = environ; *e; ++e)
    if (std::string_view(*e).rfind("PATH=", 0) != 0) env_text.push_back(*e);
  std::vector<char*> env;
  for (std::string& e : env_text) env.push_back(e.data());
  env.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = 0;
  Outcome outcome;
  if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), env.data()) != 0) {
    posix_spawn_file_actions_destroy(&files);
    outcome.status = -1;
    outcome.log = "cannot start " + s.binary.string();
    return outcome;
  }
  posix_spawn_file_actions_destroy(&files);
  if (kill_after > 0) {
    std::this_thread::sleep_for(std::chrono::duration<double>(kill_after));
    ::kill(pid, SIGKILL);
  }
  rusage usage{};
  wait4(pid, &outcome.status, 0, &usage);
  outcome.peakMiB = usage.ru_maxrss / 1024;
  std::ifstream in(log);
  outcome.log.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return outcome;
}

// Why the run failed, or nothing when it held.
std::string Fault(const Outcome& o, const Settings& s) {
  if (o.status == -1) return o.log;
  if (WIFSIGNALED(o.status)) return "killed by signal " + std::to_string(WTERMSIG(o.status));
  if (!WIFEXITED(o.status) || WEXITSTATUS(o.status) != 0) return "exit status " + std::to_string(WEXITSTATUS(o.status));
  for (const char* report : {"AddressSanitizer", "LeakSanitizer", "runtime error:", "above the ceiling"})
    if (o.log.find(report) != std::string::npos) return std::string("the log reports \"") + report + "\"";
  if (o.peakMiB > s.mostMemoryMiB) return "peak memory " + std::to_string(o.peakMiB) + " MiB above the ceiling";
  return {};
}

std::string Tail(const std::string& text, std::size_t lines) {
  std::size_t at = text.size();
  for (std::size_t n = 0; n <= lines && at > 0; ++n) at = text.rfind('\n', at - 1);
  return at == std::string::npos ? text : text.substr(at + 1);
}

bool Number(const std::string& text, long& out) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size() && out > 0;
}

bool ReadSettings(int argc, char** argv, Settings& s) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    const std::string value = argv[i + 1];
    long n = 0;
    if (flag == "--binary") s.binary = value;
    else if (flag == "--keep") s.keep = value;
    else if (!Number(value, n)) return false;
    else if (flag == "--seed") s.seed = static_cast<std::uint64_t>(n);
    else if (flag == "--rounds") s.rounds = static_cast<int>(n);
    else if (flag == "--frames") s.frames = n;
    else if (flag == "--most-objects") s.mostObjects = static_cast<int>(n);
    else if (flag == "--most-memory-mib") s.mostMemoryMiB = n;
    else if (flag == "--kills") s.kills = n;
    else return false;
  }
  return argc % 2 == 1 && !s.binary.empty();
}

// Kills the game mid-play again and again on one store; after each kill the store must open
// as the next launch would, with nothing to repair.
int Kills(const Settings& s, const Controls& controls, const fs::path& work) {
  const fs::path data = work / "data-kills";
  Dice dice(s.seed);
  long killed = 0;  // runs that were still playing when the kill came
  for (long kill = 0; kill < s.kills; ++kill) {
    const std::string& scene = dice.Pick(controls.scenes);
    const fs::path script = work / "soak.txt";
    std::ofstream(script) << MakeScript(dice, controls, scene, s, work / "soak.png");
    const double after = dice.Between(0.05f, 0.6f);
    const Outcome outcome = Play(s, work, data, scene, s.seed + static_cast<std::uint64_t>(kill), script, after);
    killed += WIFSIGNALED(outcome.status) && WTERMSIG(outcome.status) == SIGKILL;
    std::vector<std::string> repairs;
    try {
      bv::Preferences::Open(data, [&](const std::string& w) { repairs.push_back(w); });
    } catch (const bv::PreferencesError& e) {
      repairs.push_back(e.what());
    }
    if (!repairs.empty()) {
      std::cerr << "soak: kill " << kill + 1 << " (\"" << scene << "\" after " << after << " s): " << repairs[0] << "\n"
                << Tail(outcome.log, 20);
      return 1;
    }
  }
  std::cout << "soak: " << killed << " kills in the middle of play survived (of " << s.kills
            << " runs), the store opened without a repair after each\n";
  if (s.keep.empty()) fs::remove_all(work);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Settings s;
  if (!ReadSettings(argc, argv, s)) {
    std::cerr << "usage: bv_soak --binary PATH [--seed N] [--rounds N] [--frames N] [--most-objects N]"
                 " [--most-memory-mib N] [--keep DIR] [--kills N]\n";
    return 2;
  }
  const Controls controls = CollectControls();
  const fs::path work = s.keep.empty() ? fs::temp_directory_path() / ("bv-soak-" + std::to_string(::getpid())) : s.keep;
  fs::create_directories(work);
  if (s.kills > 0) return Kills(s, controls, work);
  long frames = 0;
  long peak = 0;
  for (int round = 0; round < s.rounds; ++round) {
    // One store a round, kept from scene to scene, so later scenes find saved games.
    const fs::path data = work / ("data-" + std::to_string(round));
    for (std::size_t i = 0; i < controls.scenes.size(); ++i) {
      const std::string& scene = controls.scenes[i];
      const std::uint64_t seed = s.seed * 1000003u + static_cast<std::uint64_t>(round) * 101u + i;
      Dice dice(seed);
      const fs::path script = work / "soak.txt";
      std::ofstream(script) << MakeScript(dice, controls, scene, s, work / "soak.png");
      const Outcome outcome = Play(s, work, data, scene, seed, script);
      if (const std::string fault = Fault(outcome, s); !fault.empty()) {
        std::cerr << "soak: \"" << scene << "\", round " << round << ", seed " << seed << ": " << fault << "\n"
                  << "soak: the script and the store are in " << work << "; to play it again:\n  " << s.binary.string()
                  << " --headless --scene \"" << scene << "\" --data-dir " << data.string() << " --seed " << seed
                  << " --script " << script.string() << " --frames " << s.frames << "\n"
                  << Tail(outcome.log, 30);
        return 1;
      }
      frames += s.frames;
      peak = std::max(peak, outcome.peakMiB);
      std::cout << "soak: \"" << scene << "\" round " << round << ": " << s.frames << " frames, peak "
                << outcome.peakMiB << " MiB\n";
    }
  }
  std::cout << "soak: " << frames << " frames over " << controls.scenes.size() << " scenes and " << s.rounds
            << " round(s), held; peak memory " << peak << " MiB (ceiling " << s.mostMemoryMiB << "), live objects at most "
            << s.mostObjects << "\n";
  if (s.keep.empty()) fs::remove_all(work);
  return 0;
}
