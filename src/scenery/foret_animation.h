// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/components.h"
#include "platform/registry.h"
#include "scenery/game_view.h"

namespace bv {

// The forest behind the forest game's panels: an aerial map of the twelve sectors, each tile as
// wooded as its sector, and a close-up of the selected sector with its grass, flowers, trees,
// rabbits, boars and passing cars. It holds no game state: it reads the sectors through the view
// the game script hands it (the saved sectors when it stands alone in its scene). Every wait is
// in game time, so a paused forest freezes the view.
class ForetAnimation : public Behaviour {
  BV_BEHAVIOUR(ForetAnimation)

 public:
  void OnLoad() override;
  void OnFirstFrame() override;
  // The game to show; handed by the game script when its scene loads.
  void Watch(const SectorsView& game) { game_ = &game; }

  void NewSecteurClique(int Secteur);
  void GenerateTrees();
  Routine ActualiseTerrains();
  Routine SpawnLapin();
  Routine SpawnSanglier();
  Routine RegulateTrees();
  Routine CreateCar();
  // The map's fires: flames on the tile of the sector on fire while its panel waits (in real
  // time, since the game stands still meanwhile), then an ash-dark tile that fades as the
  // sector's trees grow back and as time passes.
  Routine Incendies();

  // The grass tufts, flowers, rabbits and boars of the sector view.
  std::vector<ObjectRef> Inventaire;
  std::vector<SceneObject*> DécorSecteut = std::vector<SceneObject*>(12, nullptr);
  SceneObject* Loading = nullptr;
  int SecteurActuel = 0;
  int nbrArbre = 0;
  SceneObject* HerbeForêt = nullptr;
  SceneObject* FleurRouge = nullptr;
  SceneObject* FleurViolette = nullptr;
  SceneObject* Spawn_Herbe = nullptr;
  std::vector<Image*> Secteurs;
  std::vector<Picture> ImagesVuDuCiel;
  std::vector<SceneObject*> Lapins;
  SceneObject* Lapin_Spawn = nullptr;
  SceneObject* Sanglier = nullptr;
  std::vector<SceneObject*> Arbres;
  SceneObject* SpawnArbre = nullptr;
  // The trees of the sector view, oldest first.
  std::vector<ObjectRef> ArbresPlantés;
  SceneObject* Voiture = nullptr;
  SceneObject* Champs = nullptr;

 private:
  bool SceneIsComplete() const;
  const SectorsView& Game() const { return game_ ? *game_ : stored_; }
  // The trees of a sector, all of them or the adult ones only.
  int Count(bool adults, int sector) const;
  int SectorTrees(bool adults, int sector);
  float Fauna();
  // Notes a stored value the view cannot take as it is, once per value and scene.
  void Warn(const std::string& text);
  SceneObject& CreateAt(const SceneObject& templ, float right, float up);
  void EmptyInventaire();
  void AddGrass(int count);
  void AddFlowers(int count);
  void PlantTree(int k, int drawOrder);
  Routine SpawnAnimal(float faunaDivisor, float shift, bool boar);

  void ShowFire(int burning, int beat);
  void FadeBurns();

  struct Brûlure {
    int sector;
    int treesAfter;  // the sector's trees once the fire was answered
    int lost;
    double since;  // game time of the answer
  };
  std::vector<Brûlure> brûlures_;
  int burning_ = -1;
  int treesBefore_ = 0;
  bool complete_ = false;
  std::set<std::string> warned_;
  const SectorsView* game_ = nullptr;
  StoredSectors stored_;
};

}  // namespace bv
