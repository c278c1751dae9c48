// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/harness.h"

#include <cctype>
#include <sstream>

#include "platform/input_script.h"

namespace bv::test {

std::filesystem::path SourceDir() { return BV_SOURCE_DIR; }
std::filesystem::path DataDir() { return SourceDir() / "data"; }

namespace {
// The plain letter under an accented one of the game's French ("é" gives 'e'), or 0.
char PlainLetter(unsigned codepoint) {
  static const std::pair<const char*, char> kLetters[] = {
      {"\u00e0\u00e2\u00e4", 'a'}, {"\u00e7", 'c'}, {"\u00e8\u00e9\u00ea\u00eb", 'e'}, {"\u00ee\u00ef", 'i'},
      {"\u00f4\u00f6", 'o'},        {"\u00f9\u00fb\u00fc", 'u'}, {"\u00c9", 'E'}, {"\u00c0", 'A'}};
  for (const auto& [accented, plain] : kLetters)
    for (std::string_view a = accented; a.size() >= 2; a.remove_prefix(2))
      if (((static_cast<unsigned>(a[0]) & 0x1f) << 6 | (static_cast<unsigned>(a[1]) & 0x3f)) == codepoint) return plain;
  return 0;
}

// A '-' that is a minus sign: before a digit or nan/inf, at the start, after a space or in an
// exponent ("1e-40"); any other is a hyphen.
bool StartsANumber(std::string_view text, std::size_t at) {
  if (at + 1 >= text.size()) return false;
  const char next = text[at + 1];
  if (!std::isdigit(static_cast<unsigned char>(next)) && next != 'n' && next != 'i') return false;
  if (at == 0 || text[at - 1] == ' ') return true;
  return text[at - 1] == 'e' && at >= 2 && std::isdigit(static_cast<unsigned char>(text[at - 2]));
}
}  // namespace

std::string CaseName(std::string_view text) {
  std::string name;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xe0) == 0xc0 && i + 1 < text.size()) {
      c = PlainLetter((byte & 0x1fu) << 6 | (static_cast<unsigned char>(text[++i]) & 0x3fu));
    }
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (c == '-' && StartsANumber(text, i)) {
      name += name.empty() || name.back() == '_' ? "minus_" : "_minus_";
      continue;
    }
    if (plain)
      name += c;
    else if (!name.empty() && name.back() != '_')
      name += '_';
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name;
}

std::string CaseName(double value) {
  std::ostringstream text;
  text << value;
  return CaseName(text.str());
}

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

void Harness::LoadScene(const std::string& name) {
  LetLastPressPass();
  engine_->LoadSceneNow(name);
}

// A test that sets a scene up opens it at once after its last press, where a player reaches a
// scene by a click and a switch a few frames long. The scenes hold the clicks of the moments
// just after a press; the real clock moves on past them with the game stopped, so no frame runs
// and no game time passes. A test of that hold reaches the scene by the real switch instead.
void Harness::LetLastPressPass() {
  Clock& clock = engine_->clock();
  const float scale = clock.timeScale();
  clock.SetTimeScale(0);
  while (clock.realTime() - engine_->ui().lastPressTime() < 1) clock.Advance(clock.maxFrameSeconds());
  clock.SetTimeScale(scale);
}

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

void Harness::DoubleClick(const std::string& path, float along, int frames) {
  const Rect r = Object(path).WorldRect();
  const Vec2 at{r.x + along * r.w, r.y + r.h / 2};
  for (int click = 0; click < 2; ++click) {
    ClickAt(at);
    Frames(frames);
  }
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
