// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/game_history.h"

#include "platform/preferences.h"

namespace bv {

// Ties a running game to its rows in the stored history through an id kept with the save. Start or
// Resume has to come first, because the later rows are written under `id_`, which is 0 until then.
void GameHistory::Start(Preferences& p) {
  id_ = p.history().NewGame(mode_);
  p.SetInt(key_, id_);
}

void GameHistory::Resume(Preferences& p) {
  const HistoryGame* game = p.history().Game(p.GetInt(key_));
  // A finished game, or one of another mode, gets no further rows.
  if (!game || game->mode != mode_ || game->finished) return Start(p);
  id_ = game->id;
}

void GameHistory::Tick(Preferences& p, int tick, Figures figures) const {
  p.history().Append({id_, tick, "tick", "", std::move(figures)});
}

void GameHistory::Purchase(Preferences& p, int tick, std::string kind, std::string label) const {
  p.history().Append({id_, tick, std::move(kind), std::move(label), {}});
}

void GameHistory::Finish(Preferences& p) const { p.history().Finish(id_); }

}  // namespace bv
