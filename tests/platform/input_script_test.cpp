#include <gtest/gtest.h>

#include <sstream>

#include "platform/input_script.h"

namespace bv {
namespace {

struct ScriptCase {
  const char* text;
  const char* error;  // null: accepted
};

class InputScriptParse : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(InputScriptParse, AcceptsGoodLinesAndNamesTheBadLine) {
  std::istringstream in(std::string("# a comment\n\n") + GetParam().text + "\n");
  if (!GetParam().error) {
    EXPECT_NO_THROW(InputScript::Parse(in, "play.txt"));
    return;
  }
  try {
    InputScript::Parse(in, "play.txt");
    FAIL() << "accepted: " << GetParam().text;
  } catch (const std::runtime_error& e) {
    std::string m = e.what();
    EXPECT_NE(m.find("play.txt:3"), std::string::npos) << m;
    EXPECT_NE(m.find(GetParam().error), std::string::npos) << m;
  }
}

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
                                           ScriptCase{"7 ad maybe", "finished, skipped or failed"}));

TEST(InputScript, FrameNumbersMustNotGoDown) {
  std::istringstream in("5 key A\n4 key B\n");
  EXPECT_THROW(InputScript::Parse(in, "s"), std::runtime_error);
}

}  // namespace
}  // namespace bv
