// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "ocean/ocean.h"
#include "support/harness.h"
#include "tutorial/tutoriel.h"

namespace bv::test {

// The real "Océan 4" scene in a headless engine, with a fresh store.
class OceanTest : public ::testing::Test {
 protected:
  Harness h;

  // Loads the scene on a new game and runs the first frame.
  Ocean& Load(int difficulty = 1, int bonus = -1) {
    h.prefs().SetString("Charger", "false");
    h.prefs().SetInt("Dificulté", difficulty);
    h.prefs().SetInt("Bonus_Océan_Actuel", bonus);
    h.LoadScene("Océan 4");
    h.Frames(1);
    return ocean();
  }
  // A new game without the tutorial: the day tick runs.
  Ocean& Play(int difficulty = 1, int bonus = -1) {
    Load(difficulty, bonus);
    EXPECT_TRUE(h.Press("Tutoriel.PasDeTutoriel"));
    h.Frames(1);
    return ocean();
  }
  // Loads the scene again on the game saved in the store and runs the first frame.
  Ocean& Resume() {
    EXPECT_EQ(Str("Charger"), "Océan");
    h.LoadScene("Océan 4");
    h.Frames(1);
    return ocean();
  }
  Ocean& ocean() { return *h.FindBehaviour<Ocean>(); }
  Tutoriel* tutorial() { return h.FindBehaviour<Tutoriel>(); }
  std::string Str(const std::string& key) { return h.prefs().GetString(key); }
  float Flt(const std::string& key) { return h.prefs().GetFloat(key); }
  int Int(const std::string& key) { return h.prefs().GetInt(key); }
  // The scene's text for a key in the current language; never empty for a key the scene uses.
  std::string Txt(const std::string& key) {
    std::string t = ocean().texts.Lookup(key);
    EXPECT_FALSE(t.empty()) << "no text for " << key;
    return t;
  }
  // A new game whose day routine has not started and whose tutorial is out of the way, so a
  // test can set the state and run one day's part A with StartDay().
  Ocean& Quiet(int difficulty = 1) {
    Ocean& o = Load(difficulty);
    o.TutoEnCours = false;
    o.Vitesse1();  // the question had kept the game paused
    // The sea floor draws from the same random source: without it, scripted draws stay ours.
    h.engine().Remove(h.Object("AnimationOcean"));
    h.Frames(1);
    return o;
  }
  void StartDay() { ocean().LancerCoroutineDate(); }
};

}  // namespace bv::test
