// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>

#include "platform/content_error.h"
#include "platform/scene_loader.h"
#include "support/harness.h"
#include "support/probe.h"

namespace bv::test {
namespace {

// Google Test builds a new fixture object for each test, so every test starts with its own engine
// and a freshly loaded tree.xml. The calls and events that a Probe records in one test cannot be
// seen in the next.
struct SceneFileTest : ::testing::Test {
  Harness h{1, std::nullopt, FixtureDataDir()};
  void SetUp() override { h.LoadFixture("tree.xml"); }
  // Hands out a reference to the Probe in the loaded scene, so calls recorded after it was fetched
  // show up through it too.
  Probe& main() { return h.Behaviour<Probe>("Main Script"); }
};

TEST_F(SceneFileTest, FieldsOfEveryKindAreSetFromTheFile) {
  Probe& p = main();
  EXPECT_EQ(p.name, "main");
  EXPECT_EQ(p.number, 37);
  EXPECT_FLOAT_EQ(p.ratio, 0.5f);
  EXPECT_TRUE(p.flag);
  EXPECT_EQ(p.colour, (Color{215, 254, 0, 1})) << "colour components above 1 are kept as given";
  EXPECT_EQ(p.prices, (std::vector<int>{1, -2, 3}));
  EXPECT_EQ(p.words, (std::vector<std::string>{"a", "b c"}));
  // Comparing addresses shows that the reference was resolved to the very object in the scene
  // tree, not to one that merely has the same name.
  EXPECT_EQ(p.target, &h.Object("Canvas/Panel/Image (1)/Text"));
  // The fatal form of the check ends the test here on a wrong size, so that targets[1] below is
  // never read out of range.
  ASSERT_EQ(p.targets.size(), 2u);
  EXPECT_EQ(p.targets[1]->name, "Go");
  // What a reference in the file turns into depends on the field: label gets the Text component of
  // the object named, other gets a Probe, and target above gets the object itself.
  EXPECT_EQ(p.label, h.Object("Canvas/Panel/Image (1)/Text").Get<Text>());
  EXPECT_EQ(p.other, &h.Behaviour<Probe>("Second"));
  EXPECT_EQ(p.picture.path, "ui/button.svg");
  EXPECT_NE(p.dictionary.text.find("Hello"), std::string::npos);
}

TEST_F(SceneFileTest, LayoutIsInReferenceCanvasPixelsFromTheParentsTopLeft) {
  // The expected numbers come from the boxes in tree.xml, so moving or resizing this object or one
  // of its parents there means changing them here.
  Rect r = h.Object("Canvas/Panel/Image (1)/Text").WorldRect();
  EXPECT_FLOAT_EQ(r.x, 110);
  EXPECT_FLOAT_EQ(r.y, 110);
  EXPECT_FLOAT_EQ(r.w, 380);
  EXPECT_FLOAT_EQ(r.h, 80);
}

TEST_F(SceneFileTest, FindsByPathByNameAndAsChild) {
  EXPECT_EQ(h.engine().FindPath("Canvas/Panel/Image (1)/Text")->name, "Text");
  EXPECT_EQ(h.engine().Find("Go")->parent()->name, "Panel");
  EXPECT_EQ(h.Object("Canvas/Panel").Child("Mask")->name, "Mask");
  EXPECT_EQ(h.engine().FindPath("Canvas/Nothing"), nullptr);
  EXPECT_EQ(h.engine().Find("Fish"), nullptr) << "templates are not part of the scene";
}

TEST_F(SceneFileTest, BindingsCallTheOperationsWithTheirArguments) {
  ASSERT_TRUE(h.Press("Probe.HitInt(12)"));
  // Asking for one operation presses the button that has it, and all its operations run in order,
  // which is why three calls are recorded. This has to be checked before the next press adds more.
  EXPECT_EQ(main().calls, (std::vector<std::string>{"Hit", "HitInt(12)", "HitText(Océan 4)"}));
  EXPECT_TRUE(h.Press("Probe.Hit; Probe.HitText(Océan 4)")) << "the whole binding as the file writes it";
  EXPECT_FALSE(h.Press("Probe.Hit; Probe.HitFloat"));
}

TEST_F(SceneFileTest, HiddenParentsHideChildren) {
  h.Object("Canvas/Panel").SetShown(false);
  EXPECT_FALSE(h.Shown("Canvas/Panel/Go"));
  // shownSelf() is the object's own flag and stays true when a parent is hidden; Shown() above
  // also takes the parents into account.
  EXPECT_TRUE(h.Object("Canvas/Panel/Go").shownSelf());
  std::string why;
  // Press refuses a button that the player could not see, and puts the reason in the string passed
  // to it.
  EXPECT_FALSE(h.Press("Probe.Hit", &why));
  EXPECT_NE(why.find("no shown button"), std::string::npos);
}

TEST_F(SceneFileTest, TemplatesCopyDeeplyWithReferencesIntoTheCopy) {
  const SceneObject& templ = *h.engine().templates().front();
  SceneObject& copy = h.engine().Instantiate(templ, Vec2{300, 400});
  Probe& fish = *copy.Get<Probe>();
  // The references must be pointed anew when copying: a plain copy of the field would still lead
  // to the template's own Fin.
  EXPECT_EQ(fish.target, copy.Child("Fin")) << "a reference inside the template points into the copy";
  EXPECT_EQ(copy.WorldPosition(), (Vec2{300, 400}));
  // No frame is run between Instantiate and this check, so the load event must have come from
  // Instantiate itself, and exactly once.
  EXPECT_EQ(fish.events, (std::vector<std::string>{"fish:load"})) << "a copy is loaded at once";
  EXPECT_NE(copy.Get<Probe>(), templ.Get<Probe>());
}

TEST_F(SceneFileTest, MovingAChildToTheEndPutsItLast) {
  SceneObject& panel = h.Object("Canvas/Panel");
  panel.Child("Image (1)")->MoveToLast();
  EXPECT_EQ(panel.children().back()->name, "Image (1)");
  EXPECT_EQ(panel.children().front()->name, "Go");
}

// Each faulty scene must give one content error naming the file, the line and the name.
struct BadScene {
  // Goes into both the temporary file's name and the test's name, so each case needs its own.
  const char* title;
  const char* xml;
  // Counted from 1, the line the error message must give after the file name.
  int line;
  const char* mentions;
};

class BadSceneTest : public ::testing::TestWithParam<BadScene> {};

TEST_P(BadSceneTest, IsAContentErrorNamingFileLineAndName) {
  const BadScene& c = GetParam();
  std::filesystem::path file = std::filesystem::temp_directory_path() / ("bv-bad-" + std::string(c.title) + ".xml");
  // The unnamed stream is destroyed at the end of this statement, which writes out and closes the
  // file before the loader opens it.
  std::ofstream(file) << c.xml;
  try {
    LoadSceneFile(file, "Bad", FixtureDataDir());
    FAIL() << "no content error for " << c.title;
  } catch (const ContentError& e) {
    std::string message = e.what();
    // For wrong-int, for example, the message must hold the path of bv-bad-wrong-int.xml followed
    // by ":4".
    EXPECT_NE(message.find(file.string() + ":" + std::to_string(c.line)), std::string::npos) << message;
    EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
  }
  std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadSceneTest,
    ::testing::Values(
        BadScene{"malformed", "<scene>\n<object name=\"A\">\n</scene>\n", 3, "malformed XML"},
        BadScene{"unknown-class", "<scene>\n<object name=\"A\">\n<behaviour class=\"Nope\"/>\n</object></scene>", 3, "Nope"},
        BadScene{"unknown-field", "<scene>\n<object name=\"A\">\n<behaviour class=\"Probe\" nombre=\"3\"/></object></scene>", 3, "nombre"},
        BadScene{"wrong-int", "<scene>\n<object name=\"A\">\n\n<behaviour class=\"Probe\" number=\"trois\"/></object></scene>", 4, "trois"},
        BadScene{"wrong-colour", "<scene>\n<object name=\"A\"><behaviour class=\"Probe\" colour=\"#12\"/></object></scene>", 2, "colour"},
        BadScene{"unresolved-ref", "<scene>\n<object name=\"A\">\n<behaviour class=\"Probe\" target=\"Canvas/Ghost\"/></object></scene>", 3, "Canvas/Ghost"},
        BadScene{"ref-without-component", "<scene>\n<object name=\"A\">\n<behaviour class=\"Probe\" label=\"A\"/></object></scene>", 3, "label"},
        BadScene{"unknown-operation", "<scene><object name=\"P\"><behaviour class=\"Probe\"/></object>\n<object name=\"B\">\n<button onClick=\"Probe.Fly\"/></object></scene>", 3, "Fly"},
        BadScene{"binding-without-target", "<scene>\n<object name=\"B\"><button onClick=\"Ocean.Click(1)\"/></object></scene>", 2, "Ocean"},
        BadScene{"bad-argument", "<scene><object name=\"P\"><behaviour class=\"Probe\"/></object>\n<object name=\"B\"><button onClick=\"Probe.HitInt(x)\"/></object></scene>", 2, "HitInt"},
        BadScene{"missing-picture", "<scene>\n<object name=\"A\">\n<image picture=\"ui/none.svg\"/></object></scene>", 3, "ui/none.svg"},
        BadScene{"unknown-component", "<scene>\n<object name=\"A\"><gizmo/></object></scene>", 2, "gizmo"},
        BadScene{"unknown-attribute", "<scene>\n<object name=\"A\" colour=\"red\"/></scene>", 2, "colour"},
        BadScene{"bad-rect", "<scene>\n<object name=\"A\" rect=\"1 2 3\"/></scene>", 2, "rect"},
        BadScene{"ambiguous-name", "<scene><object name=\"P\"><object name=\"T\"/></object><object name=\"Q\"><object name=\"T\"/></object>\n<object name=\"A\">\n<behaviour class=\"Probe\" target=\"T\"/></object></scene>", 3, "\"T\" is ambiguous"},
        BadScene{"ambiguous-binding", "<scene><object name=\"P\"><behaviour class=\"Probe\"/></object><object name=\"Q\"><behaviour class=\"Probe\"/></object>\n<object name=\"B\"><button onClick=\"Probe.Hit\"/></object></scene>", 2, "\"Probe\" is ambiguous"}),
    [](const auto& info) {
      // Google Test does not accept hyphens in the name of a parameterised test, so "wrong-int"
      // becomes "wrong_int".
      std::string n = info.param.title;
      for (char& ch : n)
        if (ch == '-') ch = '_';
      return n;
    });

// A file name longer than the system allows cannot be looked at; it is a missing file like any
// other, not a fault of the loader.
TEST(SceneFileErrors, ANameTooLongForTheSystemIsAMissingFile) {
  // Common file systems allow about 255 bytes for a name. Asking about a longer one gives an error
  // instead of "not found", and the forms of the std::filesystem queries that take no error code
  // throw on it.
  const std::string name(5000, 'x');
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"<image picture=\"ui/" + name + ".svg\"/>", "missing picture"},
      {"<audio clip=\"audio/" + name + ".ogg\"/>", "missing sound"},
  };
  std::filesystem::path file = std::filesystem::temp_directory_path() / "bv-long-name.xml";
  for (const auto& [element, mentions] : cases) {
    std::ofstream(file) << "<scene>\n<object name=\"A\">\n" << element << "</object></scene>";
    try {
      LoadSceneFile(file, "Long", FixtureDataDir());
      // Unlike FAIL, this does not leave the function, so the second case still runs and the file
      // is still removed.
      ADD_FAILURE() << "loaded " << mentions;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(file.string() + ":3"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(mentions), std::string::npos) << e.what();
    }
  }
  std::filesystem::remove(file);
}

// A file nesting objects one inside the next, each line one level deeper.
std::string NestedScene(int depth) {
  std::string xml = "<scene>\n";
  // Level n opens on line n + 1, because <scene> takes the first line. Each level moves 10 to the
  // right of its parent, so the deepest one lies at 10 times the depth.
  for (int level = 1; level <= depth; ++level) xml += "<object name=\"L" + std::to_string(level) + "\" pos=\"10 0\">\n";
  for (int level = 1; level <= depth; ++level) xml += "</object>";
  return xml + "</scene>\n";
}

struct Nesting {
  const char* name;
  int depth;
  bool loads;
};

class SceneNestingTest : public ::testing::TestWithParam<Nesting> {};

TEST_P(SceneNestingTest, DeeperThanTheLimitIsAContentErrorAtTheFirstLevelTooDeep) {
  std::filesystem::path file = std::filesystem::temp_directory_path() / ("bv-nesting-" + std::string(GetParam().name) + ".xml");
  std::ofstream(file) << NestedScene(GetParam().depth);
  try {
    LoadedScene scene = LoadSceneFile(file, "Deep", FixtureDataDir());
    // Reached only when loading succeeded, so a depth that should have been refused fails here.
    EXPECT_TRUE(GetParam().loads);
    const SceneObject* deepest = scene.roots.at(0).get();
    while (!deepest->children().empty()) deepest = deepest->children()[0].get();
    EXPECT_EQ(deepest->name, "L" + std::to_string(GetParam().depth));
    EXPECT_FLOAT_EQ(deepest->WorldPosition().x, 10.0f * static_cast<float>(GetParam().depth));
  } catch (const ContentError& e) {
    EXPECT_FALSE(GetParam().loads) << e.what();
    const std::string where = file.string() + ":" + std::to_string(kMostNesting + 2) + ":";
    EXPECT_NE(std::string(e.what()).find(where), std::string::npos) << e.what();
    // The limit is written out in this text, so a change to kMostNesting must be made here as
    // well.
    EXPECT_NE(std::string(e.what()).find("nest deeper than 32 levels"), std::string::npos) << e.what();
  }
  std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(Depths, SceneNestingTest,
                         ::testing::Values(Nesting{"AtTheLimit", kMostNesting, true},
                                           Nesting{"OneTooDeep", kMostNesting + 1, false},
                                           Nesting{"TenThousand", 10000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SceneObjectPlace, WorldPositionAppliesEveryAncestorsScaleToWhatLiesBelowIt) {
  SceneObject root("root");
  root.position = {100, 200};
  root.scale = {2, 3};
  SceneObject& middle = root.AddChild(std::make_unique<SceneObject>("middle"));
  middle.position = {10, 10};
  middle.scale = {0.5f, -1};
  SceneObject& leaf = middle.AddChild(std::make_unique<SceneObject>("leaf"));
  leaf.position = {4, 6};
  // 100 + 10 * 2 + 4 * 0.5 * 2 = 124; 200 + 10 * 3 + 6 * -1 * 3 = 212.
  EXPECT_FLOAT_EQ(leaf.WorldPosition().x, 124);
  EXPECT_FLOAT_EQ(leaf.WorldPosition().y, 212);
  // The way back through the same ancestors: (130 - 100 - 10 * 2) / (0.5 * 2) = 10 and (200 - 200
  // - 10 * 3) / (-1 * 3) = 10. The negative scale of the middle object must be divided out with
  // its sign.
  leaf.SetWorldPosition({130, 200});
  EXPECT_FLOAT_EQ(leaf.position.x, 10);
  EXPECT_FLOAT_EQ(leaf.position.y, 10);
}

// An object given more room at the largest text size takes it there, and its share of it
// between; a child keeps its place from its parent's top-left corner, and a copy made from a
// template is laid out for the text size as the scene is.
TEST(SceneFileLayout, ObjectsWithALargeBoxGrowWithTheTextSize) {
  std::filesystem::path file = std::filesystem::temp_directory_path() / "bv-large-boxes.xml";
  std::ofstream(file) << R"(<scene>
  <object name="Bar" rect="0 0 1000 100" large="0 0 1000 200">
    <object name="Label" rect="10 10 300 80"/>
    <object name="Value" rect="400 10 200 80" large="400 100 300 90"/>
    <object name="Plate" rect="fill"/>
  </object>
  <templates><object name="Card" rect="0 0 100 50" large="0 0 150 80"/></templates>
</scene>)";
  struct Case {
    float textScale;
    Rect bar, label, value, plate;
  };
  // At 1.25 a box is halfway to its large one: Value has y = 10 + 90 * 0.5 = 55, width 200 + 100 *
  // 0.5 = 250 and height 80 + 10 * 0.5 = 85. Label has no large box and stays as it is, while
  // Plate fills whatever size Bar has.
  const Case cases[] = {
      {1, {0, 0, 1000, 100}, {10, 10, 300, 80}, {400, 10, 200, 80}, {0, 0, 1000, 100}},
      {1.25f, {0, 0, 1000, 150}, {10, 10, 300, 80}, {400, 55, 250, 85}, {0, 0, 1000, 150}},
      {1.5f, {0, 0, 1000, 200}, {10, 10, 300, 80}, {400, 100, 300, 90}, {0, 0, 1000, 200}},
  };
  for (const Case& c : cases) {
    // Setting the text size before or after loading must end in the same layout, so each scale is
    // tried both ways, with a new Harness each time.
    for (bool set_before_loading : {true, false}) {
      SCOPED_TRACE(std::to_string(c.textScale) + (set_before_loading ? " set before the scene loads" : " set after"));
      Harness h{1, std::nullopt, FixtureDataDir()};
      if (set_before_loading) h.engine().SetTextScale(c.textScale);
      h.LoadFixture(file.string());
      if (!set_before_loading) h.engine().SetTextScale(c.textScale);
      EXPECT_EQ(h.Object("Bar").WorldRect(), c.bar);
      EXPECT_EQ(h.Object("Bar/Label").WorldRect(), c.label);
      EXPECT_EQ(h.Object("Bar/Value").WorldRect(), c.value);
      EXPECT_EQ(h.Object("Bar/Plate").WorldRect(), c.plate);
      // The share is 0, 0.5 and 1 for the three scales, so the card measures 100 by 50, 125 by 65
      // and 150 by 80. These scales are exact as floats; one such as 1.1 would bring rounding into
      // the comparisons.
      const float share = (c.textScale - 1) / 0.5f;
      SceneObject& card = h.engine().Instantiate(*h.engine().templates().front(), Vec2{500, 500});
      EXPECT_EQ(card.size, (Vec2{100 + 50 * share, 50 + 30 * share}));
      EXPECT_EQ(card.WorldPosition(), (Vec2{500, 500})) << "a copy goes where it is put";
    }
  }
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace bv::test
