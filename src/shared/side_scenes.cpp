// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/side_scenes.h"

#include "platform/engine.h"
#include "platform/preferences.h"
#include "shared/stored_keys.h"

namespace bv {

// Carries a game's scene name and speed through the preferences across a visit to another scene,
// so that the way back can resume it.
void OpenSideSceneFromGame(Engine& engine, const std::string& scene, int vitesse) {
  engine.prefs().SetString(keys::kRetourPartie, engine.sceneName());
  engine.prefs().SetInt(keys::kRetourVitesse, vitesse);
  engine.LoadScene(scene);
}

std::string SideSceneReturn(Preferences& prefs) {
  std::string from = prefs.GetString(keys::kRetourPartie);
  prefs.SetString(keys::kRetourPartie, "");
  std::string saved = prefs.GetString(keys::kCharger);
  // A mode's game scene is its mode word followed by " 4".
  bool resumable = (saved == keys::kOcéan || saved == keys::kForêt) && from == saved + " 4";
  // Stored one higher so that 0 can mean no resume: speed 2 is kept as 3.
  prefs.SetInt(keys::kRetourReprise, resumable ? prefs.GetInt(keys::kRetourVitesse) + 1 : 0);
  return resumable ? from : "Menu";
}

std::optional<int> TakeReturnSpeed(Preferences& prefs) {
  const int reprise = prefs.GetInt(keys::kRetourReprise);
  // Cleared on reading, so a second call finds no speed to take.
  prefs.SetInt(keys::kRetourReprise, 0);
  if (reprise < 1 || reprise > 3) return std::nullopt;
  return reprise - 1;
}

}  // namespace bv
