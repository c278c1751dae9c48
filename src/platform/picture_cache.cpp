// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picture_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <fstream>
#include <future>
#include <mutex>
#include <sstream>
#include <thread>

#include "platform/host.h"
#include "platform/log.h"
#include "platform/trouble.h"

namespace bv {

namespace {

// A texture made for a box within this share of the asked size is drawn stretched rather
// than rasterised again, so an object that grows smoothly is not rasterised every frame.
constexpr double kReuseTolerance = 0.04;
// EndFrame looks for stale textures on frames divisible by 30 and drops those unused for more than
// this many frames, so one goes 181 to 210 frames after its last use. Last drawn at frame 0, it
// survives the sweep at 180 (180 is not more than 180) and goes at 210.
constexpr long kKeepUnusedFrames = 180;
// Limits each side separately, both when an SVG's box is chosen and when a size is read from a
// kept file. At four bytes a pixel, a square of this side takes 256 MiB, the whole of
// kBudgetBytes.
constexpr int kLargestSide = 8192;
// Resizing the window makes every picture again at each new size; past this many bytes of
// textures the least recently drawn ones go first.
constexpr std::size_t kBudgetBytes = std::size_t{256} << 20;
// A tint that changes every frame (a fade) would make a copy every frame: past this many new
// copies in a frame, the others are tinted while copying.
constexpr int kTintsPerFrame = 32;

// The tolerance is a share of the wanted size but at least one pixel, so small pictures get some
// slack too: for 200 wanted, 192 to 208 will do; for 10 wanted, 9 to 11, although 4% would be 0.4.
bool CloseTo(int have, int want) { return std::abs(have - want) <= std::max(1.0, want * kReuseTolerance); }

// Compares backwards from the last character. Only `s` is lowered, so `tail` must be given in
// lower case: "A.SVG" ends with ".svg", but nothing would match ".SVG".
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() &&
         std::equal(tail.rbegin(), tail.rend(), s.rbegin(), [](char a, char b) { return std::tolower(a) == b; });
}

bool IsVector(const std::string& path) { return EndsWith(path, ".svg"); }

// The bytes of a picture file, or why it cannot be drawn.
struct PictureFile {
  std::string bytes;
  std::string error;
};

// An empty `error` means the file was read. It does not promise that the bytes decode: a damaged
// bitmap passes here and is found out in MakePixels.
PictureFile ReadPictureFile(const std::filesystem::path& art_dir, const std::string& path) {
  std::ifstream in(art_dir / path, std::ios::binary);
  if (!in) return {{}, "no such file in " + art_dir.string()};
  std::ostringstream bytes;
  bytes << in.rdbuf();
  PictureFile file{bytes.str(), {}};
  // Text that is no SVG at all is turned away here: the picture library, given it, would
  // report the failure but keep a little memory each time.
  if (IsVector(path) && file.bytes.find("<svg") == std::string::npos) return {{}, "it is not an SVG file"};
  return file;
}

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Red ends up in the highest byte and alpha in the lowest, so opaque red is 0xFF0000FF. Tint
// relies on this order: it reads alpha as `rgba & 0xFF` and takes 0xFFFFFFFF, opaque white, to
// mean no tint.
std::uint32_t Pack(Color c) {
  c = c.Clamped();
  return std::uint32_t{Channel(c.r)} << 24 | std::uint32_t{Channel(c.g)} << 16 | std::uint32_t{Channel(c.b)} << 8 |
         Channel(c.a);
}

// Expects 32-bit pixels with alpha in the top byte, the ARGB form MakePixels produces. Rows are
// found through the pitch, which may be larger than the width times four, and the scan ends at the
// first row with a pixel that is not fully opaque.
bool Opaque(SDL_Surface& s) {
  SDL_LockSurface(&s);
  bool opaque = true;
  for (int y = 0; y < s.h && opaque; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch);
    opaque = std::all_of(row, row + s.w, [](std::uint32_t p) { return (p >> 24) == 0xFF; });
  }
  SDL_UnlockSurface(&s);
  return opaque;
}

// Counts four bytes a pixel without row padding: 100 by 50 is 20000. EndFrame works out the size
// of a tinted copy with the same formula, and the two must agree or `bytes_` drifts.
std::size_t BytesOf(const SDL_Surface& s) { return static_cast<std::size_t>(s.w) * static_cast<std::size_t>(s.h) * 4; }

// A copy of ARGB pixels with each channel multiplied by the tint's.
SdlPtr<SDL_Surface> TintedCopy(SDL_Surface& from, std::uint32_t rgba) {
  // The conversion gives a new surface even when the format is the same already, so the untinted
  // pixels in `from` stay intact for other tints.
  SdlPtr<SDL_Surface> to(SDL_ConvertSurfaceFormat(&from, SDL_PIXELFORMAT_ARGB8888, 0));
  if (!to) return nullptr;
  // Reorders the packed tint to match the pixels: entry 0 is alpha, to go with the shift of 24
  // below, then red, green and blue at 16, 8 and 0.
  const std::uint32_t k[4] = {rgba & 0xFF, rgba >> 24, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF};  // a r g b
  SDL_LockSurface(to.get());
  for (int y = 0; y < to->h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(to->pixels) + y * to->pitch);
    for (int x = 0; x < to->w; ++x) {
      std::uint32_t p = row[x];
      std::uint32_t out = 0;
      for (int c = 0; c < 4; ++c) {
        int shift = 24 - 8 * c;
        std::uint32_t v = (p >> shift) & 0xFF;
        // Adding 127 rounds the division to the nearest value: 200 tinted by 128 is 25727 / 255 =
        // 100. A factor of 255 leaves a channel unchanged, and the largest result is 255, so no
        // channel spills into its neighbour.
        out |= ((v * k[c] + 127) / 255) << shift;
      }
      row[x] = out;
    }
  }
  SDL_UnlockSurface(to.get());
  return to;
}

// The name a rasterised picture is kept under on disk: its file's content and the box it was
// made for, so an edited picture or another size never reads back a stale one.
std::string DiskName(const std::string& bytes, int w, int h) {
  std::uint64_t hash = 1469598103934665603ull;
  // Each byte is mixed in by xor and then a multiplication that wraps at 64 bits, so the order of
  // the bytes counts as well as their values. Changing either constant changes every name, and
  // files already kept would no longer be found.
  for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
  char name[64];
  std::snprintf(name, sizeof name, "%016llx-%dx%d.px", static_cast<unsigned long long>(hash), w, h);
  return name;
}

// ReadFromDisk refuses a file that starts otherwise, and the picture is then rasterised anew.
// Changing these bytes along with the layout keeps old files from being misread.
constexpr char kDiskMagic[4] = {'B', 'V', 'P', 'X'};

// A kept picture: the four magic bytes, its width and height, then its ARGB pixels. A file that
// does not read so (cut short, another format) is not used.
SdlPtr<SDL_Surface> ReadFromDisk(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  char magic[4];
  std::int32_t size[2];
  // The sizes are checked before the surface is created, so a damaged header cannot ask for a
  // negative or enormous allocation.
  if (!in.read(magic, 4) || !std::equal(magic, magic + 4, kDiskMagic) ||
      !in.read(reinterpret_cast<char*>(size), sizeof size) || size[0] <= 0 || size[1] <= 0 || size[0] > kLargestSide ||
      size[1] > kLargestSide)
    return nullptr;
  SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, size[0], size[1], 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  // Rows lie in the file without padding, while the surface may pad its own, so they are read one
  // at a time to the start of each surface row. WriteToDisk does the reverse.
  for (int y = 0; y < surface->h; ++y)
    if (!in.read(static_cast<char*>(surface->pixels) + y * surface->pitch, std::streamsize{4} * surface->w)) return nullptr;
  // Bytes left over after the last row mean the file does not match its header, so it is refused
  // just like one that is too short.
  if (in.peek() != std::char_traits<char>::eof()) return nullptr;
  return surface;
}

// Written beside and then renamed, so another run never reads a half-written file.
void WriteToDisk(const std::filesystem::path& file, const SDL_Surface& surface) {
  // Errors are collected here instead of thrown. If the folder cannot be made, opening the file
  // fails and the stream check below ends the attempt; the picture is simply not kept.
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::filesystem::path part = file;
  part += ".part" + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
  {
    std::ofstream out(part, std::ios::binary);
    std::int32_t size[2] = {surface.w, surface.h};
    out.write(kDiskMagic, 4);
    out.write(reinterpret_cast<const char*>(size), sizeof size);
    for (int y = 0; y < surface.h; ++y)
      out.write(static_cast<const char*>(surface.pixels) + y * surface.pitch, std::streamsize{4} * surface.w);
    if (!out) {
      // Closed before the removal because some platforms will not delete a file that is still
      // open.
      out.close();
      std::filesystem::remove(part, ec);
      return;
    }
  }
  // The block above has closed the stream by now, so its buffered bytes are handed over before the
  // file gets its final name.
  std::filesystem::rename(part, file, ec);
  if (ec) std::filesystem::remove(part, ec);
}

}  // namespace

// A picture's ARGB pixels for a box, and where on disk they are to be kept once rasterised.
struct PictureCache::Made {
  // Null means that nothing could be made, and `error` then tells why.
  SdlPtr<SDL_Surface> surface;
  bool fromDisk = false;
  std::filesystem::path keepAs;  // empty: nothing to write
  std::string error;
};

// Read back from disk when kept there, otherwise rasterised. Safe on any thread.
PictureCache::Made PictureCache::MakePixels(const std::string& bytes, bool vector, int w, int h,
                                            const std::optional<std::filesystem::path>& disk) {
  Made made;
  // Only SVGs are looked up on disk or kept there. For a bitmap the name stays empty, which skips
  // the lookup and leaves `keepAs` empty too.
  std::filesystem::path file = disk && vector ? *disk / DiskName(bytes, w, h) : std::filesystem::path();
  if (!file.empty()) {
    made.surface = ReadFromDisk(file);
    made.fromDisk = made.surface != nullptr;
    if (made.surface) return made;
  }
  // Reads straight from `bytes` without copying, so the string must stay alive and unchanged until
  // the stream is closed.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 0 given to the bitmap loader leaves closing the stream to the line below. The box matters
  // to the SVG loader alone; a bitmap comes at its own size.
  SdlPtr<SDL_Surface> read(vector ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_Load_RW(rw, 0));
  SDL_RWclose(rw);
  // Everything later relies on this one format: the opacity test, the tinting and the files on
  // disk all treat a pixel as 32-bit ARGB.
  made.surface.reset(read ? SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
  // SDL keeps its error text per thread, so it has to be copied here, on the thread where the
  // failure happened. Pixels read back from disk returned earlier without `keepAs`, so they are
  // not written again.
  if (!made.surface) made.error = IMG_GetError();
  else made.keepAs = std::move(file);
  return made;
}

// A picture to be made on another thread.
struct PictureCache::Job {
  std::string path;
  // The job's own copy, so a worker does not touch the cache's Source, whose bytes the drawing
  // thread may clear meanwhile.
  std::string bytes;
  bool vector;
  int width;
  int height;
  Made made;
};

// Pictures made side by side on other threads, taken in by the drawing thread as they come.
class PictureCache::Batch {
 public:
  Batch(std::vector<Job> jobs, std::string what, const std::optional<std::filesystem::path>& disk)
      : jobs_(std::move(jobs)), what_(std::move(what)), start_(std::chrono::steady_clock::now()) {
    if (!CanStartThreads()) {
      Run(disk);
      return;
    }
    std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
    threads = std::min(threads, jobs_.size());
    for (std::size_t i = 0; i < threads; ++i)
      workers_.push_back(std::async(std::launch::async, [this, disk] { Run(disk); }));
  }
  ~Batch() {
    for (auto& w : workers_) w.wait();
  }
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;

  // The jobs finished since the last call (with `wait`, at least one while any is left).
  std::vector<Job*> Finished(bool wait) {
    std::unique_lock lock(mutex_);
    // The second condition ends the wait when nothing is left to take, an empty batch included;
    // without it the call would block forever.
    if (wait) finished_signal_.wait(lock, [&] { return !finished_.empty() || taken_ == jobs_.size(); });
    std::vector<Job*> out;
    // These pointers hold for the life of the batch, since `jobs_` is not resized after
    // construction.
    for (std::size_t i : finished_) out.push_back(&jobs_[i]);
    taken_ += finished_.size();
    finished_.clear();
    return out;
  }
  bool AllTaken() {
    std::lock_guard lock(mutex_);
    return taken_ == jobs_.size();
  }
  // Needs no lock: it compares path, width and height, which do not change once the workers run;
  // they write only to `made`.
  bool Asked(const std::string& path, int w, int h) const { return Listed(jobs_, path, w, h); }
  const std::string& what() const { return what_; }
  double seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }
  // This count and `read` are raised by TakeIn on the thread that takes pictures in, not by the
  // workers, so they are not guarded by the mutex.
  std::size_t made = 0;
  std::size_t read = 0;

 private:
  void Run(const std::optional<std::filesystem::path>& disk) {
    // The atomic increment gives each index to one worker, so no job is made twice and quick
    // workers pick up more jobs.
    for (std::size_t i = next_++; i < jobs_.size(); i = next_++) {
      Job& job = jobs_[i];
      job.made = MakePixels(job.bytes, job.vector, job.width, job.height, disk);
      // Locked only after the slow work. Posting the index under the mutex is also what makes the
      // finished `made` visible to the thread that takes it.
      std::lock_guard lock(mutex_);
      finished_.push_back(i);
      finished_signal_.notify_one();
    }
  }

  std::vector<Job> jobs_;
  std::string what_;
  std::chrono::steady_clock::time_point start_;
  std::atomic<std::size_t> next_{0};
  std::mutex mutex_;
  std::condition_variable finished_signal_;
  std::vector<std::size_t> finished_;
  std::size_t taken_ = 0;
  std::vector<std::future<void>> workers_;
};

// Writes rasterised pictures to the disk folder, one after the other, on a thread of its own.
// Whatever it was given is written before it goes.
class PictureCache::DiskWriter {
 public:
  DiskWriter() : thread_([this] { Run(); }) {}
  ~DiskWriter() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  DiskWriter(const DiskWriter&) = delete;
  DiskWriter& operator=(const DiskWriter&) = delete;

  void Write(std::filesystem::path file, SdlPtr<SDL_Surface> pixels) {
    {
      std::lock_guard lock(mutex_);
      queue_.emplace_back(std::move(file), std::move(pixels));
    }
    wake_.notify_one();
  }
  void Finish() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: Run removes a picture before writing it, and `busy_` covers
    // that gap.
    idle_.wait(lock, [&] { return queue_.empty() && !busy_; });
  }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
      // Reached with an empty queue only when stopping. While pictures are queued the loop goes on
      // even after `stop_` is set, so the destructor's join waits for them all.
      if (queue_.empty()) return;
      auto [file, pixels] = std::move(queue_.front());
      queue_.pop_front();
      busy_ = true;
      // Unlocked during the write, so that the drawing thread can queue more pictures without
      // waiting for the disk.
      lock.unlock();
      WriteToDisk(file, *pixels);
      pixels.reset();
      lock.lock();
      busy_ = false;
      idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::pair<std::filesystem::path, SdlPtr<SDL_Surface>>> queue_;
  bool busy_ = false;
  bool stop_ = false;
  // Declared last so that the mutex, the signals and the queue exist before Run starts to use
  // them.
  std::thread thread_;
};

PictureCache::PictureCache(SDL_Renderer* renderer, std::filesystem::path art_dir, bool bake_tints)
    : renderer_(renderer), art_dir_(std::move(art_dir)), bake_tints_(bake_tints) {}

void PictureCache::KeepOnDisk(std::filesystem::path dir, std::uintmax_t budget) {
  disk_dir_ = std::move(dir);
  std::error_code ec;
  std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> files;
  std::uintmax_t total = 0;
  // A folder that does not exist yet yields no entries, so nothing is trimmed. Any regular file
  // directly in it counts and may be removed, whatever its name, so the folder should hold nothing
  // else.
  for (const auto& entry : std::filesystem::directory_iterator(*disk_dir_, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    total += entry.file_size(ec);
    files.emplace_back(entry.last_write_time(ec), entry.path());
  }
  if (total <= budget) return;
  std::sort(files.begin(), files.end());
  for (const auto& [written, file] : files) {
    // Trims to three quarters of the budget, not just below it, so a few new pictures do not bring
    // on another round at the next call: from 256 MiB it goes down to 192.
    if (total <= budget / 4 * 3) break;
    std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (std::filesystem::remove(file, ec)) total -= size;
  }
}

PictureCache::~PictureCache() = default;

void PictureCache::FinishWriting() {
  if (writer_) writer_->Finish();
}

std::size_t PictureCache::textureCount() const {
  std::size_t n = 0;
  for (const auto& [path, source] : sources_) n += source.rasters.size();
  return n;
}

PictureCache::Source& PictureCache::Load(const std::string& path) {
  auto [it, inserted] = sources_.try_emplace(path);
  Source& source = it->second;
  if (!inserted) return source;
  PictureFile file = ReadPictureFile(art_dir_, path);
  source.vector = IsVector(path);
  source.failed = !file.error.empty();
  source.bytes = std::move(file.bytes);
  if (source.failed) {
    Log::Error("Cannot draw the picture \"" + path + "\": " + file.error);
    ReportTrouble(Trouble::Pictures, path + ": " + file.error);
  }
  return source;
}

PictureCache::Raster* PictureCache::Rasterise(const std::string& path, Source& source, int w, int h) {
  return Adopt(path, source, w, h, MakePixels(source.bytes, source.vector, w, h, disk_dir_));
}

PictureCache::Raster* PictureCache::Adopt(const std::string& path, Source& source, int w, int h, Made made) {
  if (!made.surface) {
    Log::Error("Cannot draw the picture \"" + path + "\": " + made.error);
    ReportTrouble(Trouble::Pictures, path + ": " + made.error);
    source.failed = true;
    source.bytes.clear();
    return nullptr;
  }
  ++(made.fromDisk ? read_from_disk_ : rasterisations_);
  SdlPtr<SDL_Surface> surface = std::move(made.surface);
  SdlPtr<SDL_Texture> texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) {
    Log::Error("Cannot make a texture of the picture \"" + path + "\": " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  std::size_t bytes = BytesOf(*surface);
  bool opaque = Opaque(*surface);
  if (!source.vector) {
    // A bitmap is made once, at its own size.
    source.naturalW = surface->w;
    source.naturalH = surface->h;
    source.bytes.clear();
  }
  // Without threads the writing would hold up the frame, and what a browser page writes is
  // gone at its next load: there, pictures are only rasterised.
  if (!made.keepAs.empty() && CanStartThreads()) {
    if (!writer_) writer_ = std::make_unique<DiskWriter>();
    // The texture has its own copy: the writer takes the pixels, unless tinting needs them.
    SdlPtr<SDL_Surface> copy(bake_tints_ ? SDL_DuplicateSurface(surface.get()) : surface.release());
    if (copy) writer_->Write(std::move(made.keepAs), std::move(copy));
  }
  if (!bake_tints_) surface.reset();
  bytes_ += bytes;
  KeepWithinBudget();
  source.rasters.push_back({w, h, std::move(texture), std::move(surface), {}, opaque, frame_, bytes});
  return &source.rasters.back();
}

// A bitmap's single raster serves any size. For an SVG an exact match wins; otherwise the first
// close one is taken, not the closest: with 100 and 103 kept and 102 wanted, 100 is returned.
PictureCache::Raster* PictureCache::Near(Source& source, int w, int h) {
  if (!source.vector) return source.rasters.empty() ? nullptr : &source.rasters.front();
  Raster* best = nullptr;
  for (Raster& r : source.rasters) {
    if (r.width == w && r.height == h) return &r;
    if (!best && CloseTo(r.width, w) && CloseTo(r.height, h)) best = &r;
  }
  return best;
}

std::pair<int, int> PictureCache::BoxFor(bool vector, int w, int h) {
  // The same box for all requests makes two jobs for one bitmap count as duplicates in Listed,
  // whatever sizes were asked for.
  if (!vector) return {0, 0};
  return {std::clamp(w, 1, kLargestSide), std::clamp(h, 1, kLargestSide)};
}

bool PictureCache::Listed(const std::vector<Job>& jobs, const std::string& path, int w, int h) {
  return std::any_of(jobs.begin(), jobs.end(),
                     [&](const Job& j) { return j.path == path && CloseTo(j.width, w) && CloseTo(j.height, h); });
}

PictureCache::Raster* PictureCache::Find(const std::string& path, Source& source, int w, int h) {
  std::tie(w, h) = BoxFor(source.vector, w, h);
  Raster* found = Near(source, w, h);
  return found ? found : Rasterise(path, source, w, h);
}

bool PictureCache::Has(const std::string& path, int pixel_width, int pixel_height) {
  Source& source = Load(path);
  if (source.failed) return true;
  auto [w, h] = BoxFor(source.vector, pixel_width, pixel_height);
  return Near(source, w, h) != nullptr;
}

std::vector<PictureCache::Job> PictureCache::JobsFor(const std::vector<Wanted>& wanted, const Batch* also_asked) {
  std::vector<Job> jobs;
  for (const Wanted& want : wanted) {
    Source& source = Load(want.path);
    if (source.failed) continue;
    auto [w, h] = BoxFor(source.vector, want.width, want.height);
    // Leaves out what is kept already, what this list has and what the other batch is making.
    // Squares of 100 and then 103 of one SVG become a single job, as 3 is within 4% of 103.
    if (Near(source, w, h) || Listed(jobs, want.path, w, h) || (also_asked && also_asked->Asked(want.path, w, h)))
      continue;
    jobs.push_back({want.path, source.bytes, source.vector, w, h, {}});
  }
  return jobs;
}

PictureCache::Headstart::Headstart(const std::filesystem::path& art_dir,
                                   const std::optional<std::filesystem::path>& disk_dir,
                                   const std::vector<Wanted>& wanted) {
  std::vector<Job> jobs;
  for (const Wanted& want : wanted) {
    bool vector = IsVector(want.path);
    auto [w, h] = BoxFor(vector, want.width, want.height);
    if (Listed(jobs, want.path, w, h)) continue;
    // A file that cannot be drawn is left for the cache to tell.
    PictureFile file = ReadPictureFile(art_dir, want.path);
    if (file.error.empty()) jobs.push_back({want.path, std::move(file.bytes), vector, w, h, {}});
  }
  // Created even without jobs; such a batch starts no threads and counts as all taken at once.
  batch_ = std::make_unique<Batch>(std::move(jobs), "the first frame", disk_dir);
}

PictureCache::Headstart::~Headstart() = default;
PictureCache::Headstart::Headstart(Headstart&&) noexcept = default;
PictureCache::Headstart& PictureCache::Headstart::operator=(Headstart&&) noexcept = default;

void PictureCache::TakeHeadstart(Headstart headstart) {
  // Whatever is still being prepared is taken in first; replacing the batch directly would throw
  // its pictures away.
  FinishPreparing();
  preparing_ = std::move(headstart.batch_);
}

void PictureCache::Prepare(const std::vector<Wanted>& wanted, const std::string& what) {
  FinishPreparing();
  std::vector<Job> jobs = JobsFor(wanted, nullptr);
  if (!jobs.empty()) preparing_ = std::make_unique<Batch>(std::move(jobs), what, disk_dir_);
}

void PictureCache::MakeMissing(const std::vector<Wanted>& wanted) {
  // Pictures that the running preparation is making are left out and not waited for. If Get needs
  // one sooner it rasterises it itself, and TakeIn later skips the duplicate.
  std::vector<Job> jobs = JobsFor(wanted, preparing_.get());
  if (jobs.empty()) return;
  Batch batch(std::move(jobs), "", disk_dir_);
  TakeIn(batch, true);
}

bool PictureCache::TakeIn(Batch& batch, bool wait) {
  for (;;) {
    std::vector<Job*> finished = batch.Finished(wait);
    for (Job* job : finished) {
      // For a headstart this may be the first time the cache meets the path, so the file is read
      // here too, and one that has failed is logged.
      Source& source = Load(job->path);
      if (source.failed || Near(source, job->width, job->height)) continue;  // drawn, so made, meanwhile
      if (job->made.surface) ++(job->made.fromDisk ? batch.read : batch.made);
      Adopt(job->path, source, job->width, job->height, std::move(job->made));
    }
    if (batch.AllTaken()) return true;
    if (!wait) return false;
  }
}

bool PictureCache::Ready() {
  if (!preparing_) return true;
  if (!TakeIn(*preparing_, false)) return false;
  char line[160];
  std::snprintf(line, sizeof line, "Pictures for %s ready in %.3f s: %zu rasterised, %zu read back from disk",
                preparing_->what().c_str(), preparing_->seconds(), preparing_->made, preparing_->read);
  Log::Debug(line);
  preparing_.reset();
  return true;
}

void PictureCache::FinishPreparing() {
  if (!preparing_) return;
  TakeIn(*preparing_, true);
  // Everything has been taken in by now, so this call only writes the debug line and drops the
  // batch.
  Ready();
}

PictureCache::Drawable PictureCache::Tint(Raster& raster, Color tint) {
  std::uint32_t rgba = Pack(tint);
  bool opaque = raster.opaque && (rgba & 0xFF) == 0xFF;
  Drawable plain{raster.texture.get(), false, opaque};
  // `tinted` is false in this result, which tells the caller to apply the tint while copying. It
  // is also the way out when the frame's allowance of new copies is spent or a copy cannot be
  // made.
  if (!bake_tints_ || !raster.pixels || rgba == 0xFFFFFFFFu) return plain;
  for (Tinted& t : raster.tints) {
    if (t.rgba != rgba) continue;
    t.lastUsed = frame_;
    return {t.texture.get(), true, opaque};
  }
  if (tints_this_frame_ >= kTintsPerFrame) return plain;
  ++tints_this_frame_;
  SdlPtr<SDL_Surface> pixels = TintedCopy(*raster.pixels, rgba);
  SdlPtr<SDL_Texture> texture(pixels ? SDL_CreateTextureFromSurface(renderer_, pixels.get()) : nullptr);
  if (!texture) return plain;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  // Added to both counts because Forget subtracts the raster's whole total, tinted copies
  // included, when the raster goes.
  raster.bytes += BytesOf(*pixels);
  bytes_ += BytesOf(*pixels);
  raster.tints.push_back({rgba, std::move(texture), frame_});
  return {raster.tints.back().texture.get(), true, opaque};
}

PictureCache::Drawable PictureCache::Get(const std::string& path, int pixel_width, int pixel_height, Color tint) {
  Source& source = Load(path);
  if (source.failed) return {};
  Raster* raster = Find(path, source, pixel_width, pixel_height);
  if (!raster) return {};
  // Marks the raster as in use, so KeepWithinBudget will not free its texture while other pictures
  // are added in the same frame.
  raster->lastUsed = frame_;
  return Tint(*raster, tint);
}

std::pair<int, int> PictureCache::NaturalSize(const std::string& path) {
  Source& source = Load(path);
  if (source.failed) return {0, 0};
  if (source.naturalW < 0) {
    // Rasterised once at its own size, only to read that size.
    SDL_RWops* rw = SDL_RWFromConstMem(source.bytes.data(), static_cast<int>(source.bytes.size()));
    SdlPtr<SDL_Surface> surface(source.vector ? IMG_LoadSizedSVG_RW(rw, 0, 0) : IMG_Load_RW(rw, 0));
    SDL_RWclose(rw);
    // A failure is stored as 0, which is no longer negative, so the picture is not decoded again
    // on each call.
    source.naturalW = surface ? surface->w : 0;
    source.naturalH = surface ? surface->h : 0;
  }
  return {source.naturalW, source.naturalH};
}

// Only corrects the total; the caller must erase the raster right after, or its bytes would be
// subtracted twice.
void PictureCache::Forget(Raster& raster) { bytes_ -= raster.bytes; }

void PictureCache::EndFrame() {
  ++frame_;
  tints_this_frame_ = 0;
  if (frame_ % 30 != 0) return;
  auto stale = [&](long last_used) { return frame_ - last_used > kKeepUnusedFrames; };
  for (auto& [path, source] : sources_) {
    for (Raster& r : source.rasters) {
      for (auto it = r.tints.begin(); it != r.tints.end();) {
        if (!stale(it->lastUsed)) {
          ++it;
          continue;
        }
        std::size_t bytes = static_cast<std::size_t>(r.pixels->w) * static_cast<std::size_t>(r.pixels->h) * 4;
        r.bytes -= bytes;
        bytes_ -= bytes;
        it = r.tints.erase(it);
      }
    }
    if (!source.vector) continue;  // a bitmap cannot be made again: its bytes are gone
    auto& rasters = source.rasters;
    for (auto it = rasters.begin(); it != rasters.end();) {
      if (!stale(it->lastUsed)) {
        ++it;
        continue;
      }
      Forget(*it);
      it = rasters.erase(it);
    }
  }
}

void PictureCache::KeepWithinBudget() {
  // Each pass evicts the one SVG raster drawn longest ago, together with its tinted copies, then
  // searches afresh because erasing shifts the indices.
  while (bytes_ > kBudgetBytes) {
    Source* owner = nullptr;
    std::size_t index = 0;
    for (auto& [path, source] : sources_) {
      if (!source.vector) continue;
      for (std::size_t i = 0; i < source.rasters.size(); ++i) {
        const Raster& r = source.rasters[i];
        if (r.lastUsed == frame_) continue;  // drawn this frame: a texture in use
        if (!owner || r.lastUsed < owner->rasters[index].lastUsed) {
          owner = &source;
          index = i;
        }
      }
    }
    // What remains is bitmaps or was used this frame, so the total may stay above the budget;
    // without this exit the loop would not end.
    if (!owner) return;
    Forget(owner->rasters[index]);
    owner->rasters.erase(owner->rasters.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

}  // namespace bv
