// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/win_panel.h"

#include "platform/components.h"
#include "platform/preferences.h"
#include "shared/language_reader.h"
#include "shared/ui_helpers.h"

namespace bv {

// A star's lit picture lies over its unlit one: it is hidden until the score earns it, so the
// stars the game did not earn plainly stay dark.
void WinPanel::DarkenStars() const {
  for (Animator* star : Etoiles)
    if (star) bv::Show(&star->object(), false);
}

void WinPanel::Show() const {
  // Done before the panel appears, so no star is seen lit ahead of its turn.
  DarkenStars();
  bv::Show(Go_Gagner, true);
}

void WinPanel::SetStats(const std::vector<std::string>& lines) const {
  std::string stats;
  // The break goes before every line but the first, so none trails; an empty list gives an empty
  // text.
  for (std::size_t i = 0; i < lines.size(); ++i) stats += (i == 0 ? "" : "\n") + lines[i];
  Put(txt_Gagné_Stats, stats);
}

void WinPanel::SetScore(const LanguageReader& texts, int Score) const {
  Put(txt_Gagné_Score, texts.Lookup("Score") + std::to_string(Score));
}

void WinPanel::RecordBest(const LanguageReader& texts, Preferences& prefs, const char* bestKey, int Score) const {
  // Equalling the best is not a new record: with 200 stored, 200 hides the notice and 201 shows
  // it.
  if (prefs.GetInt(bestKey) >= Score) {
    bv::Show(Go_BestScore, false);
    return;
  }
  bv::Show(Go_BestScore, true);
  texts.ChangerText("BestScore", LabelOf(Go_BestScore));
  prefs.SetInt(bestKey, Score);
}

// A score of 150 lights star 1 at once, star 2 after 0.7 seconds and star 3 after 1.4; exactly 140
// stops at two. The routine uses this panel after each wait, so the panel must outlive it.
Routine WinPanel::Étoile(int Score) const {
  auto light = [](Animator* star) {
    if (!star) return;
    bv::Show(&star->object(), true);
    star->SetBool("Activer", true);
  };
  DarkenStars();
  light(Etoiles[0]);
  for (std::size_t i = 0; i < kSeuilsÉtoiles.size(); ++i) {
    // Waits for unearned stars too, so the routine lasts 2.8 seconds whatever the score.
    co_await WaitGame(kSecondsPerStar);
    if (Score > kSeuilsÉtoiles[i]) light(Etoiles[i + 1]);
  }
}

std::optional<std::string> WinPanel::DifficultyLine(const LanguageReader& texts, int difficulty, const char* end) {
  static const char* const kLevels[] = {"Gagné_Simple", "Gagné_Normal", "Gagné_Dur"};
  // Also guards the index into `kLevels`.
  if (difficulty < 0 || difficulty > 2) return std::nullopt;
  return texts.Lookup("Gagné_Difficulté") + texts.Lookup(kLevels[difficulty]) + end;
}

float WinPanel::ScaleByDifficulty(float score, int difficulty) {
  if (difficulty == 0) return score * 0.75f;
  if (difficulty == 2) return score * 1.25f;
  return score;
}

}  // namespace bv
