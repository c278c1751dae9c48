// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/components.h"
#include "platform/geometry.h"
#include "platform/sdl_handles.h"
#include "platform/text_layout.h"

namespace bv {

// How a text is set: its size in canvas pixels, colour, weight and place in its box.
struct TextLook {
  float size = 32;
  Color color{0.1f, 0.1f, 0.1f, 1};
  bool bold = false;
  TextAlign align = TextAlign::Left;
  TextVAlign valign = TextVAlign::Middle;
  bool wrap = true;
  bool bestFit = false;
  float minSize = 12;
  friend bool operator==(const TextLook&, const TextLook&) = default;
};

TextLook LookOf(const Text& text);

// The smallest readable size in output pixels at a text size of 100 %, whatever the window:
// below it, letters blur into each other on a small screen. A text asked smaller grows to it
// where its box has the room.
constexpr int kSmallestTextPixels = 12;

// How a text sits in its box, in output pixels: the font size it is set at, the size it asks
// for (the look's size at this scale and text size), and the room its lines take.
struct TextFit {
  int pixelSize = 0;
  int naturalSize = 0;
  int width = 0;
  int height = 0;
  int widestWord = 0;
  int lines = 0;
  int paragraphs = 0;  // lines it would have unwrapped
  bool Shrunk() const { return pixelSize < naturalSize; }
  bool Wrapped() const { return lines > paragraphs; }
  bool Overflows(int box_w, int box_h) const { return width > box_w || widestWord > box_w || height > box_h; }
};

// Sets texts in DejaVu Sans (found through fontconfig) into textures, one per text on screen.
// A text keeps its texture while its words, look, box and the output scale stay the same, so
// unchanged texts cost one copy per frame. Without a font, texts are not drawn (logged once).
class TextRenderer {
 public:
  explicit TextRenderer(SDL_Renderer* renderer);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  bool hasFont();

  // Draws a text in a box of output pixels; `scale` turns canvas sizes into pixels. `owner`
  // and `slot` name the text on screen, so its texture is found again next frame. The box
  // turns by `rotation` degrees about its centre.
  void Draw(const void* owner, int slot, const std::string& text, const TextLook& look, const Rect& pixel_box,
            float scale, float rotation);
  // Where that text's pixels go, before turning (empty when it draws nothing); it is set
  // now if it must be, and counts as drawn this frame.
  Rect Bounds(const void* owner, int slot, const std::string& text, const TextLook& look, const Rect& pixel_box,
              float scale);
  // Forgets the textures of texts that were not drawn this frame.
  void EndFrame();

  // The font size, in pixels, a text is set at in a box, the text size included: the largest
  // that fits, from its smallest size (best fit; its own size otherwise) up to its own size or
  // the readable size, whichever is larger. At a larger text size a text grows as far as its
  // box lets it, and never below its size at 100 %.
  int FittedPixelSize(const std::string& text, const TextLook& look, int box_w, int box_h, float scale);
  // Every text drawn afterwards is enlarged by this factor (the player's text size).
  void SetTextScale(float text_scale) { text_scale_ = text_scale; }
  float textScale() const { return text_scale_; }
  // Where a text would be set, drawn now in a box of output pixels, the text size included.
  TextFit Measure(const std::string& text, const TextLook& look, int box_w, int box_h, float scale);
  std::size_t builds() const { return builds_; }

 private:
  struct Entry {
    std::string text;
    TextLook look;
    int boxW = 0;
    int boxH = 0;
    float scale = 0;
    float textScale = 0;
    SdlPtr<SDL_Texture> texture;
    int width = 0;
    int height = 0;
    bool used = false;
  };

  void FindFont();
  _TTF_Font* Font(bool bold, int pixel_size);
  TextLayout Layout(_TTF_Font* font, const std::vector<TextRun>& runs, int wrap_width);
  // The width of the widest word of the runs, in pixels of this font.
  static int WidestWord(_TTF_Font* font, const std::vector<TextRun>& runs);
  void Build(Entry& entry, const std::vector<TextRun>& runs, int pixel_size);
  // The largest size from `smallest` to `largest` at which the runs fit the box (`smallest`
  // when none does).
  int LargestFitting(const std::vector<TextRun>& runs, const TextLook& look, int box_w, int box_h, int smallest,
                     int largest);
  // The entry of a text set for its box (null: nothing to draw), and where it goes.
  Entry* Place(const void* owner, int slot, const std::string& text, const TextLook& look, const Rect& pixel_box,
               float scale, Rect& dst);

  SDL_Renderer* renderer_;
  bool font_searched_ = false;
  std::string regular_file_;
  std::string bold_file_;
  std::map<std::pair<bool, int>, SdlPtr<_TTF_Font>> fonts_;
  std::map<std::pair<const void*, int>, Entry> entries_;
  std::size_t builds_ = 0;
  float text_scale_ = 1;
};

}  // namespace bv
