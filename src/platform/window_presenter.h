// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine.h"

namespace bv {

class PictureCache;

struct WindowSettings {
  int width = 1280;  // window pixels (before high-DPI scaling)
  int height = 720;
  bool fullscreen = false;
  // Take the size from the screen's usable area instead (a window, not headless).
  bool fitScreen = false;
  // No window: drawing goes to an offscreen picture of that size, in software, so that
  // screenshots work without a display. Nothing is drawn but the screenshots. No input is read.
  bool headless = false;
  // Keeps rasterised pictures in that folder between runs, so that a later run reads them back.
  std::optional<std::filesystem::path> pictureCache;
};

// The first window's size on a screen whose usable area (without panels and docks) is that
// large: about two thirds of it at the canvas's 16:9, so that a high-resolution screen does not
// get a small window, and never below the window's minimum size.
std::pair<int, int> FirstWindowSize(int usable_width, int usable_height);

// The game's window: draws the engine's scene on the 1920x1080 canvas scaled to fit (with
// bars), and turns mouse, touch and keys into the engine's interface input. While the local
// video service shows a clip, the clip is drawn over everything and takes the input.
class WindowPresenter : public Presenter {
 public:
  // Opens the window (or the offscreen picture). Null, with the reason, when it cannot. With the
  // first scene it will show, its pictures are started while the window's drawing starts up.
  static std::unique_ptr<WindowPresenter> Open(const WindowSettings& settings, const std::filesystem::path& data_dir,
                                               std::string& error, const LoadedScene* first_scene = nullptr);
  ~WindowPresenter() override;

  void PumpInput(Engine& engine) override;
  void Render(Engine& engine) override;
  bool SaveScreenshot(const std::string& path, std::string& error) override;
  bool SaveTextReport(const std::string& path, std::string& error) override;
  bool SaveChart(const Chart& chart, int width, int height, const std::string& path, std::string& error) override;
  void SetFullscreen(bool on) override;
  // In a window, a scene's pictures are made while it loads; headless, when a screenshot needs
  // them.
  void Prepare(const LoadedScene& scene) override;
  bool Prepared(bool wait) override;

  // Where a point of the window (in window coordinates, as the mouse reports them) falls on
  // the canvas.
  Vec2 WindowToCanvas(Vec2 window_point) const;
  // The drawing back end in use ("software", "opengl", ...).
  const std::string& rendererName() const;
  // How many pictures of the scene have been drawn so far (a headless run draws only for
  // screenshots).
  long framesDrawn() const;
  // The pictures made so far (null before the first is needed).
  const PictureCache* pictures() const;

 private:
  // Draws the last frame once more, for what is read back from it (false when there is none).
  bool DrawLastFrameAgain(std::string& error);
  struct Impl;
  explicit WindowPresenter(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// A message box of the system, without a window of the game (a second launch that cannot
// start). False when no display is there to show it.
bool ShowSystemMessageBox(const std::string& title, const std::string& text);

}  // namespace bv
