// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bv {

enum class LogLevel { Debug, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// The game's log. Lines go to stderr with their level; tests capture them instead.
class Log {
 public:
  static void Debug(const std::string& text) { Write(LogLevel::Debug, text); }
  static void Warning(const std::string& text) { Write(LogLevel::Warning, text); }
  static void Error(const std::string& text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, const std::string& text);

  // While a capture is alive, lines are recorded in it and not printed.
  class Capture {
   public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(LogLevel level, const std::string& fragment) const;
    void Clear() { lines_.clear(); }

   private:
    friend class Log;
    std::vector<LogLine> lines_;
    Capture* previous_;
  };

  // Debug lines are printed only when enabled (the command line turns them on).
  static void SetPrintDebug(bool on);

 private:
  static Capture*& Current();
};

const char* LogLevelName(LogLevel level);

}  // namespace bv
