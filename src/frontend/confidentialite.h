// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/behaviour.h"
#include "platform/registry.h"

// The privacy panel, on the panel object itself: shows and hides the panel and opens the
// privacy policies of the advertising service and of Google in the system browser. A policy
// whose address the build leaves empty has no button.
class Confidentialité : public bv::Behaviour {
  BV_BEHAVIOUR(Confidentialité)

 public:
  bv::SceneObject* Publicité = nullptr;  // the button of the advertising service's policy
  bv::SceneObject* Google = nullptr;     // the button of Google's policy

  void OnLoad() override;
  void ShowPrivacy();
  void CachePrivacy();
  void OpenAdsPrivacy();
  void OpenGooglePrivacy();
};
