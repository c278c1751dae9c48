// SPDX-License-Identifier: GPL-3.0-or-later
// The class challenge's codes: what they carry comes back, and a typing mistake is caught
// rather than starting another game.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "shared/challenge_code.h"
#include "platform/chart.h"
#include "shared/class_results.h"

namespace {

using bv::Challenge;
using bv::ChallengeResult;
using bv::CodeProblem;

// Sends challenges and results through their codes and back, then damages the codes to see them
// refused, and ends with a class list turned into CSV rows and a chart. Decoding gives an empty
// result on failure and reports the reason through its CodeProblem argument. The same few
// challenges serve nearly all the tests. Damage by position is mostly done on codes stripped of
// their dashes here, so that it lands on a symbol.
std::string Plain(std::string code) {
  std::erase(code, '-');
  return code;
}

// Calls `check` with every code that differs from `code` by one wrong symbol.
template <class Check>
void ForEachOneSymbolTypo(const std::string& code, Check check) {
  // Callers strip the dashes first; a dash left in would count as one more place to mistype.
  for (std::size_t at = 0; at < code.size(); ++at) {
    for (char s : bv::kCodeSymbols) {
      if (s == code[at]) continue;
      std::string typo = code;
      typo[at] = s;
      check(typo);
    }
  }
}

// The last argument runs from 1 to the largest 64-bit value and the third goes down to -1, so the
// challenges built from such extremes must fit in a code too.
const Challenge kChallenges[] = {
    bv::NewChallenge(Challenge::Mode::kOcean, 1, -1, 1),
    bv::NewChallenge(Challenge::Mode::kForest, 2, 7, 2),
    bv::NewChallenge(Challenge::Mode::kOcean, 0, 0, 3),
    bv::NewChallenge(Challenge::Mode::kForest, 0, 3, 0xFFFFFFFFFFFFFFFFull),
};

TEST(ChallengeCode, EveryChoiceComesBackFromItsCode) {
  for (const Challenge& c : kChallenges) {
    const std::string code = bv::EncodeChallenge(c);
    ASSERT_EQ(code.size(), 14u) << code;  // twelve symbols in three groups
    for (char s : Plain(code)) EXPECT_NE(bv::kCodeSymbols.find(s), std::string::npos) << code;
    // Starts as a failure so that the kNone expected below must come from the decoder. Tests that
    // expect a failure start from kNone for the same reason.
    CodeProblem problem = CodeProblem::kLength;
    const auto back = bv::DecodeChallenge(code, problem);
    ASSERT_TRUE(back) << code;
    EXPECT_EQ(problem, CodeProblem::kNone);
    EXPECT_EQ(*back, c) << code;
  }
}

TEST(ChallengeCode, APupilMayTypeItInSmallLettersWithoutDashes) {
  const std::string code = bv::EncodeChallenge(kChallenges[1]);
  std::string typed;
  // tolower is undefined for negative values other than EOF, which a plain char may hold, hence
  // the cast to unsigned char.
  for (char s : Plain(code)) typed += static_cast<char>(std::tolower(static_cast<unsigned char>(s)));
  CodeProblem problem = CodeProblem::kNone;
  // One blank leads and another follows the fifth symbol, with no dash left, so decoding can't
  // rely on the usual grouping.
  const auto back = bv::DecodeChallenge(" " + typed.substr(0, 5) + " " + typed.substr(5), problem);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, kChallenges[1]);
}

TEST(ChallengeCode, FreshSeedsGiveDifferentCodes) {
  std::set<std::string> codes;
  // Only the last argument changes. The set drops duplicates, so two equal codes would leave fewer
  // than 200.
  for (std::uint64_t e = 0; e < 200; ++e) codes.insert(bv::EncodeChallenge(bv::NewChallenge(Challenge::Mode::kOcean, 1, -1, e)));
  EXPECT_EQ(codes.size(), 200u);
}

// Every wrong symbol at every place, and every swap of two different neighbours.
TEST(ChallengeCode, EveryOneSymbolMistakeAndEverySwapIsCaught) {
  for (const Challenge& c : kChallenges) {
    const std::string code = Plain(bv::EncodeChallenge(c));
    ForEachOneSymbolTypo(code, [&](const std::string& typo) {
      CodeProblem problem = CodeProblem::kNone;
      EXPECT_FALSE(bv::DecodeChallenge(typo, problem)) << code << " -> " << typo;
      EXPECT_NE(problem, CodeProblem::kNone);
    });
    for (std::size_t at = 0; at + 1 < code.size(); ++at) {
      // Swapping two equal neighbours gives back the same valid code, so those places are skipped.
      if (code[at] != code[at + 1]) {
        std::string swapped = code;
        std::swap(swapped[at], swapped[at + 1]);
        CodeProblem problem = CodeProblem::kNone;
        EXPECT_FALSE(bv::DecodeChallenge(swapped, problem)) << code << " -> " << swapped;
      }
    }
  }
}

TEST(ChallengeCode, EachProblemIsNamed) {
  const std::string code = Plain(bv::EncodeChallenge(kChallenges[0]));
  Challenge older = kChallenges[0];
  // The code is encoded normally with this version, so its check holds and the version alone is at
  // fault.
  older.version = Challenge::kRulesVersion + 1;
  std::string typo = code;
  // The replacement must differ from what stands there: an A becomes B, anything else becomes A.
  typo[3] = typo[3] == 'A' ? 'B' : 'A';
  const struct {
    std::string typed;
    CodeProblem expected;
  } cases[] = {
      {code.substr(0, 11), CodeProblem::kLength},
      {code + "A", CodeProblem::kLength},
      {"", CodeProblem::kLength},
      {code.substr(0, 11) + "0", CodeProblem::kSymbol},
      {"O" + code.substr(1), CodeProblem::kSymbol},
      {code.substr(0, 5) + "I" + code.substr(6), CodeProblem::kSymbol},
      {typo, CodeProblem::kCheck},
      {bv::EncodeChallenge(older), CodeProblem::kVersion},
  };
  for (const auto& c : cases) {
    CodeProblem problem = CodeProblem::kNone;
    EXPECT_FALSE(bv::DecodeChallenge(c.typed, problem)) << c.typed;
    EXPECT_EQ(problem, c.expected) << c.typed;
    // STRNE compares the characters; EXPECT_NE on C strings would compare only the pointers.
    EXPECT_STRNE(bv::CodeProblemKey(problem), "");
  }
}

TEST(ChallengeResultCode, OutcomeTurnsAndScoreComeBackWithTheChallenge) {
  // The third result carries the highest turns and score allowed, the fourth zero for both.
  const ChallengeResult results[] = {{true, 152, 203}, {false, 84, 0}, {true, ChallengeResult::kMostTurns, ChallengeResult::kMostScore}, {false, 0, 0}};
  for (const Challenge& c : kChallenges) {
    for (const ChallengeResult& r : results) {
      const std::string code = bv::EncodeResult(c, r);
      // A result code opens with the challenge's own code unchanged: twelve symbols and two dashes
      // make 14 characters.
      EXPECT_EQ(code.substr(0, 14), bv::EncodeChallenge(c));
      CodeProblem problem = CodeProblem::kLength;
      const auto back = bv::DecodeResult(code, problem);
      ASSERT_TRUE(back) << code;
      EXPECT_EQ(back->challenge, c);
      EXPECT_EQ(back->challengeCode, bv::EncodeChallenge(c));
      EXPECT_EQ(back->result, r) << code;
    }
  }
}

TEST(ChallengeResultCode, AChangedSymbolAnywhereIsCaught) {
  // The typos fall on the challenge's symbols as well as on those added for the result.
  const std::string code = Plain(bv::EncodeResult(kChallenges[1], {true, 310, 187}));
  ForEachOneSymbolTypo(code, [](const std::string& typo) {
    CodeProblem problem = CodeProblem::kNone;
    EXPECT_FALSE(bv::DecodeResult(typo, problem)) << typo;
  });
}

TEST(ChallengeDraws, EachMomentHasItsOwnSeed) {
  std::set<std::uint64_t> seeds;
  for (int tick = 0; tick < 50; ++tick)
    for (std::uint32_t purpose = 1; purpose <= 3; ++purpose)
      for (int index = 0; index < 4; ++index) seeds.insert(bv::ChallengeDrawSeed(42, tick, purpose, index));
  // 50 ticks, 3 purposes and 4 indexes make 600 seeds; a single collision would leave fewer.
  EXPECT_EQ(seeds.size(), 50u * 3 * 4);
  // Equal arguments must give equal seeds, whatever was drawn before, while another first argument
  // changes the seed.
  EXPECT_EQ(bv::ChallengeDrawSeed(42, 7, 1, 0), bv::ChallengeDrawSeed(42, 7, 1, 0));
  EXPECT_NE(bv::ChallengeDrawSeed(42, 7, 1, 0), bv::ChallengeDrawSeed(43, 7, 1, 0));
}

TEST(ClassResults, NamesBesideCodesAndFlaggedLines) {
  const Challenge c = kChallenges[0];
  const std::string good = bv::EncodeResult(c, {true, 180, 203});
  const std::string other = bv::EncodeResult(c, {false, 95, 0});
  std::string typo = good;
  typo[7] = typo[7] == 'Z' ? 'Y' : 'Z';
  // The name may stand before or after the code, with varying separators, a Windows line ending or
  // no dashes. The comment and the blank line give no result, so seven lines make five.
  std::istringstream file("# 5e B, ocean challenge\n"
                          "Alice: " + good + "\n"
                          "\n" +
                          other + "  Bruno\r\n"
                          "Chloé " + typo + "\n"
                          "Dylan forgot his code\n"
                          "Emma; " + Plain(good) + "\n");
  const auto results = bv::ReadClassResults(file);
  ASSERT_EQ(results.size(), 5u);
  EXPECT_EQ(results[0].name, "Alice");
  EXPECT_EQ(results[0].problem, CodeProblem::kNone);
  EXPECT_EQ(results[0].decoded.result.score, 203);
  EXPECT_EQ(results[1].name, "Bruno");
  EXPECT_FALSE(results[1].decoded.result.won);
  EXPECT_EQ(results[2].name, "Chloé");
  EXPECT_EQ(results[2].problem, CodeProblem::kCheck);
  // A line without a code still gets an entry, with nothing typed and a problem set, so the pupil
  // isn't silently dropped.
  EXPECT_EQ(results[3].typed, "");
  EXPECT_NE(results[3].problem, CodeProblem::kNone);
  EXPECT_EQ(results[4].name, "Emma");
  EXPECT_EQ(results[4].problem, CodeProblem::kNone);

  std::ostringstream csv;
  bv::WriteClassResultsCsv(results, csv);
  std::istringstream lines(csv.str());
  std::string line;
  std::vector<std::string> rows;
  while (std::getline(lines, line)) rows.push_back(line);
  // One header and five results, so rows[n] belongs to results[n - 1]. Flagged lines keep their
  // row.
  ASSERT_EQ(rows.size(), 6u);
  const std::string code = bv::EncodeChallenge(c);
  EXPECT_EQ(rows[1], "Alice," + code + ",ocean,normal,won,180,203,");
  EXPECT_EQ(rows[2], "Bruno," + code + ",ocean,normal,lost,95,0,");
  // The number is the line's place in the file, counting the comment and the blank line, not its
  // place among the results.
  EXPECT_NE(rows[3].find("line 5: the code does not check out"), std::string::npos) << rows[3];
  EXPECT_NE(rows[4].find("no result code found"), std::string::npos) << rows[4];

  const bv::Chart chart = bv::ClassScoresChart(results);
  ASSERT_EQ(chart.series.size(), 1u);
  // Alice and Emma have 203 and Bruno, who lost, 0. These small whole numbers are exact as floats,
  // so plain equality holds.
  EXPECT_EQ(chart.series[0].values, (std::vector<float>{203, 203, 0}));  // best first, flagged lines left out
}

}  // namespace
