// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// The files of the preferences store on disk: the data directory, the lock that keeps a
// second running instance out of it, and moving a corrupt database out of the way.
namespace bv {

// The files the store keeps in its directory.
inline constexpr const char* kStoreFileNames[] = {"preferences.lock", "preferences.sqlite3", "preferences.sqlite3-wal",
                                                  "preferences.sqlite3-shm"};

// The player's home: $HOME when set, else the one the password database gives; empty when
// neither knows one.
std::filesystem::path HomeDirectory();

// Where rasterised pictures are kept: $XDG_CACHE_HOME/bleu-vert/pictures, or
// ~/.cache/bleu-vert/pictures. A relative XDG_CACHE_HOME is not a valid setting and is passed
// over, as a relative XDG_DATA_HOME is. Empty when no home is known either: pictures are then
// made afresh at each start rather than left in whatever folder the game was started from.
std::optional<std::filesystem::path> PictureCacheDirectory();

// Creates `dir` and every missing parent with mode 0700. Throws PreferencesError with one
// sentence naming `dir` when that fails, or when `dir` is not a directory this process may
// create files in.
void EnsureDataDirectory(const std::filesystem::path& dir);

// Creates `file` with mode 0600 unless it exists, so the database never starts out readable
// by others. Throws PreferencesError naming the file when it cannot be opened for writing.
void CreateOwnerOnlyFile(const std::filesystem::path& file);

// Renames `file` to `file`.corrupt-<unix time> (plus a counter if that name is taken) and
// its write-ahead log alongside it, drops the rebuildable shared-memory index, and returns
// the new name. Throws PreferencesError when the file cannot be moved.
std::filesystem::path MoveCorruptFileAside(const std::filesystem::path& file);

// Takes group and world permissions off an existing file of the game (to its owner's read and
// write), since the saved game and settings are the player's alone. Says so through `warn`,
// which is never called once the file is owner-only. A missing path is left.
void TightenToOwnerOnly(const std::filesystem::path& path, const std::function<void(const std::string&)>& warn);

// True when group or other users have any permission on the directory `dir`.
bool OthersMayEnter(const std::filesystem::path& dir);

// An exclusive kernel lock (flock) on DIR/preferences.lock, held for the object's lifetime.
// The kernel drops it when the holder dies, even by SIGKILL, so a stale lock file never
// keeps the player out. flock locks belong to the open file, so a second Acquire in the
// same process is refused too.
class DirectoryLock {
 public:
  // Throws PreferencesError naming the directory when another holder has it or when the
  // lock file cannot be created.
  static DirectoryLock Acquire(const std::filesystem::path& dir);
  DirectoryLock(DirectoryLock&& other) noexcept;
  ~DirectoryLock();

 private:
  explicit DirectoryLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace bv
