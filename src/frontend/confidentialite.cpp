// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/confidentialite.h"

#include "frontend/build_settings.h"
#include "platform/scene_object.h"
#include "platform/system.h"

#include <utility>
#include <vector>

// Fits the privacy panel to the addresses in the build settings, then shows, hides and follows
// them on request. OnLoad decides once which buttons and which text appear; the two open
// operations fetch the settings again and pass the address to the browser.
BV_REGISTER_BEHAVIOUR(Confidentialité, "Confidentialité")

void Confidentialité::Describe(bv::ClassBuilder<Confidentialité>& c) {
  c.Field("Publicité", &Confidentialité::Publicité)
      .Field("Google", &Confidentialité::Google)
      .Field("Corps", &Confidentialité::Corps)
      .Field("CorpsAvecLiens", &Confidentialité::CorpsAvecLiens)
      .Op("ShowPrivacy", &Confidentialité::ShowPrivacy)
      .Op("CachePrivacy", &Confidentialité::CachePrivacy)
      .Op("OpenAdsPrivacy", &Confidentialité::OpenAdsPrivacy)
      .Op("OpenGooglePrivacy", &Confidentialité::OpenGooglePrivacy);
}

// A button alone in its row moves to the middle of it. The text that speaks of the advertising
// service's own policy is kept for a build that can open it.
void Confidentialité::OnLoad() {
  const BuildSettings& settings = BuildSettings::Of(engine());
  std::vector<bv::SceneObject*> shown;
  // Each button is paired with its address so both follow one rule; a button the scene leaves
  // unset is skipped and does not count as shown.
  for (auto [button, address] : {std::pair{Publicité, &settings.adsPrivacy}, std::pair{Google, &settings.googlePrivacy}}) {
    if (!button) continue;
    button->SetShown(!address->empty());
    if (!address->empty()) shown.push_back(button);
  }
  // With two buttons shown, both keep the places the scene gives them.
  if (shown.size() == 1) shown.front()->position.x = 0;
  // Without an advertising address or a replacement text, the scene's own wording stays.
  if (Corps && !settings.adsPrivacy.empty() && !CorpsAvecLiens.empty()) Corps->text = CorpsAvecLiens;
}

void Confidentialité::ShowPrivacy() { object().SetShown(true); }

void Confidentialité::CachePrivacy() { object().SetShown(false); }

namespace {
void Open(const std::string& address) {
  // An operation called for an empty address does nothing, even if its button is hidden only by
  // OnLoad.
  if (!address.empty()) bv::OpenInBrowser(address);
}
}  // namespace

void Confidentialité::OpenAdsPrivacy() { Open(BuildSettings::Of(engine()).adsPrivacy); }

void Confidentialité::OpenGooglePrivacy() { Open(BuildSettings::Of(engine()).googlePrivacy); }
