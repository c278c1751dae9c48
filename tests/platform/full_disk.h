// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace bv::testing_support {

// Makes every database opened while it lives go through a file layer whose writes can be made
// to fail as a full disk does (SQLITE_FULL), without filling a real disk. Files opened before
// it keep working as they are.
class FullDisk {
 public:
  FullDisk();
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  // While full, every write to a file opened through the layer fails.
  void SetFull(bool full);
  // Writes refused so far.
  int refusedWrites() const;
};

}  // namespace bv::testing_support
