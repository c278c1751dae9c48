// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

#include "platform/behaviour.h"
#include "platform/components.h"
#include "platform/content_error.h"
#include "platform/host.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/scene_loader.h"
#include "platform/trouble.h"

namespace bv {

namespace {
// Runs the game frame by frame and owns its objects. Scene objects live in roots_, or in kept_
// when they outlast a scene switch, while behaviours_ lists their behaviours by bare pointer. A
// frame moves the clock, takes input, runs fixed steps, behaviours, animators and routines, and
// only then destroys removed objects, switches scenes, draws and saves. Removal is therefore a
// mark first and a destruction later, so code called during a frame can keep using the objects it
// holds. The loops over behaviours_ go by index and skip null entries, because handlers may add or
// remove behaviours while they run.
constexpr double kHeadlessFrame = 1.0 / 20.0;
constexpr double kNoticeSeconds = 8;
}

// One queued scene request: the scene stays empty until the file is read, and the status is shared
// with the caller, so it outlives the queue entry.
struct Engine::PendingLoad {
  std::string name;
  std::shared_ptr<AsyncLoad> status;
  std::optional<LoadedScene> scene;
};

Engine::Engine(EngineConfig config)
    : config_(std::move(config)), ui_(*this), prefs_(Preferences::InMemory()),
      ads_(std::make_unique<ScriptedAdService>()) {}

Engine::~Engine() {
  // Everything goes with its OnRemove, as at a scene switch, so listeners unregister.
  auto remove_all = [this](std::vector<std::unique_ptr<SceneObject>>& list) {
    // Each root leaves the list before it is destroyed, so an OnRemove that searches the tree does
    // not meet it. The loop tests the list afresh, so a root added by an OnRemove goes too.
    while (!list.empty()) {
      std::unique_ptr<SceneObject> o = std::move(list.back());
      list.pop_back();
      DestroyObject(std::move(o));
    }
  };
  remove_all(roots_);
  remove_all(kept_);
  templates_.clear();
}

void Engine::SetPreferences(std::unique_ptr<Preferences> prefs) { prefs_ = std::move(prefs); }
void Engine::SetAdService(std::unique_ptr<AdService> ads) { ads_ = std::move(ads); }
void Engine::SetPresenter(std::unique_ptr<Presenter> presenter) { presenter_ = std::move(presenter); }
void Engine::SetPhysics(std::unique_ptr<PhysicsWorld> physics) { physics_ = std::move(physics); }

void Engine::SetFullscreen(bool on) {
  // Stops here when nothing changes, so the listener hears of real changes only.
  if (on == fullscreen_) return;
  fullscreen_ = on;
  if (presenter_) presenter_->SetFullscreen(on);
  if (fullscreen_listener_) fullscreen_listener_(on);
}

// A stored value the game cannot use (out of range, not a number) leaves texts at their size.
void Engine::SetTextScale(float scale) {
  // Both comparisons are false for a NaN, which gives 1; a value above the range also gives 1, so
  // 2.5 does not become 2.
  text_scale_ = scale >= 1 && scale <= 2 ? scale : 1;
  for (const auto& root : roots_) FollowTextSize(*root);
  for (const auto& root : kept_) FollowTextSize(*root);
}

void Engine::FollowTextSize(SceneObject& root) const {
  // Maps the scale to a share from 0 at normal size to 1 at kLargestTextScale, and holds it there
  // for larger scales.
  const float share = std::clamp((text_scale_ - 1) / (kLargestTextScale - 1), 0.0f, 1.0f);
  root.ForEachInSubtree([share](SceneObject& o) { o.FollowTextSize(share); });
}

std::string Engine::ReadDataFile(const std::string& relative_path) const {
  // Binary mode hands over the bytes unchanged, with no conversion of line ends.
  std::ifstream in(config_.dataDir / relative_path, std::ios::binary);
  if (!in) throw ContentError((config_.dataDir / relative_path).string() + ": cannot read the data file");
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// ---- scenes -------------------------------------------------------------------------------

void Engine::RegisterScene(const std::string& name, const std::string& file) { scene_files_[name] = file; }

bool Engine::HasScene(const std::string& name) const { return scene_files_.count(name) > 0; }

std::vector<std::string> Engine::SceneNames() const {
  std::vector<std::string> names;
  for (const auto& [name, file] : scene_files_) names.push_back(name);
  return names;
}

std::filesystem::path Engine::SceneFilePath(const std::string& name) const {
  // at() throws for an unregistered name, so callers check HasScene first.
  return config_.dataDir / "scenes" / scene_files_.at(name);
}

// Only queues the request; the current scene goes on until ProcessSceneLoads switches.
void Engine::LoadScene(const std::string& name) { LoadSceneAsync(name); }

std::shared_ptr<AsyncLoad> Engine::LoadSceneAsync(const std::string& name) {
  if (!HasScene(name)) {
    Log::Error("Unknown scene \"" + name + "\": staying in \"" + scene_name_ + "\"");
    return nullptr;
  }
  auto load = std::make_unique<PendingLoad>();
  load->name = name;
  load->status = std::make_shared<AsyncLoad>();
  load->status->sceneName = name;
  // Copied before the entry moves into the queue. If a later request replaces this one, its status
  // is never marked done.
  std::shared_ptr<AsyncLoad> status = load->status;
  loads_.push_back(std::move(load));
  return status;
}

void Engine::LoadSceneNow(const std::string& name) {
  if (!HasScene(name)) throw ContentError("Unknown scene \"" + name + "\"");
  LoadSceneFileNow(SceneFilePath(name), name);
}

void Engine::LoadSceneFileNow(const std::filesystem::path& file, const std::string& name) {
  // Read before anything is torn down, so a ContentError leaves the current scene standing. The
  // switch then happens within this call, so a behaviour of the running scene, whose object would
  // be destroyed under it, should use LoadScene instead.
  LoadedScene scene = LoadSceneFile(file, name, config_.dataDir);
  if (presenter_) {
    presenter_->Prepare(scene);
    presenter_->Prepared(true);
  }
  SwitchTo(std::move(scene));
}

void Engine::ProcessSceneLoads() {
  if (loads_.empty()) return;
  // A later request replaces earlier ones that have not switched yet (a double click asks
  // twice). The last is moved to the front before the others go, so nothing refers into the
  // shortened list.
  if (loads_.size() > 1) {
    // With requests A, B and C queued, the swap gives C, B, A and the resize leaves C. A scene
    // already read for A is dropped with it.
    std::swap(loads_.front(), loads_.back());
    loads_.resize(1);
  }
  PendingLoad* load = loads_.front().get();
  if (!load->scene) {
    try {
      load->scene = LoadSceneFile(SceneFilePath(load->name), load->name, config_.dataDir);
    } catch (const ContentError& e) {
      // The player stays where they were and is told, rather than the game closing.
      Log::Error(std::string("Content error: ") + e.what() + "; staying in \"" + scene_name_ + "\"");
      // Destroys the entry that load points to, so it must not be used below. The status handed to
      // the caller stays not done.
      loads_.clear();
      ShowMessage(InBothLanguages(platform_texts::kContentError), e.what(), MessageButton::GoOn);
      return;
    }
    // Reading is finished but the switch is not; progress reaches 1 only after SwitchTo.
    load->status->progress = 0.9f;
    if (presenter_) presenter_->Prepare(*load->scene);
    return;  // the old scene runs one more frame while the new one waits to switch
  }
  // The old scene goes on while the new one's pictures are made, so its first frame has them.
  if (presenter_ && !presenter_->Prepared(false)) return;
  std::shared_ptr<AsyncLoad> status = load->status;
  LoadedScene scene = std::move(*load->scene);
  // The status and the scene were taken out first because clearing destroys their entry. The queue
  // is emptied before the switch, so a scene requested by an OnLoad during it stays queued.
  loads_.clear();
  SwitchTo(std::move(scene));
  status->progress = 1;
  status->isDone = true;
}

void Engine::SwitchTo(LoadedScene loaded) {
  // The interface lets go of its objects before they are destroyed.
  ui_.Reset();
  while (!roots_.empty()) {
    std::unique_ptr<SceneObject> o = std::move(roots_.front());
    roots_.erase(roots_.begin());
    // Marks the whole tree before the first OnRemove runs, so a handler that calls Remove on a
    // neighbour in it has no effect.
    o->ForEachInSubtree([](SceneObject& x) { x.removal_pending_ = true; });
    DestroyObject(std::move(o));
  }
  templates_.clear();
  // Kept objects survive the switch, so removals already asked for them stay queued.
  pending_removals_.erase(std::remove_if(pending_removals_.begin(), pending_removals_.end(),
                                         [](SceneObject* o) { return !o->kept(); }),
                          pending_removals_.end());
  CompactBehaviours();
  scene_name_ = loaded.name;
  scene_file_ = loaded.file;
  templates_ = std::move(loaded.templates);
  std::size_t first = roots_.size();
  for (auto& r : loaded.roots) roots_.push_back(std::move(r));
  SceneObject::NoteTreeChange();
  // Every new root is attached before any OnLoad runs, so a handler can find objects anywhere in
  // the scene.
  for (std::size_t i = first; i < roots_.size(); ++i) AttachSubtree(*roots_[i]);
  // A scene-load step may move a root out of the list (an object kept across scenes), so the
  // new roots are taken first.
  std::vector<SceneObject*> fresh;
  for (std::size_t i = first; i < roots_.size(); ++i) fresh.push_back(roots_[i].get());
  // Texts get their size before OnLoad, so handlers see the size the player chose.
  for (SceneObject* root : fresh) FollowTextSize(*root);
  for (SceneObject* root : fresh) CallOnLoad(*root);
  // Tells whoever reads the log (a technician, the browser tests) where the player is.
  Log::Debug("Scene \"" + scene_name_ + "\" loaded");
}

// ---- objects ------------------------------------------------------------------------------

void Engine::AttachSubtree(SceneObject& root) {
  // Lists the behaviours without calling them. A subtree must be attached only once, or its
  // behaviours would be listed twice and run twice a frame.
  root.ForEachInSubtree([this](SceneObject& o) {
    o.engine_ = this;
    for (Behaviour* b : o.GetAll<Behaviour>()) behaviours_.push_back(b);
  });
}

void Engine::CallOnLoad(SceneObject& root) {
  // Collected first, because an OnLoad may add or remove objects while the walk would still be
  // going on.
  std::vector<Behaviour*> list;
  root.ForEachInSubtree([&](SceneObject& o) {
    for (Behaviour* b : o.GetAll<Behaviour>()) list.push_back(b);
  });
  for (Behaviour* b : list) {
    // An object removed by an earlier scene-load step never gets its own.
    if (b->loaded_ || b->object().removalPending()) continue;
    // Set before the call, so an OnLoad that leads back here does not run a second time.
    b->loaded_ = true;
    b->OnLoad();
  }
}

void Engine::AdoptBehaviour(Behaviour& behaviour) {
  // A behaviour added to an object on its way out is never listed or loaded, so DestroyObject does
  // not call its OnRemove either.
  if (behaviour.object().removalPending()) return;
  behaviours_.push_back(&behaviour);
  behaviour.loaded_ = true;
  behaviour.OnLoad();
}

void Engine::ForEachObject(const std::function<void(SceneObject&)>& f) const {
  // The callback must not add or remove roots, since that would upset the lists being walked.
  for (const auto& r : roots_) r->ForEachInSubtree(f);
  for (const auto& r : kept_) r->ForEachInSubtree(f);
}

const std::vector<Animator*>& Engine::Animators() {
  // The list is rebuilt only when the tree's change count has moved. Code that alters the tree
  // must therefore call NoteTreeChange, or this returns pointers to animators that are gone.
  if (animators_seen_ == SceneObject::TreeChanges()) return animators_;
  animators_.clear();
  ForEachObject([&](SceneObject& o) {
    if (auto* a = o.Get<Animator>()) animators_.push_back(a);
  });
  animators_seen_ = SceneObject::TreeChanges();
  return animators_;
}

std::size_t Engine::ObjectCount() const {
  std::size_t n = 0;
  ForEachObject([&](SceneObject&) { ++n; });
  return n;
}

SceneObject* Engine::Find(std::string_view name) const {
  // The scene's own roots are searched before the kept ones, so a name found in both gives the
  // scene's object.
  for (const auto* list : {&roots_, &kept_})
    for (const auto& r : *list)
      if (SceneObject* found = r->FindInSubtree(name)) return found;
  return nullptr;
}

SceneObject* Engine::FindPath(std::string_view path) const {
  std::size_t slash = path.find('/');
  // "Panel/Button" splits into "Panel" for the root and "Button" for the search below it; without
  // a slash the whole path is the root's name.
  std::string_view first = path.substr(0, slash);
  for (const auto* list : {&roots_, &kept_})
    for (const auto& r : *list) {
      // Skipping a root marked for removal lets a newer one of the same name be found. When a root
      // matches but the rest of the path does not, the search goes on with the next.
      if (r->name != first || r->removalPending()) continue;
      if (slash == std::string_view::npos) return r.get();
      if (SceneObject* found = r->FindPath(path.substr(slash + 1))) return found;
    }
  return nullptr;
}

SceneObject& Engine::Instantiate(const SceneObject& templ, SceneObject* parent) {
  return Place(templ, std::nullopt, parent);
}

SceneObject& Engine::Instantiate(const SceneObject& templ, Vec2 world_position, SceneObject* parent) {
  return Place(templ, world_position, parent);
}

SceneObject& Engine::Place(const SceneObject& templ, std::optional<Vec2> world_position, SceneObject* parent) {
  std::unique_ptr<SceneObject> copy = templ.DeepCopy();
  SceneObject* raw = copy.get();
  if (parent) parent->AddChild(std::move(copy));
  else roots_.push_back(std::move(copy));
  SceneObject::NoteTreeChange();
  FollowTextSize(*raw);
  // Set once the copy has its parent, since a world position depends on where the object hangs.
  if (world_position) raw->SetWorldPosition(*world_position);
  AttachSubtree(*raw);
  // Comes last, so OnLoad finds the object in place, sized and attached. If it removes the object,
  // the reference returned stays valid until ProcessRemovals.
  CallOnLoad(*raw);
  return *raw;
}

void Engine::Remove(SceneObject& object, double delay_seconds) {
  if (object.removalPending()) return;
  if (delay_seconds > 0) {
    // The delay counts game time, so it stands still at time scale 0: asked at 10 with a delay of
    // 2, it falls due at 12. Until then the object is not marked and can still be removed earlier.
    delayed_removals_.push_back({clock_.gameTime() + delay_seconds, &object});
    return;
  }
  // Descendants are marked too, so none of them runs or keeps the interface's attention before
  // ProcessRemovals destroys them.
  object.ForEachInSubtree([this](SceneObject& o) {
    o.removal_pending_ = true;
    ui_.Forget(o);
  });
  SceneObject::NoteTreeChange();
  pending_removals_.push_back(&object);
}

void Engine::KeepAcrossScenes(SceneObject& object) {
  if (object.parent() || object.kept()) {
    // Asking again for a kept object is harmless and gives no warning.
    if (!object.kept()) Log::Warning("Only a root object can be kept across scenes: \"" + object.name + "\"");
    return;
  }
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &object; });
  if (it == roots_.end()) return;
  // The flag goes on every descendant because SwitchTo tests it on the queued object, which may be
  // a child.
  object.ForEachInSubtree([](SceneObject& o) { o.kept_ = true; });
  kept_.push_back(std::move(*it));
  roots_.erase(it);
  SceneObject::NoteTreeChange();
}

void Engine::SetParent(SceneObject& object, SceneObject* parent) {
  // The new parent must not lie inside the object's own subtree, or the subtree would end up
  // owning itself. An object found in no list is left as it was.
  std::unique_ptr<SceneObject> owned = TakeOut(object);
  if (!owned) return;
  if (parent) parent->AddChild(std::move(owned));
  else roots_.push_back(std::move(owned));
  SceneObject::NoteTreeChange();
}

// Ownership passes to the caller, who must place the object again or hand it to DestroyObject;
// merely dropping it would skip OnRemove.
std::unique_ptr<SceneObject> Engine::TakeOut(SceneObject& object) {
  if (object.parent()) return object.parent()->DetachChild(object);
  for (auto* list : {&roots_, &kept_}) {
    auto it = std::find_if(list->begin(), list->end(), [&](const auto& r) { return r.get() == &object; });
    if (it != list->end()) {
      std::unique_ptr<SceneObject> owned = std::move(*it);
      list->erase(it);
      SceneObject::NoteTreeChange();
      return owned;
    }
  }
  return nullptr;
}

void Engine::DestroyObject(std::unique_ptr<SceneObject> object) {
  std::vector<SceneObject*> all;
  // These pointers stay good to the end of the function, because the parameter owns the tree until
  // then.
  object->ForEachInSubtree([&](SceneObject& o) { all.push_back(&o); });
  for (SceneObject* o : all) {
    o->removal_pending_ = true;
    ui_.Forget(*o);
    for (Behaviour* b : o->GetAll<Behaviour>()) {
      if (b->removed_) continue;
      // Set before OnRemove, so a nested call cannot run it twice.
      b->removed_ = true;
      routines_.StopAll(*b);
      // A behaviour that never had its OnLoad gets no OnRemove, so the two come in pairs.
      if (b->loaded_) b->OnRemove();
      // Stops again whatever routines OnRemove itself started, since they would outlive the
      // behaviour.
      routines_.StopAll(*b);
    }
  }
  for (SceneObject* o : all)
    for (Behaviour* b : o->GetAll<Behaviour>()) {
      auto it = std::find(behaviours_.begin(), behaviours_.end(), b);
      // Emptied rather than erased: a loop over behaviours_ may be under way, and erasing would
      // shift its indexes. CompactBehaviours closes the gaps later.
      if (it != behaviours_.end()) *it = nullptr;
    }
  behaviours_dirty_ = true;
  // Both queues hold bare pointers, so entries for any object of this tree must go before it is
  // freed.
  delayed_removals_.erase(std::remove_if(delayed_removals_.begin(), delayed_removals_.end(),
                                         [&](const DelayedRemoval& d) {
                                           return std::find(all.begin(), all.end(), d.object) != all.end();
                                         }),
                          delayed_removals_.end());
  pending_removals_.erase(std::remove_if(pending_removals_.begin(), pending_removals_.end(),
                                         [&](SceneObject* p) { return std::find(all.begin(), all.end(), p) != all.end(); }),
                          pending_removals_.end());
}

void Engine::ProcessRemovals() {
  // The small margin keeps a rounding error in the summed game time from putting a removal off by
  // a frame.
  double now = clock_.gameTime() + 1e-9;
  for (std::size_t i = 0; i < delayed_removals_.size();) {
    if (delayed_removals_[i].at <= now) {
      SceneObject* o = delayed_removals_[i].object;
      // The index stays put, since the next entry slides into this place.
      delayed_removals_.erase(delayed_removals_.begin() + static_cast<std::ptrdiff_t>(i));
      Remove(*o);
    } else {
      ++i;
    }
  }
  // Runs until the queue is empty, so removals asked for by an OnRemove are done in the same pass.
  // The entry is popped first because DestroyObject edits the queue as well.
  while (!pending_removals_.empty()) {
    SceneObject* o = pending_removals_.front();
    pending_removals_.erase(pending_removals_.begin());
    std::unique_ptr<SceneObject> owned = TakeOut(*o);
    if (owned) DestroyObject(std::move(owned));
  }
  CompactBehaviours();
}

void Engine::CompactBehaviours() {
  // Call this only when no loop over behaviours_ is running, since it moves the entries.
  if (!behaviours_dirty_) return;
  behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
  behaviours_dirty_ = false;
}

// ---- the frame ----------------------------------------------------------------------------

void Engine::RunFixedSteps(double game_seconds) {
  // Game time is saved up and spent in steps of 0.02 s. A frame of 0.05 s runs two steps and
  // leaves 0.01; the next one makes 0.06 and runs three. The margin in the loop lets a remainder
  // just under 0.02 from rounding count as a full step.
  fixed_accumulator_ += game_seconds;
  while (fixed_accumulator_ >= Clock::kFixedStep - 1e-9) {
    fixed_accumulator_ -= Clock::kFixedStep;
    // The count is taken beforehand, so behaviours added during this step wait for the next.
    // Indexes are used because adding may move the list's storage.
    std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Behaviour* b = behaviours_[i];
      // Fixed steps run before RunFirstFrames, so a new behaviour gets its first one in a later
      // frame, after OnFirstFrame.
      if (!b || !b->first_frame_done_ || b->removed_ || b->object().removalPending() || !b->object().IsShown()) continue;
      b->OnFixedStep();
    }
    if (physics_) physics_->Step(*this, Clock::kFixedStep);
  }
}

void Engine::RunFirstFrames() {
  std::size_t n = behaviours_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    // A behaviour on a hidden object keeps its first frame until the object is shown.
    if (!b || b->first_frame_done_ || !b->loaded_ || b->object().removalPending() || !b->object().IsShown()) continue;
    b->first_frame_done_ = true;
    b->OnFirstFrame();
  }
}

void Engine::RunFrames(float dt) {
  std::size_t n = behaviours_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = behaviours_[i];
    // Something added during RunFirstFrames has not had its own first frame, so it is passed over
    // until the next frame.
    if (!b || !b->first_frame_done_ || b->object().removalPending() || !b->object().IsShown()) continue;
    b->OnFrame(dt);
  }
}

void Engine::Frame(double real_seconds) {
  // Without a window the measured time is ignored: each frame counts 0.05 s, so 20 frames make one
  // second at time scale 1 however fast they run.
  if (config_.headless) real_seconds = kHeadlessFrame;
  double game_seconds = clock_.Advance(real_seconds);
  // The routines get the new times before input or behaviours can start one.
  routines_.SetClockReadings(clock_.gameTime(), clock_.realTime());
  if (presenter_) presenter_->PumpInput(*this);
  ads_->Update(clock_.realDeltaTime());
  RunFixedSteps(game_seconds);
  RunFirstFrames();
  RunFrames(clock_.deltaTime());
  for (Animator* a : Animators()) a->Advance(clock_.deltaTime());
  routines_.RunDue(clock_.gameTime(), clock_.realTime());
  ExpireNotice();
  ShowTroubles();
  // Follows the notices, so a band they replace is destroyed in this same frame. It also precedes
  // the scene switch and the drawing, which then meet no removed objects.
  ProcessRemovals();
  ProcessSceneLoads();
  ui_.KeepFocus();
  if (presenter_) presenter_->Render(*this);
  if (CommitDue()) Flush();
}

// Each commit waits for the disk: a headless run playing a thousand frames a second would spend
// nearly all its time there. A kill loses at most the spacing's worth of real time, as in a
// window.
bool Engine::CommitDue() {
  // Outside a headless Run there is no spacing, and every frame commits.
  if (!spaced_commits_) return true;
  auto now = std::chrono::steady_clock::now();
  if (now - last_commit_ < kCommitSpacing) return false;
  last_commit_ = now;
  return true;
}

void Engine::Flush() {
  SaveState state = SaveState::Saving;
  std::string why;
  try {
    prefs_->Commit();
  } catch (const PreferencesDiskFull& e) {
    state = SaveState::DiskFull;
    why = e.what();
  } catch (const std::exception& e) {
    state = SaveState::Failing;
    why = e.what();
  }
  // Updated on every attempt, so it holds the latest reason even when no new notice is shown.
  save_error_ = why;
  // Only a change of state is logged and shown; a hundred failing frames in a row give one notice.
  // Going from a full disk to another failure counts as a change.
  if (state == save_state_) return;
  save_state_ = state;
  if (state == SaveState::Saving) {
    Log::Warning("The preferences are saved again.");
    ShowNotice(InBothLanguages(platform_texts::kSavedAgain), false);
    return;
  }
  Log::Error("Could not save the preferences: " + why + " The writes are kept and tried again every frame.");
  ShowNotice(InBothLanguages(state == SaveState::DiskFull ? platform_texts::kDiskFull : platform_texts::kNotSaved),
             true);
}

void Engine::ShowMessage(const std::string& headline, const std::string& details, MessageButton button) {
  auto screen = BuildMessageScreen(headline, details, button);
  SceneObject& root = *screen;
  Button& press = *root.FindPath("Panel/Button")->Get<Button>();
  if (button == MessageButton::Quit) press.AddListener([this] { RequestQuit(); });
  else press.AddListener([this, &root] { Remove(root); });
  ShowAbove(std::move(screen));
}

void Engine::ShowNotice(const std::string& text, bool trouble) {
  // One notice at a time: a new one takes the old one's place and starts its own eight seconds.
  if (notice_) Remove(*notice_);
  auto band = BuildNotice(text, trouble);
  notice_ = band.get();
  // Counted in real time, so a notice also expires while game time stands still.
  notice_until_ = clock_.realTime() + kNoticeSeconds;
  ShowAbove(std::move(band));
}

// Kept across scenes and last in the tree, so it is drawn over the scene and catches the
// pointer first.
void Engine::ShowAbove(std::unique_ptr<SceneObject> root) {
  // Flagged here directly, since KeepAcrossScenes accepts only objects already in roots_.
  root->ForEachInSubtree([](SceneObject& o) { o.kept_ = true; });
  SceneObject& placed = *root;
  kept_.push_back(std::move(root));
  SceneObject::NoteTreeChange();
  // Attached without OnLoad, so a behaviour on such a root would get neither a first frame nor
  // later ones.
  AttachSubtree(placed);
}

void Engine::ShowTroubles() {
  for (const TroubleReport& t : TakeTroubles()) {
    const TwoLanguages& headline = t.kind == Trouble::Music ? platform_texts::kMusicUnreadable
                                                              : platform_texts::kPicturesUnreadable;
    ShowNotice(InBothLanguages(headline) + "\n" + t.details, true);
  }
}

void Engine::ExpireNotice() {
  if (!notice_ || clock_.realTime() < notice_until_) return;
  Remove(*notice_);
  // Cleared at once, because ProcessRemovals will free the band later in the frame.
  notice_ = nullptr;
}

void Engine::Run(long max_frames, const std::function<void(long)>& before_frame) {
  using SteadyClock = std::chrono::steady_clock;
  auto last = SteadyClock::now();
  spaced_commits_ = config_.headless;
  // A limit of zero or less means running until a quit is asked for.
  for (long frame = 0; !quit_ && (max_frames <= 0 || frame < max_frames); ++frame) {
    if (before_frame) before_frame(frame);
    // Measured after before_frame, so the time that call takes counts towards this frame.
    auto now = SteadyClock::now();
    double elapsed = std::chrono::duration<double>(now - last).count();
    last = now;
    Frame(elapsed);
    if (config_.headless || clock_.targetFrameRate() <= 0) continue;
    // Counted from the frame's start, so its own work is part of the budget: at 60 frames a
    // second, about 16.7 ms, a frame that took 5 ms waits some 11.7 ms.
    auto frame_end = now + std::chrono::duration<double>(1.0 / clock_.targetFrameRate());
    WaitUntil(std::chrono::time_point_cast<SteadyClock::duration>(frame_end));
  }
  spaced_commits_ = false;
  // The last commit ignores the spacing, so changes made since the previous one are tried before
  // Run returns.
  Flush();
}

}  // namespace bv
