// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>

namespace bv {

class Random;

// A forecast runs the real model from a copy of the state, a number of times, each run
// drawing from its own seeded source: the same state always shows the same forecast, and the
// running game's own draws are never touched.
inline constexpr int kForecastRuns = 20;
inline constexpr std::uint64_t kForecastSeed = 2718;

// A gauge's forecast value with the action bought now, and without it.
struct Forecast {
  float with = 0;
  float without = 0;
};

// The odds, in percent, that a risky action succeeds: bought plainly, and after a video.
struct RiskyOdds {
  int plain = 100;
  int afterVideo = 100;
};
// An action of the risky tab that always succeeds: nothing is drawn.
inline bool SansTirage(const RiskyOdds& odds) { return odds.plain >= 100 && odds.afterVideo >= 100; }

// The median of `runs` values of `run`, run n drawing from a source seeded with `seed + n`.
// With an even number of runs it is the mean of the two middle values.
float MedianOfRuns(const std::function<float(Random&)>& run, int runs = kForecastRuns,
                   std::uint64_t seed = kForecastSeed);

// The dollars spent once `price` is paid too, held at the limits as the stored counter is: a
// counter edited up to the limit must not wrap round in the forecast.
int SpentWith(int spent, int price);

// A whole percentage for the forecast line, as the player's language writes it.
int WholePercent(float value);

}  // namespace bv
