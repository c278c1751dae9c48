// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options.h"

#include <charconv>
#include <string_view>

#include "platform/data_paths.h"

namespace bv::app {

// Turns the command-line arguments into an Options value and supplies the help and version texts.
// ParseOptions goes through the arguments from left to right and looks each name up first among
// the flags, then among the options that take a value. The table row it finds knows where the
// result goes: a flag through a pointer to its bool, a value through a setter that checks the text
// before storing it. The first fault ends the reading, with a message in `error` and no options
// returned. A new option needs a field, a table row and its lines in the help text, and nothing
// checks that the three agree.
const char* Usage() {
  // Raw string: line breaks and quotes are printed as they stand, but a closing parenthesis
  // directly followed by a double quote would end it early.
  return R"(Usage: bleu-vert [OPTION]...
Bleu & Vert: an educational management game for the ocean and the forest.
An option's value follows it as the next argument or after '=' (--seed=7).

  --data-dir DIR            keep the preferences (settings, saved game, scores) in DIR
                            (default: $XDG_DATA_HOME/bleu-vert or ~/.local/share/bleu-vert)
  --scene NAME              start in the scene NAME (for example "Menu" or "Océan 4")
  --seed N                  seed the random numbers with N
  --system-language CODE    take CODE as the system language (fr_FR.UTF-8, en, de...)
  --headless                no window and no sound; every frame lasts 1/20 s, without waiting
  --frames N                stop after N frames
  --script FILE             play the input script FILE (one command a line, at a frame number)
  --screenshot FILE         write a PNG of the last frame to FILE
  --report-texts FILE       write the texts of the last frame to FILE, one a line: the scene,
                            the object, the size set and asked in pixels, whether it was
                            shrunk, clipped or wrapped, and the text
  --window WxH              open a window of W by H pixels (default: about two thirds of the
                            screen; 1280x720 with --headless)
  --fullscreen              open full screen
  --ad-failures SHARE       make that share (0 to 1) of the rewarded videos fail
  --export-preferences FILE write every stored key, sorted, to FILE ("-" for standard output)
                            and exit, unless other options ask to run the game
  --export-history FILE     write the history of the current and kept games to FILE as CSV
                            ("-" for standard output), exiting as --export-preferences does
  --import-preferences FILE merge the keys of FILE into the store before the first scene
  --make-challenge MODE,DIFFICULTY,BONUS
                            print a new class challenge code and exit: MODE is ocean or
                            forest, DIFFICULTY easy, normal or hard, BONUS -1 for none or 0-7
                            (for example --make-challenge ocean,normal,-1)
  --challenge CODE          start the class challenge CODE as a new game
  --class-results FILE      read the pupils' result codes in FILE (one a line, names beside
                            them allowed) and write them as a CSV table to standard output,
                            flagging the codes that do not check out; then exit
  --chart PNG               with --class-results, also draw the class's scores in PNG
                            (the codes' checks catch typing mistakes: they are no protection
                            against a result made up on purpose)
  --quiet                   do not print debug lines
  --version                 print the version and exit
  -h, --help                print this help and exit

Exit status: 0 when the game ends normally, 1 when it cannot start or a file cannot be
written, 2 when the command line is wrong.
)";
}

std::string VersionText() {
  return std::string("bleu-vert (Bleu & Vert) ") + GameVersion() +
         "\n"
         "Copyright (C) 2026 the Bleu & Vert authors.\n"
         "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
         "The pictures, the music and the texts are under CC BY-SA 4.0\n"
         "<https://creativecommons.org/licenses/by-sa/4.0/>.\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

namespace {

// True only when the whole text is one number that fits. "12x" stops at the x and is refused, as
// are an empty text, a leading space or a plus sign. `out` may already hold 12 by then, so callers
// must test the result before using it.
bool ToNumber(std::string_view s, long long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// Each reads its value into the options, or says what is wrong with it.
using Setter = bool (*)(Options&, const std::string& value, std::string& error);

struct ValueOption {
  std::string_view name;
  Setter set;
};

bool SetAdFailures(Options& o, const std::string& v, std::string& error) {
  double share = -1;
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), share);
  // The range test is written as a negation so that "nan", which from_chars accepts, is refused:
  // it fails both comparisons, whereas `share < 0 || share > 1` would let it in.
  if (ec != std::errc() || p != v.data() + v.size() || !(share >= 0 && share <= 1)) {
    error = "--ad-failures needs a share from 0 to 1, such as 0.25, not \"" + v + "\"";
    return false;
  }
  o.adFailures = share;
  return true;
}

bool SetSeed(Options& o, const std::string& v, std::string& error) {
  long long n = 0;
  // The number is read as signed so that "-1" gets this message; the largest seed accepted is
  // therefore that of a long long, although the field is unsigned.
  if (!ToNumber(v, n) || n < 0) {
    error = "--seed needs a whole number of 0 or more, not \"" + v + "\"";
    return false;
  }
  o.seed = static_cast<unsigned long long>(n);
  return true;
}

bool SetFrames(Options& o, const std::string& v, std::string& error) {
  long long n = 0;
  // Zero is refused because a `frames` of 0 already stands for no --frames at all.
  if (!ToNumber(v, n) || n <= 0) {
    error = "--frames needs a whole number above 0, not \"" + v + "\"";
    return false;
  }
  o.frames = static_cast<long>(n);
  return true;
}

bool SetWindow(Options& o, const std::string& v, std::string& error) {
  std::size_t x = v.find('x');
  long long w = 0;
  long long h = 0;
  // "1280x720" splits at index 4 into "1280" and "720"; in "1280x720x2" the second part is
  // "720x2", which ToNumber refuses. The test for a missing x comes first, since npos + 1 would
  // wrap round to 0.
  if (x == std::string::npos || !ToNumber(std::string_view(v).substr(0, x), w) ||
      !ToNumber(std::string_view(v).substr(x + 1), h) || w < 160 || h < 90 || w > 16384 || h > 16384) {
    error = "--window needs WIDTHxHEIGHT, such as 1280x720, not \"" + v + "\"";
    return false;
  }
  // The limits just checked make both casts lossless and keep the width from ever being 0, the
  // value that means no --window.
  o.windowWidth = static_cast<int>(w);
  o.windowHeight = static_cast<int>(h);
  return true;
}

// The field is a template argument, so each text option gets a plain function of the Setter type
// with no state to carry. Any text is accepted, even the empty one of "--scene=".
template <std::optional<std::string> Options::*field>
bool SetText(Options& o, const std::string& v, std::string&) {
  o.*field = v;
  return true;
}

constexpr ValueOption kValueOptions[] = {
    {"--data-dir", SetText<&Options::dataDir>},
    {"--scene", SetText<&Options::scene>},
    {"--system-language", SetText<&Options::systemLanguage>},
    {"--script", SetText<&Options::script>},
    {"--screenshot", SetText<&Options::screenshot>},
    {"--report-texts", SetText<&Options::reportTexts>},
    {"--export-preferences", SetText<&Options::exportPreferences>},
    {"--export-history", SetText<&Options::exportHistory>},
    {"--import-preferences", SetText<&Options::importPreferences>},
    {"--make-challenge", SetText<&Options::makeChallenge>},
    {"--challenge", SetText<&Options::challenge>},
    {"--class-results", SetText<&Options::classResults>},
    {"--chart", SetText<&Options::chart>},
    {"--seed", SetSeed},
    {"--frames", SetFrames},
    {"--window", SetWindow},
    {"--ad-failures", SetAdFailures},
};

struct FlagOption {
  std::string_view name;
  bool Options::*field;
};

constexpr FlagOption kFlags[] = {
    {"--help", &Options::help},         {"-h", &Options::help},      {"--version", &Options::version},
    {"--headless", &Options::headless}, {"--quiet", &Options::quiet}, {"--fullscreen", &Options::fullscreen},
};

// Returns a pointer into the table itself, or null. Names must match whole, so abbreviations are
// not recognized and the order of the rows does not matter.
template <class Table>
auto Find(const Table& table, std::string_view name) -> decltype(&table[0]) {
  for (const auto& entry : table)
    if (entry.name == name) return &entry;
  return nullptr;
}

}  // namespace

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> attached;
    // Only names starting with two dashes are split, and at the first '=': "--data-dir=a=b" gives
    // the value "a=b", while "-h=1" stays whole and is unrecognized.
    if (std::size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      // The value is copied out before `name` is cut, as the cut discards it.
      attached = name.substr(eq + 1);
      name.resize(eq);
    }
    if (const FlagOption* flag = Find(kFlags, name)) {
      // Without this, "--quiet=no" would switch quiet on. An empty value, as in "--quiet=", counts
      // as attached too.
      if (attached) {
        error = "option '" + name + "' doesn't allow an argument";
        return std::nullopt;
      }
      o.*(flag->field) = true;
      continue;
    }
    const ValueOption* option = Find(kValueOptions, name);
    if (!option) {
      error = "unrecognized option '" + args[i] + "'";
      return std::nullopt;
    }
    if (!attached && i + 1 >= args.size()) {
      error = "option '" + name + "' requires an argument";
      return std::nullopt;
    }
    // `++i` runs only when no value was attached, and makes the loop skip the argument used. That
    // argument is taken even if it starts with a dash: "--seed -1" reaches SetSeed, which refuses
    // it, and "--scene --quiet" names a scene "--quiet".
    if (!option->set(o, attached ? *attached : args[++i], error)) return std::nullopt;
  }
  // A repeated value option has simply overwritten the earlier one. Which options may go together
  // is not checked here but by the caller.
  return o;
}

}  // namespace bv::app
