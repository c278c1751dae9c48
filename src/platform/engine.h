// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads.h"
#include "platform/clock.h"
#include "platform/message_screen.h"
#include "platform/random.h"
#include "platform/routine_scheduler.h"
#include "platform/scene_object.h"
#include "platform/system.h"
#include "platform/ui_input.h"

namespace bv {

class Preferences;
class Animator;
class Behaviour;
class Chart;
class Engine;
struct LoadedScene;

// What a scene load reports while it runs. The progress stops at 0.9 until the switch.
struct AsyncLoad {
  std::string sceneName;
  float progress = 0;
  bool isDone = false;
};

// Window, drawing, pointer and key input and sound, built by the presentation layer.
class Presenter {
 public:
  virtual ~Presenter() = default;
  // Reads the window's events into the engine's input; may ask the engine to quit.
  virtual void PumpInput(Engine& engine) = 0;
  virtual void Render(Engine& engine) = 0;
  // Writes a PNG of the window as last drawn; false with a reason when it cannot.
  virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;
  // Writes the report of the texts of the last frame (text_report.h); false with a reason when
  // it cannot.
  virtual bool SaveTextReport(const std::string& /*path*/, std::string& error) {
    error = "nothing is drawn in this run";
    return false;
  }
  // Writes a PNG of a chart alone, the whole picture its box; false with a reason when it
  // cannot (without drawing, nothing can be).
  virtual bool SaveChart(const Chart& /*chart*/, int /*width*/, int /*height*/, const std::string& /*path*/,
                         std::string& error) {
    error = "nothing is drawn in this run";
    return false;
  }
  // A scene has been read and is about to be shown: its pictures may be made ahead.
  virtual void Prepare(const LoadedScene&) {}
  // Whether what Prepare started is done (with `wait`, once it is).
  virtual bool Prepared(bool /*wait*/) { return true; }
  // Fills the screen with the window, or gives it back its size. Without a window: nothing.
  virtual void SetFullscreen(bool /*on*/) {}
};

// Physics for the fixed steps, built by the presentation layer.
class PhysicsWorld {
 public:
  virtual ~PhysicsWorld() = default;
  virtual void Step(Engine& engine, double seconds) = 0;
};

struct EngineConfig {
  std::filesystem::path dataDir;  // the game's data (scenes, dictionaries, art, audio)
  bool headless = false;          // fixed frames of 1/20 s, no sleeping
  std::optional<std::string> systemLocale;
};

// The engine: the clock and frame loop, the current scene and the objects kept across scenes,
// the timed routines, the scene switches, and the services the game uses.
class Engine {
 public:
  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Services.
  Clock& clock() { return clock_; }
  Random& random() { return random_; }
  Preferences& prefs() { return *prefs_; }
  AdService& ads() { return *ads_; }
  RoutineScheduler& routines() { return routines_; }
  UiInput& ui() { return ui_; }
  const EngineConfig& config() const { return config_; }
  const std::filesystem::path& dataDir() const { return config_.dataDir; }
  SystemLanguage systemLanguage() const { return DetectSystemLanguage(config_.systemLocale); }
  std::string ReadDataFile(const std::string& relative_path) const;

  void SetPreferences(std::unique_ptr<Preferences> prefs);
  void SetAdService(std::unique_ptr<AdService> ads);
  void SetPresenter(std::unique_ptr<Presenter> presenter);
  Presenter* presenter() { return presenter_.get(); }
  void SetPhysics(std::unique_ptr<PhysicsWorld> physics);

  // The window filling the screen. The listener hears every change (to keep it for the next
  // launch); setting the state it already has changes nothing.
  bool fullscreen() const { return fullscreen_; }
  void SetFullscreen(bool on);
  void OnFullscreenChange(std::function<void(bool)> listener) { fullscreen_listener_ = std::move(listener); }
  // Every text is drawn this many times larger (1 to 2); a text that would no longer fit its
  // box shrinks, but never below its size at 1.
  float textScale() const { return text_scale_; }
  // Also lays out the objects that have more room at the largest text size (1.5) for this one.
  void SetTextScale(float scale);
  static constexpr float kLargestTextScale = 1.5f;
  // How many output pixels a canvas pixel took in the last frame drawn (1 with nothing drawn),
  // so that what lays texts out can keep them readable in a small window.
  float outputScale() const { return output_scale_; }
  void SetOutputScale(float scale) { output_scale_ = scale > 0 ? scale : 1; }

  // Scenes, by their exact names ("Océan 4").
  void RegisterScene(const std::string& name, const std::string& file);
  bool HasScene(const std::string& name) const;
  // Every registered scene name, sorted.
  std::vector<std::string> SceneNames() const;
  const std::string& sceneName() const { return scene_name_; }
  const std::string& sceneFile() const { return scene_file_; }
  // Reads the scene at this frame's switch point and switches at the next one, so the current
  // scene runs one more frame meanwhile. An unknown name logs an error naming it, and the
  // current scene goes on. The handle (null for an unknown name) tells the progress.
  void LoadScene(const std::string& name);
  std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);
  // Loads a scene at once (at start-up, and in tests). Throws ContentError on a faulty file.
  void LoadSceneNow(const std::string& name);
  // Loads a scene file directly (tests' fixture scenes), under a given name.
  void LoadSceneFileNow(const std::filesystem::path& file, const std::string& name);
  // The file of a registered scene.
  std::filesystem::path SceneFilePath(const std::string& name) const;

  // Objects. Finding looks through the current scene, then the objects kept across scenes,
  // shown or hidden, in tree order.
  SceneObject* Find(std::string_view name) const;
  SceneObject* FindPath(std::string_view path) const;
  template <class T>
  T* FindBehaviour() const {
    T* found = nullptr;
    ForEachObject([&](SceneObject& o) {
      if (!found && !o.removalPending()) found = o.Get<T>();
    });
    return found;
  }
  // A deep copy of a template, placed at a canvas position (or where the template's own
  // position puts it), under a parent or at the root of the scene. Its behaviours' OnLoad runs
  // before this returns.
  SceneObject& Instantiate(const SceneObject& templ, Vec2 world_position, SceneObject* parent = nullptr);
  SceneObject& Instantiate(const SceneObject& templ, SceneObject* parent = nullptr);
  // Removes the object (and its subtree) at this frame's removal point, or after a delay of
  // game time. Removing twice is harmless.
  void Remove(SceneObject& object, double delay_seconds = 0);
  void KeepAcrossScenes(SceneObject& object);
  void SetParent(SceneObject& object, SceneObject* parent);
  const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
  const std::vector<std::unique_ptr<SceneObject>>& keptRoots() const { return kept_; }
  const std::vector<std::unique_ptr<SceneObject>>& templates() const { return templates_; }
  // Every live object of the current scene and the kept ones, in tree order (kept ones last).
  void ForEachObject(const std::function<void(SceneObject&)>& f) const;
  std::size_t ObjectCount() const;

  // The frame: input, fixed steps, first frames, frames, routines, removals and scene switch,
  // drawing, preferences commit. `real_seconds` is ignored in headless runs (1/20 s).
  void Frame(double real_seconds);
  // Runs frames until a quit is asked or `max_frames` have run (0: no limit), pacing real
  // frames at the target frame rate; `before_frame` runs first each frame (input scripts).
  // Headless, where frames come far faster than in a window, the preferences are committed at
  // most once every kCommitSpacing of real time, as in a window, and at the end.
  void Run(long max_frames, const std::function<void(long frame)>& before_frame);
  void RequestQuit() { quit_ = true; }
  bool quitRequested() const { return quit_; }
  // Commits the preferences (also done at the end of every frame, spaced in headless runs as
  // Run says). A failed commit keeps the writes for the next one; the player is told on screen
  // when saving starts to fail and when it works again, never every frame.
  void Flush();
  static constexpr std::chrono::milliseconds kCommitSpacing{50};
  // Why the latest commit failed, while saving fails; empty once it works.
  std::optional<std::string> unsavedReason() const {
    if (save_state_ == SaveState::Saving) return std::nullopt;
    return save_error_;
  }

  // A message over everything that the player must answer: its button quits the game or takes
  // the message away. The headline is in both languages; the details say what happened.
  void ShowMessage(const std::string& headline, const std::string& details, MessageButton button);
  // A band along the top for a few seconds of real time; a new one replaces the last.
  void ShowNotice(const std::string& text, bool trouble);
  // A behaviour added to an object already in the engine: it joins the frame loop and its
  // OnLoad runs at once.
  void AdoptBehaviour(Behaviour& behaviour);

 private:
  // Lays the objects of a subtree out for the text size.
  void FollowTextSize(SceneObject& root) const;
  SceneObject& Place(const SceneObject& templ, std::optional<Vec2> world_position, SceneObject* parent);
  void AttachSubtree(SceneObject& root);
  void CallOnLoad(SceneObject& root);
  void RunFixedSteps(double game_seconds);
  void RunFirstFrames();
  void RunFrames(float dt);
  void ProcessRemovals();
  void ProcessSceneLoads();
  void SwitchTo(LoadedScene loaded);
  void DestroyObject(std::unique_ptr<SceneObject> object);
  std::unique_ptr<SceneObject> TakeOut(SceneObject& object);
  void CompactBehaviours();
  void ShowAbove(std::unique_ptr<SceneObject> root);
  void ExpireNotice();
  // Puts the troubles found in the game's files since the last frame on screen.
  void ShowTroubles();
  // The animators of every object, in tree order, gathered again only after the trees changed.
  const std::vector<Animator*>& Animators();

  EngineConfig config_;
  Clock clock_;
  Random random_;
  RoutineScheduler routines_;
  UiInput ui_;
  std::unique_ptr<Preferences> prefs_;
  std::unique_ptr<AdService> ads_;
  std::unique_ptr<Presenter> presenter_;
  std::unique_ptr<PhysicsWorld> physics_;

  std::map<std::string, std::string> scene_files_;
  std::string scene_name_;
  std::string scene_file_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
  std::vector<std::unique_ptr<SceneObject>> templates_;
  std::vector<std::unique_ptr<SceneObject>> kept_;
  std::vector<Behaviour*> behaviours_;  // creation order; null where removed
  std::vector<Animator*> animators_;
  std::uint64_t animators_seen_ = ~std::uint64_t{0};
  bool behaviours_dirty_ = false;
  std::vector<SceneObject*> pending_removals_;
  struct DelayedRemoval {
    double at;
    SceneObject* object;
  };
  std::vector<DelayedRemoval> delayed_removals_;

  struct PendingLoad;
  std::vector<std::unique_ptr<PendingLoad>> loads_;
  double fixed_accumulator_ = 0;
  bool quit_ = false;
  bool fullscreen_ = false;
  std::function<void(bool)> fullscreen_listener_;
  float text_scale_ = 1;
  float output_scale_ = 1;
  SceneObject* notice_ = nullptr;  // owned by kept_, removed only here
  double notice_until_ = 0;
  enum class SaveState { Saving, DiskFull, Failing };
  SaveState save_state_ = SaveState::Saving;
  std::string save_error_;  // why the last commit failed, while it fails
  bool spaced_commits_ = false;
  std::chrono::steady_clock::time_point last_commit_{};
  bool CommitDue();
};

}  // namespace bv
