// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/scene_loader.h"

#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

#include "platform/chart.h"
#include "platform/components.h"
#include "platform/content_error.h"
#include "platform/registry.h"

namespace bv {

namespace {

// `ok` tells whether the file could be opened; when it could not, the text comes back empty, so
// callers must check `ok` and not the text.
std::string ReadFile(const std::filesystem::path& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  ok = static_cast<bool>(in);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A name too long for the system, or one it cannot look at, is no file: never an exception.
bool IsFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

// One piece of work put off by Later. Load runs them in file order once all the trees stand.
struct Deferred {
  std::function<void()> run;
};

// Reads one scene in two stages: it builds every object and component, then runs the deferred
// references and bindings. `current_` is the element being read; the attribute helpers read from
// it and Where() reports its line, so it must be set before either is used. An instance serves one
// Load, since line starts and deferred work pile up in it.
class Loader : public LoadContext {
 public:
  Loader(std::filesystem::path file, std::filesystem::path data_dir)
      : file_(std::move(file)), data_dir_(std::move(data_dir)) {}

  LoadedScene Load(const std::string& scene_name) {
    bool ok = false;
    text_ = ReadFile(file_, ok);
    if (!ok) throw ContentError(file_.string() + ": cannot read the scene file");
    // Done before parsing so that a parse error can already be given a line. The text "ab\ncd"
    // yields the starts 0 and 3.
    for (std::size_t i = 0; i < text_.size(); ++i)
      if (text_[i] == '\n') line_starts_.push_back(i + 1);
    pugi::xml_parse_result result = doc_.load_buffer(text_.data(), text_.size());
    if (!result) {
      throw ContentError(file_.string() + ":" + std::to_string(LineOf(result.offset)) +
                         ": malformed XML: " + result.description());
    }
    pugi::xml_node root = doc_.document_element();
    current_ = root;
    if (std::string(root.name()) != "scene") Fail("the root element must be <scene>, not <" + std::string(root.name()) + ">");

    LoadedScene scene;
    scene.name = scene_name;
    scene.file = file_.string();
    for (pugi::xml_node node : root.children()) {
      // Text between the elements is passed over; only elements are read as content.
      if (node.type() != pugi::node_element) continue;
      current_ = node;
      std::string tag = node.name();
      if (tag == "object") {
        scene.roots.push_back(BuildObject(node, nullptr));
      } else if (tag == "templates") {
        for (pugi::xml_node t : node.children("object")) scene.templates.push_back(BuildObject(t, nullptr));
      } else {
        Fail("unknown element <" + tag + "> (expected <object> or <templates>)");
      }
    }
    // Set only now, so name lookups work in the deferred stage alone. Both point into the local
    // scene and must not be used once Load has returned.
    roots_ = &scene.roots;
    templates_ = &scene.templates;
    // By now an object can be named before or after the place that refers to it. Deferred work
    // must not call Later itself: adding to the vector while it is being walked would invalidate
    // the loop.
    for (const Deferred& d : deferred_) d.run();
    return scene;
  }

  // The scene's own objects are searched before the templates, so a name found in the scene wins
  // over a template of the same name. The function has no return after Fail and relies on Fail not
  // coming back.
  SceneObject& ResolveObject(const std::string& path) override {
    if (SceneObject* found = Lookup(*roots_, path)) return *found;
    if (SceneObject* found = Lookup(*templates_, path)) return *found;
    Fail("no object named \"" + path + "\"");
  }

  // The path is taken from the data directory, and a failure is reported at the element being
  // read.
  std::string ReadDataFile(const std::string& relative_path) override {
    bool ok = false;
    std::string text = ReadFile(data_dir_ / relative_path, ok);
    if (!ok) Fail("cannot read the data file \"" + relative_path + "\"");
    return text;
  }

  void CheckPicture(const Picture& picture) override {
    if (!IsFile(data_dir_ / "art" / picture.path))
      Fail("missing picture \"" + picture.path + "\" (looked in " + (data_dir_ / "art").string() + ")");
  }

  std::string Where() const override { return file_.string() + ":" + std::to_string(LineOf(current_.offset_debug())); }

 private:
  // A plain name is searched for throughout the trees. In a path the first part must be the name
  // of a root and FindPath follows the rest: "Panel/Box/Label" asks each root called Panel for
  // "Box/Label". Several roots may share that name, and the first one that has the rest wins.
  SceneObject* Lookup(const std::vector<std::unique_ptr<SceneObject>>& roots, const std::string& path) const {
    std::size_t slash = path.find('/');
    if (slash == std::string::npos) return Unique(roots, path);
    std::string first = path.substr(0, slash);
    for (const auto& r : roots)
      if (r->name == first)
        if (SceneObject* found = r->FindPath(path.substr(slash + 1))) return found;
    return nullptr;
  }

  // The one object of that name anywhere in the trees; two of them make the name ambiguous.
  SceneObject* Unique(const std::vector<std::unique_ptr<SceneObject>>& roots, const std::string& name) const {
    SceneObject* found = nullptr;
    // The walk goes on after the first match so that the message can give the full count. No match
    // returns null, which lets ResolveObject go on to the templates.
    int count = 0;
    for (const auto& r : roots)
      r->ForEachInSubtree([&](SceneObject& o) {
        if (o.name != name) return;
        if (!found) found = &o;
        ++count;
      });
    if (count > 1) Fail("the name \"" + name + "\" is ambiguous: " + std::to_string(count) + " objects carry it; give a path");
    return found;
  }

  int LineOf(std::ptrdiff_t offset) const {
    auto it = std::upper_bound(line_starts_.begin(), line_starts_.end(), static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)));
    return static_cast<int>(it - line_starts_.begin());
  }

  // Defers work that needs the whole tree (references, bindings), remembering where it was.
  void Later(std::function<void()> f) {
    // The node is kept by value and put back before the work runs; otherwise an error in the
    // deferred stage would name whichever element was read last. The closure also holds `this`, so
    // it must run while the loader lives.
    pugi::xml_node at = current_;
    deferred_.push_back({[this, at, f = std::move(f)] {
      current_ = at;
      f();
    }});
  }

  // Reads numbers separated by white space and insists on exactly `count` of them. A missing
  // attribute reads as empty text, so it fails the count instead of giving zeros.
  std::vector<float> Numbers(const char* attr, std::size_t count) {
    std::istringstream in(current_.attribute(attr).value());
    std::vector<float> values;
    for (std::string w; in >> w;) {
      float v = 0;
      LoadContext& ctx = *this;
      ParseField(w, v, ctx, attr);
      values.push_back(v);
    }
    if (values.size() != count)
      Fail(std::string("attribute \"") + attr + "\" needs " + std::to_string(count) + " numbers");
    return values;
  }

  // The fallback stands only for an absent attribute. One that is present but empty still goes to
  // ParseField. Flag and ColorAttr follow the same rule.
  float Number(const char* attr, float fallback) {
    pugi::xml_attribute a = current_.attribute(attr);
    if (!a) return fallback;
    float v = 0;
    ParseField(a.value(), v, *this, attr);
    return v;
  }

  bool Flag(const char* attr, bool fallback) {
    pugi::xml_attribute a = current_.attribute(attr);
    if (!a) return fallback;
    bool v = false;
    ParseField(a.value(), v, *this, attr);
    return v;
  }

  Color ColorAttr(const char* attr, Color fallback) {
    pugi::xml_attribute a = current_.attribute(attr);
    if (!a) return fallback;
    Color c;
    ParseField(a.value(), c, *this, attr);
    return c;
  }

  // Takes no fallback: an absent attribute reaches ParseField as empty text.
  Picture PictureAttr(const char* attr) {
    Picture p;
    ParseField(current_.attribute(attr).value(), p, *this, attr);
    return p;
  }

  // Makes a misspelt attribute an error instead of a silently kept default. An attribute newly
  // read by one of the Add methods must also be added to its list here.
  void CheckAttributes(std::initializer_list<const char*> allowed) {
    for (pugi::xml_attribute a : current_.attributes()) {
      bool known = std::any_of(allowed.begin(), allowed.end(), [&](const char* n) { return std::string(n) == a.name(); });
      if (!known) Fail("unknown attribute \"" + std::string(a.name()) + "\" on <" + current_.name() + ">");
    }
  }

  // Reads an object's own attributes first and its children afterwards, because a child's layout
  // needs the finished size of its parent. The parent is passed in since a child is attached only
  // once its whole subtree is built.
  std::unique_ptr<SceneObject> BuildObject(pugi::xml_node node, const SceneObject* parent, int depth = 1) {
    current_ = node;
    // The game's scenes nest five deep; a file nesting hundreds deep is a mistake, and every walk
    // of the tree would pay for it.
    if (depth > kMostNesting) Fail("objects nest deeper than " + std::to_string(kMostNesting) + " levels");
    CheckAttributes({"name", "rect", "large", "pos", "size", "scale", "rotation", "shown", "tag", "order"});
    auto object = std::make_unique<SceneObject>(node.attribute("name").value());
    if (object->name.empty()) Fail("an <object> needs a name");
    // A root is laid out against the whole canvas.
    Vec2 parent_size = parent ? parent->size : Vec2{kCanvasWidth, kCanvasHeight};
    if (node.attribute("rect")) {
      std::string r = node.attribute("rect").value();
      if (r == "fill") {
        object->size = parent_size;
        // A child's position is its centre measured from its parent's centre, so filling the
        // parent means no offset. A root's position is in canvas coordinates.
        object->position = parent ? Vec2{} : Vec2{kCanvasWidth / 2, kCanvasHeight / 2};
      } else {
        std::vector<float> v = Numbers("rect", 4);
        object->size = {v[2], v[3]};
        // The rect gives left, top, width and height from the parent's top-left corner. In a 400
        // by 200 parent, "10 20 100 50" has its centre at (60, 45), which becomes (-140, -55) once
        // half the parent is taken off.
        Vec2 centre{v[0] + v[2] / 2, v[1] + v[3] / 2};
        object->position = parent ? centre - parent_size * 0.5f : centre;
      }
    }
    // Has to follow the rect, whose box it records as the ordinary one, and come before the
    // children, which look up this layout on their parent.
    LayOutAtLargestTextSize(node, parent, *object);
    if (node.attribute("size")) {
      std::vector<float> v = Numbers("size", 2);
      object->size = {v[0], v[1]};
    }
    // Read after the rect, so it replaces the position worked out there. It is stored as written,
    // with no conversion from a corner to a centre.
    if (node.attribute("pos")) {
      std::vector<float> v = Numbers("pos", 2);
      object->position = {v[0], v[1]};
    }
    if (node.attribute("scale")) {
      // The words are counted first because one number serves both axes: "2" gives (2, 2) and "2
      // 1" gives (2, 1). Any other count is held against 2 and fails.
      std::istringstream in(node.attribute("scale").value());
      std::vector<std::string> words;
      for (std::string w; in >> w;) words.push_back(w);
      std::vector<float> v = Numbers("scale", words.size() == 1 ? 1 : 2);
      object->scale = {v[0], v.size() > 1 ? v[1] : v[0]};
    }
    object->rotation = Number("rotation", 0);
    object->SetShown(Flag("shown", true));
    object->tag = node.attribute("tag").value();
    // Read as a float and cut towards zero, so the order is a whole number.
    object->drawOrder = static_cast<int>(Number("order", 0));

    for (pugi::xml_node child : node.children()) {
      if (child.type() != pugi::node_element) continue;
      // Set anew for each child, because building the previous one leaves `current_` somewhere
      // inside it.
      current_ = child;
      std::string tag = child.name();
      if (tag == "object") {
        object->AddChild(BuildObject(child, object.get(), depth + 1));
      } else {
        AddComponent(*object, child);
      }
    }
    return object;
  }

  // An object's box at the largest text size: its "large" box where it has one, and its own box
  // otherwise, both from the top-left corner of its parent as that parent is laid out there.
  void LayOutAtLargestTextSize(pugi::xml_node node, const SceneObject* parent, SceneObject& object) {
    // A parent with a layout of its own changes size, so its children need one too, even without a
    // "large" box.
    const bool parent_grows = parent && parent->textSizeLayout;
    if (!node.attribute("large") && !parent_grows) return;
    if (!node.attribute("rect")) Fail("an object with a \"large\" box, or inside one, is placed by its \"rect\"");
    Vec2 parent_size = parent ? parent->size : Vec2{kCanvasWidth, kCanvasHeight};
    Vec2 parent_large = parent_grows ? parent->textSizeLayout->largeSize : parent_size;
    // Starts with the ordinary position and size; the large ones are filled in below.
    SceneObject::TextSizeLayout layout{object.position, object.size, {}, {}};
    // A child that keeps its own box still moves, because positions count from the parent's
    // centre. With a parent growing from 400 by 200 to 600 by 300, the rect "10 20 100 50" goes
    // from (-140, -55) to (60 - 300, 45 - 150) = (-240, -105), which holds its distance from the
    // top-left corner.
    const char* large = node.attribute("large") ? "large" : "rect";
    if (std::string(node.attribute(large).value()) == "fill") {
      layout.largeSize = parent_large;
      layout.largePosition = parent ? Vec2{} : Vec2{kCanvasWidth / 2, kCanvasHeight / 2};
    } else {
      std::vector<float> v = Numbers(large, 4);
      layout.largeSize = {v[2], v[3]};
      Vec2 centre{v[0] + v[2] / 2, v[1] + v[3] / 2};
      layout.largePosition = parent ? centre - parent_large * 0.5f : centre;
    }
    // Nothing changes for this object, so no layout is stored. Its children then count it as a
    // parent that does not grow, which is right because both sizes are the same.
    if (layout.largePosition == layout.position && layout.largeSize == layout.size) return;
    object.textSizeLayout = layout;
  }

  void AddComponent(SceneObject& object, pugi::xml_node node) {
    std::string tag = node.name();
    // Maps each tag to the method that adds its component, and is built once. A new kind of
    // component needs an entry here, or its tag is refused as unknown.
    static const std::map<std::string, void (Loader::*)(SceneObject&, pugi::xml_node)> kinds = {
        {"image", &Loader::AddImage},         {"sprite", &Loader::AddSprite},
        {"text", &Loader::AddText},           {"button", &Loader::AddButton},
        {"slider", &Loader::AddSlider},       {"dropdown", &Loader::AddDropdown},
        {"scrollview", &Loader::AddScrollView}, {"scrollbar", &Loader::AddScrollbar},
        {"blocker", &Loader::AddBlocker},     {"animator", &Loader::AddAnimator},
        {"body", &Loader::AddBody},           {"audio", &Loader::AddAudio},
        {"chart", &Loader::AddChart},         {"behaviour", &Loader::AddBehaviour},
        {"field", &Loader::AddField},
    };
    auto it = kinds.find(tag);
    if (it == kinds.end()) Fail("unknown component <" + tag + "> on object \"" + object.name + "\"");
    (this->*(it->second))(object, node);
  }

  void AddImage(SceneObject& object, pugi::xml_node) {
    CheckAttributes({"picture", "color", "preserveAspect", "raycast", "fill"});
    // Defaults for the colour come from the freshly made component, so they live in one place.
    auto& image = object.Add<Image>();
    image.picture = PictureAttr("picture");
    image.color = ColorAttr("color", image.color);
    image.preserveAspect = Flag("preserveAspect", false);
    image.raycastTarget = Flag("raycast", false);
    image.fillAmount = Number("fill", 1);
  }

  void AddSprite(SceneObject& object, pugi::xml_node) {
    CheckAttributes({"picture", "color", "flipX"});
    auto& sprite = object.Add<Sprite>();
    sprite.picture = PictureAttr("picture");
    sprite.color = ColorAttr("color", sprite.color);
    sprite.flipX = Flag("flipX", false);
  }

  void AddText(SceneObject& object, pugi::xml_node node) {
    CheckAttributes({"size", "color", "bold", "align", "valign", "wrap", "bestFit", "minSize", "value"});
    auto& text = object.Add<Text>();
    // The attribute wins over the element's own text, even when it is empty.
    text.text = node.attribute("value") ? node.attribute("value").value() : node.text().get();
    text.fontSize = Number("size", text.fontSize);
    text.color = ColorAttr("color", text.color);
    text.bold = Flag("bold", false);
    text.wrap = Flag("wrap", true);
    text.bestFit = Flag("bestFit", false);
    text.minFontSize = Number("minSize", text.minFontSize);
    // Absent and empty both mean left, and any other unknown word is an error. The vertical
    // alignment below does the same with middle.
    std::string align = node.attribute("align").value();
    if (align == "left" || align.empty()) text.align = TextAlign::Left;
    else if (align == "centre" || align == "center") text.align = TextAlign::Centre;
    else if (align == "right") text.align = TextAlign::Right;
    else Fail("align must be left, centre or right, not \"" + align + "\"");
    std::string valign = node.attribute("valign").value();
    if (valign == "middle" || valign.empty()) text.valign = TextVAlign::Middle;
    else if (valign == "top") text.valign = TextVAlign::Top;
    else if (valign == "bottom") text.valign = TextVAlign::Bottom;
    else Fail("valign must be top, middle or bottom, not \"" + valign + "\"");
  }

  void AddButton(SceneObject& object, pugi::xml_node node) {
    CheckAttributes({"onClick", "interactable", "key", "normal", "hover", "pressed", "disabled"});
    auto& button = object.Add<Button>();
    button.interactable = Flag("interactable", true);
    button.key = node.attribute("key").value();
    button.normalColor = ColorAttr("normal", button.normalColor);
    button.hoverColor = ColorAttr("hover", button.hoverColor);
    button.pressedColor = ColorAttr("pressed", button.pressedColor);
    button.disabledColor = ColorAttr("disabled", button.disabledColor);
    // A click supplies no value, so an operation that takes an argument must have it written in
    // the binding.
    Bind(node.attribute("onClick").value(), button.onClick, ArgKind::None);
  }

  void AddSlider(SceneObject& object, pugi::xml_node node) {
    CheckAttributes({"value", "min", "max", "onChange", "interactable", "fill", "background", "handle", "showHandle"});
    auto& slider = object.Add<Slider>();
    slider.minValue = Number("min", 0);
    slider.maxValue = Number("max", 1);
    slider.value = Number("value", 0);
    slider.interactable = Flag("interactable", true);
    slider.fillColor = ColorAttr("fill", slider.fillColor);
    slider.backgroundColor = ColorAttr("background", slider.backgroundColor);
    slider.handleColor = ColorAttr("handle", slider.handleColor);
    slider.showHandle = Flag("showHandle", true);
    // The slider supplies a float: a binding without parentheses to a float operation receives the
    // value passed with the change.
    Bind(node.attribute("onChange").value(), slider.onChange, ArgKind::Float);
  }

  void AddDropdown(SceneObject& object, pugi::xml_node node) {
    CheckAttributes({"options", "value", "onChange", "interactable", "size"});
    auto& dropdown = object.Add<Dropdown>();
    // The options are split at '|', and the value below is an index into them, counted from 0.
    dropdown.options = SplitList(node.attribute("options").value(), '|');
    dropdown.value = static_cast<int>(Number("value", 0));
    dropdown.interactable = Flag("interactable", true);
    dropdown.fontSize = Number("size", dropdown.fontSize);
    // Supplies an integer, so an integer operation can be bound without an argument.
    Bind(node.attribute("onChange").value(), dropdown.onChange, ArgKind::Int);
  }

  void AddScrollView(SceneObject& object, pugi::xml_node node) {
    CheckAttributes({"content", "value", "wheelStep"});
    auto& view = object.Add<ScrollView>();
    // The default of 1 is the top of the content, matching how DrawScrollbar places the handle.
    view.value = Number("value", 1);
    view.wheelStep = Number("wheelStep", view.wheelStep);
    std::string content = node.attribute("content").value();
    SceneObject* self = &object;
    // Deferred because the content may be a child that is not built yet. It is looked for below
    // the view first and in the whole scene only after that, so views can reuse the same inner
    // names. Apply comes last, as the content must be set by then.
    Later([this, &view, self, content] {
      SceneObject* c = self->FindPath(content);
      view.content = c ? c : &ResolveObject(content);
      view.Apply();
    });
  }

  void AddScrollbar(SceneObject& object, pugi::xml_node node) {
    CheckAttributes({"view", "value", "handle"});
    auto& bar = object.Add<Scrollbar>();
    bar.value = Number("value", 1);
    bar.handleColor = ColorAttr("handle", bar.handleColor);
    std::string view = node.attribute("view").value();
    // The view may stand later in the file than its scrollbar. The closure keeps its own copy of
    // the text and a reference to the component, which must therefore stay in place until the
    // deferred stage.
    Later([this, &bar, view] { ParseField(view, bar.view, *this, "view"); });
  }

  void AddBlocker(SceneObject& object, pugi::xml_node) {
    CheckAttributes({});
    object.Add<ClickBlocker>();
  }

  void AddField(SceneObject& object, pugi::xml_node) {
    CheckAttributes({});
    object.Add<TextField>();
  }

  void AddChart(SceneObject& object, pugi::xml_node) {
    CheckAttributes({"size", "background", "ink"});
    auto& chart = object.Add<Chart>();
    chart.fontSize = Number("size", chart.fontSize);
    chart.background = ColorAttr("background", chart.background);
    chart.ink = ColorAttr("ink", chart.ink);
  }

  void AddAnimator(SceneObject& object, pugi::xml_node) {
    CheckAttributes({"transition"});
    auto& animator = object.Add<Animator>();
    animator.transitionSeconds = Number("transition", animator.transitionSeconds);
  }

  void AddBody(SceneObject& object, pugi::xml_node node) {
    CheckAttributes({"mass", "gravity", "static", "drag", "velocity", "collider"});
    auto& body = object.Add<Body>();
    body.mass = Number("mass", 1);
    body.gravityScale = Number("gravity", 1);
    body.isStatic = Flag("static", false);
    body.drag = Number("drag", 0);
    // Without the attribute the component keeps its own default velocity; the collider below is
    // treated alike.
    if (node.attribute("velocity")) {
      std::vector<float> v = Numbers("velocity", 2);
      body.velocity = {v[0], v[1]};
    }
    if (node.attribute("collider")) {
      std::vector<float> v = Numbers("collider", 2);
      body.colliderSize = {v[0], v[1]};
    }
  }

  void AddAudio(SceneObject& object, pugi::xml_node node) {
    CheckAttributes({"clip", "volume", "loop", "playOnLoad"});
    auto& audio = object.Add<AudioPlayer>();
    audio.clip = node.attribute("clip").value();
    // A sound is looked for directly under the data directory, not under "art" as pictures are. An
    // empty clip is allowed and skips the check.
    if (!audio.clip.empty() && !IsFile(data_dir_ / audio.clip))
      Fail("missing sound \"" + audio.clip + "\"");
    audio.volume = Number("volume", 1);
    // Looping and playing on load are both on unless the file turns them off, so a sound meant to
    // play once on demand needs both set to false.
    audio.loop = Flag("loop", true);
    audio.playOnLoad = Flag("playOnLoad", true);
  }

  // Has no fixed attribute list: apart from "class", each attribute must name a field the
  // registered class declares.
  void AddBehaviour(SceneObject& object, pugi::xml_node node) {
    std::string class_name = node.attribute("class").value();
    const BehaviourClass* cls = BehaviourRegistry::Instance().Find(class_name);
    if (!cls) Fail("unknown behaviour class \"" + class_name + "\" on object \"" + object.name + "\"");
    // The cast holds only as long as create() makes objects derived from Behaviour.
    Behaviour& behaviour = static_cast<Behaviour&>(object.AddComponent(cls->create()));
    for (pugi::xml_attribute a : node.attributes()) {
      std::string field_name = a.name();
      if (field_name == "class") continue;
      // The field's name is checked at once, but its value is set in the deferred stage, since it
      // may refer to objects not yet built. The pointer to the field must stay valid until then.
      const FieldInfo* field = cls->Field(field_name);
      if (!field) Fail("behaviour \"" + class_name + "\" has no field \"" + field_name + "\"");
      std::string value = a.value();
      Later([this, &behaviour, field, value] { field->set(behaviour, value, *this); });
    }
  }

  // "Ocean.Click(12)", several separated by ';', optionally "path:Class.Op" for one object.
  void Bind(const std::string& text, std::vector<Handler>& handlers, ArgKind control_gives) {
    for (const std::string& one : SplitList(text, ';')) {
      // Handlers are added in the order written, because deferred work runs in the order it was
      // put off. The reference to the handler list has to outlast that stage.
      Later([this, one, &handlers, control_gives] { handlers.push_back(MakeHandler(one, control_gives)); });
    }
  }

  // Takes a binding apart from the left. "Panel/Go:Ocean.Click(12)" gives the path "Panel/Go", the
  // class "Ocean", the operation "Click" and the argument "12". The argument is parsed here, so a
  // bad one fails at load and not at the first click.
  Handler MakeHandler(const std::string& text, ArgKind control_gives) {
    std::string path;
    std::string call = text;
    // Only a colon before the parenthesis ends a path; one inside an argument belongs to the
    // argument. Without a parenthesis, find returns npos, which is greater than any position, so
    // the colon still counts.
    if (std::size_t colon = text.find(':'); colon != std::string::npos && text.find('(') > colon) {
      path = text.substr(0, colon);
      call = text.substr(colon + 1);
    }
    // The first dot separates class and operation, so later dots, as in an argument of 1.5, stay
    // untouched.
    std::size_t dot = call.find('.');
    if (dot == std::string::npos) Fail("binding \"" + text + "\" must read Class.Operation or Class.Operation(argument)");
    std::string class_name = call.substr(0, dot);
    std::string op_name = call.substr(dot + 1);
    std::optional<std::string> arg;
    if (std::size_t open = op_name.find('('); open != std::string::npos) {
      if (op_name.back() != ')') Fail("binding \"" + text + "\": missing ')'");
      // Leaves out both parentheses: in "Click(12)" the opening one is at 5 and the length is 9,
      // so 9 - 5 - 2 = 2 characters are taken from position 6. Empty parentheses give an empty
      // argument, which still counts as one.
      arg = op_name.substr(open + 1, op_name.size() - open - 2);
      op_name = op_name.substr(0, open);
    }
    Behaviour* target = FindTarget(path, class_name);
    if (!target) Fail("binding \"" + text + "\": no object carries the behaviour \"" + class_name + "\"");
    const OperationInfo* op = target->Class().Operation(op_name);
    if (!op) Fail("binding \"" + text + "\": behaviour \"" + class_name + "\" has no operation \"" + op_name + "\"");
    OpArg fixed;
    bool has_fixed = arg.has_value();
    if (has_fixed) {
      // The operation's kind decides how the text is read and which member of `fixed` is filled.
      switch (op->kind) {
        case ArgKind::None: Fail("binding \"" + text + "\": operation \"" + op_name + "\" takes no argument");
        case ArgKind::Int: ParseField(*arg, fixed.i, *this, op_name); break;
        case ArgKind::Float: ParseField(*arg, fixed.f, *this, op_name); break;
        case ArgKind::Bool: ParseField(*arg, fixed.b, *this, op_name); break;
        case ArgKind::String: fixed.s = Unquote(*arg); break;
      }
    } else if (op->kind != ArgKind::None && op->kind != control_gives) {
      // Reached when no argument is written and the control does not supply exactly the kind
      // needed. An integer from a dropdown is not converted for an operation that takes a float.
      Fail("binding \"" + text + "\": operation \"" + op_name + "\" needs an argument");
    }
    auto call_fn = op->call;
    // A written argument always wins over the one the control gives. The handler holds a bare
    // pointer to the behaviour, so it must not be called after that behaviour is gone.
    return {text, [target, call_fn, fixed, has_fixed](const OpArg& given) { call_fn(*target, has_fixed ? fixed : given); }};
  }

  static std::string Unquote(const std::string& s) {
    // Strips one pair of matching quotes and leaves the rest alone. The length check keeps a
    // single quote character from serving as both ends.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) return s.substr(1, s.size() - 2);
    return s;
  }

  // With a path, only the named object is asked, and it may be a template. Without one, the
  // scene's own trees are searched and templates are left out, so a binding to a behaviour in a
  // template needs its path. Null means no match, which MakeHandler reports.
  Behaviour* FindTarget(const std::string& path, const std::string& class_name) {
    auto matches = [&](SceneObject& o) -> Behaviour* {
      // The first behaviour of the class on an object is taken, so two on the same object count as
      // one carrier and do not make the binding ambiguous.
      for (Behaviour* b : o.GetAll<Behaviour>())
        if (b->Class().name == class_name) return b;
      return nullptr;
    };
    if (!path.empty()) return matches(ResolveObject(path));
    Behaviour* found = nullptr;
    std::vector<std::string> carriers;
    for (const auto& r : *roots_)
      r->ForEachInSubtree([&](SceneObject& o) {
        Behaviour* b = matches(o);
        if (!b) return;
        if (!found) found = b;
        carriers.push_back(o.name);
      });
    if (carriers.size() > 1)
      Fail("the binding's class \"" + class_name + "\" is ambiguous: it is on \"" + carriers[0] + "\" and \"" + carriers[1] +
           "\"; name the object as path:" + class_name + ".Operation");
    return found;
  }

  std::filesystem::path file_;
  std::filesystem::path data_dir_;
  std::string text_;
  // Offsets at which the lines begin, in rising order as LineOf's binary search needs; the first
  // line begins at 0.
  std::vector<std::size_t> line_starts_{0};
  // Owns the parsed tree that `current_` and the nodes kept by Later point into, so it has to live
  // as long as they are used.
  pugi::xml_document doc_;
  pugi::xml_node current_;
  std::vector<Deferred> deferred_;
  std::vector<std::unique_ptr<SceneObject>>* roots_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>>* templates_ = nullptr;
};

}  // namespace

// The loader and its parsed document last only for this call, while the returned scene owns its
// objects. An unreadable file or malformed XML ends in a ContentError.
LoadedScene LoadSceneFile(const std::filesystem::path& file, const std::string& scene_name,
                          const std::filesystem::path& data_dir) {
  Loader loader(file, data_dir);
  return loader.Load(scene_name);
}

}  // namespace bv
