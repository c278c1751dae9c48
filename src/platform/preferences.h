// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/history.h"

namespace bv {

enum class PrefType { Int, Float, String };

struct PrefValue {
  PrefType type;
  std::int32_t i = 0;
  float f = 0;
  std::string s;
};

class PreferencesError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// The data directory is held by another running instance of the game.
class PreferencesInUse : public PreferencesError {
 public:
  using PreferencesError::PreferencesError;
};

// A commit that failed because the disk (or the player's quota) is full.
class PreferencesDiskFull : public PreferencesError {
 public:
  using PreferencesError::PreferencesError;
};

// The game's persistent key-value store. Reads and writes go to an in-memory map, so a read
// always sees the latest write; Commit() saves every pending write in one transaction, so a
// crash loses at most the writes made since the last Commit() and never half of them.
// Uncommitted writes are dropped when the store is destroyed: committing there could save
// half a frame when the game is leaving because of an error.
class Preferences {
  struct Storage;
  struct Passkey {
    explicit Passkey() = default;
  };

 public:
  static std::unique_ptr<Preferences> InMemory();
  // Opens DIR/preferences.sqlite3, creating DIR (0700) and the file (0600) as needed.
  // A corrupt database file is moved aside to preferences.sqlite3.corrupt-<unix time>, one
  // warning line goes to `warn`, and the store starts empty. Rows the game cannot hold (a
  // float that is not finite, a value of the wrong kind) are moved to the file's table
  // set_aside with one warning, and the other rows are kept. A directory that cannot be
  // created or written, or that another running instance holds, throws PreferencesError with
  // one sentence naming the path. The hold is a kernel lock on DIR/preferences.lock, so it
  // dies with the process that took it.
  static std::unique_ptr<Preferences> Open(const std::filesystem::path& dir,
                                           std::function<void(const std::string&)> warn);
  // $XDG_DATA_HOME/bleu-vert, or ~/.local/share/bleu-vert when that is unset or relative.
  static std::filesystem::path DefaultDirectory();
  // The directory the store's file is in; none for a store kept in memory.
  std::optional<std::filesystem::path> directory() const;

  Preferences(Passkey, std::unique_ptr<Storage> storage, std::map<std::string, PrefValue> values,
              History history = {});
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  // An absent key, or one holding another type, reads as 0, 0.0f or "".
  std::int32_t GetInt(const std::string& key) const;
  float GetFloat(const std::string& key) const;
  std::string GetString(const std::string& key) const;
  // A write replaces both the value and the type.
  void SetInt(const std::string& key, std::int32_t v);
  void SetFloat(const std::string& key, float v);
  void SetString(const std::string& key, const std::string& v);
  // Adds to an int key, stopping at the 32-bit limits: a counter edited up to the limit by
  // hand stays there instead of wrapping round to a negative number.
  void AddInt(const std::string& key, std::int32_t delta);
  bool Has(const std::string& key) const;
  std::optional<PrefValue> Get(const std::string& key) const;

  // The games' history, committed with the values.
  History& history() { return history_; }
  const History& history() const { return history_; }

  // Saves the pending writes and the history's changes in one transaction; does nothing when none is pending. On a
  // failure it throws PreferencesError and keeps the writes pending for the next call.
  void Commit();
  // Whether each commit waits until the disk holds it (the default). Without, a commit is as
  // whole and survives the game being killed just the same; only a power cut may lose the last
  // few, the file staying as one of the commits before. For runs that commit hundreds of game
  // days a second, where the waits would be most of the run.
  void SetDurableCommits(bool durable);
  std::map<std::string, PrefValue> All() const;

  // One key a line: key TAB type (int|float|string) TAB value, sorted by key. Floats read
  // back bit for bit; tab, newline, carriage return and backslash in keys and strings are
  // written \t \n \r \\. Reports nothing itself: the caller checks the stream.
  void Export(std::ostream& out) const;
  // Reads the whole text first: a bad line (a float that is not finite among them) throws
  // PreferencesError naming the line number and what is wrong, and nothing is imported. Otherwise every entry is merged into the
  // store and committed in one transaction.
  void Import(std::istream& in);

 private:
  void Set(const std::string& key, PrefValue value);

  std::unique_ptr<Storage> storage_;  // null for an in-memory store
  std::map<std::string, PrefValue> values_;
  std::set<std::string> pending_;
  History history_;
};

}  // namespace bv
