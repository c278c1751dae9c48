#pragma once

#include <filesystem>
#include <memory>
#include <string>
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
};

// Draws on the 1920x1080 reference canvas, scaled to fit the output and centred, with black
// bars on the sides left over. Colours are clamped to 0..1 when drawn.
class Painter {
 public:
  Painter(SDL_Renderer* renderer, std::filesystem::path art_dir);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // Starts a frame on an output of that many pixels, cleared to black.
  void BeginFrame(int pixel_width, int pixel_height);
  void EndFrame();

  float scale() const { return scale_; }
  Vec2 ToCanvas(Vec2 pixel) const;
  Rect ToPixels(const Rect& canvas) const;

  void FillRect(const Rect& r, Color color, float rotation = 0);
  void FillRoundedRect(const Rect& r, float radius, Color color);
  void FillDisk(Vec2 centre, float radius, Color color);
  // A soft light that brightens what lies beneath it.
  void Glow(Vec2 centre, Vec2 size, Color color);
  void FillTriangle(Vec2 a, Vec2 b, Vec2 c, Color color);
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

 private:
  struct PixelRect {
    int x, y, w, h;
  };
  void ApplyClip();
  void Copy(SDL_Texture* texture, const Rect& pixel_dst, Color color, float rotation = 0);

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
  std::vector<PixelRect> clips_;
};

}  // namespace bv
