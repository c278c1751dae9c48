// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <istream>
#include <map>
#include <string>
#include <vector>

#include "platform/ads.h"
#include "platform/geometry.h"

namespace bv {

class Engine;
class Button;
class Slider;
class Dropdown;

// The shown control bound to an operation, by its binding text ("Ocean.Click(12)"), topmost
// first. Null when none.
Button* FindBoundButton(Engine& engine, const std::string& binding);
Slider* FindBoundSlider(Engine& engine, const std::string& binding);
Dropdown* FindBoundDropdown(Engine& engine, const std::string& binding);

// Clicks the bound button at its centre through the real input path. False with the reason
// when it is missing, covered or not interactable.
bool PressBinding(Engine& engine, const std::string& binding, std::string& why);
// Drags the bound slider to a value, as a player would.
bool SlideBinding(Engine& engine, const std::string& binding, float value, std::string& why);
// Opens the bound list and picks an option, as a player would.
bool ChooseBinding(Engine& engine, const std::string& binding, int index, std::string& why);

// An input script: one command a line, each at a frame number.
//   FRAME press BEHAVIOUR.OPERATION[(ARG)]    FRAME slide BEHAVIOUR.OPERATION VALUE
//   FRAME choose BEHAVIOUR.OPERATION INDEX    FRAME click X Y
//   FRAME key NAME                            FRAME shot FILE.png
//   FRAME ad finished|skipped|failed          FRAME wheel X Y NOTCHES
//   FRAME quit                                FRAME census MOST
//   FRAME focus NAME
// `census` reports an error when more than MOST objects are alive (the soak's ceiling); `focus`
// when the keyboard's focus ring is not on an object named NAME. A key is named as SDL names it
// ("Return", "Escape", "Up"), and "Shift+Tab" is Tab with a Shift key held.
// Empty lines and lines starting with '#' are ignored. Every argument is read here, once, into
// its final type and range (see the limits below); running a command never parses.
class InputScript {
 public:
  // A frame beyond this (more than thirteen hours of play) is a mistake in the script, and a
  // run with no --frames would otherwise go on that long.
  static constexpr long kMostFrames = 1'000'000;
  // Coordinates reach well past the canvas (1920 by 1080) on every side, and no further.
  static constexpr float kMostCoordinate = 10'000;
  static constexpr float kMostNotches = 100;
  static constexpr float kMostSliderValue = 1'000'000;
  static constexpr int kMostListIndex = 10'000;
  static constexpr int kMostCensus = 1'000'000;

  struct Command {
    long frame = 0;
    int line = 0;
    std::string verb;
    std::vector<std::string> args;
    std::vector<float> numbers;  // click and wheel: x, y (and notches); slide: the value
    int index = 0;               // choose; census: the most objects
    AdResult result = AdResult::Finished;
  };

  // A script is a text a person writes: one far larger is a mistake, or a device that never
  // ends (/dev/zero), and is refused before it fills the memory.
  static constexpr std::size_t kMostBytes = std::size_t{64} << 20;
  // A faulty line is quoted in the error up to this many bytes.
  static constexpr std::size_t kMostQuoted = 120;

  // Throws std::runtime_error naming the line on a malformed one, or when the text runs past
  // kMostBytes.
  static InputScript Parse(std::istream& in, const std::string& name);
  // Reads the script FILE; a folder, a file that cannot be read and the faults of Parse throw
  // std::runtime_error naming FILE.
  static InputScript Load(const std::filesystem::path& file);
  // Runs the commands due at this frame. Problems (a hidden button, a failed screenshot) are
  // reported on stderr and the run goes on.
  void RunFrame(Engine& engine, long frame);
  long LastFrame() const { return commands_.empty() ? 0 : commands_.back().frame; }
  const std::vector<Command>& commands() const { return commands_; }
  // Screenshots that could not be written: a run that was asked for pictures and lacks some
  // has failed.
  int failedShots() const { return failed_shots_; }

 private:
  void Run(Engine& engine, const Command& c);
  std::string name_;
  std::vector<Command> commands_;
  std::size_t next_ = 0;
  int failed_shots_ = 0;
};

}  // namespace bv
