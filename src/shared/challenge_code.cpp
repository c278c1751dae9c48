// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/challenge_code.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

namespace bv {
namespace {

// Turns a challenge, alone or with its result, into a short code a player can type, and back. The
// fields are packed into one integer, cut into 5-bit symbols and followed by check symbols; a
// result code begins with the whole challenge code. Decoding runs the other way and stops at the
// first failure, which it leaves in `problem`. The rest makes seeds: one for a new challenge, and
// one for each draw made under it.
constexpr int kChallengeSymbols = 12;  // eleven of content, one check
constexpr int kResultSymbols = 20;     // the challenge, six of result, two checks
constexpr int kBitsPerSymbol = 5;

// Multiplication in the field of 32 elements (x^5 + x^2 + 1). Weighting each symbol by a
// different power of x makes every single wrong symbol and every swap of two different
// neighbours change the check, which a plain sum of symbols would not.
int Times(int a, int b) {
  // Adds shifted copies of a, with XOR as the addition, and folds a back under 32 whenever it
  // reaches x^5. Times(16, 2) shifts 16 to 32, which folds to 5, that is x^2 + 1.
  int product = 0;
  for (; b; b >>= 1) {
    if (b & 1) product ^= a;
    a <<= 1;
    if (a & 32) a ^= 0b100101;
  }
  return product;
}

int CheckOf(const std::vector<int>& values) {
  // The weight moves on before its first use, so the first symbol weighs 2 and the second 4: the
  // values 1, 0 give 2, while 0, 1 give 4.
  int check = 0;
  int weight = 1;
  for (int v : values) {
    weight = Times(weight, 2);  // x, x^2, ... never 1 again before x^31
    check ^= Times(weight, v);
  }
  return check;
}

// A second check over the whole result code, so that two mistakes rarely cancel out.
int SecondCheckOf(const std::vector<int>& values) {
  std::uint32_t hash = 2166136261u;
  for (int v : values) hash = (hash ^ static_cast<std::uint32_t>(v)) * 16777619u;
  // Multiplying carries only upwards, so the low five bits alone would miss what the higher ones
  // hold; the shift folds some of those in.
  return static_cast<int>((hash ^ (hash >> 15)) & 31u);
}

// The SplitMix64 step: each operation can be undone, so different inputs never give the same
// output. Changing a constant would change every seed and draw derived from it.
std::uint64_t Mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// Writes `count` symbols of `bits`, most significant first.
void PutBits(std::vector<int>& out, std::uint64_t bits, int count) {
  for (int i = count - 1; i >= 0; --i) out.push_back(static_cast<int>((bits >> (i * kBitsPerSymbol)) & 31u));
}

std::uint64_t GetBits(const std::vector<int>& in, int first, int count) {
  std::uint64_t bits = 0;
  for (int i = 0; i < count; ++i) bits = (bits << kBitsPerSymbol) | static_cast<std::uint64_t>(in[first + i]);
  return bits;
}

std::string Grouped(const std::vector<int>& values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i && i % 4 == 0) text += '-';
    text += kCodeSymbols[static_cast<std::size_t>(values[i])];
  }
  return text;
}

// The symbols of a typed code, or nothing when a character is not one of them.
std::optional<std::vector<int>> Symbols(std::string_view code, CodeProblem& problem) {
  std::vector<int> values;
  for (char c : code) {
    if (c == '-' || c == ' ' || c == '\t') continue;
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const std::size_t at = kCodeSymbols.find(c);
    if (at == std::string_view::npos) {
      problem = CodeProblem::kSymbol;
      return std::nullopt;
    }
    values.push_back(static_cast<int>(at));
  }
  return values;
}

std::vector<int> ChallengeSymbols(const Challenge& c) {
  // From the top: version in bits 51 to 54, mode in 50, difficulty in 48 and 49, bonus in 44 to
  // 47, then the seed. These 55 bits fill eleven symbols. The bonus is stored plus one, so that -1
  // fits as 0.
  const std::uint64_t content = (static_cast<std::uint64_t>(c.version & 15) << 51) |
                                (static_cast<std::uint64_t>(c.mode == Challenge::Mode::kForest) << 50) |
                                (static_cast<std::uint64_t>(c.difficulty & 3) << 48) |
                                (static_cast<std::uint64_t>((c.bonus + 1) & 15) << 44) |
                                (c.seed & ((std::uint64_t{1} << Challenge::kSeedBits) - 1));
  std::vector<int> values;
  PutBits(values, content, kChallengeSymbols - 1);
  values.push_back(CheckOf(values));
  return values;
}

std::optional<Challenge> ChallengeOf(const std::vector<int>& values, CodeProblem& problem) {
  // Only the first twelve values are read, so DecodeResult can pass its whole code. The check
  // comes before the fields, or a typing mistake could pass for another version.
  const std::vector<int> content(values.begin(), values.begin() + kChallengeSymbols - 1);
  if (CheckOf(content) != values[kChallengeSymbols - 1]) {
    problem = CodeProblem::kCheck;
    return std::nullopt;
  }
  const std::uint64_t bits = GetBits(values, 0, kChallengeSymbols - 1);
  Challenge c;
  c.version = static_cast<int>(bits >> 51);
  c.mode = (bits >> 50) & 1 ? Challenge::Mode::kForest : Challenge::Mode::kOcean;
  c.difficulty = static_cast<int>((bits >> 48) & 3);
  c.bonus = static_cast<int>((bits >> 44) & 15) - 1;
  c.seed = bits & ((std::uint64_t{1} << Challenge::kSeedBits) - 1);
  if (c.version != Challenge::kRulesVersion) {
    problem = CodeProblem::kVersion;
    return std::nullopt;
  }
  // The bit fields can hold more than the game has: a difficulty of 3, or a bonus up to 14.
  if (c.difficulty > 2 || c.bonus > 7) {
    problem = CodeProblem::kContent;
    return std::nullopt;
  }
  problem = CodeProblem::kNone;
  return c;
}

}  // namespace

std::string EncodeChallenge(const Challenge& challenge) { return Grouped(ChallengeSymbols(challenge)); }

std::optional<Challenge> DecodeChallenge(std::string_view code, CodeProblem& problem) {
  const auto values = Symbols(code, problem);
  if (!values) return std::nullopt;
  if (values->size() != kChallengeSymbols) {
    problem = CodeProblem::kLength;
    return std::nullopt;
  }
  return ChallengeOf(*values, problem);
}

Challenge NewChallenge(Challenge::Mode mode, int difficulty, int bonus, std::uint64_t entropy) {
  Challenge c;
  c.mode = mode;
  c.difficulty = difficulty;
  c.bonus = bonus;
  // Mixing spreads nearby entropy values apart, and the mask keeps only the bits a code carries,
  // so the seed survives encoding and decoding unchanged.
  c.seed = Mix(entropy) & ((std::uint64_t{1} << Challenge::kSeedBits) - 1);
  c.version = Challenge::kRulesVersion;
  return c;
}

std::uint64_t FreshEntropy() {
  std::random_device device;
  const auto now = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  // The clock is added because std::random_device may be deterministic on some platforms.
  return (static_cast<std::uint64_t>(device()) << 32) ^ device() ^ now;
}

const char* DifficultyWord(int difficulty) { return difficulty == 0 ? "easy" : difficulty == 2 ? "hard" : "normal"; }

std::string EncodeResult(const Challenge& challenge, const ChallengeResult& result) {
  std::vector<int> values = ChallengeSymbols(challenge);
  // Clamping stops a large value from spilling into the field above it. DecodeResult uses the same
  // two limits as masks, so each must be one less than a power of two.
  const int turns = std::clamp(result.turns, 0, ChallengeResult::kMostTurns);
  const int score = std::clamp(result.score, 0, ChallengeResult::kMostScore);
  const std::uint64_t content = (static_cast<std::uint64_t>(result.won) << 29) |
                                (static_cast<std::uint64_t>(turns) << 15) |
                                (static_cast<std::uint64_t>(score) << 4);
  PutBits(values, content, 6);
  values.push_back(CheckOf(values));
  // The second check also covers the first, so the order of these two lines must match
  // DecodeResult.
  values.push_back(SecondCheckOf(values));
  return Grouped(values);
}

std::optional<DecodedResult> DecodeResult(std::string_view code, CodeProblem& problem) {
  const auto values = Symbols(code, problem);
  if (!values) return std::nullopt;
  if (values->size() != kResultSymbols) {
    problem = CodeProblem::kLength;
    return std::nullopt;
  }
  const std::vector<int> firstPart(values->begin(), values->end() - 2);
  const std::vector<int> beforeLast(values->begin(), values->end() - 1);
  if (CheckOf(firstPart) != (*values)[kResultSymbols - 2] || SecondCheckOf(beforeLast) != values->back()) {
    problem = CodeProblem::kCheck;
    return std::nullopt;
  }
  const auto challenge = ChallengeOf(*values, problem);
  if (!challenge) return std::nullopt;
  const std::uint64_t bits = GetBits(*values, kChallengeSymbols, 6);
  // EncodeResult leaves the four lowest bits at zero, so a code with one set did not come from it.
  if (bits & 15u) {
    problem = CodeProblem::kCheck;
    return std::nullopt;
  }
  DecodedResult decoded;
  decoded.challenge = *challenge;
  // Encoding again gives the standard spelling, whatever case and dashes were typed.
  decoded.challengeCode = EncodeChallenge(*challenge);
  decoded.result.won = (bits >> 29) & 1;
  decoded.result.turns = static_cast<int>((bits >> 15) & ChallengeResult::kMostTurns);
  decoded.result.score = static_cast<int>((bits >> 4) & ChallengeResult::kMostScore);
  problem = CodeProblem::kNone;
  return decoded;
}

const char* CodeProblemKey(CodeProblem problem) {
  switch (problem) {
    case CodeProblem::kNone: return "";
    case CodeProblem::kLength: return "Défi_Erreur_Longueur";
    case CodeProblem::kSymbol: return "Défi_Erreur_Signe";
    case CodeProblem::kCheck: return "Défi_Erreur_Contrôle";
    case CodeProblem::kVersion: return "Défi_Erreur_Version";
    case CodeProblem::kContent: return "Défi_Erreur_Contenu";
  }
  return "";
}

const char* CodeProblemText(CodeProblem problem) {
  switch (problem) {
    case CodeProblem::kNone: return "";
    case CodeProblem::kLength: return "the code has too few or too many characters";
    case CodeProblem::kSymbol: return "the code holds a character that codes never use (no 0, 1, O or I)";
    case CodeProblem::kCheck: return "the code does not check out: a character was mistyped";
    case CodeProblem::kVersion: return "the code was made by another version of the game's rules";
    case CodeProblem::kContent: return "the code names a difficulty or bonus that does not exist";
  }
  return "";
}

// Keeps no state: a draw depends on its four arguments alone, not on how many draws came before.
// Mixing after each one keeps them from being interchangeable, so tick 3, index 5 is not treated
// as tick 5, index 3.
std::uint64_t ChallengeDrawSeed(std::uint64_t seed, int tick, std::uint32_t purpose, int index) {
  std::uint64_t x = Mix(seed);
  // Going through 32 bits keeps a negative tick from filling the upper half with ones.
  x = Mix(x ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(tick)));
  x = Mix(x ^ (static_cast<std::uint64_t>(purpose) << 32));
  return Mix(x ^ static_cast<std::uint64_t>(static_cast<std::uint32_t>(index)));
}

}  // namespace bv
