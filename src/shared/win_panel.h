// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/registry.h"
#include "platform/routine.h"

namespace bv {

class Animator;
class LanguageReader;
class Preferences;
class SceneObject;
class Text;

// The win panel of a game scene: the statistics, one line per figure, the score, five stars
// lit one after another, and the best-score notice. Each game computes its own figures and
// score; the panel shows them the same way in both. The script owns one and forwards:
//
//   WinPanel victoire;
//   WinPanel::Describe(c.Part(&GameScript::victoire));   // Go_Gagner, Etoile1, ...
//   victoire.Show();
//   victoire.SetStats({line1, line2, ...});
//   StartRoutine(Étoile(Score));        // Routine GameScript::Étoile(int s) { return victoire.Étoile(s); }
//   victoire.RecordBest(texts, engine().prefs(), keys::kBestForêtScore, Score);
//   victoire.SetScore(texts, Score);
class WinPanel {
 public:
  // A star beyond the first lights when the score is above its threshold.
  static constexpr std::array<int, 4> kSeuilsÉtoiles{70, 140, 230, 300};
  static constexpr double kSecondsPerStar = 0.7;

  SceneObject* Go_Gagner = nullptr;
  SceneObject* Go_BestScore = nullptr;
  Text* txt_Gagné_Titre = nullptr;
  Text* txt_Gagné_Stats = nullptr;
  Text* txt_Gagné_Score = nullptr;
  std::array<Animator*, 5> Etoiles{};

  void Show() const;
  // The statistics, one line each.
  void SetStats(const std::vector<std::string>& lines) const;
  // The text of "Score" followed directly by the score.
  void SetScore(const LanguageReader& texts, int Score) const;
  // A score above the stored best replaces it and shows the notice; any other hides it.
  void RecordBest(const LanguageReader& texts, Preferences& prefs, const char* bestKey, int Score) const;
  // Lights star 1, then each further star whose threshold the score passes, one every 0.7
  // seconds of game time.
  Routine Étoile(int Score) const;

  // The statistics' difficulty line ("Gagné_Difficulté", the level's name and `end`) for a
  // stored difficulty of 0, 1 or 2; no line for any other value.
  static std::optional<std::string> DifficultyLine(const LanguageReader& texts, int difficulty, const char* end = ";");
  // The score's difficulty factor: x 0.75 easy, x 1.25 hard, unchanged for any other value.
  static float ScaleByDifficulty(float score, int difficulty);

  template <class Builder>
  static void Describe(Builder&& b) {
    b.Field("Go_Gagner", &WinPanel::Go_Gagner)
        .Field("Go_BestScore", &WinPanel::Go_BestScore)
        .Field("txt_Gagné_Titre", &WinPanel::txt_Gagné_Titre)
        .Field("txt_Gagné_Stats", &WinPanel::txt_Gagné_Stats)
        .Field("txt_Gagné_Score", &WinPanel::txt_Gagné_Score);
    const char* stars[] = {"Etoile1", "Etoile2", "Etoile3", "Etoile4", "Etoile5"};
    for (std::size_t i = 0; i < 5; ++i) b.FieldAt(stars[i], [i](WinPanel& w) -> Animator*& { return w.Etoiles[i]; });
  }

 private:
  void DarkenStars() const;
};

}  // namespace bv
