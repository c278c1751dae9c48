// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/behaviour.h"
#include "platform/registry.h"

// The privacy panel, on the panel object itself: shows and hides the panel and opens the
// privacy policies of the advertising service and of Google in the system browser.
class Confidentialité : public bv::Behaviour {
  BV_BEHAVIOUR(Confidentialité)

 public:
  void ShowPrivacy();
  void CachePrivacy();
  void OpenAdsPrivacy();
  void OpenGooglePrivacy();
};
