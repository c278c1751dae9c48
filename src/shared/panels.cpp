// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/panels.h"

#include "platform/preferences.h"
#include "shared/language_reader.h"
#include "shared/stored_keys.h"
#include "shared/ui_helpers.h"

namespace bv {

// Fills message panels from dictionary keys and shows or hides them, for good measure marking the
// save as closed on a loss, or for a limited time as a notice.
void MessagePanel::Open(const LanguageReader& texts, const std::string& refTitre, const std::string& refText,
                        const std::string& refBouton) const {
  Show(panel, true);
  texts.ChangerText(refTitre, titre);
  texts.ChangerText(refText, texte);
  if (!refBouton.empty()) texts.ChangerText(refBouton, bouton);
}

void MessagePanel::Close() const { Show(panel, false); }

void PanelSet::Lose(const LanguageReader& texts, Preferences& prefs, const std::string& refTitre,
                    const std::string& refText, const std::string& refBouton) const {
  loss.Open(texts, refTitre, refText, refBouton);
  // This replaces the mode word that SideSceneReturn compares, so a side scene then leads back to
  // the menu.
  prefs.SetString(keys::kCharger, keys::kFalse);
}

Routine Notice(SceneObject* notice, RoutineWait wait) {
  Show(notice, true);
  // Runs on the same notice do not know of each other: the first to finish hides it for both.
  co_await wait;
  Show(notice, false);
}

}  // namespace bv
