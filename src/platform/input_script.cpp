// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "platform/components.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/rounding.h"

namespace bv {

namespace {

// The shown control whose handlers include every operation of the binding ("A.B" or, as a
// scene file writes several, "A.B; A.C"); the topmost when several are.
template <class T>
T* FindBound(Engine& engine, const std::string& binding, std::vector<Handler> T::*handlers) {
  // Every wanted label must be among the control's handlers, in any order; the control may have
  // further handlers besides.
  std::vector<std::string> wanted = SplitList(binding, ';');
  T* found = nullptr;
  engine.ForEachObject([&](SceneObject& o) {
    T* c = o.Get<T>();
    // An empty binding has to be turned away here: all_of over no labels is true, so it would
    // match every shown control of this type.
    if (!c || !o.IsShown() || o.removalPending() || wanted.empty()) return;
    const auto& list = c->*handlers;
    auto has = [&](const std::string& label) {
      return std::any_of(list.begin(), list.end(), [&](const Handler& h) { return h.label == label; });
    };
    // The walk does not stop at a match: a later one replaces it, so the control visited last
    // wins.
    if (std::all_of(wanted.begin(), wanted.end(), has)) found = c;
  });
  return found;
}

// Asks the UI which control lies at the point and compares it by identity, so an input meant for
// one control is never sent to another lying over it. Fills `why` only when it returns false.
bool Reaches(Engine& engine, SceneObject& control, Vec2 at, std::string& why) {
  SceneObject* hit = engine.ui().ControlAt(at);
  if (hit == &control) return true;
  why = "\"" + control.name + "\" is covered" + (hit ? " by \"" + hit->name + "\"" : " by a mask or panel");
  return false;
}

// A whole number that takes up the entire string and lies within [least, most]. from_chars reads
// "12x" as 12 and stops at the x, so the end pointer is checked too; a number too large for T
// comes back as an error in ec.
template <class T>
std::optional<T> Whole(const std::string& s, T least, T most) {
  T out{};
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  if (ec != std::errc() || p != s.data() + s.size() || out < least || out > most) return std::nullopt;
  return out;
}

// A finite float within the limit; a tiny one reads as what it is, never as a failure later.
std::optional<float> Number(const std::string& s, float most) {
  // from_chars reports result_out_of_range both for a number too large for a float and for one too
  // small, and leaves `out` unset. Reading it again as a double tells them apart: "1e50" is above
  // 1 and is refused, while "1e-50" is kept and becomes 0 as a float.
  float out = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  if (ec == std::errc::result_out_of_range && p == s.data() + s.size()) {
    double wide = 0;
    auto [q, wide_ec] = std::from_chars(s.data(), s.data() + s.size(), wide);
    if (wide_ec != std::errc() || q != p || std::abs(wide) > 1) return std::nullopt;
    out = static_cast<float>(wide);
    ec = std::errc();
  }
  // from_chars also accepts "inf" and "nan"; the isfinite test keeps both out.
  if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(out) || std::abs(out) > most) return std::nullopt;
  return out;
}

std::optional<AdResult> Result(const std::string& s) {
  if (s == "finished") return AdResult::Finished;
  if (s == "skipped") return AdResult::Skipped;
  if (s == "failed") return AdResult::Failed;
  return std::nullopt;
}

}  // namespace

// The member pointer picks the handler list to search, so one template serves buttons, sliders and
// dropdowns.
Button* FindBoundButton(Engine& engine, const std::string& binding) { return FindBound(engine, binding, &Button::onClick); }
Slider* FindBoundSlider(Engine& engine, const std::string& binding) { return FindBound(engine, binding, &Slider::onChange); }
Dropdown* FindBoundDropdown(Engine& engine, const std::string& binding) {
  return FindBound(engine, binding, &Dropdown::onChange);
}

// The checks run from missing to covered to not interactable, and `why` holds the first that
// fails. Nothing is clicked unless all three pass.
bool PressBinding(Engine& engine, const std::string& binding, std::string& why) {
  Button* button = FindBoundButton(engine, binding);
  if (!button) {
    why = "no shown button is bound to " + binding;
    return false;
  }
  Vec2 centre = button->object().WorldRect().Centre();
  if (!Reaches(engine, button->object(), centre, why)) return false;
  if (!button->interactable) {
    why = "the button \"" + button->object().name + "\" is not interactable";
    return false;
  }
  engine.ui().Click(centre);
  return true;
}

bool SlideBinding(Engine& engine, const std::string& binding, float value, std::string& why) {
  Slider* slider = FindBoundSlider(engine, binding);
  if (!slider) {
    why = "no shown slider is bound to " + binding;
    return false;
  }
  Rect r = slider->object().WorldRect();
  // The value's share of the slider's range, 0 when the range is empty so that nothing is divided
  // by zero. With a range of 0 to 10 and a track starting at x = 100 and 400 wide, the value 2.5
  // gives t = 0.25 and a press at x = 200. Values outside the range are clamped to an end.
  float t = slider->maxValue > slider->minValue ? (value - slider->minValue) / (slider->maxValue - slider->minValue) : 0;
  Vec2 at{r.x + std::clamp(t, 0.0f, 1.0f) * r.w, r.y + r.h / 2};
  // Rect::Contains counts the right edge as outside, so for the highest value the point moves just
  // inside it.
  if (t >= 1) at.x = r.x + r.w - 0.001f;
  if (!Reaches(engine, slider->object(), at, why)) return false;
  engine.ui().PointerDown(at);
  engine.ui().PointerUp(at);
  return true;
}

bool ChooseBinding(Engine& engine, const std::string& binding, int index, std::string& why) {
  Dropdown* dropdown = FindBoundDropdown(engine, binding);
  if (!dropdown) {
    why = "no shown list is bound to " + binding;
    return false;
  }
  // Checked before the list is opened, so a bad index does not leave it open.
  if (index < 0 || index >= static_cast<int>(dropdown->options.size())) {
    why = "the list has no option " + std::to_string(index);
    return false;
  }
  Vec2 centre = dropdown->object().WorldRect().Centre();
  if (!Reaches(engine, dropdown->object(), centre, why)) return false;
  engine.ui().Click(centre);
  // The option's rectangle means something only while this list is open; without this check the
  // second click would land on whatever lies there.
  if (engine.ui().openDropdown() != dropdown) {
    why = "the list did not open";
    return false;
  }
  engine.ui().Click(engine.ui().DropdownItemRect(*dropdown, index).Centre());
  return true;
}

namespace {

// The whole text, refused past `most` bytes without reading further.
std::string ReadAtMost(std::istream& in, std::size_t most, const std::string& name) {
  // The last read usually comes up short and fails, yet its bytes count, hence the gcount test. A
  // text of 70000 bytes arrives as 65536, then 4464, and the third read gets none and ends the
  // loop. The limit is tested after each chunk, so at most one chunk more than `most` is held.
  std::string all;
  char chunk[1 << 16];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    all.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (all.size() > most) throw std::runtime_error(name + ": the script is longer than " + std::to_string(most) + " bytes");
  }
  if (in.bad()) throw std::runtime_error(name + ": the script cannot be read");
  return all;
}

std::string Quoted(const std::string& line, std::size_t most) {
  if (line.size() <= most) return "\"" + line + "\"";
  return "\"" + line.substr(0, most) + "\"... (" + std::to_string(line.size()) + " bytes)";
}

}  // namespace

InputScript InputScript::Load(const std::filesystem::path& file) {
  // With an error code, is_directory does not throw for a path that does not exist; that case goes
  // on to the failed open below. The folder test comes first because on Linux a folder can be
  // opened as a stream and fails only when read.
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec))
    throw std::runtime_error("the input script " + file.string() + " is a folder, not a file");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the input script " + file.string());
  return Parse(in, file.string());
}

InputScript InputScript::Parse(std::istream& raw, const std::string& name) {
  InputScript script;
  script.name_ = name;
  std::istringstream in(ReadAtMost(raw, kMostBytes, name));
  // For each verb, the fewest and the most arguments. A new verb needs an entry here, its
  // conversion below if it takes numbers, and a branch in Run.
  static const std::map<std::string, std::pair<std::size_t, std::size_t>> kArity = {
      {"press", {1, 1}}, {"slide", {2, 2}}, {"choose", {2, 2}}, {"click", {2, 2}}, {"key", {1, 1}},
      {"shot", {1, 1}},  {"ad", {1, 1}},    {"wheel", {3, 3}},  {"quit", {0, 0}},
      {"census", {1, 1}}, {"focus", {1, 1}},
  };
  std::string text;
  // The count goes up for blank and comment lines too, so error messages give the line as an
  // editor shows it.
  for (int line = 1; std::getline(in, text); ++line) {
    // The file is opened in binary, so a CRLF line still ends in a carriage return. It would
    // become part of a pressed binding or a focus name, where only spaces and tabs are trimmed.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    std::istringstream words(text);
    std::string first;
    if (!(words >> first) || first[0] == '#') continue;
    // Always throws, so the code after a failed check may use the optional or the iterator it
    // tested.
    auto fail = [&](const std::string& what) {
      throw std::runtime_error(name + ":" + std::to_string(line) + ": " + what + ": " + Quoted(text, kMostQuoted));
    };
    Command c;
    c.line = line;
    const auto frame = Whole<long>(first, 0, kMostFrames);
    if (!frame) fail("a line must start with a frame number from 0 to " + std::to_string(kMostFrames));
    c.frame = *frame;
    // RunFrame stops at the first command that is not yet due, so one placed after a later frame
    // would run late. Equal frames are allowed and run in script order.
    if (!script.commands_.empty() && c.frame < script.commands_.back().frame) fail("frame numbers must not go down");
    if (!(words >> c.verb)) fail("missing command");
    auto arity = kArity.find(c.verb);
    if (arity == kArity.end()) fail("unknown command \"" + c.verb + "\"");
    // A binding may hold spaces inside its argument ("Menu.Go(Océan 4)"): it runs to the
    // first space after its closing parenthesis.
    std::string rest;
    std::getline(words, rest);
    std::istringstream args(rest);
    // A pressed binding runs to the end of the line: it may call several operations ("A.B; A.C").
    // So does an object's name, which may hold spaces ("Touche 2").
    const bool whole_line = c.verb == "press" || c.verb == "focus";
    if (whole_line) {
      std::size_t b = rest.find_first_not_of(" \t");
      std::size_t e = rest.find_last_not_of(" \t");
      if (b != std::string::npos) c.args.push_back(rest.substr(b, e - b + 1));
      args.setstate(std::ios::eofbit);
    }
    for (std::string w; !whole_line && args >> w;) {
      // For "Menu.Go(Océan 4)" the first word is "Menu.Go(Océan"; it has an opening parenthesis
      // but no closing one, so "4)" is joined to it with a single space. If the parenthesis is
      // never closed, the rest of the line goes into this argument, and slide or choose then fails
      // the count below.
      if (c.args.empty() && w.find('(') != std::string::npos && w.find(')') == std::string::npos) {
        std::string more;
        while (w.find(')') == std::string::npos && args >> more) w += " " + more;
      }
      c.args.push_back(w);
    }
    // Run and the conversions below index the arguments without checking, relying on this test.
    if (c.args.size() < arity->second.first || c.args.size() > arity->second.second)
      fail("\"" + c.verb + "\" takes " + std::to_string(arity->second.first) + " argument(s)");
    if (c.verb == "click" || c.verb == "wheel") {
      for (std::size_t i = 0; i < c.args.size(); ++i) {
        const auto n = Number(c.args[i], i < 2 ? kMostCoordinate : kMostNotches);
        if (!n) fail("coordinates must be numbers within " + ShortestFloat(kMostCoordinate) + " and notches within " +
                     ShortestFloat(kMostNotches));
        c.numbers.push_back(*n);
      }
    }
    if (c.verb == "slide") {
      const auto n = Number(c.args[1], kMostSliderValue);
      if (!n) fail("the value must be a number within " + ShortestFloat(kMostSliderValue));
      c.numbers.push_back(*n);
    }
    if (c.verb == "choose") {
      const auto index = Whole<int>(c.args[1], 0, kMostListIndex);
      if (!index) fail("the index must be a whole number from 0 to " + std::to_string(kMostListIndex));
      c.index = *index;
    }
    if (c.verb == "census") {
      const auto most = Whole<int>(c.args[0], 0, kMostCensus);
      if (!most) fail("the ceiling must be a whole number from 0 to " + std::to_string(kMostCensus));
      c.index = *most;
    }
    if (c.verb == "ad") {
      const auto result = Result(c.args[0]);
      if (!result) fail("the result must be finished, skipped or failed");
      c.result = *result;
    }
    script.commands_.push_back(std::move(c));
  }
  return script;
}

// Runs everything due up to this frame, so commands for frames 10 and 12 both run if the first
// call is for 12. The cursor moves on before Run begins and never goes back, so each command runs
// once.
void InputScript::RunFrame(Engine& engine, long frame) {
  while (next_ < commands_.size() && commands_[next_].frame <= frame) Run(engine, commands_[next_++]);
}

// Carries out one command that Parse has already checked. A branch that can fail sets `ok` and
// `why`, and the last line logs them with the script's name and line; click, wheel and quit report
// nothing.
void InputScript::Run(Engine& engine, const Command& c) {
  std::string why;
  bool ok = true;
  const std::vector<std::string>& a = c.args;
  const std::vector<float>& n = c.numbers;
  if (c.verb == "press") {
    ok = PressBinding(engine, a[0], why);
  } else if (c.verb == "slide") {
    ok = SlideBinding(engine, a[0], n[0], why);
  } else if (c.verb == "choose") {
    ok = ChooseBinding(engine, a[0], c.index, why);
  } else if (c.verb == "click") {
    engine.ui().Click({n[0], n[1]});
  } else if (c.verb == "wheel") {
    engine.ui().Wheel({n[0], n[1]}, n[2]);
  } else if (c.verb == "key") {
    ok = engine.ui().Key(a[0]);
    if (!ok) why = "no shown, reachable, interactable button has the key " + a[0];
  } else if (c.verb == "focus") {
    const SceneObject* focus = engine.ui().focused();
    ok = focus && focus->name == a[0];
    if (!ok) why = focus ? "the ring is on \"" + focus->name + "\"" : "no control has the ring";
  } else if (c.verb == "shot") {
    ok = engine.presenter() && engine.presenter()->SaveScreenshot(a[0], why);
    // Without a presenter SaveScreenshot is not called and leaves no reason, so it is given here;
    // the shot still counts as failed.
    if (!engine.presenter()) why = "drawing is not available";
    if (!ok) ++failed_shots_;
  } else if (c.verb == "ad") {
    ok = engine.ads().EndShowing(c.result);
    if (!ok) why = "no video is showing";
  } else if (c.verb == "quit") {
    engine.RequestQuit();
  } else if (c.verb == "census") {
    const std::size_t alive = engine.ObjectCount();
    // The cast cannot wrap, as Parse accepts only ceilings from 0 up. A count equal to the ceiling
    // passes.
    ok = alive <= static_cast<std::size_t>(c.index);
    if (!ok) why = std::to_string(alive) + " objects alive, above the ceiling";
  }
  if (!ok) Log::Error(name_ + ":" + std::to_string(c.line) + ": " + c.verb + " " + (a.empty() ? "" : a[0]) + ": " + why);
}

}  // namespace bv
