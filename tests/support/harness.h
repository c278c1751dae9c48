// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The test fixture: a real engine in headless mode with an in-memory store, a seeded random
// source and the scripted ad service. Load a scene (a real one by name, or a fixture file),
// step frames or game seconds, press bound operations, read texts, flags and keys.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/components.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace bv::test {

std::filesystem::path SourceDir();
std::filesystem::path DataDir();
// The small data folder of the engine's own fixture scenes.
std::filesystem::path FixtureDataDir();
// A test case's name made of any text: its letters and digits, every other run of characters
// an underscore, a minus sign the word ("7 click 1e-40 10" gives "7_click_1e_minus_40_10").
std::string CaseName(std::string_view text);
// A number as a case's name: "80.5" gives "80_5", "-5" gives "minus_5".
std::string CaseName(double value);
// The scenes a harness knows by name: the game's in the game's tests, none in the engine's.
void RegisterScenes(Engine& engine);

class Harness {
 public:
  explicit Harness(std::uint64_t seed = 1, std::optional<std::string> system_locale = std::nullopt,
                   std::filesystem::path data_dir = DataDir());
  ~Harness();

  Engine& engine() { return *engine_; }
  Preferences& prefs() { return engine_->prefs(); }
  Random& random() { return engine_->random(); }
  ScriptedAdService& ads() { return *ads_; }
  Log::Capture& log() { return *log_; }
  // Addresses the game asked the browser to open (nothing is opened in tests).
  std::vector<std::string> openedAddresses;

  // A real scene by its name ("Océan 4"), from the game's scene table, opened as a player
  // reaches it long after any click.
  void LoadScene(const std::string& name);
  // A scene file of the tests (relative to tests/fixtures/data/scenes/, or absolute).
  void LoadFixture(const std::string& file, const std::string& name = "Fixture");

  void Frames(int n = 1);
  // Runs frames until `seconds` of game time have passed (at most `max_frames`).
  void GameSeconds(double seconds, int max_frames = 1000000);
  void RealSeconds(double seconds);
  // Runs frames until the condition holds; false if it did not within `max_frames`.
  bool Until(const std::function<bool()>& condition, int max_frames = 10000);

  // The object at a name path from the scene's roots, or by name anywhere; fails the test
  // when there is none.
  SceneObject& Object(const std::string& path);
  bool Exists(const std::string& path);
  std::string TextOf(const std::string& path);
  bool Shown(const std::string& path);
  bool Interactable(const std::string& path);

  // Clicks, at its centre through the real input path, the shown button bound to that
  // operation ("Ocean.Click(12)"). False (with the reason in `why`) when it is missing, hidden,
  // covered or not interactable.
  bool Press(const std::string& binding, std::string* why = nullptr);
  // Clicks the button on that object at its centre.
  bool Click(const std::string& path);
  void ClickAt(Vec2 at) { engine_->ui().Click(at); }
  // A hasty player's double click on the object at `path`: two clicks `frames` apart, at the
  // point `along` its width (0 its left edge, 1 its right) and halfway down.
  void DoubleClick(const std::string& path, float along, int frames = 1);

  template <class T>
  T& Behaviour(const std::string& path) {
    T* b = Object(path).Get<T>();
    if (!b) ADD_FAILURE() << "object \"" << path << "\" has no such behaviour";
    return *b;
  }
  template <class T>
  T* FindBehaviour() { return engine_->FindBehaviour<T>(); }

 private:
  void LetLastPressPass();

  std::unique_ptr<Engine> engine_;
  ScriptedAdService* ads_ = nullptr;
  std::unique_ptr<Log::Capture> log_;
};

// Finds the shown button bound to that operation, as input scripts do. Null when none.
Button* FindBoundButton(Engine& engine, const std::string& binding);

}  // namespace bv::test
