// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace bv {

// The game's one source of random numbers. Seeded from the command line or by tests; tests may
// also script the next draws, which are returned (clamped into the asked range) before any
// generated one.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
  void Seed(std::uint64_t seed) { engine_.seed(seed); }

  // A whole number from a to b - 1 (a when b <= a).
  int Range(int a, int b);
  // A float from a to b, both included.
  float Range(float a, float b);

  // Scripted draws: each next Range call takes the front value instead of drawing.
  void ScriptInts(std::initializer_list<int> values) { ints_.insert(ints_.end(), values); }
  void ScriptFloats(std::initializer_list<float> values) { floats_.insert(floats_.end(), values); }
  void ScriptInt(int value) { ints_.push_back(value); }
  void ScriptFloat(float value) { floats_.push_back(value); }
  void ClearScript() { ints_.clear(); floats_.clear(); }
  std::size_t ScriptedLeft() const { return ints_.size() + floats_.size(); }

 private:
  std::mt19937_64 engine_;
  std::deque<int> ints_;
  std::deque<float> floats_;
};

}  // namespace bv
