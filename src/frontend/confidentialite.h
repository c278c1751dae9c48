// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/behaviour.h"
#include "platform/components.h"
#include "platform/registry.h"

// The privacy panel, on the panel object itself: shows and hides the panel and opens the
// privacy policies of the advertising service and of Google in the system browser. A policy
// whose address the build leaves empty has no button, and the panel's text speaks of the
// advertising service's policy only when it can be opened.
class Confidentialité : public bv::Behaviour {
  BV_BEHAVIOUR(Confidentialité)

 public:
  bv::SceneObject* Publicité = nullptr;  // the button of the advertising service's policy
  bv::SceneObject* Google = nullptr;     // the button of Google's policy
  bv::Text* Corps = nullptr;             // the panel's text, as the scene writes it for no policy
  std::string CorpsAvecLiens;            // the text with the advertising policy's button below it

  void OnLoad() override;
  void ShowPrivacy();
  void CachePrivacy();
  void OpenAdsPrivacy();
  void OpenGooglePrivacy();
};
