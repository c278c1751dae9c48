// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/registry.h"

namespace bv {

class Clock;
class Engine;
class LanguageReader;
class SceneObject;
class SpeedControl;
class Text;

// The in-game menu of a game scene. The ☰ button opens it and carries Escape, so a panel that
// covers the button holds the key as it holds a click. Game time stops, and the panel offers to
// resume, save, read the logbook, read the help, change the settings or go back to the menu. The logbook opens above it, so the game stays paused until the menu closes.
// Closing it gives back the time scale the game ran at, so a game that ran fast runs fast again
// and a paused one stays paused. The game script owns one, binds its buttons to its own
// operations and forwards to it:
//
//   PauseMenu menuPause;
//   PauseMenu::Describe(c.Part(&GameScript::menuPause), "Go_Menu_Déroulant");  // the panel's field name
//   void GameScript::AfficherMenu() { menuPause.Open(engine().clock()); }
//   void GameScript::CacherMenuDéroulant() { menuPause.Close(engine().clock()); }
//   bool GameScript::OnKey(const std::string& key) { return menuPause.HandleKey(key, engine(), vitesse, rapide_); }
class PauseMenu {
 public:
  SceneObject* Go_Pause = nullptr;
  Text* txt_Pause_Titre = nullptr;
  Text* txt_Pause_Reprendre = nullptr;
  Text* txt_Pause_Paramètres = nullptr;
  Text* txt_Pause_Journal = nullptr;

  bool IsOpen() const;
  // The time scale the game has once the menu closes: the one it ran at before the menu, or
  // the clock's own while the menu is closed.
  float ScaleOnClosing(const Clock& clock) const;
  void Open(Clock& clock);
  void Close(Clock& clock);
  // The labels, from the game's dictionary ("Pause_Titre", "Pause_Reprendre", "Pause_Paramètres",
  // "Pause_Journal").
  void FillTexts(const LanguageReader& texts) const;

  // The key of a running game that no button carries: Space pauses, or resumes the speed last
  // chosen (`fast`). It goes through the speed buttons as a click would, so whatever covers them
  // (a panel, a tutorial mask, this menu) holds the key too. True when the key was used.
  bool HandleKey(const std::string& key, Engine& engine, const SpeedControl& speeds, bool fast);

  template <class Builder>
  static void Describe(Builder&& b, const char* panel = "Go_Pause") {
    b.Field(panel, &PauseMenu::Go_Pause)
        .Field("txt_Pause_Titre", &PauseMenu::txt_Pause_Titre)
        .Field("txt_Pause_Reprendre", &PauseMenu::txt_Pause_Reprendre)
        .Field("txt_Pause_Paramètres", &PauseMenu::txt_Pause_Paramètres)
        .Field("txt_Pause_Journal", &PauseMenu::txt_Pause_Journal);
  }

 private:
  float resumeScale_ = 1;
};

}  // namespace bv
