// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/build_settings.h"

#include <filesystem>
#include <map>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/xml_document.h"

namespace {
// Turns the text of a small XML file into four strings and keeps the result per data folder. A
// request for an engine's settings looks its folder up in a map, reads and parses the file if the
// folder is new, and otherwise returns the object already there.
constexpr const char* kFile = "settings.xml";

enum class Empty { Fault, Allowed };

std::string Entry(const bv::XmlDocument& doc, const std::string& name, Empty empty = Empty::Fault) {
  std::vector<bv::XmlElement> found = doc.Elements(name);
  // An absent element is logged in either mode; one that is present but has no children is logged
  // only under Fault.
  if (found.empty() || (found.front().children.empty() && empty == Empty::Fault)) {
    bv::Log::Error(std::string(kFile) + ": the setting <" + name + "> is missing");
    return {};
  }
  std::string text;
  // Only the first element of the name counts, and the text of all its children is joined.
  for (const bv::XmlChild& child : found.front().children) text += child.text;
  return text;
}
}  // namespace

BuildSettings BuildSettings::Parse(const std::string& xml_text) {
  bv::XmlDocument doc = bv::XmlDocument::Parse(xml_text, kFile);
  BuildSettings s;
  s.gameId = Entry(doc, "gameId");
  s.adsPrivacy = Entry(doc, "adsPrivacy", Empty::Allowed);
  s.googlePrivacy = Entry(doc, "googlePrivacy", Empty::Allowed);
  s.donation = Entry(doc, "donation", Empty::Allowed);
  return s;
}

// One copy per data folder: the run has one, tests may start engines on others.
const BuildSettings& BuildSettings::Of(bv::Engine& engine) {
  // References to map elements survive later insertions, so a caller may keep the one it got.
  static std::map<std::filesystem::path, BuildSettings> read;
  auto it = read.find(engine.dataDir());
  if (it == read.end()) it = read.emplace(engine.dataDir(), Parse(engine.ReadDataFile(kFile))).first;
  return it->second;
}

const std::string* BuildSettings::Address(const std::string& name) const {
  if (name == "adsPrivacy") return &adsPrivacy;
  if (name == "googlePrivacy") return &googlePrivacy;
  if (name == "donation") return &donation;
  return nullptr;
}
