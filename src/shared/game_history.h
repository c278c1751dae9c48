// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/history.h"

namespace bv {

class Preferences;

// One game's history as the scene keeps it: a new game starts one and stores its id with the
// save; a resumed game continues the one its save names. Rows go to the store's history, which
// the store commits with the save at the end of the frame.
class GameHistory {
 public:
  using Figures = std::vector<std::pair<std::string, float>>;

  // `key` is the stored key that holds the game's id with the rest of the save.
  GameHistory(std::string mode, std::string key) : mode_(std::move(mode)), key_(std::move(key)) {}

  void Start(Preferences& p);
  // A save whose id the history does not hold (older than the history, or edited) starts a
  // fresh history, so the game still has its logbook from here on.
  void Resume(Preferences& p);
  void Tick(Preferences& p, int tick, Figures figures) const;
  void Purchase(Preferences& p, int tick, std::string kind, std::string label) const;
  void Finish(Preferences& p) const;

  int id() const { return id_; }
  const std::string& mode() const { return mode_; }

 private:
  std::string mode_;
  std::string key_;
  int id_ = 0;
};

}  // namespace bv
