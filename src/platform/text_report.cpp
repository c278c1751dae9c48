// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_report.h"

#include <sstream>

#include "platform/chart.h"
#include "platform/components.h"
#include "platform/engine.h"
#include "platform/scene_object.h"

namespace bv {

namespace {

// A report line holds one text: its own tabs and line breaks are written out.
std::string OneLine(const std::string& text) {
  // ParseTextReport splits records at line breaks and fields at tabs, so either one left in a text
  // would break its record. Reading does not undo this: a break comes back as a backslash and an
  // n, a tab as a space.
  std::string out;
  for (char c : text) {
    if (c == '\n') out += "\\n";
    else if (c == '\t') out += ' ';
    else out += c;
  }
  return out;
}

// Marks are joined in this fixed order, so a text both shrunk and wrapped gives "shrunk,wrapped".
// The "-" keeps the field from being empty.
std::string How(const ReportedText& t) {
  std::string how;
  for (auto [on, word] : {std::pair{t.shrunk, "shrunk"}, std::pair{t.clipped, "clipped"}, std::pair{t.wrapped, "wrapped"}})
    if (on) how += (how.empty() ? "" : ",") + std::string(word);
  return how.empty() ? "-" : how;
}

// Gives one field more than the line has tabs. Empty fields are kept, so "a", tab, tab, "b" gives
// three, and the count of six in ParseTextReport stays meaningful.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return fields;
    start = tab + 1;
  }
}

}  // namespace

std::string ObjectPath(const SceneObject& o) {
  std::string path = o.name;
  for (const SceneObject* p = o.parent(); p; p = p->parent()) path = p->name + "/" + path;
  return path;
}

std::string OwnerPath(const Engine& engine, const void* owner) {
  std::string found;
  engine.ForEachObject([&](SceneObject& o) {
    // The walk runs on after a match, so later objects are skipped here. The owner is only
    // compared as an address, never read through.
    if (!found.empty()) return;
    const void* parts[] = {o.Get<Text>(), o.Get<Dropdown>(), o.Get<Chart>()};
    for (const void* part : parts)
      if (part && part == owner) found = ObjectPath(o);
  });
  return found;
}

std::string FormatTextReport(const std::string& scene, int width, int height, float text_scale,
                             const std::vector<ReportedText>& texts) {
  std::ostringstream out;
  // The leading # is what makes ParseTextReport skip this line. Adding 0.5 rounds the percentage
  // to the nearest whole number instead of cutting it.
  out << "# texts of the last frame of \"" << scene << "\" at " << width << "x" << height << ", text size "
      << static_cast<int>(text_scale * 100 + 0.5f) << " %: scene, object, pixels, asked, how, text\n";
  for (const ReportedText& t : texts)
    out << scene << '\t' << (t.object.empty() ? "-" : t.object) << '\t' << t.pixels << '\t' << t.asked << '\t' << How(t)
        << '\t' << OneLine(t.text) << '\n';
  return out.str();
}

std::vector<ReportLine> ParseTextReport(const std::string& report) {
  std::vector<ReportLine> lines;
  std::istringstream in(report);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> f = Fields(line);
    // FormatTextReport writes six fields a text; a change there must be matched here.
    if (f.size() != 6) continue;
    // std::stoi throws on a field that is no number or is out of range; only that line is lost.
    try {
      lines.push_back({f[0], f[1], std::stoi(f[2]), std::stoi(f[3]), f[4], f[5]});
    } catch (const std::exception&) {
      continue;
    }
  }
  return lines;
}

}  // namespace bv
