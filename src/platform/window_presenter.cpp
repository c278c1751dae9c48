// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_presenter.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <optional>

#include "platform/ad_clip_drawer.h"
#include "platform/chart_drawer.h"
#include "platform/local_ads.h"
#include "platform/log.h"
#include "platform/components.h"
#include "platform/painter.h"
#include "platform/png_file.h"
#include "platform/text_report.h"
#include "platform/scene_drawer.h"
#include "platform/scene_loader.h"
#include "platform/sdl_handles.h"
#include "platform/svg_file.h"

namespace bv {

namespace {

constexpr const char* kTitle = "Bleu & Vert";

bool IsLeaveKey(SDL_Keycode key) {
  return key == SDLK_ESCAPE || key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE;
}

// Keys that move the focus ring repeat while held, to run down a list; the others act once.
bool Repeats(SDL_Keycode key) {
  return key == SDLK_TAB || key == SDLK_UP || key == SDLK_DOWN || key == SDLK_LEFT || key == SDLK_RIGHT;
}

// The name the interface knows a key by; Tab with a Shift key held goes back.
std::string KeyName(const SDL_Keysym& key) {
  if (key.sym == SDLK_TAB && (key.mod & KMOD_SHIFT)) return "Shift+Tab";
  return SDL_GetKeyName(key.sym);
}

}  // namespace

struct WindowPresenter::Impl {
  bool headless = false;
  bool videoStarted = false;
  SdlPtr<SDL_Window> window;
  SdlPtr<SDL_Surface> target;  // the offscreen picture of a headless run
  SdlPtr<SDL_Renderer> renderer;
  std::unique_ptr<Painter> painter;
  std::unique_ptr<SceneDrawer> drawer;
  std::filesystem::path artDir;
  std::optional<std::filesystem::path> pictureCache;
  std::optional<PictureCache::Headstart> headstart;  // the first scene's pictures, until there is a painter
  std::string rendererName;
  // The engine of the last frame. Headless, nobody looks at the frames: one is drawn only when
  // a screenshot asks for it.
  Engine* latest = nullptr;
  long framesDrawn = 0;
  Vec2 pointer{-1, -1};
  std::optional<SDL_FingerID> finger;

  ~Impl() {
    drawer.reset();
    painter.reset();
    renderer.reset();
    window.reset();
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  void OutputSize(int& w, int& h) const {
    if (headless) {
      w = target->w;
      h = target->h;
      return;
    }
    SDL_GetRendererOutputSize(renderer.get(), &w, &h);
  }

  Vec2 PixelToCanvas(Vec2 pixel) const {
    int w = 1;
    int h = 1;
    OutputSize(w, h);
    float scale = std::min(static_cast<float>(w) / kCanvasWidth, static_cast<float>(h) / kCanvasHeight);
    Vec2 offset{(static_cast<float>(w) - kCanvasWidth * scale) / 2, (static_cast<float>(h) - kCanvasHeight * scale) / 2};
    return {(pixel.x - offset.x) / scale, (pixel.y - offset.y) / scale};
  }

  // Mouse positions come in window coordinates, which differ from pixels on high-DPI screens.
  Vec2 WindowToCanvas(Vec2 p) const {
    if (headless) return PixelToCanvas(p);
    int ww = 1;
    int wh = 1;
    int pw = 1;
    int ph = 1;
    SDL_GetWindowSize(window.get(), &ww, &wh);
    OutputSize(pw, ph);
    return PixelToCanvas({p.x * static_cast<float>(pw) / static_cast<float>(std::max(ww, 1)),
                          p.y * static_cast<float>(ph) / static_cast<float>(std::max(wh, 1))});
  }

  Vec2 FingerToCanvas(float x, float y) const {
    int w = 1;
    int h = 1;
    OutputSize(w, h);
    return PixelToCanvas({x * static_cast<float>(w), y * static_cast<float>(h)});
  }

  // Nothing is rasterised before the first picture is needed.
  void MakePainter() {
    if (painter) return;
    painter = std::make_unique<Painter>(renderer.get(), artDir);
    drawer = std::make_unique<SceneDrawer>(*painter);
    if (pictureCache) painter->pictures().KeepOnDisk(*pictureCache);
    if (headstart) painter->pictures().TakeHeadstart(std::move(*headstart));
    headstart.reset();
    // A window shows every frame, so what stays still is worth keeping drawn.
    painter->KeepLayers(!headless && SDL_RenderTargetSupported(renderer.get()));
  }

  // Draws the engine's scene; false when it looks as it did and was left on the output.
  bool Draw(Engine& engine) {
    MakePainter();
    int w = 1;
    int h = 1;
    OutputSize(w, h);
    painter->BeginFrame(w, h);
    painter->texts().SetTextScale(engine.textScale());
    engine.SetOutputScale(painter->scale());
    drawer->Draw(engine, engine.ui(), pointer);
    if (engine.ads().Showing()) {
      const AdOverlayTexts& texts = engine.ads().overlayTexts();
      auto* local = dynamic_cast<LocalAdService*>(&engine.ads());
      if (local && local->clip()) DrawAdClip(*painter, *local->clip(), local->testMode(), texts, pointer);
      else DrawAdCover(*painter, texts);
    }
    if (!painter->EndFrame()) return false;
    ++framesDrawn;
    return true;
  }

  void PointerDown(Engine& engine, Vec2 at) {
    pointer = at;
    engine.ui().PointerMove(at);
    engine.ui().PointerDown(at);
  }

  void PointerUp(Engine& engine, Vec2 at) {
    pointer = at;
    if (auto* local = dynamic_cast<LocalAdService*>(&engine.ads()); local && local->Showing()) {
      local->Press(at);
      return;
    }
    engine.ui().PointerUp(at);
  }

  void Key(Engine& engine, const SDL_Keysym& key) {
    if (auto* local = dynamic_cast<LocalAdService*>(&engine.ads()); local && local->Showing()) {
      if (IsLeaveKey(key.sym)) local->Leave();
      return;
    }
    engine.ui().Key(KeyName(key));
  }

  void Handle(Engine& engine, const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT: engine.RequestQuit(); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) engine.RequestQuit();
        // What the window showed may be gone: the next frame is drawn whole.
        if (painter) painter->Invalidate();
        // The mouse left the window: nothing stays hovered (a press in progress keeps going).
        if (e.window.event == SDL_WINDOWEVENT_LEAVE && !engine.ui().pressed()) {
          pointer = {-1, -1};
          engine.ui().PointerMove(pointer);
        }
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // a finger, handled as such
        pointer = WindowToCanvas({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
        engine.ui().PointerMove(pointer);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        PointerDown(engine, WindowToCanvas({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        PointerUp(engine, WindowToCanvas({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
        break;
      case SDL_MOUSEWHEEL: {
        float notches = e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
        if (notches != 0) engine.ui().Wheel(pointer, notches);
        break;
      }
      case SDL_FINGERDOWN:
        if (finger) break;  // one finger drives the pointer; others are ignored
        finger = e.tfinger.fingerId;
        PointerDown(engine, FingerToCanvas(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_FINGERMOTION:
        if (finger != e.tfinger.fingerId) break;
        pointer = FingerToCanvas(e.tfinger.x, e.tfinger.y);
        engine.ui().PointerMove(pointer);
        break;
      case SDL_FINGERUP:
        if (finger != e.tfinger.fingerId) break;
        finger.reset();
        PointerUp(engine, FingerToCanvas(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_KEYDOWN:
        if (!e.key.repeat || Repeats(e.key.keysym.sym)) Key(engine, e.key.keysym);
        break;
      default: break;
    }
  }

  // The output as last drawn, opaque (a window's back buffer may read back without alpha).
  SdlPtr<SDL_Surface> ReadOutput(std::string& error) {
    int w = 1;
    int h = 1;
    OutputSize(w, h);
    SdlPtr<SDL_Surface> shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!shot) {
      error = SDL_GetError();
      return nullptr;
    }
    if (headless) {
      SDL_SetSurfaceBlendMode(target.get(), SDL_BLENDMODE_NONE);
      SDL_BlitSurface(target.get(), nullptr, shot.get(), nullptr);
    } else if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
      error = SDL_GetError();
      return nullptr;
    }
    SDL_LockSurface(shot.get());
    for (int y = 0; y < h; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(shot->pixels) + y * shot->pitch);
      for (int x = 0; x < w; ++x) row[x] |= 0xFF000000u;
    }
    SDL_UnlockSurface(shot.get());
    return shot;
  }
};

namespace {

// The game's emblem in the title bar and the task switcher; the window works without it.
void SetWindowIcon(SDL_Window* window, const std::filesystem::path& picture) {
  std::string why;
  SdlPtr<SDL_Surface> icon = RasteriseSvgFile(picture, 128, 128, why);
  if (!icon) {
    Log::Warning("No window icon: " + why);
    return;
  }
  SDL_SetWindowIcon(window, icon.get());
}

// The game draws in software straight into the window's own pixels, which the system shows as
// they are: the pictures are rasterised at the size they are shown and most of a frame is copied
// unchanged from the layers the painter keeps, so this costs less than handing every frame to
// a graphics driver (and far less when that driver itself draws on the processor), starts
// sooner, takes less memory, and shows the very pixels of the screenshots. Where the system
// gives a window no pixels of its own, the window's pixels go through the graphics driver;
// failing that, the driver draws. SDL_RENDER_DRIVER, when set, names the drawing back end.
SdlPtr<SDL_Renderer> WindowRenderer(SDL_Window* window) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SdlPtr<SDL_Renderer> renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
  if (renderer) return renderer;
  SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
  if (renderer) return renderer;
  Log::Warning(std::string("No drawing in software (") + SDL_GetError() + "): the graphics driver draws");
  return SdlPtr<SDL_Renderer>(SDL_CreateRenderer(window, -1, 0));
}

constexpr int kMinimumWidth = 320;
constexpr int kMinimumHeight = 180;

// The size the settings ask for, or the one the screen suggests.
std::pair<int, int> ChosenSize(const WindowSettings& settings) {
  if (!settings.fitScreen || settings.headless) return {std::max(1, settings.width), std::max(1, settings.height)};
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {settings.width, settings.height};
  return FirstWindowSize(usable.w, usable.h);
}

// A template larger than this share of the canvas is scaled down by whoever copies it (the
// forest's grass and flowers are copied at a tenth of their size or so): made at its own size,
// its picture would hold megabytes that no frame draws. Its copies are made when first drawn.
constexpr float kLargestTemplateShare = 1.0f / 16;

// The pictures a scene shows at once, with their boxes as the file lays them out: those of its
// shown objects and of the templates the scene makes its first objects from. Hidden panels are
// left for when they open, so that they take no memory meanwhile.
std::vector<Painter::PictureUse> PicturesOf(const LoadedScene& scene) {
  std::vector<Painter::PictureUse> uses;
  auto add = [&](SceneObject& o, bool templ) {
    const Image* image = o.Get<Image>();
    const Sprite* sprite = o.Get<Sprite>();
    const Picture* picture = image ? &image->picture : sprite ? &sprite->picture : nullptr;
    Rect box = o.WorldRect();
    if (!picture || picture->empty() || box.w <= 0 || box.h <= 0) return;
    if (templ && box.w * box.h > kCanvasWidth * kCanvasHeight * kLargestTemplateShare) return;
    uses.push_back({picture->path, box});
  };
  for (const auto& root : scene.roots)
    root->ForEachInSubtree([&](SceneObject& o) {
      if (o.IsShown()) add(o, false);
    });
  for (const auto& templ : scene.templates) templ->ForEachInSubtree([&](SceneObject& o) { add(o, true); });
  return uses;
}

}  // namespace

std::pair<int, int> FirstWindowSize(int usable_width, int usable_height) {
  int width = std::min(usable_width * 2 / 3, usable_height * 2 / 3 * 16 / 9);
  width = std::max(width, kMinimumWidth);
  return {width, (width * 9 + 8) / 16};
}

WindowPresenter::WindowPresenter(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
WindowPresenter::~WindowPresenter() = default;

std::unique_ptr<WindowPresenter> WindowPresenter::Open(const WindowSettings& settings,
                                                       const std::filesystem::path& data_dir, std::string& error,
                                                       const LoadedScene* first_scene) {
  auto impl = std::make_unique<Impl>();
  impl->headless = settings.headless;
  impl->artDir = data_dir / "art";
  impl->pictureCache = settings.pictureCache;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (settings.headless) {
    auto [w, h] = ChosenSize(settings);
    impl->target.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (impl->target) impl->renderer.reset(SDL_CreateSoftwareRenderer(impl->target.get()));
    if (!impl->renderer) {
      error = std::string("cannot draw offscreen: ") + SDL_GetError();
      return nullptr;
    }
  } else {
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error = std::string("cannot open a window (is there a display? --headless runs without one): ") + SDL_GetError();
      return nullptr;
    }
    impl->videoStarted = true;
    auto [w, h] = ChosenSize(settings);
    Log::Debug("Window size: " + std::to_string(w) + "x" + std::to_string(h));
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl->window.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags));
    if (!impl->window) {
      error = std::string("cannot open a window: ") + SDL_GetError();
      return nullptr;
    }
    SDL_SetWindowMinimumSize(impl->window.get(), kMinimumWidth, kMinimumHeight);
    SetWindowIcon(impl->window.get(), data_dir / "art" / "front" / "logo.svg");
    if (first_scene) {
      // Starting the drawing takes longer than anything else at start: the first scene's
      // pictures are made meanwhile.
      int pw = w;
      int ph = h;
      SDL_GetWindowSizeInPixels(impl->window.get(), &pw, &ph);
      impl->headstart.emplace(impl->artDir, impl->pictureCache, Painter::WantedOn(pw, ph, PicturesOf(*first_scene)));
    }
    impl->renderer = WindowRenderer(impl->window.get());
    if (!impl->renderer) {
      error = std::string("cannot draw in the window: ") + SDL_GetError();
      return nullptr;
    }
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(impl->renderer.get(), &info);
  impl->rendererName = info.name ? info.name : "?";
  return std::unique_ptr<WindowPresenter>(new WindowPresenter(std::move(impl)));
}

void WindowPresenter::PumpInput(Engine& engine) {
  if (impl_->headless) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) impl_->Handle(engine, e);
}

void WindowPresenter::SetFullscreen(bool on) {
  if (!impl_->window) return;
  if (SDL_SetWindowFullscreen(impl_->window.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    Log::Warning(std::string("The window cannot change its size: ") + SDL_GetError());
}

void WindowPresenter::Render(Engine& engine) {
  impl_->latest = &engine;
  if (impl_->headless) return;
  if (!impl_->Draw(engine)) return;
  SDL_RenderPresent(impl_->renderer.get());
  // Told once, so that the time a start takes can be read from outside (bench/measure-perf).
  if (impl_->framesDrawn == 1) Log::Debug("First frame shown");
}

bool WindowPresenter::DrawLastFrameAgain(std::string& error) {
  if (!impl_->latest) {
    error = "nothing has been drawn yet";
    return false;
  }
  // A window's picture is read back before it is shown, so the last frame is drawn once more;
  // headless, this is the one time it is drawn at all.
  impl_->MakePainter();
  impl_->painter->Invalidate();
  impl_->Draw(*impl_->latest);
  return true;
}

bool WindowPresenter::SaveScreenshot(const std::string& path, std::string& error) {
  if (!DrawLastFrameAgain(error)) return false;
  if (impl_->headless) SDL_RenderFlush(impl_->renderer.get());
  SdlPtr<SDL_Surface> shot = impl_->ReadOutput(error);
  if (!impl_->headless) SDL_RenderPresent(impl_->renderer.get());
  if (!shot) return false;
  return SavePng(shot.get(), path, error);
}

bool WindowPresenter::SaveTextReport(const std::string& path, std::string& error) {
  if (!DrawLastFrameAgain(error)) return false;
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(impl_->renderer.get(), &w, &h);
  std::vector<ReportedText> texts;
  for (const Painter::ShownText& shown : impl_->painter->TextsShown()) {
    ReportedText t;
    t.object = OwnerPath(*impl_->latest, shown.owner);
    if (shown.slot > 0) t.object += "#" + std::to_string(shown.slot);
    t.text = shown.text;
    t.pixels = shown.fit.pixelSize;
    t.asked = shown.fit.naturalSize;
    t.shrunk = shown.fit.Shrunk();
    t.clipped = shown.fit.Overflows(static_cast<int>(shown.pixelBox.w), static_cast<int>(shown.pixelBox.h));
    t.wrapped = shown.fit.Wrapped();
    texts.push_back(std::move(t));
  }
  std::ofstream out(path, std::ios::binary);
  out << FormatTextReport(impl_->latest->sceneName(), w, h, impl_->latest->textScale(), texts);
  out.close();
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

bool WindowPresenter::SaveChart(const Chart& chart, int width, int height, const std::string& path, std::string& error) {
  return SaveChartPicture(chart, width, height, impl_->artDir, path, error);
}

void WindowPresenter::Prepare(const LoadedScene& scene) {
  if (impl_->headless) return;
  impl_->MakePainter();
  int w = 1;
  int h = 1;
  impl_->OutputSize(w, h);
  impl_->painter->Prepare(w, h, PicturesOf(scene), "\"" + scene.name + "\"");
}

bool WindowPresenter::Prepared(bool wait) {
  if (!impl_->painter) return true;
  if (!wait) return impl_->painter->pictures().Ready();
  impl_->painter->pictures().FinishPreparing();
  return true;
}

Vec2 WindowPresenter::WindowToCanvas(Vec2 window_point) const { return impl_->WindowToCanvas(window_point); }

const std::string& WindowPresenter::rendererName() const { return impl_->rendererName; }

long WindowPresenter::framesDrawn() const { return impl_->framesDrawn; }

const PictureCache* WindowPresenter::pictures() const {
  return impl_->painter ? &impl_->painter->pictures() : nullptr;
}

bool ShowSystemMessageBox(const std::string& title, const std::string& text) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace bv
