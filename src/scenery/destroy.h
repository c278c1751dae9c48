#pragma once

#include <memory>

#include "platform/registry.h"

namespace bv {

// A piece of debris. It floats where it was put until the scenery releases it; a released piece
// sinks, and any piece that touches a wall of the sea (tagged "Mur") is removed.
class Destroy : public Behaviour {
  BV_BEHAVIOUR(Destroy)

 public:
  Destroy() = default;
  // A copy is another piece, with a life of its own.
  Destroy(const Destroy& other);

  void OnCollision(SceneObject& other) override;

  // Releases the piece: its body gets its mass and starts to sink.
  void Suppr();

  // Expires when this piece's object is gone, whatever removed it.
  std::weak_ptr<const bool> Life() const { return life_; }

  bool touché = false;
  // The body's mass once released; 0 means 1.
  float mass = 0;

 private:
  std::shared_ptr<const bool> life_ = std::make_shared<const bool>(true);
};

}  // namespace bv
