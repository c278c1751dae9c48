// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/xml_document.h"

#include <pugixml.hpp>

#include <algorithm>

#include "platform/content_error.h"

namespace bv {
namespace {

// Calls visit(node, depth) on every node under `root` in document order, root's children at
// depth 1. A loop rather than recursion: a file may nest deeper than the stack can follow.
template <class Visit>
void Walk(const pugi::xml_node& root, Visit visit) {
  pugi::xml_node node = root.first_child();
  int depth = 1;
  while (node) {
    visit(node, depth);
    if (node.first_child()) {
      node = node.first_child();
      ++depth;
      continue;
    }
    while (node != root && !node.next_sibling()) {
      node = node.parent();
      --depth;
    }
    if (node == root) return;
    node = node.next_sibling();
  }
}

bool IsText(const pugi::xml_node& node) {
  return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

std::string InnerText(const pugi::xml_node& node) {
  if (IsText(node)) return node.value();
  std::string text;
  Walk(node, [&](const pugi::xml_node& n, int) {
    if (IsText(n)) text += n.value();
  });
  return text;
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
  // Checked before anything is collected: each element keeps the text of everything inside it,
  // so a deep file would cost its depth times its size.
  Walk(doc, [&](const pugi::xml_node& n, int depth) {
    if (n.type() == pugi::node_element && depth > kMostNesting)
      throw ContentError(source + ":" + std::to_string(LineOf(text, n.offset_debug())) + ": elements nest deeper than " +
                         std::to_string(kMostNesting) + " levels");
  });
  XmlDocument parsed;
  Walk(doc, [&](const pugi::xml_node& e, int) {
    if (e.type() != pugi::node_element) return;
    XmlElement element{e.name(), {}};
    for (pugi::xml_node c : e.children()) {
      bool is_element = c.type() == pugi::node_element;
      element.children.push_back({is_element, is_element ? c.name() : "", InnerText(c)});
    }
    parsed.all_.push_back(std::move(element));
  });
  return parsed;
}

std::vector<XmlElement> XmlDocument::Elements(const std::string& name) const {
  std::vector<XmlElement> found;
  for (const XmlElement& e : all_)
    if (e.name == name) found.push_back(e);
  return found;
}

}  // namespace bv
