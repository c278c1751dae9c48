// SPDX-License-Identifier: GPL-3.0-or-later
#include "full_disk.h"

#include <sqlite3.h>

#include <map>
#include <memory>
#include <stdexcept>

namespace bv::testing_support {
namespace {

// The layer keeps the system's own file objects and only swaps their table of methods for a
// copy whose write may refuse. Each system table gets one copy.
struct Layer {
  sqlite3_vfs vfs{};
  sqlite3_vfs* system = nullptr;
  bool full = false;
  int refused = 0;
  std::map<const sqlite3_io_methods*, sqlite3_io_methods> copies;  // system table -> copy
  std::map<const sqlite3_io_methods*, const sqlite3_io_methods*> originals;  // copy -> system table
};

std::unique_ptr<Layer> the_layer;

int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  if (the_layer->full) {
    ++the_layer->refused;
    return SQLITE_FULL;
  }
  return the_layer->originals.at(file->pMethods)->xWrite(file, data, amount, offset);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
  const int code = the_layer->system->xOpen(the_layer->system, name, file, flags, out_flags);
  if (code != SQLITE_OK || file->pMethods == nullptr) return code;
  const sqlite3_io_methods* system = file->pMethods;
  auto [copy, fresh] = the_layer->copies.try_emplace(system, *system);
  if (fresh) {
    copy->second.xWrite = Write;
    the_layer->originals[&copy->second] = system;
  }
  file->pMethods = &copy->second;
  return code;
}

}  // namespace

FullDisk::FullDisk() {
  if (the_layer) throw std::logic_error("one full disk at a time");
  the_layer = std::make_unique<Layer>();
  the_layer->system = sqlite3_vfs_find(nullptr);
  the_layer->vfs = *the_layer->system;
  the_layer->vfs.zName = "bv-full-disk";
  the_layer->vfs.pNext = nullptr;
  the_layer->vfs.xOpen = Open;
  sqlite3_vfs_register(&the_layer->vfs, 1);
}

FullDisk::~FullDisk() {
  sqlite3_vfs_unregister(&the_layer->vfs);
  the_layer.reset();
}

void FullDisk::SetFull(bool full) { the_layer->full = full; }

int FullDisk::refusedWrites() const { return the_layer->refused; }

}  // namespace bv::testing_support
