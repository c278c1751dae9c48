// SPDX-License-Identifier: GPL-3.0-or-later
// What the player hears, written by the sound system's disk driver: silence while nothing
// happens, then the purchase sound, whole, once an action is bought.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "ocean/ocean.h"
#include "platform/music_output.h"
#include "platform/sound_effects.h"
#include "support/harness.h"
#include "support/run_binary.h"
#include "tutorial/tutoriel.h"

namespace bv::test {
namespace {

constexpr int kRate = 44100;  // the device's, stereo 16-bit

std::vector<std::int16_t> Samples(const std::filesystem::path& file, std::size_t skip_bytes = 0) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  std::vector<std::int16_t> samples((bytes.size() - std::min(skip_bytes, bytes.size())) / 2);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[skip_bytes + 2 * i]) |
                                           (static_cast<unsigned char>(bytes[skip_bytes + 2 * i + 1]) << 8));
  return samples;
}

TEST(OceanSound, ThePurchaseSoundFollowsAPurchaseAndNothingIsHeardBefore) {
  ScratchFolder scratch{"bv-sound"};
  const std::filesystem::path written = scratch.path() / "heard.raw";
  SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
  SDL_setenv("SDL_DISKAUDIOFILE", written.string().c_str(), 1);
  SDL_setenv("SDL_DISKAUDIODELAY", "5", 1);  // about nine times faster than it would play
  {
    MusicOutput sound(DataDir());
    ASSERT_TRUE(sound.hasDevice());
    AudioPlayer::SetBackend(nullptr);  // no music: the effects alone are heard
    Harness h;
    SoundEffects::SetVolume(1);
    h.LoadScene("Océan 4");
    h.Frames(3);
    // The operations themselves, not the buttons, which would add their press to what is heard.
    h.FindBehaviour<Tutoriel>()->PasDeTutoriel();
    Ocean& ocean = *h.FindBehaviour<Ocean>();
    ocean.state.Dollar = 50;
    ocean.Action();
    ocean.Click(0);
    h.Frames(2);
    SDL_Delay(300);
    ocean.Acheter();
    ASSERT_EQ(h.prefs().GetString("Action_0"), "Ok") << "bought";
    h.Frames(2);
    SDL_Delay(300);
  }
  const std::vector<std::int16_t> heard = Samples(written);
  std::size_t first = 0;
  while (first < heard.size() && heard[first] == 0) ++first;
  std::size_t last = heard.size();
  while (last > first && heard[last - 1] == 0) --last;
  ASSERT_LT(first, heard.size()) << "something was heard";
  EXPECT_GE(first / 2, static_cast<std::size_t>(kRate / 4)) << "silence while nothing was bought";

  // The purchase sound, mono at its own rate, comes out as long and as loud as it is.
  const std::vector<std::int16_t> purchase = Samples(DataDir() / "audio/sfx/purchase.wav", 44);
  int peak = 0;
  for (std::int16_t s : purchase) peak = std::max(peak, std::abs(static_cast<int>(s)));
  int heard_peak = 0;
  for (std::size_t i = first; i < last; ++i) heard_peak = std::max(heard_peak, std::abs(static_cast<int>(heard[i])));
  const double seconds = static_cast<double>(purchase.size()) / 22050;
  const double heard_seconds = static_cast<double>(last - first) / 2 / kRate;
  EXPECT_NEAR(heard_seconds, seconds, 0.05);
  EXPECT_NEAR(heard_peak, peak, peak * 0.1);
}

}  // namespace
}  // namespace bv::test
