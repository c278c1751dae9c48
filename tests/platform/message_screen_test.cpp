// SPDX-License-Identifier: GPL-3.0-or-later
// The messages the player must see in the window: a screen with one button over everything,
// a scene file that turns out broken when the player opens it, and the file a missing scene
// was looked for in.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/content_error.h"
#include "platform/preferences_test_support.h"
#include "support/harness.h"
#include "support/probe.h"

namespace bv::test {
namespace {

using ::testing::HasSubstr;

// Checks the message screen that lies over the game and what happens when a scene file is broken
// or missing. Each test starts with the tree fixture loaded and one frame run, and with the same
// file also registered as "Arbre", so there is a sound scene to switch to. Messages are either
// shown directly through the engine or provoked by loading a bad scene, then read and pressed by
// their object paths.
struct MessageScreenTest : ::testing::Test {
  Harness h{1, std::nullopt, FixtureDataDir()};
  testing_support::TempDir dir;
  void SetUp() override {
    h.engine().RegisterScene("Arbre", "tree.xml");
    h.LoadFixture("tree.xml");
    h.Frames(1);
  }
  // A scene file of the test's own, registered under that name.
  void RegisterFile(const std::string& name, const std::string& xml) {
    const std::filesystem::path file = dir.path() / (name + ".xml");
    // The unnamed stream closes at the end of the statement, so the file is complete before a
    // scene load can read it.
    std::ofstream(file) << xml;
    // Registered with the path of the temporary folder; a bare file name such as "perdue.xml" is
    // looked for in the fixture's scenes folder.
    h.engine().RegisterScene(name, file.string());
  }
};

TEST_F(MessageScreenTest, GoOnCoversTheSceneUntilItsButtonIsPressed) {
  h.engine().ShowMessage("Titre\nTitle", "what happened", MessageButton::GoOn);
  h.Frames(1);
  EXPECT_EQ(h.TextOf("Message Screen/Panel/Text"), "Titre\nTitle");
  EXPECT_EQ(h.TextOf("Message Screen/Panel/Details"), "what happened");
  EXPECT_THAT(h.TextOf("Message Screen/Panel/Button/Label"), HasSubstr("Continuer"));
  std::string why;
  EXPECT_FALSE(h.Press("Probe.Hit", &why)) << "nothing beneath the message can be pressed";
  h.engine().LoadScene("Arbre");
  // LoadScene only asks for the switch, which happens during the frames that follow.
  h.Frames(2);
  ASSERT_TRUE(h.Exists("Message Screen")) << "a scene switch does not take it away";
  ASSERT_TRUE(h.Click("Message Screen/Panel/Button"));
  h.Frames(1);
  EXPECT_FALSE(h.Exists("Message Screen"));
  EXPECT_FALSE(h.engine().quitRequested());
  EXPECT_TRUE(h.Press("Probe.Hit", &why)) << why;
}

TEST_F(MessageScreenTest, QuitAsksTheGameToEnd) {
  h.engine().ShowMessage("Titre\nTitle", "", MessageButton::Quit);
  h.Frames(1);
  EXPECT_THAT(h.TextOf("Message Screen/Panel/Button/Label"), HasSubstr("Quit"));
  ASSERT_TRUE(h.Click("Message Screen/Panel/Button"));
  EXPECT_TRUE(h.engine().quitRequested());
}

TEST_F(MessageScreenTest, ABrokenSceneOpenedDuringPlayIsShownAndThePlayerStaysWhereTheyWere) {
  // The object element is never closed. The file has a single line, which is why the error is
  // expected at "Cassée.xml:1".
  RegisterFile("Cassée", "<scene><object name=\"a\"></scene>");
  h.engine().LoadScene("Cassée");
  h.Frames(3);
  // The name of the scene that was running before: a failed load leaves it and its objects in
  // place.
  EXPECT_EQ(h.engine().sceneName(), "Fixture");
  EXPECT_TRUE(h.Exists("Main Script"));
  ASSERT_TRUE(h.Exists("Message Screen"));
  EXPECT_THAT(h.TextOf("Message Screen/Panel/Text"), HasSubstr("A file of the game is damaged"));
  EXPECT_THAT(h.TextOf("Message Screen/Panel/Details"), HasSubstr("Cassée.xml:1"));
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "Cassée.xml:1"));
  ASSERT_TRUE(h.Click("Message Screen/Panel/Button"));
  // After the message is closed another scene can still be loaded, so the failed switch left
  // nothing blocking.
  h.engine().LoadScene("Arbre");
  h.Frames(2);
  EXPECT_EQ(h.engine().sceneName(), "Arbre");
}

TEST_F(MessageScreenTest, AMissingSceneFileIsNamedWhereItWasLookedFor) {
  h.engine().RegisterScene("Perdue", "perdue.xml");
  try {
    // Loads at once and throws to the caller, unlike LoadScene, whose failure ends up in a message
    // screen.
    h.engine().LoadSceneNow("Perdue");
    ADD_FAILURE() << "loaded a scene that has no file";
  } catch (const ContentError& e) {
    EXPECT_THAT(e.what(), HasSubstr((FixtureDataDir() / "scenes" / "perdue.xml").string()));
  }
}

}  // namespace
}  // namespace bv::test
