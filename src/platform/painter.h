// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/geometry.h"
#include "platform/picture_cache.h"
#include "platform/sdl_handles.h"
#include "platform/text_renderer.h"

namespace bv {

// How a picture is drawn: its tint, turn, mirroring, the share of its width shown (gauges),
// whether it keeps its proportions inside the box, and a passing enlargement about its centre
// that does not make it rasterise again (the animator's pop).
struct PictureLook {
  Color color;
  float rotation = 0;
  bool flipX = false;
  bool flipY = false;
  float fill = 1;
  bool preserveAspect = false;
  float pop = 1;
  friend bool operator==(const PictureLook&, const PictureLook&) = default;
};

// Draws on the 1920x1080 reference canvas, scaled to fit the output and centred, with black
// bars on the sides left over. Colours are clamped to 0..1 when drawn.
//
// A frame's drawing calls are kept and carried out at its end. A frame that asks for exactly
// what the last one drew is not drawn again. With layers kept, the calls that have not changed
// for a while are drawn once into a backdrop texture, which later frames copy without blending
// before drawing the rest: a busy scene costs one copy and its moving parts.
class Painter {
 public:
  Painter(SDL_Renderer* renderer, std::filesystem::path art_dir);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Starts a frame on an output of that many pixels, cleared to black.
  void BeginFrame(int pixel_width, int pixel_height);
  // A picture a scene will draw, and the canvas box it is drawn in.
  struct PictureUse {
    std::string path;
    Rect box;
  };
  // The pictures of those uses, at the sizes they are drawn at on an output of that many pixels.
  static std::vector<PictureCache::Wanted> WantedOn(int pixel_width, int pixel_height,
                                                    const std::vector<PictureUse>& uses);
  // Starts making ahead, on other threads, the pictures a scene about to be shown will draw on
  // an output of that many pixels; `what` names them in the debug log.
  void Prepare(int pixel_width, int pixel_height, const std::vector<PictureUse>& uses, const std::string& what);
  // Draws the frame; false when it asked for the picture already on the output, which is then
  // left as it is.
  bool EndFrame();
  // The next frame is drawn in full even if it did not change (the output was lost or is
  // about to be read).
  void Invalidate() { invalid_ = true; }
  // Keeps the settled calls drawn in a backdrop texture (off: every call is drawn every frame).
  void KeepLayers(bool keep);
  // How many calls the backdrop holds, and how many times it has been drawn so far.
  std::size_t backdropSize() const { return backdrop_ ? backdrop_->commands.size() : 0; }
  std::size_t layerBuilds() const { return layer_builds_; }

  float scale() const { return scale_; }
  Vec2 ToCanvas(Vec2 pixel) const;
  Rect ToPixels(const Rect& canvas) const;

  void FillRect(const Rect& r, Color color, float rotation = 0);
  void FillRoundedRect(const Rect& r, float radius, Color color);
  void FillDisk(Vec2 centre, float radius, Color color);
  // A soft light that brightens what lies beneath it.
  void Glow(Vec2 centre, Vec2 size, Color color);
  void FillTriangle(Vec2 a, Vec2 b, Vec2 c, Color color);
  // A band of triangles, each made of a point and the two before it (lines of a chart).
  void FillStrip(std::vector<Vec2> strip, Color color);
  void DrawPicture(const std::string& path, const Rect& r, const PictureLook& look);
  void DrawText(const void* owner, int slot, const std::string& text, const Rect& box, const TextLook& look,
            float rotation = 0);
  // The whole output, the bars included.
  void CoverOutput(Color color);

  // Limits drawing to a box (and to the boxes already pushed) until the matching pop.
  void PushClip(const Rect& canvas_box);
  void PopClip();

  PictureCache& pictures() { return pictures_; }
  TextRenderer& texts() { return texts_; }

  // A text of the frame last shown, as it was set in its box of output pixels.
  struct ShownText {
    const void* owner;
    int slot;
    std::string text;
    Rect pixelBox;
    TextFit fit;
  };
  std::vector<ShownText> TextsShown();

  // A box of whole output pixels.
  struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
  };

 private:
  struct RectCall {
    Rect r;
    Color color;
    float rotation;
    friend bool operator==(const RectCall&, const RectCall&) = default;
  };
  struct RoundedRectCall {
    Rect r;
    float radius;
    Color color;
    friend bool operator==(const RoundedRectCall&, const RoundedRectCall&) = default;
  };
  struct DiskCall {
    Vec2 centre;
    float radius;
    Color color;
    friend bool operator==(const DiskCall&, const DiskCall&) = default;
  };
  struct GlowCall {
    Vec2 centre;
    Vec2 size;
    Color color;
    friend bool operator==(const GlowCall&, const GlowCall&) = default;
  };
  struct TriangleCall {
    Vec2 a, b, c;
    Color color;
    friend bool operator==(const TriangleCall&, const TriangleCall&) = default;
  };
  struct StripCall {
    std::vector<Vec2> strip;
    Color color;
    friend bool operator==(const StripCall&, const StripCall&) = default;
  };
  struct PictureCall {
    std::string path;
    Rect r;
    PictureLook look;
    friend bool operator==(const PictureCall&, const PictureCall&) = default;
  };
  struct TextCall {
    const void* owner;
    int slot;
    std::string text;
    Rect box;
    TextLook look;
    float rotation;
    friend bool operator==(const TextCall&, const TextCall&) = default;
  };
  struct CoverCall {
    Color color;
    friend bool operator==(const CoverCall&, const CoverCall&) = default;
  };
  using Call = std::variant<RectCall, RoundedRectCall, DiskCall, GlowCall, TriangleCall, StripCall, PictureCall, TextCall,
                            CoverCall>;
  struct Command {
    Call call;
    PixelBox clip;
    friend bool operator==(const Command&, const Command&) = default;
  };
  // Settled calls drawn into a texture: the backdrop, covering the canvas, or a run of calls
  // drawn over it, covering what they touch.
  struct Layer {
    std::vector<Command> commands;
    std::vector<std::uint64_t> hashes;
    std::uint64_t hash = 0;  // of the run
    SdlPtr<SDL_Texture> texture;  // null: its calls are drawn one by one
    PixelBox box;
    long made = 0;
    long lastUsed = 0;
  };

  void SetOutput(int pixel_width, int pixel_height);
  void Record(Call call);
  void Execute(const Command& command);
  void Draw(const RectCall& c);
  void Draw(const RoundedRectCall& c);
  void Draw(const DiskCall& c);
  void Draw(const GlowCall& c);
  void Draw(const TriangleCall& c);
  void Draw(const StripCall& c);
  void Draw(const PictureCall& c);
  void Draw(const TextCall& c);
  void Draw(const CoverCall& c);
  void SetClip(const PixelBox& clip);
  void Copy(SDL_Texture* texture, const Rect& pixel_dst, Color color, float rotation = 0);
  void ClearOutput();
  // The output pixels a call may touch (more, never fewer), within its clip.
  PixelBox Bounds(const Command& command);
  PixelBox PictureBox(const Rect& r) const;
  void MakeNewPictures();
  void DrawFrame();
  void DrawLayered();

  // The backdrop.
  static std::uint64_t HashOf(const Command& command);
  static bool Layerable(const Command& command);
  void SettleAges();
  bool Settled(std::size_t i) const;
  // Marks the calls that may go into a new backdrop; returns how many.
  std::size_t ChooseBackdrop(std::vector<char>& member) const;
  // Whether the backdrop made before is still right under this frame's calls; marks its own.
  bool BackdropHolds(std::vector<char>& member) const;
  void MakeBackdrop(SdlPtr<SDL_Texture> reuse, const std::vector<char>& member);
  void DrawBackdrop();
  // The layer of a run of settled calls drawn over the backdrop, made now if it must be (null:
  // draw them one by one).
  const Layer* LayerFor(const std::vector<std::size_t>& run, std::unordered_map<std::uint64_t, long>& runs_since);
  std::unique_ptr<Layer> MakeLayer(const std::vector<std::size_t>& run, std::uint64_t hash);
  // Draws calls into a texture covering a box (the one given when it has that size).
  SdlPtr<SDL_Texture> DrawIntoTexture(SdlPtr<SDL_Texture> reuse, const PixelBox& box, bool over_black,
                                      const std::vector<std::size_t>& calls);
  void DrawLayer(const Layer& layer);
  // Keeps the pictures of the backdrop in use while it is.
  void KeepSources(const Layer& layer);

  SDL_Renderer* renderer_;
  PictureCache pictures_;
  TextRenderer texts_;
  SdlPtr<SDL_Texture> white_;
  SdlPtr<SDL_Texture> disk_;
  SdlPtr<SDL_Texture> glow_;
  int output_w_ = 0;
  int output_h_ = 0;
  float scale_ = 1;
  Vec2 offset_;
  Vec2 origin_;  // the output pixel at the top left of the texture being drawn
  std::vector<PixelBox> clips_;
  // The clip the renderer has; unknown after it changed targets or cleared.
  static constexpr PixelBox kUnknownClip{0, 0, -1, -1};
  PixelBox applied_clip_ = kUnknownClip;
  std::vector<Command> commands_;
  std::vector<Command> shown_;  // what the output shows
  int shown_w_ = 0;
  int shown_h_ = 0;
  bool invalid_ = true;
  bool keep_layers_ = false;
  std::vector<std::uint64_t> hashes_;                   // of this frame's calls
  std::unordered_map<std::uint64_t, long> settled_since_;  // the frame each call last changed

  std::vector<PixelBox> bounds_;                         // of this frame's calls
  std::unique_ptr<Layer> backdrop_;
  std::vector<std::unique_ptr<Layer>> layers_;
  std::unordered_map<std::uint64_t, long> runs_since_;  // the frame each run of settled calls began
  long frame_ = 0;
  std::size_t layer_builds_ = 0;
};

}  // namespace bv
