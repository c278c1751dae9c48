// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/preferences.h"

namespace bv {

// A game's save record: the stored keys in the order they are written, each with its stored
// type and the part of the game state it holds. One table drives both the save and the
// resume, so the two can never disagree on a key, a type or an order.
//
//   SaveRecord<ForestState> record;
//   record.Int("Semaine", &ForestState::Semaine).Float("PrixArbre", &ForestState::PrixArbre);
//   record.Int(Numbered("nombreArbreAdult_", i), [i](auto& s) -> auto& { return s.nombreArbreAdult[i]; });
//   record.Flag(Numbered("Entamé_", i), [i](auto& s) -> auto& { return s.Entamé[i]; });
template <class State>
class SaveRecord {
 public:
  struct Entry {
    std::string key;
    PrefType type;
    std::function<void(const State&, Preferences&)> save;
    std::function<void(State&, const Preferences&)> load;
  };

  // Each kind of key takes a member pointer, or an accessor that works on a const and a
  // non-const state alike, such as [i](auto& s) -> auto& { return s.nombreArbreAdult[i]; }.
  // An int key, read and written with GetInt / SetInt.
  template <class At>
  SaveRecord& Int(std::string key, At at) {
    return Add(std::move(key), PrefType::Int, Access(at),
               [](Preferences& p, const std::string& k, int v) { p.SetInt(k, v); },
               [](const Preferences& p, const std::string& k) { return static_cast<int>(p.GetInt(k)); });
  }
  // A float key.
  template <class At>
  SaveRecord& Float(std::string key, At at) {
    return Add(std::move(key), PrefType::Float, Access(at),
               [](Preferences& p, const std::string& k, float v) { p.SetFloat(k, v); },
               [](const Preferences& p, const std::string& k) { return p.GetFloat(k); });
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
    for (const Entry& e : entries_) e.load(state, prefs);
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
  SaveRecord& Add(std::string key, PrefType type, At at, Write write, Read read) {
    Entry e{key, type, {}, {}};
    e.save = [at, write, key](const State& s, Preferences& p) { write(p, key, at(s)); };
    e.load = [at, read, key](State& s, const Preferences& p) { at(s) = read(p, key); };
    entries_.push_back(std::move(e));
    return *this;
  }

  std::vector<Entry> entries_;
};

}  // namespace bv
