// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/preferences_directory.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/preferences.h"

namespace bv {
namespace fs = std::filesystem;
namespace {

// Appended piece by piece: GCC 12 warns wrongly about "\"" + s + "\"" when optimising.
std::string Quoted(const fs::path& path) {
  std::string quoted(1, '"');
  quoted += path.string();
  quoted += '"';
  return quoted;
}

std::string Reason(int error) { return std::strerror(error); }

void MakeDirectory(const fs::path& part, const fs::path& requested) {
  if (::mkdir(part.c_str(), 0700) == 0) return;
  // Saved at once, because the is_directory call below may overwrite errno.
  const int error = errno;
  std::error_code ignored;
  // An existing directory counts as success, including one that appeared after the caller looked.
  // is_directory follows symbolic links, so a link to a directory passes too.
  if (error == EEXIST && fs::is_directory(part, ignored)) return;
  const std::string why = error == EEXIST ? Quoted(part) + " is not a directory" : Reason(error);
  throw PreferencesError("The data directory " + Quoted(requested) + " cannot be created (" +
                         why + ").");
}

}  // namespace

void EnsureDataDirectory(const fs::path& dir) {
  std::vector<fs::path> missing;
  std::error_code ignored;
  // Climbs from dir towards the root until a directory exists. With only /home/a present,
  // /home/a/x/y collects y, then x. A relative path ends when its parent becomes empty.
  for (fs::path part = dir; !part.empty() && !fs::is_directory(part, ignored);
       part = part.parent_path()) {
    missing.push_back(part);
    // The root is its own parent, so without this the loop would never end if the root failed the
    // directory test.
    if (part == part.parent_path()) break;
  }
  // Collected deepest first, so walked backwards: mkdir needs the parent to exist already.
  for (auto part = missing.rbegin(); part != missing.rend(); ++part) MakeDirectory(*part, dir);
  // Checked here because the database's log and journal are created beside it later, where a
  // failure would surface only at the first commit.
  if (::faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    // Creating a file in a directory takes both write and search permission, tested here for the
    // effective user.
    throw PreferencesError("The data directory " + Quoted(dir) + " cannot be written (" +
                           Reason(errno) + ").");
  }
}

void CreateOwnerOnlyFile(const fs::path& file) {
  // Without O_EXCL or O_TRUNC an existing file keeps its contents and its mode; 0600 applies only
  // to a newly created one.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    throw PreferencesError("The preferences file " + Quoted(file) +
                           " cannot be opened for writing (" + Reason(errno) + ").");
  }
  ::close(fd);
}

fs::path MoveCorruptFileAside(const fs::path& file) {
  const std::string stem = file.string() + ".corrupt-" + std::to_string(std::time(nullptr));
  fs::path aside = stem;
  std::error_code ignored;
  // rename would silently replace an existing target, so a free name is sought first: a second
  // move within the same second gets the suffix -2, the next -3.
  for (int copy = 2; fs::exists(aside, ignored); ++copy) aside = stem + "-" + std::to_string(copy);
  if (::rename(file.c_str(), aside.c_str()) != 0) {
    throw PreferencesError("The corrupt preferences file " + Quoted(file) +
                           " cannot be moved aside (" + Reason(errno) + ").");
  }
  // A log left next to the new empty database would be replayed into it.
  const fs::path log = file.string() + "-wal";
  // The log takes the moved file's new name plus -wal, the name under which SQLite looks for it.
  if (fs::exists(log, ignored)) fs::rename(log, aside.string() + "-wal", ignored);
  fs::remove(file.string() + "-shm", ignored);
  return aside;
}

void TightenToOwnerOnly(const fs::path& path, const std::function<void(const std::string&)>& warn) {
  struct stat info {};
  // lstat does not follow links, so a symbolic link is left alone, as is anything else but a
  // regular file.
  if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
  const mode_t loose = info.st_mode & 077;
  if (loose == 0) return;
  // Only removes bits: 0644 becomes 0600, and a read-only 0444 becomes 0400 rather than gaining
  // write permission.
  const mode_t wanted = info.st_mode & 0600;
  if (::chmod(path.c_str(), wanted) != 0) {
    if (warn) warn("The data file " + Quoted(path) + " can be read by other users and cannot be made private (" +
                   Reason(errno) + ").");
    return;
  }
  if (warn) warn("The data file " + Quoted(path) + " could be read by other users; it is now the player's alone.");
}

fs::path HomeDirectory() {
  const char* home = std::getenv("HOME");
  // An empty HOME is treated like an unset one.
  if (home != nullptr && *home != '\0') return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) return entry->pw_dir;
  return {};
}

std::optional<fs::path> PictureCacheDirectory() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  if (cache && fs::path(cache).is_absolute()) return fs::path(cache) / "bleu-vert" / "pictures";
  const fs::path home = HomeDirectory();
  if (home.empty()) return std::nullopt;
  return home / ".cache" / "bleu-vert" / "pictures";
}

bool OthersMayEnter(const fs::path& dir) {
  struct stat info {};
  // Mode 0750 gives true and 0700 false; a path that cannot be examined also gives false.
  return ::stat(dir.c_str(), &info) == 0 && (info.st_mode & 077) != 0;
}

DirectoryLock DirectoryLock::Acquire(const fs::path& dir) {
  const fs::path file = dir / "preferences.lock";
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    throw PreferencesError("The data directory " + Quoted(dir) + " cannot be written (" +
                           Reason(errno) + ").");
  }
  // Owns the descriptor from here on, so the throws below close it through the destructor.
  DirectoryLock lock(fd);
  int locked = 0;
  // A signal arriving meanwhile interrupts the call; it says nothing about the lock.
  do locked = ::flock(fd, LOCK_EX | LOCK_NB);
  while (locked != 0 && errno == EINTR);
  if (locked == 0) return lock;
  // With LOCK_NB a lock held elsewhere is reported at once instead of waited for; it gets its own
  // exception type, apart from other locking failures.
  if (errno == EWOULDBLOCK) {
    throw PreferencesInUse("Another running instance of the game is already using the data directory " +
                           Quoted(dir) + "; close it first or choose another directory.");
  }
  throw PreferencesError("The data directory " + Quoted(dir) + " cannot be locked (" +
                         Reason(errno) + ").");
}

// The source is left with -1, so its destructor cannot close the descriptor and release the lock
// the new object holds.
DirectoryLock::DirectoryLock(DirectoryLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)) {}

DirectoryLock::~DirectoryLock() {
  // Closing the descriptor releases the lock; the lock file itself stays for the next Acquire to
  // open.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace bv
