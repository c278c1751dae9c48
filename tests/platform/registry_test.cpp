// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>

#include "platform/registry.h"
#include "platform/scene_loader.h"
#include "support/harness.h"
#include "support/probe.h"

namespace bv::test {
namespace {

// Sets nothing but the name, which is all these tests need; the caller passes the class on to Add,
// which takes ownership.
std::unique_ptr<BehaviourClass> ClassNamed(const std::string& name) {
  auto cls = std::make_unique<BehaviourClass>();
  cls->name = name;
  return cls;
}

TEST(Registry, RefusesASecondClassUnderATakenName) {
  BehaviourRegistry registry;
  registry.Add(ClassNamed("Ocean"));
  const BehaviourClass* first = registry.Find("Ocean");
  EXPECT_THROW(registry.Add(ClassNamed("Ocean")), std::logic_error);
  // The pointer is compared, not just the name, so a registry that replaced the class before
  // throwing would be caught.
  EXPECT_EQ(registry.Find("Ocean"), first) << "the first class keeps its name";
  // The accent makes this a different name, so it is accepted beside "Ocean".
  registry.Add(ClassNamed("Océan"));
  EXPECT_NE(registry.Find("Océan"), nullptr);
}

TEST(Registry, FieldsAndOperationsDeclaredOnABaseServeTheDerivedClass) {
  // This looks in the shared registry, not in a local one as the test above does.
  const BehaviourClass* cls = BehaviourRegistry::Instance().Find("OtherProbe");
  ASSERT_NE(cls, nullptr);
  EXPECT_NE(cls->Field("number"), nullptr);
  EXPECT_NE(cls->Operation("HitInt"), nullptr);
  OtherProbe probe;
  OpArg four;
  four.i = 4;
  // Calling the operation directly skips the parsing of a binding; the argument goes in through
  // the integer member.
  cls->Operation("HitInt")->call(probe, four);
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"HitInt(4)"}));
}

// Where a bare name or a bare binding would be ambiguous, a path makes it plain.
TEST(Registry, APathSettlesWhatABareNameCannot) {
  // "T" and "Probe" each occur under both P and Q. "Q/T" picks the object by path, and
  // "Q:Probe.Hit" puts the object before the colon and the class and operation after it.
  std::filesystem::path file = std::filesystem::temp_directory_path() / "bv-paths.xml";
  std::ofstream(file) << R"(<scene>
    <object name="P"><object name="T"/><behaviour class="Probe" name="p"/></object>
    <object name="Q"><object name="T"/><behaviour class="Probe" name="q" target="Q/T"/></object>
    <object name="B" rect="0 0 100 100"><button onClick="Q:Probe.Hit"/></object></scene>)";
  Harness h{1, std::nullopt, FixtureDataDir()};
  h.LoadFixture(file.string());
  EXPECT_EQ(h.Behaviour<Probe>("Q").target, h.Object("Q").Child("T"));
  EXPECT_TRUE(h.Click("B"));
  // Q's call alone would not show that the click left the other Probe untouched.
  EXPECT_TRUE(h.Behaviour<Probe>("P").calls.empty());
  EXPECT_EQ(h.Behaviour<Probe>("Q").calls, (std::vector<std::string>{"Hit"}));
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace bv::test
