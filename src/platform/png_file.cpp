// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/png_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/file_write.h"

namespace bv {
namespace {

// A write-only stream into a string, for the encoder.
std::string& Buffer(SDL_RWops* rw) { return *static_cast<std::string*>(rw->hidden.unknown.data1); }

Sint64 Size(SDL_RWops* rw) { return static_cast<Sint64>(Buffer(rw).size()); }

Sint64 Seek(SDL_RWops* rw, Sint64 offset, int whence) {
  // Only asking where the end is can be answered: the stream only grows.
  if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return Size(rw);
  return SDL_SetError("a picture being encoded cannot be rewound");
}

size_t Write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  // SDL hands over an item size and an item count, so the bytes to add are their product: size 4
  // and count 10 append 40.
  Buffer(rw).append(static_cast<const char*>(data), size * count);
  // The result is in items, not bytes. Anything below count would tell the caller that the write
  // fell short.
  return count;
}

size_t Read(SDL_RWops*, void*, size_t, size_t) { return 0; }

int Close(SDL_RWops*) { return 0; }

}  // namespace

bool SavePng(SDL_Surface* picture, const std::filesystem::path& file, std::string& error) {
  std::string bytes;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) {
    error = SDL_GetError();
    return false;
  }
  rw->type = SDL_RWOPS_UNKNOWN;
  // The stream only borrows the string, a local of SavePng that outlives it, which is why Close
  // has nothing to release.
  rw->hidden.unknown.data1 = &bytes;
  rw->size = Size;
  rw->seek = Seek;
  rw->read = Read;
  rw->write = Write;
  rw->close = Close;
  // The last argument, 0, keeps the encoder from closing the stream, so SDL_FreeRW below releases
  // it once, whether or not the encoding succeeded.
  const bool encoded = IMG_SavePNG_RW(picture, rw, 0) == 0;
  SDL_FreeRW(rw);
  if (!encoded) {
    error = IMG_GetError();
    return false;
  }
  return ReplaceFile(file, bytes, error);
}

}  // namespace bv
