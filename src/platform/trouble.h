// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace bv {

// A fault of the game's own files found during play (a picture or the music that does not
// read), which the player is to see on screen and not only in the log.
enum class Trouble { Pictures, Music };

struct TroubleReport {
  Trouble kind;
  std::string details;  // the first file of that kind, and what is wrong with it
};

// Notes the trouble; each kind is kept once a run, with the first details given. May be called
// from any thread.
void ReportTrouble(Trouble kind, const std::string& details);
// The troubles noted since the last call, in the order they came.
std::vector<TroubleReport> TakeTroubles();

}  // namespace bv
