// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "forest/foret_main_script.h"
#include "support/harness.h"
#include "tutorial/foret_tuto.h"

namespace bv::test {

// The real "Forêt 4" scene in a headless engine, with a fresh store.
class ForestTest : public ::testing::Test {
 protected:
  Harness h;

  // Loads the scene on a new game (no bonus) and runs the first frame: the first week has
  // passed and the tutorial's question is asked.
  ForetMainScript& Load(int difficulty = 1, int bonus = -1) {
    h.prefs().SetString("Charger", "false");
    h.prefs().SetInt("Dificulté", difficulty);
    h.prefs().SetInt("Bonus_Forêt_Actuel", bonus);
    h.LoadScene("Forêt 4");
    h.Frames(1);
    return forêt();
  }
  // A new game with the tutorial declined: the weeks run at normal speed.
  ForetMainScript& Play(int difficulty = 1, int bonus = -1) {
    Load(difficulty, bonus);
    EXPECT_TRUE(h.Press("ForêtTuto.PasTuto"));
    h.Frames(1);
    return forêt();
  }
  // Loads the scene again on the game saved in the store and runs the first frame.
  ForetMainScript& Resume() {
    h.LoadScene("Forêt 4");
    h.Frames(1);
    return forêt();
  }
  // Runs frames until the next week's first half has run.
  void NextWeek() {
    const int semaine = forêt().forêt.Semaine;
    EXPECT_TRUE(h.Until([&] { return forêt().forêt.Semaine > semaine; }, 200));
  }
  ForetMainScript& forêt() { return *h.FindBehaviour<ForetMainScript>(); }
  ForêtTuto* tutorial() { return h.FindBehaviour<ForêtTuto>(); }
  std::string Str(const std::string& key) { return h.prefs().GetString(key); }
  float Flt(const std::string& key) { return h.prefs().GetFloat(key); }
  int Int(const std::string& key) { return h.prefs().GetInt(key); }
  float TimeScale() { return h.engine().clock().timeScale(); }
  // The scene's text for a key in the current language; never empty for a key the scene uses.
  std::string Txt(const std::string& key) {
    std::string t = forêt().texts.Lookup(key);
    EXPECT_FALSE(t.empty()) << "no text for " << key;
    return t;
  }
};

}  // namespace bv::test
