// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/field_types.h"
#include "platform/geometry.h"

namespace bv {

// The value a bound operation receives: the argument written in the scene file, or the value
// of the control that called it (a slider's value, a list's option index).
struct OpArg {
  int i = 0;
  float f = 0;
  bool b = false;
  std::string s;
};


// A handler of a control. Handlers bound in a scene file carry their binding as a label
// ("Ocean.Click(12)"), so input scripts can find the control that calls an operation.
struct Handler {
  std::string label;
  std::function<void(const OpArg&)> call;
};

// A picture on the interface, drawn in tree order above the world sprites.
class Image : public Cloneable<Image> {
 public:
  Picture picture;  // empty: a plain rectangle of the colour
  Color color;
  bool preserveAspect = false;
  // Whether the image catches pointer input (and so hides what lies beneath it).
  bool raycastTarget = false;
  // A filled image (gauges): the share of its width that is drawn, from the left.
  float fillAmount = 1;
};

// A picture in the world (the scenery), drawn before the interface by drawing order.
class Sprite : public Cloneable<Sprite> {
 public:
  Picture picture;
  Color color;  // tint: multiplies the picture's colours
  bool flipX = false;
};

enum class TextAlign { Left, Centre, Right };
enum class TextVAlign { Top, Middle, Bottom };

// A text on the interface. Inline markup <color=#RRGGBB>...</color> colours a stretch.
class Text : public Cloneable<Text> {
 public:
  std::string text;
  float fontSize = 32;
  Color color{0.1f, 0.1f, 0.1f, 1};
  bool bold = false;
  TextAlign align = TextAlign::Left;
  TextVAlign valign = TextVAlign::Middle;
  bool wrap = true;
  // Shrinks the font, down to minFontSize, until the text fits its box.
  bool bestFit = false;
  float minFontSize = 12;
};

class Button : public Cloneable<Button> {
 public:
  bool interactable = true;
  // The looks: multiply the colour of the image on the same object.
  Color normalColor{1, 1, 1, 1};
  Color hoverColor{0.92f, 0.92f, 0.92f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.55f};
  std::vector<Handler> onClick;
  // A key bound to the button (an SDL key name such as "Escape", "Space", "1").
  std::string key;

  void AddListener(std::function<void()> f) { onClick.push_back({{}, [f = std::move(f)](const OpArg&) { f(); }}); }
  // Runs the handlers, as a click does.
  void Click();
};

// A horizontal slider, value 0 to 1. Setting the value from code calls no handler.
class Slider : public Cloneable<Slider> {
 public:
  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  bool interactable = true;
  Color fillColor{0.18f, 0.55f, 0.34f, 1};
  Color backgroundColor{0.85f, 0.85f, 0.85f, 1};
  Color handleColor{1, 1, 1, 1};
  bool showHandle = true;
  // A value marked by a thin line across the track (a gauge's loss level); none below minValue.
  float mark = -1;
  Color markColor{1, 1, 1, 1};
  std::vector<Handler> onChange;

  // The player's change: sets the value (clamped) and calls the handlers when it changed.
  void ChangeByPlayer(float v);
};

class Dropdown : public Cloneable<Dropdown> {
 public:
  std::vector<std::string> options;
  int value = 0;
  bool interactable = true;
  bool open = false;
  float fontSize = 30;
  std::vector<Handler> onChange;

  // The player's choice: sets the value and calls the handlers when it changed.
  void ChooseByPlayer(int index);
};

// A scroll view: shows the part of its `content` child that fits its box. Value 1 is the top.
class ScrollView : public Cloneable<ScrollView> {
 public:
  SceneObject* content = nullptr;
  float value = 1;
  float wheelStep = 80;  // canvas pixels per wheel notch

  // How far the content can move, in canvas pixels (0 when it fits).
  float Range() const;
  void SetValue(float v);
  // Puts the content where the value says.
  void Apply();
};

// A vertical scrollbar that drives a scroll view. Value 1 is the top.
class Scrollbar : public Cloneable<Scrollbar> {
 public:
  ScrollView* view = nullptr;
  float value = 1;
  Color handleColor{0.5f, 0.5f, 0.5f, 1};
  std::vector<Handler> onChange;
};

// Catches every click on its box, so nothing beneath it can be pressed (the tutorials' masks).
class ClickBlocker : public Cloneable<ClickBlocker> {};

// A box that shows what is typed into it; the behaviour of its scene reads the keys. It takes
// the keyboard's focus ring like a control, and Enter there goes to that behaviour (which may
// treat it as "done") instead of pressing anything.
class TextField : public Cloneable<TextField> {};

// Plays a short transition when one of its boolean parameters becomes true.
class Animator : public Cloneable<Animator> {
 public:
  void SetBool(const std::string& parameter, bool value);
  bool GetBool(const std::string& parameter) const;
  // Seconds of game time since the parameter last became true, or -1 while it is false.
  float TimeSinceOn(const std::string& parameter) const;
  void Advance(float game_dt);
  float transitionSeconds = 0.4f;

 private:
  std::map<std::string, float> on_since_;  // parameter -> seconds since it became true
};

// A physics body: falls and drifts in game time, touches other bodies' boxes.
class Body : public Cloneable<Body> {
 public:
  float mass = 1;
  float gravityScale = 1;
  Vec2 velocity;
  float drag = 0;
  bool isStatic = false;  // walls
  Vec2 colliderSize;      // 0: the object's size
};

// The music player on an object.
class AudioPlayer : public Cloneable<AudioPlayer> {
 public:
  std::string clip;  // relative to the data folder
  float volume = 1;
  bool loop = true;
  // Read by the behaviour that owns the music; the engine itself never starts a player.
  bool playOnLoad = true;

  void Play();
  void Stop();
  bool IsPlaying() const;
  void SetVolume(float v);

  // The engine's sound output sets this; without one the player is silent but keeps its state.
  struct Backend {
    virtual ~Backend() = default;
    virtual void Play(const std::string& clip, float volume, bool loop) = 0;
    virtual void Stop() = 0;
    virtual void SetVolume(float volume) = 0;
  };
  static void SetBackend(Backend* backend);

 private:
  bool playing_ = false;
};

}  // namespace bv

namespace bv {
// Points the object references held by components of a copied subtree (a scroll view's
// content, a scrollbar's view) at the copies.
void RemapComponentReferences(SceneObject& root, const ObjectMap& map);
}  // namespace bv
