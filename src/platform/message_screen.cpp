// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/message_screen.h"

#include "platform/components.h"

namespace bv {

namespace {

// Builds ready-made object trees in code: a full-screen message with one button, and a notice
// band. Each starts from a root placed on the canvas, hangs boxes under it with AddBox and fills
// them with centred, best-fit text through AddText. The caller owns the returned root and attaches
// it.
constexpr Color kShade{0, 0, 0, 0.6f};
constexpr Color kPanel{0.97f, 0.97f, 0.95f, 1};
constexpr Color kInk{0.1f, 0.1f, 0.1f, 1};
constexpr Color kButton{0.18f, 0.45f, 0.7f, 1};

// The parent takes ownership of the new box; the returned reference is for filling it and is good
// only while that child exists.
SceneObject& AddBox(SceneObject& parent, const std::string& name, Vec2 centre, Vec2 size) {
  auto child = std::make_unique<SceneObject>(name);
  child->position = centre;
  child->size = size;
  return parent.AddChild(std::move(child));
}

Text& AddText(SceneObject& on, const std::string& text, float size, Color color) {
  Text& t = on.Add<Text>();
  t.text = text;
  t.fontSize = size;
  t.color = color;
  t.align = TextAlign::Centre;
  t.bestFit = true;
  return t;
}

}  // namespace

std::string InBothLanguages(TwoLanguages text) { return std::string(text.french) + "\n" + text.english; }

std::unique_ptr<SceneObject> BuildMessageScreen(const std::string& headline, const std::string& details,
                                                MessageButton button) {
  auto screen = std::make_unique<SceneObject>("Message Screen");
  screen->position = {960, 540};
  screen->size = {1920, 1080};
  Image& shade = screen->Add<Image>();
  shade.color = kShade;
  shade.raycastTarget = true;
  screen->Add<ClickBlocker>();

  // Children are placed from their parent's centre, y downwards: the button, 110 high at 250, ends
  // at 305, inside the panel's half height of 350.
  SceneObject& panel = AddBox(*screen, "Panel", {0, 0}, {1400, 700});
  panel.Add<Image>().color = kPanel;
  SceneObject& text = AddBox(panel, "Text", {0, -170}, {1300, 200});
  AddText(text, headline, 48, kInk).bold = true;
  SceneObject& more = AddBox(panel, "Details", {0, 60}, {1300, 240});
  AddText(more, details, 30, kInk).minFontSize = 14;

  SceneObject& press = AddBox(panel, "Button", {0, 250}, {520, 110});
  press.Add<Image>().color = kButton;
  // The same test picks the key here and the words below. A new MessageButton value needs both
  // changed, or it gets Return and the go-on label.
  press.Add<Button>().key = button == MessageButton::Quit ? "Escape" : "Return";
  SceneObject& label = AddBox(press, "Label", {0, 0}, {500, 100});
  const TwoLanguages words = button == MessageButton::Quit ? platform_texts::kQuit : platform_texts::kGoOn;
  AddText(label, std::string(words.french) + " / " + words.english, 40, {1, 1, 1, 1});
  return screen;
}

std::unique_ptr<SceneObject> BuildNotice(const std::string& text, bool trouble) {
  auto notice = std::make_unique<SceneObject>("Notice");
  // Centred at 75 and 130 high, the band covers y from 10 to 140.
  notice->position = {960, 75};
  notice->size = {1500, 130};
  notice->Add<Image>().color = trouble ? Color{0.55f, 0.1f, 0.1f, 0.92f} : Color{0.1f, 0.42f, 0.2f, 0.92f};
  SceneObject& words = AddBox(*notice, "Text", {0, 0}, {1460, 120});
  AddText(words, text, 36, {1, 1, 1, 1});
  return notice;
}

}  // namespace bv
