// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/xml_document.h"

#include <gtest/gtest.h>

#include "platform/content_error.h"

namespace bv {
namespace {

// Checks how the XML reader turns a text into elements and how it refuses one it cannot take. Good
// input is read back through Elements, which finds a name at any depth; bad input must throw a
// ContentError whose message starts with the file name and line. The nesting cases build their
// input with Nested and try both sides of kMostNesting.
TEST(XmlDocument, ListsNamedElementsAnywhereWithTheirChildren) {
  XmlDocument doc = XmlDocument::Parse("<r><a><x>1 &lt;2</x>text<!--c--></a><b><a><y><z>deep</z> er</y></a></b></r>", "t.xml");
  auto as = doc.Elements("a");
  ASSERT_EQ(as.size(), 2u);
  ASSERT_EQ(as[0].children.size(), 2u);  // the comment is left out
  EXPECT_TRUE(as[0].children[0].isElement);
  EXPECT_EQ(as[0].children[0].name, "x");
  EXPECT_EQ(as[0].children[0].text, "1 <2");
  EXPECT_FALSE(as[0].children[1].isElement);
  // The text of y joins what its inner z holds with what follows it: "deep" and " er".
  EXPECT_EQ(as[1].children[0].text, "deep er");
  EXPECT_TRUE(doc.Elements("none").empty());
}

TEST(XmlDocument, AMalformedTextIsAContentErrorWithItsLine) {
  try {
    XmlDocument::Parse("<r>\n<a>\n</b></r>", "data/x.xml");
    // Reached only if Parse returns without throwing.
    FAIL();
  } catch (const ContentError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("data/x.xml:3:", 0), 0u) << e.what();
  }
}

std::string Nested(int depth) {
  std::string text;
  // The break sits inside the tag and not between tags, so no white space becomes a child and the
  // next element stays child 0.
  for (int i = 0; i < depth; ++i) text += "<e\n>";  // element n starts on line n
  text += "x";
  for (int i = 0; i < depth; ++i) text += "</e>";
  return text;
}

struct Depth {
  const char* name;
  int depth;
  bool accepted;
};

class XmlNesting : public ::testing::TestWithParam<Depth> {};

// A file nested far deeper than the stack can follow must be refused, not crash the reader.
TEST_P(XmlNesting, DeepFilesAreRefusedAtTheLineThatGoesTooDeep) {
  const Depth& c = GetParam();
  try {
    XmlDocument doc = XmlDocument::Parse(Nested(c.depth), "deep.xml");
    EXPECT_TRUE(c.accepted);
    auto all = doc.Elements("e");
    ASSERT_EQ(all.size(), static_cast<std::size_t>(c.depth));
    EXPECT_EQ(all.back().children.at(0).text, "x");
    EXPECT_EQ(all.front().children.at(0).text, "x");  // the text of everything inside, tags dropped
  } catch (const ContentError& e) {
    EXPECT_FALSE(c.accepted) << e.what();
    // Both refused depths expect the same line, kMostNesting + 1, because reading must stop at the
    // first element too deep, however many follow.
    EXPECT_EQ(std::string(e.what()).rfind("deep.xml:" + std::to_string(kMostNesting + 1) + ": elements nest deeper than", 0), 0u)
        << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Depths, XmlNesting,
                         ::testing::Values(Depth{"AtTheLimit", kMostNesting, true}, Depth{"OneTooDeep", kMostNesting + 1, false},
                                           Depth{"FarTooDeep", 200'000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bv
