// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace bv {

class Engine;
class SceneObject;

// One text of a drawn frame, as a reader of the report needs it.
struct ReportedText {
  std::string object;  // the name path of the object that drew it, or what drew it
  std::string text;
  int pixels = 0;  // the font size it was set at, in output pixels
  int asked = 0;   // the size its look asks for at this window and text size
  bool shrunk = false;
  bool clipped = false;  // it needs more room than its box
  bool wrapped = false;
};

// "Panel/Button/Text": the names from the root down.
std::string ObjectPath(const SceneObject& o);
// The object of the scene (or kept across scenes) whose component `owner` is, by its path;
// the empty text when none is (the engine's own screens).
std::string OwnerPath(const Engine& engine, const void* owner);

// The report: a heading line, then one tab-separated line a text: scene, object, pixels, the
// size asked for, how it was set ("shrunk", "clipped", "wrapped" joined by commas, or "-"),
// and the text with its line breaks written \n.
std::string FormatTextReport(const std::string& scene, int width, int height, float text_scale,
                             const std::vector<ReportedText>& texts);

// The lines of a report read back (the heading skipped); a line that is not one is left out.
struct ReportLine {
  std::string scene;
  std::string object;
  int pixels = 0;
  int asked = 0;
  std::string how;
  std::string text;
};
std::vector<ReportLine> ParseTextReport(const std::string& report);

}  // namespace bv
