// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace bv {

// Elements may nest this many levels deep in the game's XML files (scene files count their
// objects the same way), the outermost counting as one. The game's files nest five deep.
inline constexpr int kMostNesting = 32;

// One child node of an element: an element (with its name and inner text) or anything else
// (character data, a comment), which has no name.
struct XmlChild {
  bool isElement = false;
  std::string name;
  // All character data inside the node, entities decoded, nested tags dropped, whitespace kept.
  std::string text;
};

struct XmlElement {
  std::string name;
  std::vector<XmlChild> children;
};

// A parsed XML text, for game code that reads its own data files (dictionaries, settings).
class XmlDocument {
 public:
  // Throws a ContentError "SOURCE:LINE: what" when the text is not well-formed XML or nests
  // deeper than kMostNesting.
  static XmlDocument Parse(const std::string& text, const std::string& source);

  // Every element of that name, wherever it stands, in document order.
  std::vector<XmlElement> Elements(const std::string& name) const;

 private:
  std::vector<XmlElement> all_;  // every element of the document, in document order
};

}  // namespace bv
