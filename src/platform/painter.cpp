// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace bv {

namespace {

// Records a frame's drawing calls in canvas units and carries them out through SDL when the frame
// ends. The public drawing methods only append to commands_, each call with the clip then in
// force; EndFrame compares that list with shown_ and, if anything differs, runs it through Execute
// and the Draw overloads. SetOutput derives the scale, the offset and the base clip that all of
// this shares. It must have run, through BeginFrame or Prepare, before anything is recorded,
// because recording reads the back of clips_, which is empty until then.
constexpr int kShapeSize = 128;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// A white square texture whose alpha comes from a function of the distance to its centre
// (0 at the centre, 1 at the middle of an edge).
template <class AlphaOf>
SdlPtr<SDL_Texture> MakeRoundTexture(SDL_Renderer* renderer, AlphaOf alpha_of) {
  SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, kShapeSize, kShapeSize, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  SDL_LockSurface(surface.get());
  const float half = kShapeSize / 2.0f;
  for (int y = 0; y < kShapeSize; ++y) {
    // The pitch is in bytes and may exceed the width of a row, so rows are stepped in bytes before
    // the cast.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < kShapeSize; ++x) {
      // Measured from texel centres, which keeps the shape symmetrical: column 0 gives -0.992 and
      // column 127 gives 0.992. In the corners the distance reaches about 1.4, so alpha_of must
      // cope with values above 1.
      float dx = (static_cast<float>(x) + 0.5f - half) / half;
      float dy = (static_cast<float>(y) + 0.5f - half) / half;
      Uint32 a = Channel(alpha_of(std::sqrt(dx * dx + dy * dy)));
      // The colour stays white even where alpha is 0, so smoothing at the rim does not mix in a
      // dark fringe.
      row[x] = (a << 24) | 0x00FFFFFFu;
    }
  }
  SDL_UnlockSurface(surface.get());
  SdlPtr<SDL_Texture> texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
  if (texture) {
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  }
  return texture;
}

// A single white pixel, stretched and tinted by Copy for turned boxes, which SDL_RenderFillRect
// cannot draw.
SdlPtr<SDL_Texture> MakeWhite(SDL_Renderer* renderer) {
  SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  SDL_FillRect(surface.get(), nullptr, 0xFFFFFFFFu);
  SdlPtr<SDL_Texture> texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
  if (texture) {
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // Chosen here rather than left to the process-wide default, which an open window changes:
    // otherwise a turned box (a chart's diamond) would be drawn one way before any window
    // opened and another way after.
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
  }
  return texture;
}

// How the canvas sits on an output of that many pixels: its scale, and the bars' offset.
struct Fit {
  float scale;
  Vec2 offset;
};

Fit FitOn(int pixel_width, int pixel_height) {
  float w = static_cast<float>(pixel_width);
  float h = static_cast<float>(pixel_height);
  // The smaller ratio wins, so the whole canvas fits. An output of 960x600 gives min(0.5, 0.556) =
  // 0.5, and the 60 rows left over become bars of 30 above and below.
  float scale = std::min(w / kCanvasWidth, h / kCanvasHeight);
  return {scale, {(w - kCanvasWidth * scale) / 2, (h - kCanvasHeight * scale) / 2}};
}

// The whole pixels a box of output pixels covers, from its rounded edges.
Painter::PixelBox Rounded(const Rect& box) {
  int x0 = static_cast<int>(std::lround(box.x));
  int y0 = static_cast<int>(std::lround(box.y));
  // The size is the difference of the rounded edges, not the rounded size. A box at 0.4 of width
  // 1.2 covers pixels 0 to 2, and a neighbour starting at 1.6 begins at 2, with no gap.
  return {x0, y0, static_cast<int>(std::lround(box.x + box.w)) - x0, static_cast<int>(std::lround(box.y + box.h)) - y0};
}

bool DrawsInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  // A renderer whose description cannot be read counts as not software.
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, std::filesystem::path art_dir)
    : renderer_(renderer), pictures_(renderer, std::move(art_dir), DrawsInSoftware(renderer)), texts_(renderer) {
  white_ = MakeWhite(renderer);
  const float edge = 1.0f / (kShapeSize / 2.0f);  // one texel, for a smooth rim
  // The alpha falls from 1 to 0 across one texel centred on the rim: 1 at d = 1 - 1/128, 0.5 at d
  // = 1, 0 at d = 1 + 1/128. Channel clamps what lies beyond.
  disk_ = MakeRoundTexture(renderer, [edge](float d) { return (1 - d) / edge + 0.5f; });
  // Fades with the square of the distance left, 0.25 halfway out. The cut at 1 is needed because
  // the square would rise again in the corners.
  glow_ = MakeRoundTexture(renderer, [](float d) { return d >= 1 ? 0.0f : (1 - d) * (1 - d); });
  if (glow_) SDL_SetTextureBlendMode(glow_.get(), SDL_BLENDMODE_ADD);
}

Painter::~Painter() = default;

void Painter::BeginFrame(int pixel_width, int pixel_height) {
  SetOutput(pixel_width, pixel_height);
  // After a drawn frame, the swap in EndFrame leaves an older frame's calls here, so they must go
  // before new ones are recorded.
  commands_.clear();
}

std::vector<PictureCache::Wanted> Painter::WantedOn(int pixel_width, int pixel_height,
                                                    const std::vector<PictureUse>& uses) {
  Fit fit = FitOn(std::max(1, pixel_width), std::max(1, pixel_height));
  std::vector<PictureCache::Wanted> wanted;
  for (const PictureUse& use : uses) {
    const Rect& r = use.box;
    // The same arithmetic as ToPixels and PictureBox with no origin. Keep them in step, or
    // pictures are prepared at other sizes than those drawn.
    PixelBox box = Rounded({fit.offset.x + r.x * fit.scale, fit.offset.y + r.y * fit.scale, r.w * fit.scale,
                            r.h * fit.scale});
    if (!box.Empty()) wanted.push_back({use.path, box.w, box.h});
  }
  return wanted;
}

void Painter::Prepare(int pixel_width, int pixel_height, const std::vector<PictureUse>& uses, const std::string& what) {
  SetOutput(pixel_width, pixel_height);
  pictures_.Prepare(WantedOn(pixel_width, pixel_height, uses), what);
  texts_.hasFont();  // finds the font now rather than on the first frame
}

void Painter::SetOutput(int pixel_width, int pixel_height) {
  // At least one pixel, so that scale_ stays above zero and ToCanvas can divide by it.
  output_w_ = std::max(1, pixel_width);
  output_h_ = std::max(1, pixel_height);
  Fit fit = FitOn(output_w_, output_h_);
  scale_ = fit.scale;
  offset_ = fit.offset;
  int x0 = static_cast<int>(std::lround(offset_.x));
  int y0 = static_cast<int>(std::lround(offset_.y));
  // Replaces the whole stack with the canvas area, so a clip left pushed does not leak into the
  // next frame and ordinary drawing stays off the bars.
  clips_ = {{x0, y0, static_cast<int>(std::lround(offset_.x + kCanvasWidth * scale_)) - x0,
             static_cast<int>(std::lround(offset_.y + kCanvasHeight * scale_)) - y0}};
}

bool Painter::EndFrame() {
  bool same = !invalid_ && output_w_ == shown_w_ && output_h_ == shown_h_ && commands_ == shown_;
  // Counted before the early return, so frames that draw nothing count as well.
  ++frame_;
  if (same) return false;
  if (output_w_ != shown_w_ || output_h_ != shown_h_) {
    // Layers are in pixels of the output they were drawn for.
    backdrop_.reset();
    layers_.clear();
  }
  // Must come before the drawing, which asks the cache for these same pictures one at a time.
  MakeNewPictures();
  if (keep_layers_) DrawLayered();
  else DrawFrame();
  // Swapped only after the drawing, which still reads commands_. From here shown_ describes the
  // output, for the next comparison and for TextsShown.
  shown_.swap(commands_);
  shown_w_ = output_w_;
  shown_h_ = output_h_;
  invalid_ = false;
  pictures_.EndFrame();
  texts_.EndFrame();
  return true;
}

// A frame that shows many pictures for the first time (a scene's first, a panel opening) has
// them made side by side on other threads rather than one after the other as they are drawn.
void Painter::MakeNewPictures() {
  std::vector<PictureCache::Wanted> wanted;
  for (const Command& c : commands_) {
    const auto* call = std::get_if<PictureCall>(&c.call);
    // The same test as in the picture's Draw: what will not be seen need not be made.
    if (!call || call->look.fill <= 0 || call->look.color.a <= 0) continue;
    PixelBox box = PictureBox(call->r);
    if (!box.Empty() && !pictures_.Has(call->path, box.w, box.h)) wanted.push_back({call->path, box.w, box.h});
  }
  // A single missing picture gains nothing from being made side by side, and is left to the Get
  // call in Draw.
  if (wanted.size() > 1) pictures_.MakeMissing(wanted);
}

void Painter::DrawFrame() {
  ClearOutput();
  for (const Command& c : commands_) Execute(c);
}

void Painter::ClearOutput() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  // The renderer's clip was just removed without SetClip, so the remembered one must be forgotten.
  // Otherwise a first command with the same clip as before would skip setting it and draw
  // unclipped. The width of -1 cannot match, since SetClip keeps sizes at 0 or more.
  applied_clip_ = kUnknownClip;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  // Clearing wanted no blending, but the plain fills that follow rely on it for translucent
  // colours.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Vec2 Painter::ToCanvas(Vec2 pixel) const { return {(pixel.x - offset_.x) / scale_, (pixel.y - offset_.y) / scale_}; }

Rect Painter::ToPixels(const Rect& c) const {
  // Subtracting origin_ lets the same calls draw into a texture whose top left is that output
  // pixel. With scale 0.5, offset (0, 30) and no origin, the box (100, 200, 40, 20) becomes (50,
  // 130, 20, 10).
  return {offset_.x - origin_.x + c.x * scale_, offset_.y - origin_.y + c.y * scale_, c.w * scale_, c.h * scale_};
}

// The clip is stored with the call because the stack has been unwound by the time the call is
// carried out.
void Painter::Record(Call call) { commands_.push_back({std::move(call), clips_.back()}); }

void Painter::Execute(const Command& command) {
  SetClip(command.clip);
  // The overload is chosen by the call's type, so a new type in the variant needs a Draw of its
  // own.
  std::visit([this](const auto& call) { Draw(call); }, command.call);
}

void Painter::SetClip(const PixelBox& clip) {
  int ox = static_cast<int>(origin_.x);
  int oy = static_cast<int>(origin_.y);
  PixelBox shifted{clip.x - ox, clip.y - oy, std::max(0, clip.w), std::max(0, clip.h)};
  // Saves a renderer call for runs of commands under one clip. Code that changes the renderer's
  // clip elsewhere must reset applied_clip_ to kUnknownClip.
  if (shifted == applied_clip_) return;
  applied_clip_ = shifted;
  SDL_Rect r{shifted.x, shifted.y, shifted.w, shifted.h};
  SDL_RenderSetClipRect(renderer_, &r);
}

void Painter::PushClip(const Rect& canvas_box) {
  Rect p = ToPixels(canvas_box);
  const PixelBox& top = clips_.back();
  int x0 = std::max(top.x, static_cast<int>(std::lround(p.x)));
  int y0 = std::max(top.y, static_cast<int>(std::lround(p.y)));
  int x1 = std::min(top.x + top.w, static_cast<int>(std::lround(p.x + p.w)));
  int y1 = std::min(top.y + top.h, static_cast<int>(std::lround(p.y + p.h)));
  // The overlap with the clip on top: 80 to 150 inside 0 to 100 leaves 80 to 100. Boxes that do
  // not meet give a size of 0, not a negative one.
  clips_.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
}

void Painter::PopClip() {
  // The canvas clip at the bottom stays, so clips_.back() remains valid even after a pop too many.
  if (clips_.size() > 1) clips_.pop_back();
}

void Painter::FillRect(const Rect& r, Color color, float rotation) { Record(RectCall{r, color, rotation}); }
void Painter::FillRoundedRect(const Rect& r, float radius, Color color) { Record(RoundedRectCall{r, radius, color}); }
void Painter::FillDisk(Vec2 centre, float radius, Color color) { Record(DiskCall{centre, radius, color}); }
void Painter::Glow(Vec2 centre, Vec2 size, Color color) { Record(GlowCall{centre, size, color}); }
void Painter::FillTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) { Record(TriangleCall{a, b, c, color}); }
void Painter::FillStrip(std::vector<Vec2> strip, Color color) {
  // Fewer than three points make no triangle, and Draw subtracts 2 from the unsigned count.
  if (strip.size() >= 3) Record(StripCall{std::move(strip), color});
}
void Painter::DrawPicture(const std::string& path, const Rect& r, const PictureLook& look) {
  Record(PictureCall{path, r, look});
}
void Painter::DrawText(const void* owner, int slot, const std::string& text, const Rect& box, const TextLook& look,
                       float rotation) {
  Record(TextCall{owner, slot, text, box, look, rotation});
}

std::vector<Painter::ShownText> Painter::TextsShown() {
  std::vector<ShownText> shown;
  for (const Command& c : shown_) {
    const auto* call = std::get_if<TextCall>(&c.call);
    if (!call || call->text.empty() || call->look.color.a <= 0) continue;
    Rect box = ToPixels(call->box);
    // Rounded down to whole pixels: a box 100.9 wide is measured as 100.
    int box_w = std::max(0, static_cast<int>(std::floor(box.w)));
    int box_h = std::max(0, static_cast<int>(std::floor(box.h)));
    shown.push_back({call->owner, call->slot, call->text, box, texts_.Measure(call->text, call->look, box_w, box_h, scale_)});
  }
  return shown;
}

void Painter::CoverOutput(Color color) {
  // Outside every clip: the bars too.
  clips_.push_back({0, 0, output_w_, output_h_});
  Record(CoverCall{color});
  clips_.pop_back();
}

void Painter::Copy(SDL_Texture* texture, const Rect& dst, Color color, float rotation) {
  if (!texture) return;
  Color c = color.Clamped();
  // The tint and alpha stay on the texture after the copy, and textures are shared between calls,
  // so both are set each time.
  SDL_SetTextureColorMod(texture, Channel(c.r), Channel(c.g), Channel(c.b));
  SDL_SetTextureAlphaMod(texture, Channel(c.a));
  SDL_FRect d{dst.x, dst.y, dst.w, dst.h};
  SDL_RenderCopyExF(renderer_, texture, nullptr, &d, rotation, nullptr, SDL_FLIP_NONE);
}

void Painter::Draw(const CoverCall& call) {
  Color c = call.color.Clamped();
  SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
  SDL_RenderFillRect(renderer_, nullptr);
}

void Painter::Draw(const RectCall& call) {
  Rect p = ToPixels(call.r);
  // A turned box keeps its fractional edges, as rounding to whole pixels only helps boxes aligned
  // with them.
  if (call.rotation != 0) return Copy(white_.get(), p, call.color, call.rotation);
  Color c = call.color.Clamped();
  SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
  // Whole pixels from rounded edges, so neighbouring boxes neither overlap nor leave gaps. The far
  // edges are scaled from the canvas as the near ones are: a box's bottom and the next box's top,
  // the same canvas line, then round to the same pixel row even when it falls on a half pixel.
  const Rect far = ToPixels({call.r.x + call.r.w, call.r.y + call.r.h, 0, 0});
  int x0 = static_cast<int>(std::lround(p.x));
  int y0 = static_cast<int>(std::lround(p.y));
  SDL_Rect d{x0, y0, static_cast<int>(std::lround(far.x)) - x0, static_cast<int>(std::lround(far.y)) - y0};
  SDL_RenderFillRect(renderer_, &d);
}

void Painter::Draw(const RoundedRectCall& call) {
  const Rect& r = call.r;
  // At most half the shorter side, so opposite corners cannot overlap.
  float radius = std::clamp(call.radius, 0.0f, std::min(r.w, r.h) / 2);
  Rect p = ToPixels(r);
  auto px = [](float v) { return static_cast<int>(std::lround(v)); };
  int rad = px(radius * scale_);
  // A radius under half an output pixel, or a missing disk texture, falls back to a plain box.
  if (rad < 1 || !disk_) return Draw(RectCall{r, call.color, 0});
  int x0 = px(p.x), x3 = px(p.x + p.w), y0 = px(p.y), y3 = px(p.y + p.h);
  int x1 = x0 + rad, x2 = x3 - rad, y1 = y0 + rad, y2 = y3 - rad;
  Color c = call.color.Clamped();
  SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
  // One tall band between the corners and two short ones at the sides. A 100x60 box with radius 10
  // gives 80x60 and twice 10x40. They do not overlap, so a translucent colour is blended just once
  // per pixel.
  SDL_Rect bands[] = {{x1, y0, x2 - x1, y3 - y0}, {x0, y1, rad, y2 - y1}, {x2, y1, rad, y2 - y1}};
  for (const SDL_Rect& b : bands)
    if (b.w > 0 && b.h > 0) SDL_RenderFillRect(renderer_, &b);
  SDL_SetTextureColorMod(disk_.get(), Channel(c.r), Channel(c.g), Channel(c.b));
  SDL_SetTextureAlphaMod(disk_.get(), Channel(c.a));
  const int h = kShapeSize / 2;
  struct Corner {
    SDL_Rect src;
    SDL_Rect dst;
  };
  // Each corner takes the matching quarter of the disk texture, 64 texels square, scaled to the
  // radius.
  Corner corners[] = {{{0, 0, h, h}, {x0, y0, rad, rad}},
                      {{h, 0, h, h}, {x2, y0, rad, rad}},
                      {{0, h, h, h}, {x0, y2, rad, rad}},
                      {{h, h, h, h}, {x2, y2, rad, rad}}};
  for (const Corner& k : corners) SDL_RenderCopy(renderer_, disk_.get(), &k.src, &k.dst);
}

void Painter::Draw(const DiskCall& call) {
  Copy(disk_.get(), ToPixels({call.centre.x - call.radius, call.centre.y - call.radius, 2 * call.radius, 2 * call.radius}),
       call.color);
}

void Painter::Draw(const GlowCall& call) {
  Copy(glow_.get(), ToPixels({call.centre.x - call.size.x / 2, call.centre.y - call.size.y / 2, call.size.x, call.size.y}),
       call.color);
}

void Painter::Draw(const TriangleCall& call) {
  Color k = call.color.Clamped();
  SDL_Color sc{Channel(k.r), Channel(k.g), Channel(k.b), Channel(k.a)};
  SDL_Vertex v[3];
  Vec2 points[3] = {call.a, call.b, call.c};
  for (int i = 0; i < 3; ++i) {
    Rect p = ToPixels({points[i].x, points[i].y, 0, 0});
    v[i] = {{p.x, p.y}, sc, {0, 0}};
  }
  SDL_RenderGeometry(renderer_, nullptr, v, 3, nullptr, 0);
}

void Painter::Draw(const StripCall& call) {
  Color k = call.color.Clamped();
  SDL_Color sc{Channel(k.r), Channel(k.g), Channel(k.b), Channel(k.a)};
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(call.strip.size());
  for (Vec2 point : call.strip) {
    Rect p = ToPixels({point.x, point.y, 0, 0});
    vertices.push_back({{p.x, p.y}, sc, {0, 0}});
  }
  std::vector<int> indices;
  indices.reserve(3 * (call.strip.size() - 2));
  // Each point from the third on closes a triangle with the two before it: four points give (0, 1,
  // 2) and (1, 2, 3).
  for (int i = 2; i < static_cast<int>(call.strip.size()); ++i) indices.insert(indices.end(), {i - 2, i - 1, i});
  SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

// Shared by MakeNewPictures and Draw, so that a picture is looked up at exactly the size it was
// made for.
Painter::PixelBox Painter::PictureBox(const Rect& r) const { return Rounded(ToPixels(r)); }

void Painter::Draw(const PictureCall& call) {
  const PictureLook& look = call.look;
  if (look.fill <= 0 || look.color.a <= 0) return;
  PixelBox box = PictureBox(call.r);
  if (box.Empty()) return;
  PictureCache::Drawable drawable = pictures_.Get(call.path, box.w, box.h, look.color);
  SDL_Texture* texture = drawable.texture;
  if (!texture) return;
  int tw = 0;
  int th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  Rect dst{static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.w), static_cast<float>(box.h)};
  if (look.preserveAspect && tw > 0 && th > 0) {
    // The largest size that fits, centred: a 200x100 texture in a 100x100 box gets k = 0.5 and is
    // drawn 100x50, 25 pixels down.
    float k = std::min(dst.w / static_cast<float>(tw), dst.h / static_cast<float>(th));
    float fw = std::round(static_cast<float>(tw) * k);
    float fh = std::round(static_cast<float>(th) * k);
    dst = {std::round(dst.x + (dst.w - fw) / 2), std::round(dst.y + (dst.h - fh) / 2), fw, fh};
  }
  if (look.pop != 1) {
    Vec2 c = dst.Centre();
    // Only the destination grows, after the cache was asked for the box's own size. At pop 1.2 a
    // width of 100 becomes 120, 10 more on each side.
    dst = {c.x - dst.w * look.pop / 2, c.y - dst.h * look.pop / 2, dst.w * look.pop, dst.h * look.pop};
  }
  // The middle of the whole picture, not of the part shown, so a gauge turns about the same point
  // however full it is.
  SDL_FPoint centre{dst.w / 2, dst.h / 2};
  float fill = std::min(look.fill, 1.0f);
  // Source and destination are cut by the same share, so the picture is cropped and not squeezed:
  // fill 0.25 of 200 texels takes the left 50. At least one texel is kept for very small fills.
  SDL_Rect src{0, 0, std::max(1, static_cast<int>(std::lround(static_cast<float>(tw) * fill))), th};
  SDL_FRect d{dst.x, dst.y, dst.w * fill, dst.h};
  // A texture that already carries its tint must not be tinted a second time.
  Color c = drawable.tinted ? Color{} : look.color.Clamped();
  SDL_SetTextureColorMod(texture, Channel(c.r), Channel(c.g), Channel(c.b));
  SDL_SetTextureAlphaMod(texture, Channel(c.a));
  // What covers everything beneath it is copied rather than blended, and a picture drawn pixel
  // for pixel is not smoothed: the same pixels, cheaper.
  bool cover = drawable.opaque && look.rotation == 0;
  // Set on every draw, because another call may use the same texture turned, which needs blending.
  SDL_SetTextureBlendMode(texture, cover ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  bool exact = look.rotation == 0 && d.w == static_cast<float>(src.w) && d.h == static_cast<float>(src.h) &&
               d.x == std::round(d.x) && d.y == std::round(d.y);
  SDL_SetTextureScaleMode(texture, exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  int flip = (look.flipX ? SDL_FLIP_HORIZONTAL : 0) | (look.flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(renderer_, texture, &src, &d, look.rotation, &centre, static_cast<SDL_RendererFlip>(flip));
}

void Painter::Draw(const TextCall& call) {
  texts_.Draw(call.owner, call.slot, call.text, call.look, ToPixels(call.box), scale_, call.rotation);
}

}  // namespace bv
