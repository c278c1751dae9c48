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

  // Loads the scene on a new game (or the saved one when "Charger" is "Océan") and runs the
  // first frame.
  Ocean& Load(int difficulty = 1, int bonus = -1) {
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
  Ocean& ocean() { return *h.FindBehaviour<Ocean>(); }
  Tutoriel* tutorial() { return h.FindBehaviour<Tutoriel>(); }
  std::string Str(const std::string& key) { return h.prefs().GetString(key); }
  float Flt(const std::string& key) { return h.prefs().GetFloat(key); }
  int Int(const std::string& key) { return h.prefs().GetInt(key); }
};

}  // namespace bv::test
