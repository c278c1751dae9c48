// SPDX-License-Identifier: GPL-3.0-or-later
// The painter's backdrop: the drawing calls that have not changed for a while are drawn once into
// a texture, and later frames copy that texture and draw only the other calls over it. A settled
// call may go into the backdrop only where no call drawn after the backdrop, but asked for before
// it, touches its pixels: there, drawing it earlier changes nothing.

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <string_view>

#include "platform/painter.h"

namespace bv {

namespace {

// A call joins a layer once it has been asked for unchanged this many frames running, so what
// changes now and then (a day counter, a sinking piece of debris) stays out of layers instead of
// making them again and again.
constexpr long kSettleFrames = 40;
// Fewer settled calls than this are not worth a layer.
constexpr std::size_t kFewestInLayer = 2;
// What one more drawing call costs, in pixels drawn: the drawing back end spends about that much
// setting each one up, whatever its size.
constexpr long kPixelsPerCall = 16384;
// A run of settled calls gets its layer once it has been the same this many frames running.
constexpr long kRunSettleFrames = 10;
// A layer that no frame has used is kept this many frames, for a run that comes back (the
// pointer leaves a button it lit).
constexpr long kKeepUnusedLayerFrames = 20;

struct Hasher {
  std::uint64_t h = 1469598103934665603ull;
  void Mix(std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  }
  void Add(float v) { Mix(std::bit_cast<std::uint32_t>(v)); }
  void Add(int v) { Mix(static_cast<std::uint32_t>(v)); }
  void Add(bool v) { Mix(v ? 1 : 2); }
  void Add(const void* p) { Mix(reinterpret_cast<std::uintptr_t>(p)); }
  void Add(const std::string& s) { Mix(std::hash<std::string_view>{}(s)); }
  void Add(Vec2 v) {
    Add(v.x);
    Add(v.y);
  }
  void Add(const Rect& r) {
    Add(r.x);
    Add(r.y);
    Add(r.w);
    Add(r.h);
  }
  void Add(const Color& c) {
    Add(c.r);
    Add(c.g);
    Add(c.b);
    Add(c.a);
  }
  void Add(const PictureLook& l) {
    Add(l.color);
    Add(l.rotation);
    Add(l.flipX);
    Add(l.flipY);
    Add(l.fill);
    Add(l.preserveAspect);
    Add(l.pop);
  }
  void Add(const TextLook& l) {
    Add(l.size);
    Add(l.color);
    Add(l.bold);
    Add(static_cast<int>(l.align));
    Add(static_cast<int>(l.valign));
    Add(l.wrap);
    Add(l.bestFit);
    Add(l.minSize);
  }
  template <class... T>
  void AddAll(const T&... values) {
    (Add(values), ...);
  }
};

}  // namespace

void Painter::KeepLayers(bool keep) {
  keep_layers_ = keep;
  backdrop_.reset();
  layers_.clear();
  invalid_ = true;
}

std::uint64_t Painter::HashOf(const Command& command) {
  Hasher h;
  h.Add(static_cast<int>(command.call.index()));
  h.AddAll(command.clip.x, command.clip.y, command.clip.w, command.clip.h);
  std::visit(
      [&h](const auto& c) {
        using T = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<T, RectCall>) h.AddAll(c.r, c.color, c.rotation);
        else if constexpr (std::is_same_v<T, RoundedRectCall>) h.AddAll(c.r, c.radius, c.color);
        else if constexpr (std::is_same_v<T, DiskCall>) h.AddAll(c.centre, c.radius, c.color);
        else if constexpr (std::is_same_v<T, GlowCall>) h.AddAll(c.centre, c.size, c.color);
        else if constexpr (std::is_same_v<T, TriangleCall>) h.AddAll(c.a, c.b, c.c, c.color);
        else if constexpr (std::is_same_v<T, StripCall>) {
          for (Vec2 point : c.strip) h.Add(point);
          h.Add(c.color);
        }
        else if constexpr (std::is_same_v<T, PictureCall>) h.AddAll(c.path, c.r, c.look);
        else if constexpr (std::is_same_v<T, TextCall>) h.AddAll(c.owner, c.slot, c.text, c.box, c.look, c.rotation);
        else h.Add(c.color);
      },
      command.call);
  return h.h;
}

// Glows add light to what lies beneath and a cover ignores the canvas: neither can be drawn
// apart from what they fall on.
bool Painter::Layerable(const Command& command) {
  return !std::holds_alternative<GlowCall>(command.call) && !std::holds_alternative<CoverCall>(command.call);
}

namespace {

// The whole pixels around a box, with one more on each side for the smoothing of scaled copies.
Painter::PixelBox Around(const Rect& r) {
  int x0 = static_cast<int>(std::floor(r.x)) - 1;
  int y0 = static_cast<int>(std::floor(r.y)) - 1;
  int x1 = static_cast<int>(std::ceil(r.x + r.w)) + 1;
  int y1 = static_cast<int>(std::ceil(r.y + r.h)) + 1;
  return {x0, y0, x1 - x0, y1 - y0};
}

// The square a box sweeps when it turns about a point.
Rect Turned(const Rect& r, Vec2 about, float degrees) {
  if (degrees == 0) return r;
  float reach = 0;
  for (Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x, r.y + r.h}, Vec2{r.x + r.w, r.y + r.h}})
    reach = std::max(reach, std::hypot(corner.x - about.x, corner.y - about.y));
  return {about.x - reach, about.y - reach, 2 * reach, 2 * reach};
}

Rect Enlarged(const Rect& r, float k) {
  if (k <= 1) return r;
  Vec2 c = r.Centre();
  return {c.x - r.w * k / 2, c.y - r.h * k / 2, r.w * k, r.h * k};
}

Painter::PixelBox Intersection(const Painter::PixelBox& a, const Painter::PixelBox& b) {
  int x0 = std::max(a.x, b.x);
  int y0 = std::max(a.y, b.y);
  int x1 = std::min(a.x + a.w, b.x + b.w);
  int y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

Painter::PixelBox Union(const Painter::PixelBox& a, const Painter::PixelBox& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  int x0 = std::min(a.x, b.x);
  int y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.w, b.x + b.w);
  int y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

Painter::PixelBox Painter::Bounds(const Command& command) {
  Rect touched = std::visit(
      [this](const auto& c) -> Rect {
        using T = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<T, RectCall>) {
          Rect p = ToPixels(c.r);
          return Turned(p, p.Centre(), c.rotation);
        } else if constexpr (std::is_same_v<T, RoundedRectCall>) {
          return ToPixels(c.r);
        } else if constexpr (std::is_same_v<T, DiskCall>) {
          return ToPixels({c.centre.x - c.radius, c.centre.y - c.radius, 2 * c.radius, 2 * c.radius});
        } else if constexpr (std::is_same_v<T, GlowCall>) {
          return ToPixels({c.centre.x - c.size.x / 2, c.centre.y - c.size.y / 2, c.size.x, c.size.y});
        } else if constexpr (std::is_same_v<T, TriangleCall>) {
          float x0 = std::min({c.a.x, c.b.x, c.c.x});
          float y0 = std::min({c.a.y, c.b.y, c.c.y});
          float x1 = std::max({c.a.x, c.b.x, c.c.x});
          float y1 = std::max({c.a.y, c.b.y, c.c.y});
          return ToPixels({x0, y0, x1 - x0, y1 - y0});
        } else if constexpr (std::is_same_v<T, StripCall>) {
          auto [left, right] = std::minmax_element(c.strip.begin(), c.strip.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
          auto [top, bottom] = std::minmax_element(c.strip.begin(), c.strip.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
          return ToPixels({left->x, top->y, right->x - left->x, bottom->y - top->y});
        } else if constexpr (std::is_same_v<T, PictureCall>) {
          Rect p = Enlarged(ToPixels(c.r), c.look.pop);
          return Turned(p, p.Centre(), c.look.rotation);
        } else if constexpr (std::is_same_v<T, TextCall>) {
          Rect box = ToPixels(c.box);
          Rect at = texts_.Bounds(c.owner, c.slot, c.text, c.look, box, scale_);
          return Turned(at, box.Centre(), c.rotation);
        } else {
          return {0, 0, static_cast<float>(output_w_), static_cast<float>(output_h_)};
        }
      },
      command.call);
  return Intersection(Around(touched), command.clip);
}

void Painter::SettleAges() {
  hashes_.resize(commands_.size());
  std::unordered_map<std::uint64_t, long> since;
  since.reserve(commands_.size());
  for (std::size_t i = 0; i < commands_.size(); ++i) {
    hashes_[i] = HashOf(commands_[i]);
    auto it = settled_since_.find(hashes_[i]);
    since.emplace(hashes_[i], it != settled_since_.end() ? it->second : frame_);
  }
  settled_since_.swap(since);
}

bool Painter::Settled(std::size_t i) const {
  return Layerable(commands_[i]) && frame_ - settled_since_.at(hashes_[i]) >= kSettleFrames;
}

namespace {

bool Overlap(const Painter::PixelBox& a, const Painter::PixelBox& b) { return !Intersection(a, b).Empty(); }

// Whether a call drawn early, in the layer, would slip under one of the calls drawn after the
// layer that came before it.
bool Covered(const Painter::PixelBox& box, const std::vector<Painter::PixelBox>& drawn_after) {
  return std::any_of(drawn_after.begin(), drawn_after.end(), [&](const Painter::PixelBox& b) { return Overlap(box, b); });
}

}  // namespace

std::size_t Painter::ChooseBackdrop(std::vector<char>& member) const {
  std::vector<PixelBox> drawn_after;
  std::size_t count = 0;
  for (std::size_t i = 0; i < commands_.size(); ++i) {
    member[i] = Settled(i) && !Covered(bounds_[i], drawn_after);
    if (member[i]) ++count;
    else if (!bounds_[i].Empty()) drawn_after.push_back(bounds_[i]);
  }
  return count;
}

bool Painter::BackdropHolds(std::vector<char>& member) const {
  if (!backdrop_ || backdrop_->box != clips_.front()) return false;
  std::unordered_map<std::uint64_t, std::size_t> at;
  at.reserve(commands_.size());
  for (std::size_t i = 0; i < commands_.size(); ++i)
    if (!at.emplace(hashes_[i], i).second) at[hashes_[i]] = commands_.size();  // twice: not told apart
  std::size_t last = 0;
  for (std::size_t k = 0; k < backdrop_->commands.size(); ++k) {
    auto it = at.find(backdrop_->hashes[k]);
    if (it == at.end() || it->second == commands_.size() || (k > 0 && it->second <= last)) return false;
    if (commands_[it->second] != backdrop_->commands[k]) return false;
    last = it->second;
    member[last] = 1;
  }
  std::vector<PixelBox> drawn_after;
  for (std::size_t i = 0; i < commands_.size(); ++i) {
    if (!member[i]) {
      if (!bounds_[i].Empty()) drawn_after.push_back(bounds_[i]);
      continue;
    }
    if (Covered(bounds_[i], drawn_after)) return false;
  }
  return true;
}

void Painter::DrawLayered() {
  SettleAges();
  bounds_.resize(commands_.size());
  for (std::size_t i = 0; i < commands_.size(); ++i) bounds_[i] = Bounds(commands_[i]);
  std::vector<char> held(commands_.size(), 0);
  std::vector<char> best(commands_.size(), 0);
  bool holds = BackdropHolds(held);
  std::size_t could = ChooseBackdrop(best);
  // A backdrop that still holds is kept a while even if more could join it, so that calls
  // settling one by one do not make it again every frame.
  bool remake = !holds || (could > backdrop_->commands.size() && frame_ - backdrop_->made >= kSettleFrames);
  if (remake) {
    // Its texture is drawn again rather than made anew, which would leave memory scattered.
    SdlPtr<SDL_Texture> texture = backdrop_ ? std::move(backdrop_->texture) : nullptr;
    backdrop_.reset();
    if (could >= kFewestInLayer) MakeBackdrop(std::move(texture), best);
    held = backdrop_ ? best : std::vector<char>(commands_.size(), 0);
  }
  // What is drawn over the backdrop: calls one by one, and runs of settled ones from layers.
  struct Piece {
    std::size_t call;
    const Layer* layer;  // null: the call alone
  };
  std::vector<Piece> pieces;
  std::vector<std::size_t> run;
  std::unordered_map<std::uint64_t, long> runs_since;
  auto end_run = [&] {
    const Layer* layer = run.size() >= kFewestInLayer ? LayerFor(run, runs_since) : nullptr;
    if (layer) pieces.push_back({0, layer});
    else
      for (std::size_t i : run) pieces.push_back({i, nullptr});
    run.clear();
  };
  for (std::size_t i = 0; i < commands_.size(); ++i) {
    if (held[i]) continue;
    if (Settled(i)) {
      run.push_back(i);
      continue;
    }
    end_run();
    pieces.push_back({i, nullptr});
  }
  end_run();
  runs_since_.swap(runs_since);

  // A backdrop over the whole output leaves nothing to clear.
  if (!backdrop_ || backdrop_->box != PixelBox{0, 0, output_w_, output_h_}) ClearOutput();
  if (backdrop_) DrawBackdrop();
  for (const Piece& p : pieces) {
    if (p.layer) DrawLayer(*p.layer);
    else Execute(commands_[p.call]);
  }
  if (backdrop_) KeepSources(*backdrop_);
  std::erase_if(layers_, [this](const std::unique_ptr<Layer>& l) { return frame_ - l->lastUsed > kKeepUnusedLayerFrames; });
}

const Painter::Layer* Painter::LayerFor(const std::vector<std::size_t>& run,
                                        std::unordered_map<std::uint64_t, long>& runs_since) {
  Hasher h;
  for (std::size_t i : run) h.Mix(hashes_[i]);
  auto seen = runs_since_.find(h.h);
  long since = seen != runs_since_.end() ? seen->second : frame_;
  runs_since.emplace(h.h, since);
  auto same = [&](const std::unique_ptr<Layer>& l) {
    if (l->hash != h.h || l->commands.size() != run.size()) return false;
    for (std::size_t k = 0; k < run.size(); ++k)
      if (l->commands[k] != commands_[run[k]]) return false;
    return true;
  };
  auto found = std::find_if(layers_.begin(), layers_.end(), same);
  if (found == layers_.end()) {
    // A run that lasts only a few frames (a piece of debris passing by splits the one it falls
    // over) is not worth a texture.
    if (frame_ - since < kRunSettleFrames) return nullptr;
    found = layers_.insert(layers_.end(), MakeLayer(run, h.h));
  }
  Layer& layer = **found;
  layer.lastUsed = frame_;
  KeepSources(layer);
  return layer.texture ? &layer : nullptr;
}

namespace {

// The layer is drawn with ordinary blending over a clear texture, which leaves each colour
// multiplied by its coverage; dividing it back out lets the layer be blended like any picture.
void Unpremultiply(std::vector<std::uint32_t>& pixels) {
  for (std::uint32_t& p : pixels) {
    std::uint32_t a = p >> 24;
    if (a == 0xFF) continue;
    if (a == 0) {
      p = 0;
      continue;
    }
    auto channel = [&](int shift) { return std::min(255u, (((p >> shift) & 0xFF) * 255 + a / 2) / a) << shift; };
    p = (a << 24) | channel(16) | channel(8) | channel(0);
  }
}

long Area(const Painter::PixelBox& b) { return b.Empty() ? 0 : static_cast<long>(b.w) * b.h; }

}  // namespace

std::unique_ptr<Painter::Layer> Painter::MakeLayer(const std::vector<std::size_t>& run, std::uint64_t hash) {
  auto layer = std::make_unique<Layer>();
  layer->hash = hash;
  layer->made = frame_;
  long direct = 0;
  for (std::size_t i : run) {
    layer->commands.push_back(commands_[i]);
    layer->hashes.push_back(hashes_[i]);
    layer->box = Union(layer->box, bounds_[i]);
    direct += Area(bounds_[i]) + kPixelsPerCall;
  }
  // Kept without a texture when copying the layer would cost more than drawing its calls: the
  // choice is made once.
  if (Area(layer->box) + kPixelsPerCall >= direct) return layer;
  SdlPtr<SDL_Texture> target = DrawIntoTexture(nullptr, layer->box, false, run);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(Area(layer->box)));
  bool read = target && SDL_SetRenderTarget(renderer_, target.get()) == 0 &&
              SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), layer->box.w * 4) == 0;
  SDL_SetRenderTarget(renderer_, nullptr);
  applied_clip_ = kUnknownClip;
  if (!read) return layer;
  Unpremultiply(pixels);
  if (SDL_UpdateTexture(target.get(), nullptr, pixels.data(), layer->box.w * 4) != 0) return layer;
  layer->texture = std::move(target);
  SDL_SetTextureBlendMode(layer->texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(layer->texture.get(), SDL_ScaleModeNearest);
  return layer;
}

SdlPtr<SDL_Texture> Painter::DrawIntoTexture(SdlPtr<SDL_Texture> reuse, const PixelBox& box, bool over_black,
                                             const std::vector<std::size_t>& calls) {
  if (box.Empty()) return nullptr;
  int w = 0;
  int h = 0;
  if (reuse) SDL_QueryTexture(reuse.get(), nullptr, nullptr, &w, &h);
  SdlPtr<SDL_Texture> target = w == box.w && h == box.h ? std::move(reuse)
                                                       : SdlPtr<SDL_Texture>(SDL_CreateTexture(
                                                             renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                             SDL_TEXTUREACCESS_TARGET, box.w, box.h));
  if (!target || SDL_SetRenderTarget(renderer_, target.get()) != 0) return nullptr;
  ++layer_builds_;
  origin_ = {static_cast<float>(box.x), static_cast<float>(box.y)};
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, over_black ? 255 : 0);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  applied_clip_ = kUnknownClip;
  for (std::size_t i : calls) Execute(commands_[i]);
  SDL_SetRenderTarget(renderer_, nullptr);
  origin_ = {};
  applied_clip_ = kUnknownClip;
  return target;
}

void Painter::DrawLayer(const Layer& layer) {
  SetClip(layer.box);
  SDL_Rect dst{layer.box.x, layer.box.y, layer.box.w, layer.box.h};
  SDL_RenderCopy(renderer_, layer.texture.get(), nullptr, &dst);
}

void Painter::KeepSources(const Layer& layer) {
  for (const Command& c : layer.commands) {
    const auto* picture = std::get_if<PictureCall>(&c.call);
    if (!picture) continue;  // texts were kept when their place was found
    PixelBox box = PictureBox(picture->r);
    if (!box.Empty()) pictures_.Get(picture->path, box.w, box.h, picture->look.color);
  }
}

void Painter::MakeBackdrop(SdlPtr<SDL_Texture> reuse, const std::vector<char>& member) {
  auto layer = std::make_unique<Layer>();
  layer->box = clips_.front();
  layer->made = frame_;
  std::vector<std::size_t> calls;
  for (std::size_t i = 0; i < commands_.size(); ++i) {
    if (!member[i]) continue;
    calls.push_back(i);
    layer->commands.push_back(commands_[i]);
    layer->hashes.push_back(hashes_[i]);
  }
  // Over black, as the output is cleared: the result covers the canvas and is copied unblended.
  layer->texture = DrawIntoTexture(std::move(reuse), layer->box, true, calls);
  if (!layer->texture) return;
  SDL_SetTextureBlendMode(layer->texture.get(), SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(layer->texture.get(), SDL_ScaleModeNearest);
  backdrop_ = std::move(layer);
}

void Painter::DrawBackdrop() { DrawLayer(*backdrop_); }

}  // namespace bv
