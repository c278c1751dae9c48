// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/components.h"
#include "platform/music_output.h"
#include "platform/trouble.h"
#include "support/harness.h"

namespace bv::test {
namespace {

// Drives an AudioPlayer against a real MusicOutput and compares two views after the calls: the
// player's own state and what the output is playing. The tests hand neither object to the other: a
// live output is enough for the player to reach it. Each test picks the SDL audio driver first and
// then builds the output, whose constructor opens the device. The log capture is older than the
// output, so messages from that constructor are caught too.
struct MusicOutputTest : ::testing::Test {
  Log::Capture log;
  AudioPlayer player;
  void UseDriver(const char* driver) { SDL_setenv("SDL_AUDIODRIVER", driver, 1); }
};

TEST_F(MusicOutputTest, APlayerPlaysStopsAndSetsTheVolumeOfTheTrack) {
  UseDriver("dummy");
  MusicOutput music(DataDir());
  ASSERT_TRUE(music.hasDevice());
  player.clip = "audio/theme.ogg";
  player.volume = 0.5f;
  player.Play();
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_TRUE(music.Playing());
  EXPECT_EQ(music.currentClip(), "audio/theme.ogg");
  EXPECT_FLOAT_EQ(music.volume(), 0.5f);
  player.SetVolume(0.2f);
  EXPECT_FLOAT_EQ(music.volume(), 0.2f);
  player.Stop();
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_FALSE(music.Playing());
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(MusicOutputTest, AClipThatCannotBeReadIsLoggedAndThePlayerKeepsItsState) {
  UseDriver("dummy");
  MusicOutput music(DataDir());
  player.clip = "audio/none.ogg";
  player.Play();
  EXPECT_TRUE(player.IsPlaying());
  EXPECT_FALSE(music.Playing());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot play the music \"audio/none.ogg\""));
  // The engine puts it on screen: the player hears nothing and should know why.
  const std::vector<TroubleReport> told = TakeTroubles();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].kind, Trouble::Music);
  // rfind from position 0 matches at the very start or not at all, so this tests a prefix.
  EXPECT_EQ(told[0].details.rfind("audio/none.ogg: ", 0), 0u) << told[0].details;
}

TEST_F(MusicOutputTest, WithoutASoundDeviceTheGameGoesOnSilently) {
  // SDL has no driver of this name, so opening the device fails.
  UseDriver("no-such-driver");
  {
    MusicOutput music(DataDir());
    EXPECT_FALSE(music.hasDevice());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No sound"));
    player.clip = "audio/theme.ogg";
    player.Play();
    player.SetVolume(0.7f);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_FALSE(music.Playing());
  }
  player.Stop();  // the output is gone: the player still keeps its state
  EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace bv::test
