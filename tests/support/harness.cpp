#include "support/harness.h"

#include "platform/input_script.h"

namespace bv::test {

std::filesystem::path SourceDir() { return BV_SOURCE_DIR; }
std::filesystem::path DataDir() { return SourceDir() / "data"; }

std::filesystem::path FixtureDataDir() { return SourceDir() / "tests" / "fixtures" / "data"; }

Harness::Harness(std::uint64_t seed, std::optional<std::string> system_locale, std::filesystem::path data_dir)
    : log_(std::make_unique<Log::Capture>()) {
  EngineConfig config;
  config.dataDir = std::move(data_dir);
  config.headless = true;
  config.systemLocale = system_locale.value_or("fr_FR.UTF-8");
  engine_ = std::make_unique<Engine>(config);
  engine_->random().Seed(seed);
  auto ads = std::make_unique<ScriptedAdService>();
  ads_ = ads.get();
  engine_->SetAdService(std::move(ads));
  RegisterScenes(*engine_);
  SetBrowserOpener([this](const std::string& address) {
    openedAddresses.push_back(address);
    return true;
  });
}

Harness::~Harness() {
  engine_.reset();
  SetBrowserOpener({});
}

void Harness::LoadScene(const std::string& name) { engine_->LoadSceneNow(name); }

void Harness::LoadFixture(const std::string& file, const std::string& name) {
  std::filesystem::path path = file;
  if (path.is_relative()) path = FixtureDataDir() / "scenes" / path;
  engine_->LoadSceneFileNow(path, name);
}

void Harness::Frames(int n) {
  for (int i = 0; i < n; ++i) engine_->Frame(0);
}

void Harness::GameSeconds(double seconds, int max_frames) {
  double end = engine_->clock().gameTime() + seconds - 1e-9;
  for (int i = 0; i < max_frames && engine_->clock().gameTime() < end; ++i) engine_->Frame(0);
}

void Harness::RealSeconds(double seconds) {
  double end = engine_->clock().realTime() + seconds - 1e-9;
  while (engine_->clock().realTime() < end) engine_->Frame(0);
}

bool Harness::Until(const std::function<bool()>& condition, int max_frames) {
  for (int i = 0; i < max_frames; ++i) {
    if (condition()) return true;
    engine_->Frame(0);
  }
  return condition();
}

SceneObject& Harness::Object(const std::string& path) {
  SceneObject* o = engine_->FindPath(path);
  if (!o && path.find('/') == std::string::npos) o = engine_->Find(path);
  if (!o) {
    ADD_FAILURE() << "no object \"" << path << "\" in scene \"" << engine_->sceneName() << "\"";
    static SceneObject missing("missing");
    return missing;
  }
  return *o;
}

bool Harness::Exists(const std::string& path) {
  return engine_->FindPath(path) || (path.find('/') == std::string::npos && engine_->Find(path));
}

std::string Harness::TextOf(const std::string& path) {
  SceneObject& o = Object(path);
  if (auto* t = o.Get<Text>()) return t->text;
  // A control's label is usually a child text.
  for (const auto& c : o.children())
    if (auto* t = c->Get<Text>()) return t->text;
  ADD_FAILURE() << "object \"" << path << "\" has no text";
  return {};
}

bool Harness::Shown(const std::string& path) { return Object(path).IsShown(); }

bool Harness::Interactable(const std::string& path) {
  SceneObject& o = Object(path);
  if (auto* b = o.Get<Button>()) return b->interactable;
  if (auto* s = o.Get<Slider>()) return s->interactable;
  if (auto* d = o.Get<Dropdown>()) return d->interactable;
  ADD_FAILURE() << "object \"" << path << "\" has no control";
  return false;
}

bool Harness::Press(const std::string& binding, std::string* why) {
  std::string reason;
  bool ok = PressBinding(*engine_, binding, reason);
  if (why) *why = reason;
  return ok;
}

bool Harness::Click(const std::string& path) {
  SceneObject& o = Object(path);
  Vec2 centre = o.WorldRect().Centre();
  if (engine_->ui().ControlAt(centre) != &o) return false;
  engine_->ui().Click(centre);
  return true;
}

Button* FindBoundButton(Engine& engine, const std::string& binding) { return bv::FindBoundButton(engine, binding); }

}  // namespace bv::test
