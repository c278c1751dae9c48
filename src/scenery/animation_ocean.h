// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "platform/components.h"
#include "platform/registry.h"
#include "scenery/game_view.h"

namespace bv {

// The living sea floor behind the ocean game. It holds no game state: it reads the game through
// the view the game script hands it (the saved game when it stands alone in its scene) and
// shows it as debris, seagrass, fish, crabs and corals. Every wait is in game time, so a paused
// game freezes the sea.
class AnimationOcean : public Behaviour {
  BV_BEHAVIOUR(AnimationOcean)

 public:
  void OnLoad() override;
  void OnFirstFrame() override;
  void OnFixedStep() override;
  // The game to show; handed by the game script when its scene loads, before this loads.
  void Watch(const SeaView& game) { game_ = &game; }

  Routine Générer();
  void DéchetRégulation();
  Routine CreatFish();
  Routine CreatCrabe();
  Routine CreatPoisson2();
  Routine BackGroundFish();
  Routine CreatBernard();
  Routine ColorCorail();

  // The debris that has not been released, oldest first. A piece may be removed at any time
  // (it touched a wall), so each is held by a checked reference.
  std::vector<ObjectRef> Historique;
  // The seagrass tufts, oldest first.
  std::vector<SceneObject*> Herbe;

  float WhenCreatDétritu = 0;
  float WhenDestroyDétritu = 0;
  int WhenRégul = 0;

  // Set in the scene.
  std::vector<SceneObject*> Détritus;
  SceneObject* Spawn = nullptr;
  SceneObject* Spawn2 = nullptr;
  SceneObject* SpawnDébut = nullptr;
  SceneObject* go_Herbe = nullptr;
  std::vector<SceneObject*> Spawn_Herbe{nullptr, nullptr, nullptr};
  SceneObject* Spawn_Poisson = nullptr;
  SceneObject* Poisson_1 = nullptr;
  std::vector<Color> Couleurs;
  Sprite* Corail_1 = nullptr;
  Sprite* Corail_2 = nullptr;
  Sprite* Corail_3 = nullptr;
  Sprite* Corail_4 = nullptr;
  SceneObject* Spawn_Crabe = nullptr;
  SceneObject* Crabe = nullptr;
  SceneObject* Spawn_Poisson2 = nullptr;
  SceneObject* Poisson2 = nullptr;
  SceneObject* étoile_Mer_1 = nullptr;
  SceneObject* étoile_Mer_2 = nullptr;
  SceneObject* Spawn_BernardHermite = nullptr;
  SceneObject* BernardHermite_Canette = nullptr;
  SceneObject* BernardHermite_Coquille = nullptr;
  SceneObject* go_PoissonBackGround = nullptr;

 private:
  bool SceneIsComplete() const;
  float Fauna() const;
  float Pollution() const;
  void BumpAccumulators();
  SceneObject* ChooseSpawn();
  void CreateDebris(Vec2 at);
  bool ReleaseOldest();
  Color ShoalTint();
  // A shoal as big as the fauna asks for, `age` seconds after it set off from its spawn point.
  void MakeShoal(double age);
  SceneObject& Create(const SceneObject& templ, Vec2 at);
  Routine CreatureAboveThreshold(int threshold, SceneObject* templ, SceneObject* point, int divisor, int pause);

  const SeaView& Game() const { return game_ ? *game_ : stored_; }

  bool complete_ = false;
  int piecesMade_ = 0;
  const SeaView* game_ = nullptr;
  StoredSea stored_;
};

}  // namespace bv
