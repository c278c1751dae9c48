// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/geometry.h"
#include "platform/sdl_handles.h"

namespace bv {

// The textures of the pictures under data/art/. An SVG is rasterised at the size it is drawn
// at, keeping its proportions, and kept for that size: drawn again at a size close to one it
// has, it reuses that texture; drawn much larger or smaller (the window was resized, an object
// grew), it is rasterised again. A PNG is loaded once at its own size. A picture that is
// missing or does not read is logged once and gives no texture.
//
// Drawing in software, tinting a texture while copying it costs about three times a plain
// copy, so with `bake_tints` the cache also keeps tinted copies of its textures, a few new
// ones a frame at most.
//
// Rasterising takes time: the pictures a scene will draw can be made ahead, on other threads,
// while the scene loads, and the new pictures of a frame are made side by side on other threads
// too; with a folder on disk, what was rasterised once is read back from there on later runs
// (by the file's content and the size), not rasterised again. The files are written on a thread
// of their own, after the pictures are in use, so that nobody waits for the disk.
class PictureCache {
 public:
  PictureCache(SDL_Renderer* renderer, std::filesystem::path art_dir, bool bake_tints = false);
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // Keeps rasterised pictures in that folder. Past `budget` bytes there (a window resized to
  // many sizes leaves a set of pictures for each), the files written longest ago go first.
  void KeepOnDisk(std::filesystem::path dir, std::uintmax_t budget = std::uintmax_t{256} << 20);

  struct Wanted {
    std::string path;
    int width;  // pixels of the box it will be drawn in
    int height;
  };

  class Batch;
  // Pictures started before there is a cache to take them in (while the window's drawing starts
  // up, the longest step of a start): made on other threads from their files, read back from the
  // disk folder when kept there, and handed to a cache with TakeHeadstart.
  class Headstart {
   public:
    Headstart(const std::filesystem::path& art_dir, const std::optional<std::filesystem::path>& disk_dir,
              const std::vector<Wanted>& wanted);
    ~Headstart();
    Headstart(Headstart&&) noexcept;
    Headstart& operator=(Headstart&&) noexcept;

   private:
    friend class PictureCache;
    std::unique_ptr<Batch> batch_;
  };
  // Takes in what a headstart made, as pictures made ahead.
  void TakeHeadstart(Headstart headstart);
  // Starts making the textures for these pictures away from the drawing thread (after finishing
  // what an earlier call started). `what` names them in the debug line told when all are in.
  void Prepare(const std::vector<Wanted>& wanted, const std::string& what);
  // Takes in the pictures made so far; true once all that Prepare asked for are in.
  bool Ready();
  // Waits for all that Prepare asked for and takes them in.
  void FinishPreparing();
  // Makes at once, side by side on other threads, those of these pictures that it does not
  // have yet (a frame about to draw them), and takes them in.
  void MakeMissing(const std::vector<Wanted>& wanted);
  // Whether a picture is there for a box of that size (or will never be: it cannot be drawn).
  bool Has(const std::string& path, int pixel_width, int pixel_height);
  // Waits until every picture made so far is written to the disk folder.
  void FinishWriting();

  struct Drawable {
    SDL_Texture* texture = nullptr;  // null: nothing to draw
    bool tinted = false;             // the tint is in its pixels already
    bool opaque = false;             // every pixel covers what lies beneath
  };
  // A texture for drawing the picture in a box of that many pixels with that tint.
  Drawable Get(const std::string& path, int pixel_width, int pixel_height, Color tint = {});
  // The picture's own size in pixels (an SVG's width and height, a PNG's pixels), or {0, 0}
  // when it cannot be drawn.
  std::pair<int, int> NaturalSize(const std::string& path);
  // Forgets the textures that no frame has drawn for a while.
  void EndFrame();

  std::size_t rasterisations() const { return rasterisations_; }
  std::size_t readFromDisk() const { return read_from_disk_; }
  std::size_t textureCount() const;

 private:
  struct Tinted {
    std::uint32_t rgba;
    SdlPtr<SDL_Texture> texture;
    long lastUsed;
  };
  struct Raster {
    int width;  // the box it was made for
    int height;
    SdlPtr<SDL_Texture> texture;
    SdlPtr<SDL_Surface> pixels;  // kept for tinting
    std::vector<Tinted> tints;
    bool opaque;
    long lastUsed;
    std::size_t bytes;  // of the texture and its tinted copies
  };
  struct Source {
    bool failed = false;
    bool vector = false;
    std::string bytes;
    std::vector<Raster> rasters;
    int naturalW = -1;  // not known yet
    int naturalH = -1;
  };

  struct Made;
  struct Job;
  class DiskWriter;

  static Made MakePixels(const std::string& bytes, bool vector, int w, int h,
                         const std::optional<std::filesystem::path>& disk);
  Source& Load(const std::string& path);
  // The box a picture is made for: an SVG's within the largest side, none for a bitmap.
  static std::pair<int, int> BoxFor(bool vector, int w, int h);
  // Whether one of the jobs makes that picture at about that size.
  static bool Listed(const std::vector<Job>& jobs, const std::string& path, int w, int h);
  Raster* Find(const std::string& path, Source& source, int w, int h);
  Raster* Near(Source& source, int w, int h);
  Raster* Rasterise(const std::string& path, Source& source, int w, int h);
  // Makes the texture of what was made for a box and keeps it; the pixels then go to the disk
  // when they were rasterised.
  Raster* Adopt(const std::string& path, Source& source, int w, int h, Made made);
  // The jobs for the pictures wanted that are neither here nor in `also_asked`.
  std::vector<Job> JobsFor(const std::vector<Wanted>& wanted, const Batch* also_asked);
  // Takes in what a batch has made so far (with `wait`, all of it); true once all is in.
  bool TakeIn(Batch& batch, bool wait);
  Drawable Tint(Raster& raster, Color tint);
  void Forget(Raster& raster);
  void KeepWithinBudget();

  SDL_Renderer* renderer_;
  std::filesystem::path art_dir_;
  bool bake_tints_;
  std::unordered_map<std::string, Source> sources_;
  long frame_ = 0;
  int tints_this_frame_ = 0;
  std::size_t rasterisations_ = 0;
  std::size_t read_from_disk_ = 0;
  std::size_t bytes_ = 0;
  std::optional<std::filesystem::path> disk_dir_;
  std::unique_ptr<Batch> preparing_;
  std::unique_ptr<DiskWriter> writer_;
};

}  // namespace bv
