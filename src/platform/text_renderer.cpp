// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/font_finder.h"
#include "platform/log.h"

namespace bv {

namespace {

// Draws texts with SDL_ttf and keeps each finished texture, under its owner and slot, from one
// frame to the next. Draw and Bounds both go through Place, which picks a pixel size, rebuilds the
// texture when the text, look, box size or scale has changed, and sets it in the box. Fonts are
// opened when first needed and kept by weight and size. EndFrame closes a frame: it drops the
// entries not used since its last call, so it belongs after the frame's drawing.
constexpr const char* kFamily = "DejaVu Sans";
constexpr int kLargestPixelSize = 400;
// Rounds to whole pixels within 1 to 400: 12.5 becomes 13, and 0 becomes 1.
int Pixels(float size) { return std::clamp(static_cast<int>(std::lround(size)), 1, kLargestPixelSize); }

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// The alpha of a text is applied when it is drawn, so a text that fades keeps its texture.
TextLook WithoutAlpha(TextLook look) {
  look.color = look.color.Clamped();
  look.color.a = 1;
  return look;
}

}  // namespace

TextLook LookOf(const Text& text) {
  // Filled by position, so this order must follow the fields of TextLook.
  return {text.fontSize, text.color, text.bold, text.align, text.valign, text.wrap, text.bestFit, text.minFontSize};
}

TextRenderer::TextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}

// Finding the font through fontconfig takes a while, so it waits for the first text drawn.
void TextRenderer::FindFont() {
  if (font_searched_) return;
  // Set before the attempt, so a failure is logged once and not tried again at every text.
  font_searched_ = true;
  if (TTF_Init() != 0) {
    Log::Error(std::string("Texts cannot be drawn: the font library did not start: ") + TTF_GetError());
    return;
  }
  regular_file_ = FindFontFile(kFamily, false);
  bold_file_ = FindFontFile(kFamily, true);
  if (regular_file_.empty()) Log::Error(std::string("Texts cannot be drawn: fontconfig finds no font for ") + kFamily);
  // Without a bold font, bold texts are drawn with the regular one.
  if (bold_file_.empty()) bold_file_ = regular_file_;
}

TextRenderer::~TextRenderer() {
  // Fonts have to be closed before TTF_Quit, and textures freed while their renderer still exists,
  // so the renderer must outlive this object.
  entries_.clear();
  fonts_.clear();
  if (font_searched_ && TTF_WasInit()) TTF_Quit();
}

bool TextRenderer::hasFont() {
  FindFont();
  return !regular_file_.empty();
}

// The cache owns the font returned; callers must not close it. Clamping before the lookup lets all
// sizes above the limit share one entry.
_TTF_Font* TextRenderer::Font(bool bold, int pixel_size) {
  pixel_size = std::clamp(pixel_size, 1, kLargestPixelSize);
  auto key = std::make_pair(bold, pixel_size);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second.get();
  const std::string& file = bold ? bold_file_ : regular_file_;
  SdlPtr<_TTF_Font> font(TTF_OpenFont(file.c_str(), pixel_size));
  if (!font) {
    Log::Error("Cannot open the font " + file + ": " + TTF_GetError());
    regular_file_.clear();  // no further attempts, and no texts
    return nullptr;
  }
  return fonts_.emplace(key, std::move(font)).first->second.get();
}

TextLayout TextRenderer::Layout(_TTF_Font* font, const std::vector<TextRun>& runs, int wrap_width) {
  return LayOutText(runs, wrap_width, [font](std::string_view s) {
    int w = 0;
    int h = 0;
    // SDL_ttf reads up to a terminating zero, which a string_view does not promise, hence the
    // copy.
    std::string text(s);
    if (!text.empty()) TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return w;
  });
}

int TextRenderer::WidestWord(_TTF_Font* font, const std::vector<TextRun>& runs) {
  int widest = 0;
  for (const TextRun& run : runs) {
    std::size_t start = 0;
    while (start < run.text.size()) {
      std::size_t end = run.text.find_first_of(" \n\t", start);
      if (end == std::string::npos) end = run.text.size();
      // Two separators in a row leave an empty word, which is not measured.
      if (end > start) {
        int w = 0;
        int h = 0;
        TTF_SizeUTF8(font, run.text.substr(start, end - start).c_str(), &w, &h);
        widest = std::max(widest, w);
      }
      start = end + 1;
    }
  }
  return widest;
}

// Halves the range until one size is left, which assumes that when a size fits, the smaller ones
// do too. `smallest` itself is not tested: it comes back even when nothing fits, and the text may
// then overflow its box.
int TextRenderer::LargestFitting(const std::vector<TextRun>& runs, const TextLook& look, int box_w, int box_h,
                                 int smallest, int largest) {
  auto fits = [&](int px) {
    _TTF_Font* font = Font(look.bold, px);
    if (!font) return true;
    TextLayout layout = Layout(font, runs, look.wrap ? box_w : 0);
    // A size at which a word would have to be cut between its letters does not fit either.
    return layout.width <= box_w && static_cast<int>(layout.lines.size()) * TTF_FontLineSkip(font) <= box_h &&
           WidestWord(font, runs) <= box_w;
  };
  while (smallest < largest) {
    // Rounded up so that the range shrinks each time: for 10 and 11 it tries 11. Rounded down it
    // would try 10, and a fit would leave the range as it was, without end.
    int mid = (smallest + largest + 1) / 2;
    if (fits(mid)) smallest = mid;
    else largest = mid - 1;
  }
  return smallest;
}

int TextRenderer::FittedPixelSize(const std::string& text, const TextLook& look, int box_w, int box_h, float scale) {
  // Size 20 at scale 1.5 asks for 30 pixels.
  int asked = Pixels(look.size * scale);
  // A text asked smaller than the readable size grows to it where its box has the room.
  int largest = std::max(kSmallestTextPixels, asked);
  // Only bestFit lets a text shrink below the asked size. The min keeps the range in order when
  // minSize is above size.
  int smallest = look.bestFit ? std::min(Pixels(look.minSize * scale), asked) : asked;
  if (!hasFont()) return asked;
  std::vector<TextRun> runs = ParseColorMarkup(text, look.color);
  int at_one = LargestFitting(runs, look, box_w, box_h, smallest, largest);
  if (text_scale_ == 1) return at_one;
  // A larger text size grows every text, as far as its box lets it, and never sets it smaller
  // than at 100 %.
  int grown = std::max(Pixels(kSmallestTextPixels * text_scale_), Pixels(look.size * scale * text_scale_));
  // The search starts from the size found at 100 %. For the 30 pixels above, a text scale of 1.5
  // raises the upper end to at least 45. The min covers a `grown` that comes out below `at_one`.
  return LargestFitting(runs, look, box_w, box_h, std::min(at_one, grown), grown);
}

// Works out the figures without touching the kept textures. When there is no font, only the two
// sizes are filled in.
TextFit TextRenderer::Measure(const std::string& text, const TextLook& look, int box_w, int box_h, float scale) {
  TextFit fit;
  fit.pixelSize = FittedPixelSize(text, look, box_w, box_h, scale);
  fit.naturalSize = Pixels(look.size * scale * text_scale_);
  _TTF_Font* font = hasFont() ? Font(look.bold, fit.pixelSize) : nullptr;
  if (!font) return fit;
  std::vector<TextRun> runs = ParseColorMarkup(text, look.color);
  TextLayout layout = Layout(font, runs, look.wrap ? box_w : 0);
  fit.width = layout.width;
  fit.lines = static_cast<int>(layout.lines.size());
  // Laid out without a width, the text breaks only at its newlines, so `lines` above `paragraphs`
  // means the box forced extra breaks.
  fit.paragraphs = static_cast<int>(Layout(font, runs, 0).lines.size());
  fit.height = fit.lines * TTF_FontLineSkip(font);
  fit.widestWord = WidestWord(font, runs);
  return fit;
}

void TextRenderer::Build(Entry& entry, const std::vector<TextRun>& runs, int pixel_size) {
  ++builds_;
  // Cleared first, so each early return below leaves an entry without a texture, which Place takes
  // as nothing to draw.
  entry.texture.reset();
  entry.width = entry.height = 0;
  _TTF_Font* font = Font(entry.look.bold, pixel_size);
  if (!font) return;
  TextLayout layout = Layout(font, runs, entry.look.wrap ? entry.boxW : 0);
  int skip = TTF_FontLineSkip(font);
  int width = layout.width;
  int height = static_cast<int>(layout.lines.size()) * skip;
  if (width <= 0 || height <= 0) return;
  SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return;
  SDL_FillRect(surface.get(), nullptr, 0);
  int y = 0;
  for (const TextLine& line : layout.lines) {
    // Lines are aligned within the widest one here; Place aligns the whole block in the box. In a
    // block 100 wide, a line of 60 starts at 20 when centred and at 40 when set right.
    int x0 = entry.look.align == TextAlign::Left ? 0
             : entry.look.align == TextAlign::Centre ? (width - line.width) / 2
                                                     : width - line.width;
    for (const LinePiece& piece : line.pieces) {
      if (piece.text.empty()) continue;
      SDL_Color c{Channel(piece.color.r), Channel(piece.color.g), Channel(piece.color.b), 255};
      SdlPtr<SDL_Surface> glyphs(TTF_RenderUTF8_Blended(font, piece.text.c_str(), c));
      if (!glyphs) continue;
      // Pieces sit side by side on a clear surface: copy them as they are, alpha included.
      SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_NONE);
      SDL_Rect at{x0 + piece.x, y, glyphs->w, glyphs->h};
      SDL_BlitSurface(glyphs.get(), nullptr, surface.get(), &at);
    }
    y += skip;
  }
  // The texture is a copy of the surface, which can go when this method returns.
  entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!entry.texture) return;
  SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
  entry.width = width;
  entry.height = height;
}

// `owner` serves only as a key and is not read through. The entry returned stays owned by the
// cache.
TextRenderer::Entry* TextRenderer::Place(const void* owner, int slot, const std::string& text, const TextLook& look,
                                         const Rect& pixel_box, float scale, Rect& dst) {
  // A fully faded text leaves before its entry is marked as used, so unless it was marked earlier
  // in the frame, EndFrame drops it and it is built anew when it shows again.
  if (!hasFont() || text.empty() || look.color.a <= 0) return nullptr;
  Entry& entry = entries_[{owner, slot}];
  entry.used = true;
  TextLook key = WithoutAlpha(look);
  int box_w = std::max(0, static_cast<int>(std::floor(pixel_box.w)));
  int box_h = std::max(0, static_cast<int>(std::floor(pixel_box.h)));
  // The box's position is not compared, so a text that only moves keeps its texture.
  bool same = entry.scale == scale && entry.textScale == text_scale_ && entry.text == text && entry.look == key &&
              entry.boxW == box_w && entry.boxH == box_h;
  if (!same) {
    entry.text = text;
    entry.look = key;
    entry.boxW = box_w;
    entry.boxH = box_h;
    entry.scale = scale;
    entry.textScale = text_scale_;
    Build(entry, ParseColorMarkup(text, key.color), FittedPixelSize(text, key, box_w, box_h, scale));
  }
  if (!entry.texture) return nullptr;
  float w = static_cast<float>(entry.width);
  float h = static_cast<float>(entry.height);
  float x = look.align == TextAlign::Left ? pixel_box.x
            : look.align == TextAlign::Centre ? pixel_box.x + (pixel_box.w - w) / 2
                                              : pixel_box.x + pixel_box.w - w;
  float y = look.valign == TextVAlign::Top ? pixel_box.y
            : look.valign == TextVAlign::Middle ? pixel_box.y + (pixel_box.h - h) / 2
                                                : pixel_box.y + pixel_box.h - h;
  // Whole pixels keep an unturned text sharp: 60 wide, centred in a box 101 wide at x 10, it falls
  // at 30.5 and is drawn at 31.
  dst = {std::round(x), std::round(y), w, h};
  return &entry;
}

Rect TextRenderer::Bounds(const void* owner, int slot, const std::string& text, const TextLook& look,
                          const Rect& pixel_box, float scale) {
  Rect dst;
  // This builds and marks the entry just as Draw does, so a Draw with the same values reuses the
  // texture. An empty Rect means nothing would be drawn.
  return Place(owner, slot, text, look, pixel_box, scale, dst) ? dst : Rect{};
}

void TextRenderer::Draw(const void* owner, int slot, const std::string& text, const TextLook& look,
                        const Rect& pixel_box, float scale, float rotation) {
  Rect at;
  Entry* entry = Place(owner, slot, text, look, pixel_box, scale, at);
  if (!entry) return;
  SDL_FRect dst{at.x, at.y, at.w, at.h};
  // Turning about the box's centre, as the object it belongs to turns.
  SDL_FPoint centre{pixel_box.x + pixel_box.w / 2 - dst.x, pixel_box.y + pixel_box.h / 2 - dst.y};
  // The texture is built from an opaque look, so the text's own alpha has to be set at each draw.
  SDL_SetTextureAlphaMod(entry->texture.get(), Channel(look.color.a));
  // Unturned, a text is copied pixel for pixel and needs no smoothing.
  SDL_SetTextureScaleMode(entry->texture.get(), rotation == 0 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  SDL_RenderCopyExF(renderer_, entry->texture.get(), nullptr, &dst, rotation, &centre, SDL_FLIP_NONE);
}

void TextRenderer::EndFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (!it->second.used) {
      it = entries_.erase(it);
      continue;
    }
    // Cleared for the next frame, in which Place must mark the entry again to keep it.
    it->second.used = false;
    ++it;
  }
}

}  // namespace bv
