// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/rounding.h"

namespace bv {

// A game's save record: the stored keys in the order they are written, each with its stored
// type and the part of the game state it holds. One table drives both the save and the
// resume, so the two can never disagree on a key, a type or an order.
//
//   SaveRecord<ForestState> record;
//   record.Int("Semaine", &ForestState::Semaine).Float("PrixArbre", &ForestState::PrixArbre);
//   record.Int(Numbered("nombreArbreAdult_", i), [i](auto& s) -> auto& { return s.nombreArbreAdult[i]; });
//   record.Flag(Numbered("Entamé_", i), [i](auto& s) -> auto& { return s.Entamé[i]; });
//   record.Int("Semaine", &ForestState::Semaine, {0, 10'000'000});   // the values it may hold

// The values a stored number may hold, both ends included. A file a player can edit may hold
// any number; the game's sums must not overflow on one it cannot hold.
struct StoredRange {
  double low = -std::numeric_limits<double>::infinity();
  double high = std::numeric_limits<double>::infinity();
};

template <class State>
class SaveRecord {
 public:
  struct Entry {
    std::string key;
    PrefType type;
    std::function<void(const State&, Preferences&)> save;
    // Reads the key; with a fallback state, a number outside its range takes the fallback's
    // value instead, with a warning.
    std::function<void(State&, const Preferences&, const State* fallback)> load;
  };

  // Each kind of key takes a member pointer, or an accessor that works on a const and a
  // non-const state alike, such as [i](auto& s) -> auto& { return s.nombreArbreAdult[i]; }.
  // An int key, read and written with GetInt / SetInt.
  template <class At>
  SaveRecord& Int(std::string key, At at, StoredRange range = {}) {
    return Add(std::move(key), PrefType::Int, Access(at),
               [](Preferences& p, const std::string& k, int v) { p.SetInt(k, v); },
               [](const Preferences& p, const std::string& k) { return static_cast<int>(p.GetInt(k)); }, range);
  }
  // A float key.
  template <class At>
  SaveRecord& Float(std::string key, At at, StoredRange range = {}) {
    return Add(std::move(key), PrefType::Float, Access(at),
               [](Preferences& p, const std::string& k, float v) { p.SetFloat(k, v); },
               [](const Preferences& p, const std::string& k) { return p.GetFloat(k); }, range);
  }
  // A string key.
  template <class At>
  SaveRecord& String(std::string key, At at) {
    return Add(std::move(key), PrefType::String, Access(at),
               [](Preferences& p, const std::string& k, const std::string& v) { p.SetString(k, v); },
               [](const Preferences& p, const std::string& k) { return p.GetString(k); });
  }
  // A yes/no value stored as an int: 1 set, 0 not; on reading, only a stored 1 is set.
  template <class At>
  SaveRecord& Flag(std::string key, At at) {
    return Add(std::move(key), PrefType::Int, Access(at),
               [](Preferences& p, const std::string& k, bool v) { p.SetInt(k, v ? 1 : 0); },
               [](const Preferences& p, const std::string& k) { return p.GetInt(k) == 1; });
  }

  // Writes every key in the order of the table.
  void Save(const State& state, Preferences& prefs) const {
    for (const Entry& e : entries_) e.save(state, prefs);
  }
  // Reads every key back in the order of the table; a missing key reads as the store's default.
  void Load(State& state, const Preferences& prefs) const {
    for (const Entry& e : entries_) e.load(state, prefs, nullptr);
  }
  // The same, but a number outside its range reads as `fallback` holds it (a new game's value),
  // and the log says so.
  void Load(State& state, const Preferences& prefs, const State& fallback) const {
    for (const Entry& e : entries_) e.load(state, prefs, &fallback);
  }

  const std::vector<Entry>& entries() const { return entries_; }
  std::size_t size() const { return entries_.size(); }

 private:
  template <class T>
  static auto Access(T State::*member) {
    return [member](auto& s) -> auto& { return s.*member; };
  }
  template <class F>
  static F Access(F at) {
    return at;
  }
  template <class At, class Write, class Read>
  SaveRecord& Add(std::string key, PrefType type, At at, Write write, Read read, StoredRange range = {}) {
    Entry e{key, type, {}, {}};
    e.save = [at, write, key](const State& s, Preferences& p) {
      // A NaN or an infinity would make every later resume start from it: the key keeps the
      // last value that was a number.
      if constexpr (std::is_floating_point_v<std::decay_t<decltype(at(s))>>) {
        if (!std::isfinite(at(s))) {
          Log::Warning("The game's \"" + key + "\" became " + Written(at(s)) + "; the save keeps its last number.");
          return;
        }
      }
      write(p, key, at(s));
    };
    e.load = [at, read, key, range](State& s, const Preferences& p, const State* fallback) {
      auto value = read(p, key);
      if constexpr (std::is_arithmetic_v<decltype(value)>) {
        const auto v = static_cast<double>(value);
        if (fallback && !(v >= range.low && v <= range.high)) {
          at(s) = at(*fallback);
          Log::Warning("The saved game's \"" + key + "\" holds " + Written(value) +
                       ", a number the game cannot hold: it reads " + Written(at(s)) + " instead.");
          return;
        }
      }
      at(s) = std::move(value);
    };
    entries_.push_back(std::move(e));
    return *this;
  }
  template <class T>
  static std::string Written(T value) {
    if constexpr (std::is_floating_point_v<T>)
      return ShortestFloat(value);
    else
      return std::to_string(value);
  }

  std::vector<Entry> entries_;
};

}  // namespace bv
