// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/scene_drawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/chart.h"
#include "platform/chart_drawer.h"
#include "platform/components.h"
#include "platform/engine.h"
#include "platform/painter.h"

namespace bv {

namespace {

// The animator parameter whose transition is drawn (the stars of the win panels).
constexpr const char* kAnimatorParameter = "Activer";
// At the top of the bump a picture is drawn at 1 + 0.3 * 1 = 1.3 times its size, and at 0 it keeps
// its plain size.
constexpr float kPopGrowth = 0.3f;
// Only red, green and blue are taken from here; where the glow is drawn, the bump replaces the
// alpha, so the glow fades in and out with the growth.
const Color kGlowColor{1, 0.86f, 0.35f, 1};

const Color kListBackground{1, 1, 1, 1};
const Color kListBorder{0.62f, 0.62f, 0.62f, 1};
const Color kListHighlight{0.84f, 0.93f, 0.98f, 1};
const Color kListChosen{0.93f, 0.96f, 0.93f, 1};
const Color kListInk{0.106f, 0.165f, 0.255f, 1};
const Color kScrollTrack{0, 0, 0, 0.12f};
// The focus ring: a bright band between two dark ones, so that it stands out on light and on
// dark backgrounds alike, each at least this many output pixels wide whatever the window's size.
const Color kRingBright{1, 0.84f, 0, 1};
const Color kRingDark{0.05f, 0.05f, 0.08f, 1};
// These two are in output pixels and the next two in canvas units. DrawFocusRing divides the
// pixels by the painter's scale and takes the larger: at scale 0.25 the bright band is max(7, 3 /
// 0.25) = 12 canvas units, at scale 1 it is 7.
constexpr float kRingBrightPixels = 3;
constexpr float kRingDarkPixels = 2;
constexpr float kRingBrightCanvas = 7;
constexpr float kRingDarkCanvas = 4;

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Adds the object's own rotation to that of every ancestor; scale plays no part in the sum.
float WorldRotation(const SceneObject& o) {
  float r = 0;
  for (const SceneObject* p = &o; p; p = p->parent()) r += p->rotation;
  return r;
}

// Where the animator's transition is: 0 before it starts or once it is over, rising to 1 and
// falling back while it plays.
float TransitionBump(const SceneObject& o) {
  // Half a sine wave over the transition: with 2 seconds, t = 0.5 gives about 0.71, t = 1 gives 1
  // and t = 2 is already over. Refusing a length of zero or less also keeps the division below
  // defined.
  const Animator* a = o.Get<Animator>();
  if (!a || a->transitionSeconds <= 0) return 0;
  float t = a->TimeSinceOn(kAnimatorParameter);
  if (t < 0 || t >= a->transitionSeconds) return 0;
  return std::sin(std::numbers::pi_v<float> * t / a->transitionSeconds);
}

Color ButtonLook(const SceneObject& o, const Button& button, const UiInput& ui) {
  // The order sets the priority: disabled beats pressed, and pressed beats hovered, so a button
  // held down under the pointer shows its pressed colour.
  if (!button.interactable) return button.disabledColor;
  if (ui.pressed() == &o) return button.pressedColor;
  if (ui.hovered() == &o) return button.hoverColor;
  return button.normalColor;
}

// The box of a world sprite: its object's, or the picture's own size when the object has none.
Rect SpriteRect(const SceneObject& o, PictureCache& pictures, const Sprite& sprite) {
  Rect r = o.WorldRect();
  // Both sides must be positive for the object's own box to count. Otherwise the box is centred on
  // the object and sized by the absolute scale: a 200 by 100 picture at scale (-0.5, 1) gets a 100
  // by 100 box. The sign is not lost, since DrawSprite turns it into a flip.
  if (r.w > 0 && r.h > 0) return r;
  auto [w, h] = pictures.NaturalSize(sprite.picture.path);
  Vec2 s = o.WorldScale();
  Vec2 c = o.WorldPosition();
  float fw = static_cast<float>(w) * std::abs(s.x);
  float fh = static_cast<float>(h) * std::abs(s.y);
  return {c.x - fw / 2, c.y - fh / 2, fw, fh};
}

}  // namespace

void SceneDrawer::Draw(const Engine& engine, UiInput& ui, Vec2 pointer) {
  DrawWorld(engine);
  for (const auto& r : engine.roots()) DrawInterface(*r, ui);
  // Kept roots come after the scene's own, so their interface lies above it.
  for (const auto& r : engine.keptRoots()) DrawInterface(*r, ui);
  // The list is drawn outside the tree walk, which would have skipped a hidden dropdown, so
  // whether it is shown has to be asked here.
  if (const Dropdown* open = ui.openDropdown(); open && open->object().IsShown()) DrawOpenList(*open, ui, pointer);
  if (const SceneObject* focus = ui.focused()) DrawFocusRing(*focus);
}

// A frame of that width around the inside of a box.
void SceneDrawer::DrawFrame(const Rect& r, float width, Color color) {
  // The top and bottom strips take the full width and the side strips only the height between
  // them, so a translucent colour is not laid twice in the corners. A box 50 high with a width of
  // 4 gets sides 42 high.
  painter_.FillRect({r.x, r.y, r.w, width}, color);
  painter_.FillRect({r.x, r.y + r.h - width, r.w, width}, color);
  painter_.FillRect({r.x, r.y + width, width, r.h - 2 * width}, color);
  painter_.FillRect({r.x + r.w - width, r.y + width, width, r.h - 2 * width}, color);
}

// Drawn above everything, around the control's box so that none of it is hidden: a thin dark
// band, the bright one, and a dark one outside. A control inside a list keeps the ring within
// the list's box.
void SceneDrawer::DrawFocusRing(const SceneObject& focus) {
  // A painter without a positive scale counts as 1, which keeps the divisions below defined.
  const float scale = painter_.scale() > 0 ? painter_.scale() : 1;
  const float bright = std::max(kRingBrightCanvas, kRingBrightPixels / scale);
  const float dark = std::max(kRingDarkCanvas, kRingDarkPixels / scale);
  const float thin = dark / 2;
  Rect r = focus.WorldRect();
  // A slider's handle reaches half its height past either end.
  if (const Slider* slider = focus.Get<Slider>(); slider && slider->showHandle) r = {r.x - r.h / 2, r.y, r.w + r.h, r.h};
  auto grown = [&](float by) { return Rect{r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; };
  // Gathered from the inside outwards, starting at the parent, so a focused scroll view is not
  // clipped by its own box. They are pushed in reverse, outermost first, the same nesting
  // DrawInterface uses.
  std::vector<Rect> clips;
  for (const SceneObject* p = focus.parent(); p; p = p->parent())
    if (p->Get<ScrollView>()) clips.push_back(p->WorldRect());
  for (auto it = clips.rbegin(); it != clips.rend(); ++it) painter_.PushClip(*it);
  // DrawFrame paints inwards from the box it gets, so each box grows by the sum of the widths so
  // far and the bands meet without gaps. At scale 1 the boxes grow by 2, 9 and 13, and the bands
  // cover 0 to 2, 2 to 9 and 9 to 13 units outside the control.
  DrawFrame(grown(thin), thin, kRingDark);
  DrawFrame(grown(thin + bright), bright, kRingBright);
  DrawFrame(grown(thin + bright + dark), dark, kRingDark);
  // One pop for each push, so the painter's clip stack is left as it was found.
  for (std::size_t i = 0; i < clips.size(); ++i) painter_.PopClip();
}

void SceneDrawer::DrawWorld(const Engine& engine) {
  std::vector<const SceneObject*> sprites;
  engine.ForEachObject([&](SceneObject& o) {
    if (o.Get<Sprite>() && o.IsShown() && !o.removalPending()) sprites.push_back(&o);
  });
  // The sort must be stable: sprites of equal drawOrder keep the order in which the engine visited
  // them, and would otherwise be free to swap.
  std::stable_sort(sprites.begin(), sprites.end(),
                   [](const SceneObject* a, const SceneObject* b) { return a->drawOrder < b->drawOrder; });
  for (const SceneObject* o : sprites) DrawSprite(*o);
}

void SceneDrawer::DrawSprite(const SceneObject& o) {
  const Sprite& sprite = *o.Get<Sprite>();
  if (sprite.picture.empty()) return;
  Rect r = SpriteRect(o, painter_.pictures(), sprite);
  Vec2 s = o.WorldScale();
  PictureLook look;
  look.color = sprite.color;
  look.rotation = WorldRotation(o);
  // Two mirrorings cancel out: a negative horizontal scale on a sprite already marked flipX shows
  // the picture unflipped.
  look.flipX = (s.x < 0) != sprite.flipX;
  look.flipY = s.y < 0;
  float bump = TransitionBump(o);
  look.pop = 1 + kPopGrowth * bump;
  // Drawn before the picture so that it shines from behind, 1.8 times the box in each direction.
  if (bump > 0) painter_.Glow(r.Centre(), {r.w * 1.8f, r.h * 1.8f}, {kGlowColor.r, kGlowColor.g, kGlowColor.b, bump});
  painter_.DrawPicture(sprite.picture.path, r, look);
}

void SceneDrawer::DrawInterface(const SceneObject& o, const UiInput& ui) {
  // Returning here leaves out the children too, so each object needs to check only its own flag
  // and not its ancestors'.
  if (!o.shownSelf() || o.removalPending()) return;
  Rect r = o.WorldRect();
  float bump = TransitionBump(o);
  if (bump > 0) painter_.Glow(r.Centre(), {r.w * 1.8f, r.h * 1.8f}, {kGlowColor.r, kGlowColor.g, kGlowColor.b, bump});
  if (o.Get<Image>()) DrawImage(o, ui, 1 + kPopGrowth * bump);
  if (o.Get<Slider>()) DrawSlider(o);
  if (o.Get<Dropdown>()) DrawDropdownBox(o);
  if (const Text* text = o.Get<Text>()) painter_.DrawText(text, 0, text->text, r, LookOf(*text), WorldRotation(o));
  if (o.Get<Scrollbar>()) DrawScrollbar(o);
  if (const Chart* chart = o.Get<Chart>()) DrawChart(painter_, *chart, r);

  // The clip starts after the object's own parts are drawn, so it cuts only the children. The push
  // and the pop must stay paired around the loop.
  bool clips = o.Get<ScrollView>() != nullptr;
  if (clips) painter_.PushClip(r);
  for (const auto& child : o.children()) DrawInterface(*child, ui);
  if (clips) painter_.PopClip();
}

void SceneDrawer::DrawImage(const SceneObject& o, const UiInput& ui, float pop) {
  const Image& image = *o.Get<Image>();
  Color color = image.color;
  if (const Button* button = o.Get<Button>()) color = Multiply(color, ButtonLook(o, *button, ui));
  Rect r = o.WorldRect();
  // Without a picture the image is a plain rectangle. It is grown about its centre here, where a
  // picture would get the pop through its look, and the fill then shortens it from the right: half
  // filled, the left half is painted.
  if (image.picture.empty()) {
    float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    Vec2 c = r.Centre();
    Rect popped{c.x - r.w * pop / 2, c.y - r.h * pop / 2, r.w * pop, r.h * pop};
    painter_.FillRect({popped.x, popped.y, popped.w * fill, popped.h}, color, WorldRotation(o));
    return;
  }
  Vec2 s = o.WorldScale();
  PictureLook look;
  look.color = color;
  look.rotation = WorldRotation(o);
  look.flipX = s.x < 0;
  look.flipY = s.y < 0;
  look.fill = image.fillAmount;
  look.preserveAspect = image.preserveAspect;
  look.pop = pop;
  painter_.DrawPicture(image.picture.path, r, look);
}

void SceneDrawer::DrawSlider(const SceneObject& o) {
  const Slider& slider = *o.Get<Slider>();
  Rect r = o.WorldRect();
  float span = slider.maxValue - slider.minValue;
  // Equal limits give 0 instead of a division by zero. With limits 10 and 20, a value of 15 gives
  // 0.5, and values beyond the limits stop at the ends.
  float t = span != 0 ? std::clamp((slider.value - slider.minValue) / span, 0.0f, 1.0f) : 0;
  // With a handle the track takes 40% of the height and is centred: in a box 50 high it is 20
  // thick and starts 15 down. Without one it fills the box.
  float thickness = slider.showHandle ? r.h * 0.4f : r.h;
  Rect track{r.x, r.y + (r.h - thickness) / 2, r.w, thickness};
  float dim = slider.interactable ? 1 : 0.6f;
  Color back = slider.backgroundColor;
  Color fill = slider.fillColor;
  back.a *= dim;
  fill.a *= dim;
  painter_.FillRoundedRect(track, thickness / 2, back);
  if (t > 0) painter_.FillRoundedRect({track.x, track.y, track.w * t, track.h}, thickness / 2, fill);
  // A mark below the minimum means none is drawn; one above the maximum sits at the right end. The
  // line is at least 3 units wide and sticks out of the box by 15% of its height above and below.
  if (slider.mark >= slider.minValue && span != 0) {
    const float m = std::clamp((slider.mark - slider.minValue) / span, 0.0f, 1.0f);
    const float width = std::max(3.0f, r.h * 0.15f);
    painter_.FillRect({track.x + track.w * m - width / 2, r.y - r.h * 0.15f, width, r.h * 1.3f}, slider.markColor);
  }
  if (!slider.showHandle) return;
  Vec2 at{r.x + r.w * t, r.y + r.h / 2};
  float radius = r.h / 2;
  // A faint disk of full radius, slightly lower, serves as shadow; the handle on top has 0.9 of
  // that radius, so a rim stays visible.
  painter_.FillDisk({at.x, at.y + radius * 0.08f}, radius, {0, 0, 0, 0.25f * dim});
  Color handle = slider.handleColor;
  handle.a *= dim;
  painter_.FillDisk(at, radius * 0.9f, handle);
}

void SceneDrawer::DrawDropdownBox(const SceneObject& o) {
  const Dropdown& dropdown = *o.Get<Dropdown>();
  Rect r = o.WorldRect();
  float corner = std::min(r.h * 0.2f, 12.0f);
  // An Image on the same object has already been painted by DrawInterface as the box, and this
  // plain one would cover it.
  if (!o.Get<Image>()) {
    painter_.FillRoundedRect(r, corner, kListBorder);
    painter_.FillRoundedRect({r.x + 2, r.y + 2, r.w - 4, r.h - 4}, corner - 2, kListBackground);
  }
  Color ink = kListInk;
  if (!dropdown.interactable) ink.a = 0.5f;
  // A value outside the options leaves the box without text, and the chevron is still drawn.
  if (dropdown.value >= 0 && dropdown.value < static_cast<int>(dropdown.options.size())) {
    TextLook look;
    look.size = dropdown.fontSize;
    look.color = ink;
    look.wrap = false;
    look.bestFit = true;
    look.minSize = 10;
    // The text leaves a square of the box's height free on the right for the chevron: in a 200 by
    // 40 box the pad is 10 and the text gets 150.
    float pad = r.h * 0.25f;
    painter_.DrawText(&dropdown, 0, dropdown.options[static_cast<std::size_t>(dropdown.value)],
                      {r.x + pad, r.y, r.w - pad - r.h, r.h}, look);
  }
  // The chevron: down when closed, up while the list is open.
  float cx = r.x + r.w - r.h / 2;
  float cy = r.y + r.h / 2;
  float k = r.h * 0.14f;
  float dir = dropdown.open ? -1 : 1;
  painter_.FillTriangle({cx - 1.4f * k, cy - dir * 0.7f * k}, {cx + 1.4f * k, cy - dir * 0.7f * k},
                        {cx, cy + dir * 0.8f * k}, ink);
}

void SceneDrawer::DrawScrollbar(const SceneObject& o) {
  const Scrollbar& bar = *o.Get<Scrollbar>();
  Rect r = o.WorldRect();
  // Used when no attached view with sized content gives a real proportion.
  float share = 0.2f;
  float value = bar.value;
  if (const ScrollView* view = bar.view) {
    value = view->value;
    const SceneObject* content = view->content;
    if (view->attached() && content && content->size.y > 0)
      share = view->object().size.y / content->size.y;
  }
  // The lower limit keeps the handle visible for very long content; the upper one covers content
  // shorter than its view.
  share = std::clamp(share, 0.1f, 1.0f);
  value = std::clamp(value, 0.0f, 1.0f);
  float radius = r.w / 2;
  painter_.FillRoundedRect(r, radius, kScrollTrack);
  float handle_h = r.h * share;
  // A value of 1 is the top and 0 the bottom. With a bar 400 high and a handle of 100, 1 puts the
  // handle at offset 0 and 0 puts it at 300.
  painter_.FillRoundedRect({r.x, r.y + (1 - value) * (r.h - handle_h), r.w, handle_h}, radius, bar.handleColor);
}

void SceneDrawer::DrawOpenList(const Dropdown& dropdown, const UiInput& ui, Vec2 pointer) {
  int count = static_cast<int>(dropdown.options.size());
  // Without options the last item's index below would be -1.
  if (count == 0) return;
  Rect first = ui.DropdownItemRect(dropdown, 0);
  Rect last = ui.DropdownItemRect(dropdown, count - 1);
  // Taking the smaller and larger edge makes the backing box right whether the items run downwards
  // or upwards.
  float top = std::min(first.y, last.y);
  float bottom = std::max(first.y + first.h, last.y + last.h);
  painter_.FillRect({first.x - 2, top - 2, first.w + 4, bottom - top + 4}, kListBorder);
  for (int i = 0; i < count; ++i) {
    Rect item = ui.DropdownItemRect(dropdown, i);
    // The pointer's highlight wins over the chosen item's colour; the chosen one still shows by
    // its bold text.
    Color back = item.Contains(pointer) ? kListHighlight : i == dropdown.value ? kListChosen : kListBackground;
    painter_.FillRect(item, back);
    TextLook look;
    look.size = dropdown.fontSize;
    look.color = kListInk;
    look.bold = i == dropdown.value;
    look.wrap = false;
    look.bestFit = true;
    look.minSize = 10;
    float pad = item.h * 0.25f;
    // Number 0 for this dropdown is the closed box's text in DrawDropdownBox, so the items count
    // from 1.
    painter_.DrawText(&dropdown, i + 1, dropdown.options[static_cast<std::size_t>(i)],
                      {item.x + pad, item.y, item.w - 2 * pad, item.h}, look);
  }
}

}  // namespace bv
