// SPDX-License-Identifier: GPL-3.0-or-later
// The one music player that survives scene switches, and the spinner.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/loading.h"
#include "frontend/musique.h"
#include "support/harness.h"

namespace {

using bv::test::Harness;

// Records what reaches the sound output.
struct RecordingBackend : bv::AudioPlayer::Backend {
  std::vector<std::string> calls;
  // Starts at -1, a value no test expects, so a volume check cannot pass before the player has
  // sent one.
  float volume = -1;
  // The clip and its loop flag become one string, such as "play audio/theme.ogg loop", so a test
  // can compare the whole history in order.
  void Play(const std::string& clip, float v, bool loop) override {
    calls.push_back("play " + clip + (loop ? " loop" : ""));
    volume = v;
  }
  void Stop() override { calls.push_back("stop"); }
  // Kept out of calls on purpose: the tests compare that list exactly, and a volume change must
  // not look like a restart.
  void SetVolume(float v) override { volume = v; }
};

class Music : public ::testing::Test {
 protected:
  Music() { bv::AudioPlayer::SetBackend(&backend); }
  // Runs before the members are destroyed, so the player has let go of the backend by the time the
  // harness and then the backend itself go away.
  ~Music() override { bv::AudioPlayer::SetBackend(nullptr); }
  // Waits for the change to take effect, because LoadScene alone may leave the old scene current.
  // The outcome of the wait is not checked here, so a switch that never happens shows up in the
  // caller's expectations.
  void Switch(const std::string& scene) {
    h.engine().LoadScene(scene);
    h.Until([&] { return h.engine().sceneName() == scene; }, 10);
  }
  void SwitchToSilentScene() { h.LoadFixture(bv::test::SourceDir() / "tests/frontend/fixtures/music-off.xml", "Silence"); }
  bv::AudioPlayer& Player() { return *PersistentMusicPlayer(h.engine()); }

  RecordingBackend backend;
  Harness h;
};

TEST_F(Music, TheFirstMusicObjectSurvivesAndPlaysAtTheStoredVolume) {
  h.prefs().SetString("Age", "true");
  h.prefs().SetFloat("Setting_Volume", 0.3f);
  h.LoadScene("Menu");
  h.Frames(1);
  ASSERT_NE(Musique::NSPlay, nullptr);
  EXPECT_TRUE(Musique::NSPlay->object().kept());
  EXPECT_EQ(backend.calls, (std::vector<std::string>{"play audio/theme.ogg loop"}));
  EXPECT_FLOAT_EQ(backend.volume, 0.3f);
  Switch("Setting");
  Switch("Shop");
  Switch("Menu");
  // Every front-end scene keeps it playing: never restarted, and the scenes' own music objects
  // are gone.
  EXPECT_EQ(backend.calls.size(), 1u);
  h.Frames(1);  // the menu's own music object goes at the frame's removal point
  int music_objects = 0;
  // Counts by name over the whole scene instead of asking Musique::NSPlay, which could point to
  // only one object and would hide a duplicate.
  h.engine().ForEachObject([&](bv::SceneObject& o) { music_objects += o.name == "Musique" ? 1 : 0; });
  EXPECT_EQ(music_objects, 1);
}

TEST_F(Music, ASilentSceneStopsItAndTheNextPlayingSceneStartsItAgain) {
  h.prefs().SetString("Age", "true");
  h.LoadScene("Menu");
  h.Frames(1);
  SwitchToSilentScene();
  h.Frames(1);
  EXPECT_FALSE(Player().IsPlaying());
  SwitchToSilentScene();  // already stopped: nothing more reaches the output
  h.Frames(1);
  Switch("Menu");
  EXPECT_TRUE(Player().IsPlaying());
  // The single "stop" between the two plays shows that the second silent scene sent nothing.
  EXPECT_EQ(backend.calls, (std::vector<std::string>{"play audio/theme.ogg loop", "stop", "play audio/theme.ogg loop"}));
}

TEST_F(Music, TheMenuSetsTheVolumeAndTheSettingsSliderChangesItLive) {
  h.prefs().SetString("Age", "true");
  h.prefs().SetFloat("Setting_Volume", 0.8f);
  h.LoadScene("Menu");
  EXPECT_FLOAT_EQ(Player().volume, 0.8f);
  Switch("Setting");
  h.Object("SlideVolume").Get<bv::Slider>()->ChangeByPlayer(0);
  EXPECT_FLOAT_EQ(Player().volume, 0);
  EXPECT_FLOAT_EQ(backend.volume, 0);
  EXPECT_FLOAT_EQ(h.prefs().GetFloat("Setting_Volume"), 0);
  // The menu sets the volume from the preferences when it opens, so staying at 0 shows that a
  // stored zero counts as a real setting and not as a missing one.
  Switch("Menu");
  EXPECT_FLOAT_EQ(Player().volume, 0);
}

TEST(Spinner, TurnsBySpeedTimesGameTimeAndStopsWhenPaused) {
  Harness h;
  h.prefs().SetString("Age", "true");
  h.LoadScene("Menu");
  bv::SceneObject& spinner = h.Object("loading");
  spinner.SetShown(true);
  h.Frames(1);  // its first frame
  float before = spinner.rotation;
  h.Frames(1);
  // A frame lasts 0.05 s, so at a speed of 600 the spinner turns 600 * 0.05 = 30 in one frame. The
  // tolerance absorbs float rounding.
  EXPECT_NEAR(spinner.rotation - before, 600 * 0.05f, 1e-3);
  // With game time stopped, frames still run but each adds a turn of 600 * 0 = 0.
  h.engine().clock().SetTimeScale(0);
  before = spinner.rotation;
  h.Frames(5);
  EXPECT_FLOAT_EQ(spinner.rotation, before);
}

}  // namespace
