// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>

#include "platform/input_script.h"
#include "support/harness.h"

namespace bv {
namespace {

// Checks how a script of timed input lines is read and then run against an engine. Each line gives
// a frame number, a command and its arguments. A bad line makes Parse throw a runtime_error that
// names the script and the line, while a command that fails during the run is logged as an error
// and the run goes on. The table below tries single lines, and the later tests cover a whole run,
// the order of frame numbers and the limits on quoted and total length.
struct ScriptCase {
  const char* text;
  // A fragment to be found in the message, not the whole of it.
  const char* error;  // null: accepted
};

class InputScriptParse : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(InputScriptParse, AcceptsGoodLinesAndNamesTheBadLine) {
  std::istringstream in(std::string("# a comment\n\n") + GetParam().text + "\n");
  if (!GetParam().error) {
    EXPECT_NO_THROW(InputScript::Parse(in, "play.txt"));
    return;
  }
  // Only runtime_error is caught. Another exception type, such as one thrown by a number
  // conversion, escapes and fails the test.
  try {
    InputScript::Parse(in, "play.txt");
    FAIL() << "accepted: " << GetParam().text;
  } catch (const std::runtime_error& e) {
    std::string m = e.what();
    EXPECT_NE(m.find("play.txt:3"), std::string::npos) << m;
    EXPECT_NE(m.find(GetParam().error), std::string::npos) << m;
  }
}

// The numeric cases sit at the edges. Frame 1000000 is the last one accepted. 4294967296 is 2^32,
// which would wrap to 0 in 32 bits. 1e-40 and 1e-42 are below the normal range of a float yet
// still count as numbers, while 1e50 is too large for one. 1e9 fits a float but is refused as a
// coordinate all the same.
INSTANTIATE_TEST_SUITE_P(Lines, InputScriptParse,
                         ::testing::Values(ScriptCase{"10 press Ocean.Click(12)", nullptr},
                                           ScriptCase{"10 press Menu.Go(Océan 4)", nullptr},
                                           ScriptCase{"10 press Ocean.DemandeSauvegarde; Ocean.CacherMenu", nullptr},
                                           ScriptCase{"10 press", "argument"},
                                           ScriptCase{"3 slide Paramètres.Volume 0.25", nullptr},
                                           ScriptCase{"3 choose Langue.ChangeCheck 1", nullptr},
                                           ScriptCase{"4 click 960 540", nullptr},
                                           ScriptCase{"4 key Escape", nullptr},
                                           ScriptCase{"5 shot out.png", nullptr},
                                           ScriptCase{"5 ad skipped", nullptr},
                                           ScriptCase{"6 quit", nullptr},
                                           ScriptCase{"x press A.B", "frame number"},
                                           ScriptCase{"-1 press A.B", "frame number"},
                                           ScriptCase{"7 fly away", "unknown command"},
                                           ScriptCase{"7", "missing command"},
                                           ScriptCase{"7 click 10", "argument"},
                                           ScriptCase{"7 click ten 10", "numbers"},
                                           ScriptCase{"7 slide A.B loud", "number"},
                                           ScriptCase{"7 choose A.B first", "whole number"},
                                           ScriptCase{"7 ad maybe", "finished, skipped or failed"},
                                           ScriptCase{"1000000 quit", nullptr},
                                           ScriptCase{"1000001 quit", "frame number from 0 to 1000000"},
                                           ScriptCase{"99999999999999999999 quit", "frame number"},
                                           ScriptCase{"7 choose A.B 4294967296", "whole number from 0"},
                                           ScriptCase{"7 choose A.B -1", "whole number from 0"},
                                           ScriptCase{"7 click 1e-40 10", nullptr},
                                           ScriptCase{"7 slide A.B 1e-42", nullptr},
                                           ScriptCase{"7 click nan 10", "coordinates must be numbers"},
                                           ScriptCase{"7 click 10 inf", "coordinates must be numbers"},
                                           ScriptCase{"7 click 1e9 10", "coordinates must be numbers"},
                                           ScriptCase{"7 click 1e50 10", "coordinates must be numbers"},
                                           ScriptCase{"7 wheel 10 10 1e30", "notches"},
                                           ScriptCase{"7 slide A.B -nan", "the value must be a number"},
                                           ScriptCase{"7 census 600", nullptr},
                                           ScriptCase{"7 census lots", "ceiling must be a whole number"}),
                         [](const auto& info) {
                           // The test framework needs a distinct name for each case, so two texts
                           // that CaseName turns into the same name cannot both stand under one
                           // prefix.
                           return (info.param.error ? "Refused_" : "Read_") + test::CaseName(info.param.text);
                         });

// What the parser accepted runs as it was read: a tiny number or a large index never stops
// the run halfway.
TEST(InputScript, AcceptedArgumentsRunWithoutFailing) {
  test::Harness h{1, std::nullopt, test::FixtureDataDir()};
  h.LoadFixture("tree.xml");
  std::istringstream in(
      "0 click 1e-40 1e-45\n"
      "1 wheel 1200 450 -1e-40\n"
      "2 slide Probe.HitFloat 1e-42\n"
      "3 choose Probe.HitInt 10000\n"
      "4 ad failed\n"
      "5 census 1\n"
      "6 census 1000\n");
  InputScript script = InputScript::Parse(in, "play.txt");
  // LastFrame is included, or the commands of the final frame would not run. The engine advances
  // one frame after each, so every command meets the state its predecessors left.
  for (long frame = 0; frame <= script.LastFrame(); ++frame) {
    EXPECT_NO_THROW(script.RunFrame(h.engine(), frame)) << frame;
    h.Frames(1);
  }
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "play.txt:4: choose Probe.HitInt: the list has no option 10000"));
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "play.txt:5: ad failed: no video is showing"));
  // The count is read after the run, so this match relies on the number of objects being the same
  // as when frame 5 ran.
  EXPECT_TRUE(h.log().Contains(LogLevel::Error, "play.txt:6: census 1: " + std::to_string(h.engine().ObjectCount()) +
                                                    " objects alive, above the ceiling"));
  EXPECT_FALSE(h.log().Contains(LogLevel::Error, "play.txt:7"));
}

TEST(InputScript, FrameNumbersMustNotGoDown) {
  // Each line is good by itself; only the step from 5 down to 4 is refused, and already while
  // parsing.
  std::istringstream in("5 key A\n4 key B\n");
  EXPECT_THROW(InputScript::Parse(in, "s"), std::runtime_error);
}

// A bad line of 50 MB is quoted by its start and its length, not echoed whole.
TEST(InputScript, AHugeBadLineIsQuotedByItsStartOnly) {
  // The length in the message is that of the line without its newline: 8 for "2 click ", 50000000
  // digits and 2 for " 3" make 50000010.
  std::istringstream in("1 key A\n2 click " + std::string(50'000'000, '9') + " 3\n");
  try {
    InputScript::Parse(in, "big.txt");
    FAIL();
  } catch (const std::runtime_error& e) {
    const std::string m = e.what();
    // The bound leaves room for two quotes of the greatest length and 200 bytes of wording. The
    // failure text is cut as well, so that a whole echo would not flood the test output.
    EXPECT_LT(m.size(), 2 * InputScript::kMostQuoted + 200) << m.substr(0, 300);
    EXPECT_NE(m.find("big.txt:2: "), std::string::npos);
    EXPECT_NE(m.find("\"2 click 999"), std::string::npos);
    EXPECT_NE(m.find("(50000010 bytes)"), std::string::npos);
  }
}

// A text past the limit is refused as a whole, however its lines look.
TEST(InputScript, AScriptPastItsLimitIsRefusedBeforeItIsParsed) {
  // Grows by whole 8-byte lines and stops at the first size above the limit, so the text is at
  // most 8 bytes too long. Its lines are well formed, which leaves the length as the thing to
  // refuse.
  std::string text;
  while (text.size() <= InputScript::kMostBytes) text += "1 key A\n";
  std::istringstream in(text);
  try {
    InputScript::Parse(in, "long.txt");
    FAIL();
  } catch (const std::runtime_error& e) {
    // The exact text has no line number after the name, unlike the message for a bad line, because
    // the script is refused as a whole.
    EXPECT_EQ(std::string(e.what()), "long.txt: the script is longer than " + std::to_string(InputScript::kMostBytes) + " bytes");
  }
}

}  // namespace
}  // namespace bv
