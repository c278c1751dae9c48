#include "app/options.h"

#include <charconv>

namespace bv::app {

const char* Usage() {
  return R"(Usage: bleu-vert [OPTION]...
Bleu & Vert: an educational management game for the ocean and the forest.

  --data-dir DIR            keep the preferences (settings, saved game, scores) in DIR
                            (default: $XDG_DATA_HOME/bleu-vert or ~/.local/share/bleu-vert)
  --scene NAME              start in the scene NAME (for example "Menu" or "Océan 4")
  --seed N                  seed the random numbers with N
  --system-language CODE    take CODE as the system language (fr_FR.UTF-8, en, de...)
  --headless                no window and no sound; every frame lasts 1/20 s, without waiting
  --frames N                stop after N frames
  --script FILE             play the input script FILE (one command a line, at a frame number)
  --screenshot FILE         write a PNG of the last frame to FILE
  --window WxH              open a window of W by H pixels (default 1280x720)
  --fullscreen              open full screen
  --export-preferences FILE write every stored key, sorted, to FILE ("-" for standard output)
                            and exit, unless other options ask to run the game
  --import-preferences FILE merge the keys of FILE into the store before the first scene
  --quiet                   do not print debug lines
  --version                 print the version and exit
  --help                    print this help and exit
)";
}

namespace {

bool ToNumber(const std::string& s, long long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) {
        error = "option " + a + " needs a value";
        return std::nullopt;
      }
      return args[++i];
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--quiet") {
      o.quiet = true;
    } else if (a == "--data-dir" || a == "--scene" || a == "--system-language" || a == "--script" ||
               a == "--screenshot" || a == "--export-preferences" || a == "--import-preferences" || a == "--seed" ||
               a == "--frames" || a == "--window") {
      auto v = value();
      if (!v) return std::nullopt;
      if (a == "--data-dir") o.dataDir = *v;
      else if (a == "--scene") o.scene = *v;
      else if (a == "--system-language") o.systemLanguage = *v;
      else if (a == "--script") o.script = *v;
      else if (a == "--screenshot") o.screenshot = *v;
      else if (a == "--export-preferences") o.exportPreferences = *v;
      else if (a == "--import-preferences") o.importPreferences = *v;
      else if (a == "--seed") {
        long long n = 0;
        if (!ToNumber(*v, n) || n < 0) {
          error = "--seed needs a whole number of 0 or more, not \"" + *v + "\"";
          return std::nullopt;
        }
        o.seed = static_cast<unsigned long long>(n);
      } else if (a == "--frames") {
        long long n = 0;
        if (!ToNumber(*v, n) || n <= 0) {
          error = "--frames needs a whole number above 0, not \"" + *v + "\"";
          return std::nullopt;
        }
        o.frames = static_cast<long>(n);
      } else {
        std::size_t x = v->find('x');
        long long w = 0;
        long long h = 0;
        if (x == std::string::npos || !ToNumber(v->substr(0, x), w) || !ToNumber(v->substr(x + 1), h) || w < 160 ||
            h < 90 || w > 16384 || h > 16384) {
          error = "--window needs WIDTHxHEIGHT, such as 1280x720, not \"" + *v + "\"";
          return std::nullopt;
        }
        o.windowWidth = static_cast<int>(w);
        o.windowHeight = static_cast<int>(h);
      }
    } else {
      error = "unknown option \"" + a + "\"";
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace bv::app
