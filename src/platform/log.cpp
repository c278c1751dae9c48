// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/log.h"

#include <cstdio>

namespace bv {

namespace {
// Sends each log line to the innermost capture alive on the calling thread or, when there is none,
// to stderr. Captures form a chain through previous_, so they must end in the reverse order of
// their making, on the thread that made them.
bool g_print_debug = true;
}

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

Log::Capture*& Log::Current() {
  // Per thread, so that engines run side by side each capture their own lines.
  thread_local Capture* current = nullptr;
  return current;
}

void Log::SetPrintDebug(bool on) { g_print_debug = on; }

void Log::Write(LogLevel level, const std::string& text) {
  // Checked before the debug switch, so a capture records debug lines even while their printing is
  // off.
  if (Capture* c = Current()) {
    c->lines_.push_back({level, text});
    return;
  }
  if (level == LogLevel::Debug && !g_print_debug) return;
  std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), text.c_str());
}

Log::Capture::Capture() : previous_(Current()) { Current() = this; }
Log::Capture::~Capture() { Current() = previous_; }

bool Log::Capture::Contains(LogLevel level, const std::string& fragment) const {
  for (const auto& line : lines_)
    if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace bv
