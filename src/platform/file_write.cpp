// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace bv {
namespace fs = std::filesystem;
namespace {

std::string Reason(int error) { return std::strerror(error); }

// Every byte, through short writes and interruptions.
bool WriteAll(int fd, std::string_view bytes, std::string& error) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = Reason(n < 0 ? errno : EIO);
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A disk that fills up may say so only when the data reaches it, or at the close.
bool FinishAndClose(int fd, bool regular, std::string& error) {
  bool ok = true;
  if (regular && ::fsync(fd) != 0) {
    error = Reason(errno);
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    error = Reason(errno);
    ok = false;
  }
  return ok;
}

// Opens `file` with `flags`, writes every byte and closes it, checking each step; a regular
// file is flushed to the disk first.
bool WriteTo(const fs::path& file, int flags, bool regular, std::string_view bytes, std::string& error) {
  const int fd = ::open(file.c_str(), flags | O_WRONLY | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    error = Reason(errno);
    return false;
  }
  const bool written = WriteAll(fd, bytes, error);
  std::string close_error;
  const bool closed = FinishAndClose(fd, regular, close_error);
  if (written && !closed) error = close_error;
  return written && closed;
}

}  // namespace

bool ReplaceFile(const fs::path& file, std::string_view bytes, std::string& error) {
  std::error_code ec;
  fs::path target = file;
  // A link is followed, so that the file it names is replaced, not the link.
  if (fs::is_symlink(fs::symlink_status(file, ec))) {
    target = fs::weakly_canonical(file, ec);
    if (ec) {
      error = ec.message();
      return false;
    }
  }
  const fs::file_status status = fs::status(target, ec);
  if (fs::exists(status) && fs::is_directory(status)) {
    error = Reason(EISDIR);
    return false;
  }
  if (fs::exists(status) && !fs::is_regular_file(status)) return WriteTo(target, 0, false, bytes, error);

  const fs::path temporary =
      target.parent_path() / ("." + target.filename().string() + ".part-" + std::to_string(::getpid()));
  if (WriteTo(temporary, O_CREAT, true, bytes, error)) {
    if (::rename(temporary.c_str(), target.c_str()) == 0) return true;
    error = Reason(errno);
  }
  ::unlink(temporary.c_str());
  return false;
}

bool WriteStandardOutput(std::string_view bytes, std::string& error) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0) {
    error = Reason(errno);
    return false;
  }
  return true;
}

}  // namespace bv
