// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/data_file.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

#include "platform/content_error.h"
#include "platform/field_types.h"
#include "platform/scene_loader.h"

namespace bv {
namespace {

// Reads a strict XML data file into a tree of elements and reports what its reader left unread.
// DataFile::Parse copies names, attributes and line numbers out of the XML document, the typed
// getters convert attribute text on demand, and each lookup marks what it touched.
// DataFile::Finish then walks the tree for anything unmarked, so it must come after the last read.
// Faults become a ContentError with a line number, counted as one plus the newlines before an
// offset that is first clamped to the text.
int LineOf(const std::string& text, std::ptrdiff_t offset) {
  auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size()));
  return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

// The scene files' value parsers, with the element's place for their messages.
class ElementContext : public LoadContext {
 public:
  // Keeps only a reference, so the element must outlive the context; Parsed makes one for a single
  // value and drops it.
  explicit ElementContext(const DataElement& element) : element_(element) {}
  // A data file holds plain values, so a field type that needs an object, another file or a
  // picture ends in an error.
  SceneObject& ResolveObject(const std::string&) override { Fail("a data file names no objects"); }
  std::string ReadDataFile(const std::string&) override { Fail("a data file reads no other file"); }
  void CheckPicture(const Picture&) override { Fail("a data file shows no pictures"); }
  std::string Where() const override { return element_.Where(); }

 private:
  const DataElement& element_;
};

template <class T>
T Parsed(const DataElement& element, const std::string& text, const char* attribute) {
  // The type chosen by the getter picks the ParseField overload, and the attribute's name goes
  // along for its messages.
  T value{};
  ElementContext context(element);
  ParseField(text, value, context, attribute);
  return value;
}

}  // namespace

std::string DataElement::Where() const { return *source_ + ":" + std::to_string(line_); }

void DataElement::Fail(const std::string& what) const { throw ContentError(Where() + ": <" + name_ + ">: " + what); }

const std::string* DataElement::Raw(const char* attribute) const {
  for (std::size_t i = 0; i < attributes_.size(); ++i)
    if (attributes_[i].first == attribute) {
      // Even a look through Has counts as reading, so Finish accepts an attribute that was only
      // tested for. An absent name marks nothing.
      attributeRead_[i] = true;
      return &attributes_[i].second;
    }
  return nullptr;
}

bool DataElement::Has(const char* attribute) const { return Raw(attribute) != nullptr; }

int DataElement::Int(const char* attribute) const {
  const std::string* raw = Raw(attribute);
  if (!raw) Fail(std::string("the attribute \"") + attribute + "\" is missing");
  return Parsed<int>(*this, *raw, attribute);
}

int DataElement::Int(const char* attribute, int fallback) const {
  const std::string* raw = Raw(attribute);
  // The fallback stands in for an absent attribute alone; one that is present but empty or
  // malformed still goes to the parser.
  return raw ? Parsed<int>(*this, *raw, attribute) : fallback;
}

float DataElement::Float(const char* attribute) const {
  const std::string* raw = Raw(attribute);
  if (!raw) Fail(std::string("the attribute \"") + attribute + "\" is missing");
  return Parsed<float>(*this, *raw, attribute);
}

float DataElement::Float(const char* attribute, float fallback) const {
  const std::string* raw = Raw(attribute);
  return raw ? Parsed<float>(*this, *raw, attribute) : fallback;
}

std::string DataElement::Text(const char* attribute) const {
  const std::string* raw = Raw(attribute);
  if (!raw) Fail(std::string("the attribute \"") + attribute + "\" is missing");
  // The text is returned as it stands, without a parser, so an empty attribute gives an empty
  // string.
  return *raw;
}

std::string DataElement::Text(const char* attribute, const std::string& fallback) const {
  const std::string* raw = Raw(attribute);
  return raw ? *raw : fallback;
}

std::vector<int> DataElement::Ints(const char* attribute) const {
  const std::string* raw = Raw(attribute);
  return raw ? Parsed<std::vector<int>>(*this, *raw, attribute) : std::vector<int>{};
}

std::vector<const DataElement*> DataElement::Children(const char* name) const {
  std::vector<const DataElement*> found;
  for (const auto& child : children_)
    if (child->name_ == name) {
      // Marks the element itself, not its attributes or children; those must still be asked for
      // one by one.
      child->read_ = true;
      found.push_back(child.get());
    }
  return found;
}

const DataElement* DataElement::Child(const char* name) const {
  std::vector<const DataElement*> found = Children(name);
  // Fails on the second element, so the message carries the line of the surplus one.
  if (found.size() > 1) found[1]->Fail("a second one: <" + name_ + "> holds at most one");
  return found.empty() ? nullptr : found.front();
}

DataFile DataFile::Parse(const std::string& text, const std::string& source, const std::string& root) {
  pugi::xml_document doc;
  pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size());
  if (!result)
    throw ContentError(source + ":" + std::to_string(LineOf(text, result.offset)) + ": malformed XML: " + result.description());
  DataFile file;
  // The name sits on the heap because the elements keep a bare pointer to it; moving the DataFile
  // then leaves that pointer good.
  file.source_ = std::make_unique<std::string>(source);
  const std::string* where = file.source_.get();
  // Built with a stack of its own, not by recursion, so a file nested absurdly deep is refused
  // without using up the stack first.
  struct Pending {
    pugi::xml_node node;
    DataElement* element;
    int depth;
  };
  const pugi::xml_node top = doc.document_element();
  file.root_ = std::make_unique<DataElement>();
  std::vector<Pending> pending{{top, file.root_.get(), 1}};
  while (!pending.empty()) {
    // The last one pushed is taken first, yet children_ keeps document order because it is filled
    // before any child is visited.
    const Pending p = pending.back();
    pending.pop_back();
    DataElement& e = *p.element;
    e.name_ = p.node.name();
    e.line_ = LineOf(text, p.node.offset_debug());
    e.source_ = where;
    // Checked before the children are queued; the root counts as level 1.
    if (p.depth > kMostNesting) e.Fail("elements nest deeper than " + std::to_string(kMostNesting) + " levels");
    for (pugi::xml_attribute a : p.node.attributes()) e.attributes_.emplace_back(a.name(), a.value());
    e.attributeRead_.assign(e.attributes_.size(), false);
    for (pugi::xml_node c : p.node.children()) {
      if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
        // Whitespace between elements is let through; any other character outside a tag is
        // refused.
        if (std::string(c.value()).find_first_not_of(" \t\r\n") != std::string::npos)
          e.Fail("holds text; the values go in attributes");
        continue;
      }
      if (c.type() != pugi::node_element) continue;
      e.children_.push_back(std::make_unique<DataElement>());
      pending.push_back({c, e.children_.back().get(), p.depth + 1});
    }
  }
  if (!top || file.root_->name_ != root) file.root_->Fail("the root element must be <" + root + ">");
  // Nobody asks for the root through Children, so it is marked here or Finish would call it
  // unknown.
  file.root_->read_ = true;
  return file;
}

void DataFile::Finish() const {
  std::vector<const DataElement*> pending{root_.get()};
  while (!pending.empty()) {
    const DataElement* e = pending.back();
    pending.pop_back();
    // The element is tested before its attributes and children, so a misspelt element is named
    // itself rather than something inside it.
    if (!e->read_) e->Fail("unknown element here");
    for (std::size_t i = 0; i < e->attributes_.size(); ++i)
      if (!e->attributeRead_[i]) e->Fail("unknown attribute \"" + e->attributes_[i].first + "\"");
    // Pushed in reverse so that the first child is popped first; the fault reported is thus the
    // first in document order.
    for (auto it = e->children_.rbegin(); it != e->children_.rend(); ++it) pending.push_back(it->get());
  }
}

}  // namespace bv
