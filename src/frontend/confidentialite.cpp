// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/confidentialite.h"

#include "frontend/build_settings.h"
#include "platform/scene_object.h"
#include "platform/system.h"

// Toggles the object it sits on and opens two policy pages in the browser, taking their addresses
// from the BuildSettings kept for the engine's data folder.
BV_REGISTER_BEHAVIOUR(Confidentialité, "Confidentialité")

void Confidentialité::Describe(bv::ClassBuilder<Confidentialité>& c) {
  c.Op("ShowPrivacy", &Confidentialité::ShowPrivacy)
      .Op("CachePrivacy", &Confidentialité::CachePrivacy)
      .Op("OpenAdsPrivacy", &Confidentialité::OpenAdsPrivacy)
      .Op("OpenGooglePrivacy", &Confidentialité::OpenGooglePrivacy);
}

void Confidentialité::ShowPrivacy() { object().SetShown(true); }

void Confidentialité::CachePrivacy() { object().SetShown(false); }

// The address is looked up at each click; a setting missing from the file arrives as an empty
// string.
void Confidentialité::OpenAdsPrivacy() { bv::OpenInBrowser(BuildSettings::Of(engine()).adsPrivacy); }

void Confidentialité::OpenGooglePrivacy() { bv::OpenInBrowser(BuildSettings::Of(engine()).googlePrivacy); }
