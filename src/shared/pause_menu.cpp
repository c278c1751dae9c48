// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/pause_menu.h"

#include "platform/clock.h"
#include "platform/components.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "shared/language_reader.h"
#include "shared/speed_control.h"
#include "shared/ui_helpers.h"

namespace bv {

// Freezes the game clock while the menu shows and gives the earlier time scale back on closing.
// The panel's own visibility serves as the open state, and the saved scale means something only
// while it shows.
bool PauseMenu::IsOpen() const { return Go_Pause && Go_Pause->shownSelf(); }

float PauseMenu::ScaleOnClosing(const Clock& clock) const { return IsOpen() ? resumeScale_ : clock.timeScale(); }

void PauseMenu::Open(Clock& clock) {
  // A second opening would otherwise record the frozen clock's 0 as the scale to resume.
  if (IsOpen()) return;
  resumeScale_ = clock.timeScale();
  clock.SetTimeScale(0);
  Show(Go_Pause, true);
}

void PauseMenu::Close(Clock& clock) {
  // Closing a closed menu would overwrite the clock's current scale with an old one.
  if (!IsOpen()) return;
  Show(Go_Pause, false);
  clock.SetTimeScale(resumeScale_);
}

void PauseMenu::FillTexts(const LanguageReader& texts) const {
  texts.ChangerText("Pause_Titre", txt_Pause_Titre);
  texts.ChangerText("Pause_Reprendre", txt_Pause_Reprendre);
  texts.ChangerText("Pause_Paramètres", txt_Pause_Paramètres);
  texts.ChangerText("Pause_Journal", txt_Pause_Journal);
}

namespace {
bool PressButtonOf(Engine& engine, SceneObject* object) {
  Button* button = object ? object->Get<Button>() : nullptr;
  return button && object->IsShown() && engine.ui().PressButton(*button);
}
}  // namespace

bool PauseMenu::HandleKey(const std::string& key, Engine& engine, const SpeedControl& speeds, bool fast) {
  if (key != "Space" || IsOpen()) return false;
  // A running clock presses the pause button; a stopped one presses the speed button that `fast`
  // picks.
  if (engine.clock().timeScale() > 0) return PressButtonOf(engine, speeds.go_Pause);
  return PressButtonOf(engine, fast ? speeds.go_Vitesse2 : speeds.go_Vitesse1);
}

}  // namespace bv
