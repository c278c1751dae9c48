// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace bv {

// What differs between the systems the game runs on, in one place: a desktop (host.cpp) and
// a browser page (web/host.cpp). Everything above asks these and never which system it is on.

// Waits until that moment. In a browser page this also hands control back to the page (even
// when the moment has passed), which is how the page gets to draw and to take input.
void WaitUntil(std::chrono::steady_clock::time_point moment);

// Whether work may be given to other threads. A page without shared memory has none; work is
// then done on the calling thread.
bool CanStartThreads();

// Called after files in `dir` were written, so that they outlast the program: on a desktop they
// are on disk already; a page keeps its files in memory and copies them to the browser's own
// storage from here.
void KeepWrittenFiles(const std::filesystem::path& dir);

// Opens an http(s) address for the player: the desktop's browser, or a new tab of the page's.
// False when nothing could be started.
bool OpenAddress(const std::string& address);

}  // namespace bv
