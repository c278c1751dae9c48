// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/drawing_test_support.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <random>

namespace bv::test {

// Opens presenters for a harness's engine, reads what they drew back as pixels, and compares
// pictures with stored ones. A presenter is opened here and moved into the engine, so callers hold
// only a plain reference or pointer to it. A picture travels from the presenter to a PNG, from
// there into a 32-bit ARGB surface, and out as Rgba values. The golden comparison loads two such
// pictures and walks them together.
WindowPresenter& AttachOffscreenPresenter(Harness& h, int width, int height) {
  WindowSettings settings;
  settings.width = width;
  settings.height = height;
  settings.headless = true;
  std::string error;
  std::unique_ptr<WindowPresenter> presenter = WindowPresenter::Open(settings, h.engine().dataDir(), error);
  if (!presenter) ADD_FAILURE() << error;
  WindowPresenter& ref = *presenter;
  h.engine().SetPresenter(std::move(presenter));
  return ref;
}

WindowPresenter* AttachDummyWindow(Harness& h, int width, int height, const LoadedScene* first_scene) {
  // SDL reads this variable when its video part starts, so it must be set before the window opens.
  // The 1 replaces a value already in the environment, and the setting stays for the rest of the
  // process.
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  WindowSettings settings;
  settings.width = width;
  settings.height = height;
  std::string error;
  std::unique_ptr<WindowPresenter> presenter =
      WindowPresenter::Open(settings, h.engine().dataDir(), error, first_scene);
  if (!presenter) {
    ADD_FAILURE() << error;
    return nullptr;
  }
  // Taken before the move, which leaves the unique_ptr empty.
  WindowPresenter* window = presenter.get();
  h.engine().SetPresenter(std::move(presenter));
  return window;
}

Shot Shot::Take(Presenter& presenter, const std::filesystem::path& file) {
  std::string error;
  if (!presenter.SaveScreenshot(file.string(), error)) {
    ADD_FAILURE() << "no screenshot: " << error;
    return {};
  }
  return Load(file);
}

Shot Shot::Load(const std::filesystem::path& file) {
  Shot shot;
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) return shot;
  // One fixed format lets At read 32-bit pixels whatever the file held. The conversion makes a new
  // surface, so the loaded one is freed at once; if it fails, the shot stays invalid.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  shot.surface_.reset(argb, SDL_FreeSurface);
  return shot;
}

int Shot::width() const { return surface_ ? surface_->w : 0; }
int Shot::height() const { return surface_ ? surface_->h : 0; }

Rgba Shot::At(int x, int y) const {
  // Outside the picture, or without one, each channel is -1, a value no real pixel has.
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {-1, -1, -1, -1};
  // The pitch is in bytes and may include padding, so the row is found in bytes before the cast to
  // pixels.
  const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
  Uint32 p = row[x];
  return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF),
          static_cast<int>(p >> 24)};
}

// The canvas is fitted whole and centred, so the smaller scale counts and the rest is bars. In a
// 960x1080 picture the scale is 0.5 and oy is 270, so canvas point (960, 540) is pixel (480, 540).
Rgba Shot::AtCanvas(float x, float y) const {
  float scale = std::min(static_cast<float>(width()) / kCanvasWidth, static_cast<float>(height()) / kCanvasHeight);
  float ox = (static_cast<float>(width()) - kCanvasWidth * scale) / 2;
  float oy = (static_cast<float>(height()) - kCanvasHeight * scale) / 2;
  return At(static_cast<int>(std::floor(ox + x * scale)), static_cast<int>(std::floor(oy + y * scale)));
}

ScratchDir::ScratchDir() {
  std::random_device rd;
  path_ = std::filesystem::temp_directory_path() / ("bv-drawing-" + std::to_string(rd()));
  std::filesystem::create_directories(path_);
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  // The error_code form keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

// Alpha is not compared.
bool Near(Rgba a, Rgba b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string DifferenceFromGolden(const std::filesystem::path& picture, const std::string& golden_name, int tolerance) {
  std::filesystem::path golden = SourceDir() / "tests" / "fixtures" / "golden" / golden_name;
  std::filesystem::path kept = golden;
  kept.replace_extension(".actual.png");
  auto keep = [&](const std::string& why) {
    std::filesystem::copy_file(picture, kept, std::filesystem::copy_options::overwrite_existing);
    return why + "; this run's picture is " + kept.string();
  };
  Shot actual = Shot::Load(picture);
  Shot expected = Shot::Load(golden);
  // Nothing readable to keep, so this returns without the copy.
  if (!actual.valid()) return "no picture at " + picture.string();
  if (!expected.valid()) return keep("no stored picture " + golden.string());
  // Sizes must match before the walk, as both pictures are read at the same coordinates.
  if (actual.width() != expected.width() || actual.height() != expected.height())
    return keep("the picture is " + std::to_string(actual.width()) + "x" + std::to_string(actual.height()) +
                ", the stored one " + std::to_string(expected.width()) + "x" + std::to_string(expected.height()));
  int differing = 0;
  std::string first;
  for (int y = 0; y < actual.height(); ++y)
    for (int x = 0; x < actual.width(); ++x) {
      if (Near(actual.At(x, y), expected.At(x, y), tolerance)) continue;
      if (differing++ == 0)
        first = "(" + std::to_string(x) + ", " + std::to_string(y) + "): " + Describe(actual.At(x, y)) + " instead of " +
                Describe(expected.At(x, y));
    }
  if (differing == 0) return "";
  return keep(std::to_string(differing) + " pixels off by more than " + std::to_string(tolerance) + ", first at " + first);
}

std::string Describe(Rgba c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
         std::to_string(c.a) + ")";
}

}  // namespace bv::test

