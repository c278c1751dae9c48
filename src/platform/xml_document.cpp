// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/xml_document.h"

#include <pugixml.hpp>

#include <algorithm>

#include "platform/content_error.h"

namespace bv {
namespace {

// Parses XML text with pugixml and flattens it. Parse walks the tree once through Collect, copying
// each element with its direct children and their inner text into one list, which Elements then
// searches by name. The copies are plain strings, so nothing of the pugixml tree outlives Parse.
std::string InnerText(const pugi::xml_node& node) {
  if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) return node.value();
  std::string text;
  for (pugi::xml_node c : node.children()) text += InnerText(c);
  return text;
}

void Collect(const pugi::xml_node& node, std::vector<XmlElement>& out) {
  for (pugi::xml_node e : node.children()) {
    if (e.type() != pugi::node_element) continue;
    XmlElement element{e.name(), {}};
    for (pugi::xml_node c : e.children()) {
      bool is_element = c.type() == pugi::node_element;
      element.children.push_back({is_element, is_element ? c.name() : "", InnerText(c)});
    }
    out.push_back(std::move(element));
    // Descending only after the push puts a parent ahead of its descendants, which is what makes
    // the list follow document order.
    Collect(e, out);
  }
}

int LineOf(const std::string& text, std::ptrdiff_t offset) {
  auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size()));
  return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

}  // namespace

XmlDocument XmlDocument::Parse(const std::string& text, const std::string& source) {
  pugi::xml_document doc;
  pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size());
  if (!result)
    throw ContentError(source + ":" + std::to_string(LineOf(text, result.offset)) + ": " + result.description());
  XmlDocument parsed;
  Collect(doc, parsed.all_);
  return parsed;
}

std::vector<XmlElement> XmlDocument::Elements(const std::string& name) const {
  std::vector<XmlElement> found;
  for (const XmlElement& e : all_)
    if (e.name == name) found.push_back(e);
  return found;
}

}  // namespace bv
