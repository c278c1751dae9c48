// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/behaviour.h"
#include "platform/registry.h"

namespace bv {
class Dropdown;
}

// The first scene: starts the advertising service and settles the language at the first
// launch, from the system language or, for any other system language, from the player.
class Langue : public bv::Behaviour {
  BV_BEHAVIOUR(Langue)

 public:
  // The advertising service's game identifier, a setting of the build.
  std::string gameId;
  bool testMode = false;
  bv::Dropdown* drp = nullptr;  // option index = language index
  // The language choice. Hidden by the scene and shown only while waiting for the player, so
  // the launches that pass straight on to the menu do not flash it.
  bv::SceneObject* Choix = nullptr;

  void OnLoad() override;
  void OnFirstFrame() override;

  void ChangeCheck();
  void ChangeScene();

 private:
  void Settle(int language);
  bool waitingForPlayer_ = false;
};
