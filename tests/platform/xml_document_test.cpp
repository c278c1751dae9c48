// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/xml_document.h"

#include <gtest/gtest.h>

#include "platform/content_error.h"

namespace bv {
namespace {

// Checks that parsed XML can be listed by element name at any depth, with entities decoded and
// nested text joined, and that malformed XML throws a ContentError naming its place.
TEST(XmlDocument, ListsNamedElementsAnywhereWithTheirChildren) {
  XmlDocument doc = XmlDocument::Parse("<r><a><x>1 &lt;2</x>text<!--c--></a><b><a><y><z>deep</z> er</y></a></b></r>", "t.xml");
  auto as = doc.Elements("a");
  ASSERT_EQ(as.size(), 2u);
  ASSERT_EQ(as[0].children.size(), 2u);  // the comment is left out
  EXPECT_TRUE(as[0].children[0].isElement);
  EXPECT_EQ(as[0].children[0].name, "x");
  EXPECT_EQ(as[0].children[0].text, "1 <2");
  EXPECT_FALSE(as[0].children[1].isElement);
  EXPECT_EQ(as[1].children[0].text, "deep er");
  EXPECT_TRUE(doc.Elements("none").empty());
}

TEST(XmlDocument, AMalformedTextIsAContentErrorWithItsLine) {
  try {
    XmlDocument::Parse("<r>\n<a>\n</b></r>", "data/x.xml");
    // Reached only if nothing was thrown.
    FAIL();
  } catch (const ContentError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("data/x.xml:3:", 0), 0u) << e.what();
  }
}

}  // namespace
}  // namespace bv
