// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/preferences.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "platform/host.h"
#include "platform/log.h"
#include "platform/preferences_database.h"
#include "platform/preferences_directory.h"
#include "platform/preferences_text.h"

namespace bv {
namespace fs = std::filesystem;

// Keeps typed values in a map that the typed getters read, and gathers the keys that changed so
// that a commit writes just those rows, along with the history's changes. Open prepares the
// directory, takes its lock and loads the database before the object is built; InMemory skips all
// of that and leaves the storage null, which Commit and SetDurableCommits test for. The setters
// and Import meet in Set, the one place that marks a key as pending. Commit clears those marks
// only once the database has taken the writes.
struct Preferences::Storage {
  DirectoryLock lock;  // first, so that it is released only after the database is closed
  PreferencesDatabase database;
  fs::path directory;
};

namespace {

using Loaded = PreferencesDatabase::Opened;

Loaded Load(const fs::path& file) {
  // PreferencesDatabase::Open does not ask SQLite to create a missing file, so the file has to
  // exist first. On the second attempt in LoadOrMoveAside this makes the new, empty one.
  CreateOwnerOnlyFile(file);
  return PreferencesDatabase::Open(file);
}

void WarnOfSetAside(const fs::path& file, const std::vector<std::string>& keys,
                    const std::function<void(const std::string&)>& warn) {
  if (keys.empty() || !warn) return;
  std::string names;
  // The first name gets only an opening quote and later ones a comma before it, so the keys day
  // and gold come out as "day", "gold".
  for (const std::string& key : keys) names += (names.empty() ? "\"" : ", \"") + key + "\"";
  warn("The preferences file \"" + file.string() + "\" held values the game cannot use for " + names +
       "; they were moved to its table set_aside and read as their defaults.");
}

// A corrupt file is kept for whoever wants to rescue it, never silently replaced.
Loaded LoadOrMoveAside(const fs::path& file, const std::function<void(const std::string&)>& warn) {
  try {
    // Only a corrupt file leads to the move below. Other failures, such as a file that cannot be
    // opened, pass straight to the caller and leave the file in place.
    return Load(file);
  } catch (const CorruptPreferencesFile& corrupt) {
    const fs::path aside = MoveCorruptFileAside(file);
    if (warn) {
      warn("The preferences file \"" + file.string() + "\" could not be read (" + corrupt.what() +
           "); it was moved to \"" + aside.string() + "\" and the game starts with empty preferences.");
    }
  }
  // This attempt meets a new file. If that one is found corrupt too, the error goes to the caller
  // instead of a second move, so the attempts end here.
  try {
    return Load(file);
  } catch (const CorruptPreferencesFile& corrupt) {
    throw PreferencesError("The new preferences file \"" + file.string() + "\" cannot be read (" +
                           corrupt.what() + ").");
  }
}

}  // namespace

// Public so that std::make_unique can call it, yet only the class's own functions can name the
// private Passkey it asks for.
Preferences::Preferences(Passkey, std::unique_ptr<Storage> storage,
                         std::map<std::string, PrefValue> values, History history)
    : storage_(std::move(storage)), values_(std::move(values)), history_(std::move(history)) {}

Preferences::~Preferences() = default;

std::unique_ptr<Preferences> Preferences::InMemory() {
  return std::make_unique<Preferences>(Passkey{}, nullptr, std::map<std::string, PrefValue>{});
}

std::optional<fs::path> Preferences::directory() const {
  if (!storage_) return std::nullopt;
  return storage_->directory;
}

std::unique_ptr<Preferences> Preferences::Open(const fs::path& dir,
                                               std::function<void(const std::string&)> warn) {
  EnsureDataDirectory(dir);
  // The folder may be one the player named (a home, a shared folder with its sticky bit): its
  // mode is left as it is. The files the game makes in it are the player's alone.
  if (OthersMayEnter(dir))
    Log::Warning("The data directory \"" + dir.string() +
                 "\" can be entered by other users; the game's files in it are the player's alone.");
  // The lock comes before any step that changes or moves the store's files, so a second instance
  // stops here without disturbing those the first has open.
  DirectoryLock lock = DirectoryLock::Acquire(dir);
  for (const char* name : kStoreFileNames)
    TightenToOwnerOnly(dir / name, warn);
  Loaded loaded = LoadOrMoveAside(dir / "preferences.sqlite3", warn);
  WarnOfSetAside(dir / "preferences.sqlite3", loaded.setAside, warn);
  // Until now the lock was a local, so an exception while loading gives it up. From here it lives
  // as long as the store.
  auto storage = std::make_unique<Storage>(Storage{std::move(lock), std::move(loaded.database), dir});
  return std::make_unique<Preferences>(Passkey{}, std::move(storage), std::move(loaded.values),
                                       std::move(loaded.history));
}

fs::path Preferences::DefaultDirectory() {
  // An empty value is not an absolute path either, so it falls through to the home directory just
  // as an unset one does.
  const char* data_home = std::getenv("XDG_DATA_HOME");
  // Relative values are invalid for XDG variables and must be ignored.
  if (data_home != nullptr && fs::path(data_home).is_absolute()) {
    return fs::path(data_home) / "bleu-vert";
  }
  const fs::path home = HomeDirectory();
  if (home.empty()) throw PreferencesError("No home directory is known to hold the preferences; set HOME or XDG_DATA_HOME.");
  return home / ".local" / "share" / "bleu-vert";
}

// Types are not converted: a key holding the float 2.5 gives 0 here, so AddInt on it counts from 0
// and turns it into an int.
std::int32_t Preferences::GetInt(const std::string& key) const {
  const auto found = values_.find(key);
  return found != values_.end() && found->second.type == PrefType::Int ? found->second.i : 0;
}

float Preferences::GetFloat(const std::string& key) const {
  const auto found = values_.find(key);
  return found != values_.end() && found->second.type == PrefType::Float ? found->second.f : 0.0f;
}

std::string Preferences::GetString(const std::string& key) const {
  const auto found = values_.find(key);
  return found != values_.end() && found->second.type == PrefType::String ? found->second.s
                                                                          : std::string();
}

void Preferences::SetInt(const std::string& key, std::int32_t v) {
  Set(key, preferences_text::IntValue(v));
}

void Preferences::AddInt(const std::string& key, std::int32_t delta) {
  // The sum is taken in 64 bits because signed 32-bit overflow is undefined. 2147483647 plus 1
  // gives 2147483648, which is clamped back to 2147483647.
  const std::int64_t sum = std::int64_t{GetInt(key)} + delta;
  SetInt(key, static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                                 std::numeric_limits<std::int32_t>::max())));
}

void Preferences::SetFloat(const std::string& key, float v) {
  Set(key, preferences_text::FloatValue(v));
}

void Preferences::SetString(const std::string& key, const std::string& v) {
  Set(key, preferences_text::StringValue(v));
}

// Rewriting the value a key already holds leaves nothing to commit: the game rewrites its
// whole save record after every recomputation, most of it unchanged.
void Preferences::Set(const std::string& key, PrefValue value) {
  // The value is copied in, not moved, because it is still needed for the comparison and the
  // assignment when the key already exists.
  const auto [entry, added] = values_.try_emplace(key, value);
  if (!added) {
    if (preferences_text::IdenticalValues(entry->second, value)) return;
    entry->second = std::move(value);
  }
  // A key set several times is listed once and saved with its latest value, since the database
  // looks it up in values_ at commit. That lookup needs the key to be there, so code that erases
  // from values_ must drop it here too.
  pending_.insert(key);
}

bool Preferences::Has(const std::string& key) const { return values_.contains(key); }

// Unlike the typed getters, this tells an absent key from one that holds 0 or an empty string.
std::optional<PrefValue> Preferences::Get(const std::string& key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void Preferences::Commit() {
  if (pending_.empty() && !history_.Pending()) return;
  if (storage_) {
    // A failed write throws, which skips the two clearing calls below; clearing any earlier would
    // lose the changes for the next attempt.
    storage_->database.Write(values_, pending_, history_.PendingChanges());
    KeepWrittenFiles(storage_->directory);
  }
  pending_.clear();
  history_.Committed();
}

void Preferences::SetDurableCommits(bool durable) {
  if (storage_) storage_->database.SetDurableCommits(durable);
}

std::map<std::string, PrefValue> Preferences::All() const { return values_; }

void Preferences::Export(std::ostream& out) const { preferences_text::Write(out, values_); }

void Preferences::Import(std::istream& in) {
  // The text is parsed in full before the first Set, so a bad line leaves the map untouched. The
  // commit that follows also saves writes that were pending before the import, and if it fails the
  // imported values stay in the map, still pending.
  for (auto& [key, value] : preferences_text::Read(in)) Set(key, std::move(value));
  Commit();
}

}  // namespace bv
