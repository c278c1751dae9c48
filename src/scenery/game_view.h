// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace bv {

class Preferences;

// What the sea floor shows of the running ocean game, read-only. The game script hands itself
// to the scenery of its scene at load, so the sea follows the game as it is, however seldom it
// is saved.
class SeaView {
 public:
  virtual ~SeaView() = default;
  virtual float Fauna() const = 0;
  virtual float Pollution() const = 0;
  virtual float HumanPressure() const = 0;
  virtual float PlasticRemoved() const = 0;
  virtual bool Bought(int action) const = 0;
};

// What the forest's sector view shows of the running forest game, read-only, sector by sector.
class SectorsView {
 public:
  virtual ~SectorsView() = default;
  virtual int AdultTrees(int sector) const = 0;
  virtual int Trees(int sector) const = 0;
  virtual float SectorFauna(int sector) const = 0;
  // The sector on fire while the fire panel waits for an answer, or -1.
  virtual int BurningSector() const = 0;
};

// A scenery alone in its scene, with no game beside it, shows the saved game.
class StoredSea final : public SeaView {
 public:
  explicit StoredSea(const Preferences* prefs = nullptr) : prefs_(prefs) {}
  float Fauna() const override;
  float Pollution() const override;
  float HumanPressure() const override;
  float PlasticRemoved() const override;
  bool Bought(int action) const override;

 private:
  const Preferences* prefs_;
};

class StoredSectors final : public SectorsView {
 public:
  explicit StoredSectors(const Preferences* prefs = nullptr) : prefs_(prefs) {}
  int AdultTrees(int sector) const override;
  int Trees(int sector) const override;
  float SectorFauna(int sector) const override;
  int BurningSector() const override;

 private:
  const Preferences* prefs_;
};

}  // namespace bv
