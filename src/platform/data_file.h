// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace bv {

// One element of a data file the game tunes (the numbers of a game), read strictly: a missing
// or malformed value, and any attribute or element the game never asks for (a typing error in a
// name), is a ContentError naming the file and the line, found when the file is read.
class DataElement {
 public:
  const std::string& name() const { return name_; }
  int line() const { return line_; }
  // "file:line" of the element.
  std::string Where() const;
  [[noreturn]] void Fail(const std::string& what) const;

  bool Has(const char* attribute) const;
  // A required value; the forms with a fallback give it when the attribute is absent.
  int Int(const char* attribute) const;
  int Int(const char* attribute, int fallback) const;
  float Float(const char* attribute) const;
  float Float(const char* attribute, float fallback) const;
  std::string Text(const char* attribute) const;
  std::string Text(const char* attribute, const std::string& fallback) const;
  // Whole numbers separated by spaces; an absent attribute gives none.
  std::vector<int> Ints(const char* attribute) const;

  // The child elements of that name, in document order.
  std::vector<const DataElement*> Children(const char* name) const;
  // The one child of that name, or nullptr; two of them are an error.
  const DataElement* Child(const char* name) const;

 private:
  friend class DataFile;
  const std::string* Raw(const char* attribute) const;

  std::string name_;
  int line_ = 0;
  const std::string* source_ = nullptr;
  std::vector<std::pair<std::string, std::string>> attributes_;
  std::vector<std::unique_ptr<DataElement>> children_;
  // What the reader asked for, so that Finish can name what it never did.
  mutable std::vector<bool> attributeRead_;
  mutable bool read_ = false;
};

class DataFile {
 public:
  // Throws a ContentError "SOURCE:LINE: what" on malformed XML, on a root element of another
  // name, or on elements nested deeper than the scene files may nest.
  static DataFile Parse(const std::string& text, const std::string& source, const std::string& root);

  const DataElement& root() const { return *root_; }
  // Throws a ContentError naming the first attribute or element that was never read.
  void Finish() const;

 private:
  std::unique_ptr<std::string> source_;
  std::unique_ptr<DataElement> root_;
};

}  // namespace bv
