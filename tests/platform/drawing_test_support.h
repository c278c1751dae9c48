// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Drawing a fixture scene headless and reading the pixels back, for the drawing tests.

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/sdl_handles.h"
#include "platform/window_presenter.h"
#include "support/harness.h"

namespace bv::test {

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
};

// An offscreen presenter of that size on the harness's engine.
WindowPresenter& AttachOffscreenPresenter(Harness& h, int width, int height);
// A real window of that size on the dummy video driver (drawing in software), on the harness's
// engine; null, with a failure, when it cannot open. Given the first scene, it starts on its
// pictures as it opens.
WindowPresenter* AttachDummyWindow(Harness& h, int width, int height, const LoadedScene* first_scene = nullptr);

// The picture the presenter last drew, written to a PNG and read back.
class Shot {
 public:
  static Shot Take(Presenter& presenter, const std::filesystem::path& file);
  static Shot Load(const std::filesystem::path& file);
  bool valid() const { return surface_ != nullptr; }
  int width() const;
  int height() const;
  Rgba At(int x, int y) const;
  // The pixel under a point of the 1920x1080 canvas, when the picture shows the whole canvas.
  Rgba AtCanvas(float x, float y) const;

 private:
  std::shared_ptr<SDL_Surface> surface_;
};

// A scratch directory for the test's files, removed with it.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

bool Near(Rgba a, Rgba b, int tolerance);
// How a picture differs from the stored one of that name in tests/fixtures/golden/, beyond a
// tolerance on each channel: "" when it does not. A picture that differs, or has nothing stored
// to compare with, is kept beside the stored one as NAME.actual.png, to look at or to store.
std::string DifferenceFromGolden(const std::filesystem::path& picture, const std::string& golden_name, int tolerance = 8);
std::string Describe(Rgba c);

}  // namespace bv::test
