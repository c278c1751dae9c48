// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bv {

// A class challenge: the game every pupil of a class plays, written as a short code for the
// board. The code holds the mode, the difficulty, the bonus, a seed and the rules version, and
// ends with a check character so that a mistyped character or two swapped neighbours are caught.
// The checks catch typing mistakes; they are not a protection against a pupil who wants to cheat.
struct Challenge {
  enum class Mode { kOcean = 0, kForest = 1 };
  Mode mode = Mode::kOcean;
  int difficulty = 1;       // 0 easy, 1 normal, 2 hard
  int bonus = -1;           // -1 for none, or 0 to 7
  std::uint64_t seed = 0;   // kSeedBits bits
  int version = 0;          // the rules version the code was made for

  static constexpr int kSeedBits = 44;
  // Raised whenever a change of rules or tuned numbers would make the same choices give a
  // different game: a code made before then is refused rather than played differently.
  static constexpr int kRulesVersion = 1;

  bool operator==(const Challenge&) const = default;
};

// The symbols of the codes: digits and capitals without the ones that read alike (0 and O,
// 1 and I).
inline constexpr std::string_view kCodeSymbols = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";

enum class CodeProblem {
  kNone,
  kLength,       // too few or too many symbols
  kSymbol,       // a character that is not one of the code's symbols
  kCheck,        // the check character does not hold: a typing mistake
  kVersion,      // made by another version of the game's rules
  kContent,      // holds a mode, difficulty or bonus that does not exist
};

// "K7QM-4TZA-9HXC": twelve symbols in three groups.
std::string EncodeChallenge(const Challenge& challenge);
// Reads a code as a pupil may type it: any case, with or without the dashes and spaces.
std::optional<Challenge> DecodeChallenge(std::string_view code, CodeProblem& problem);

// A challenge with a seed drawn from `entropy` for the given choices.
Challenge NewChallenge(Challenge::Mode mode, int difficulty, int bonus, std::uint64_t entropy);
// Entropy from the system and the clock, so that two teachers, or the same one twice, do not
// get the same game by chance.
std::uint64_t FreshEntropy();
// The command line's and the results table's word for a difficulty: "easy", "normal", "hard".
const char* DifficultyWord(int difficulty);

// How a pupil's challenge game ended.
struct ChallengeResult {
  bool won = false;
  int turns = 0;   // the day (ocean) or the week (forest) the game ended on, 0 to kMostTurns
  int score = 0;   // 0 to kMostScore
  static constexpr int kMostTurns = (1 << 14) - 1;
  static constexpr int kMostScore = (1 << 11) - 1;
  bool operator==(const ChallengeResult&) const = default;
};

// The result code a pupil copies for the teacher: the challenge's twelve symbols followed by
// eight of the result ("K7QM-4TZA-9HXC-8RTW-P3QD"), checked over the whole.
std::string EncodeResult(const Challenge& challenge, const ChallengeResult& result);
struct DecodedResult {
  Challenge challenge;
  std::string challengeCode;
  ChallengeResult result;
};
std::optional<DecodedResult> DecodeResult(std::string_view code, CodeProblem& problem);

// The message key of a problem in the challenge scene's dictionary ("Défi_Erreur_Check"...).
const char* CodeProblemKey(CodeProblem problem);
// The same in plain English for the command line.
const char* CodeProblemText(CodeProblem problem);

// The seed of the draws of one moment of a challenge game: the same challenge, tick and purpose
// always give the same draws, whatever was drawn before.
std::uint64_t ChallengeDrawSeed(std::uint64_t seed, int tick, std::uint32_t purpose, int index);

}  // namespace bv
