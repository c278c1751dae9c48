// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "forest/foret_main_script.h"
#include "ocean/ocean.h"
#include "support/harness.h"

namespace bv::test {

// One of the two game scenes, as the tests that run both name it.
struct GameScene {
  const char* name;             // the case's name
  const char* scene;
  const char* declineTutorial;  // the binding that answers the tutorial's question with no
  const char* script;           // the class the scene's bindings name
};

inline const GameScene kOcéanScene{"Ocean", "Océan 4", "Tutoriel.PasDeTutoriel", "Ocean"};
inline const GameScene kForêtScene{"Forest", "Forêt 4", "ForêtTuto.PasTuto", "ForetMainScript"};

// A new game of that scene in a language (0 French, 1 English) and a difficulty, with no bonus
// and no tutorial, after its first frame.
inline GameScript& PlayNewGame(Harness& h, const GameScene& g, int language, int difficulty = 1) {
  h.prefs().SetString("Charger", "false");
  h.prefs().SetInt("Langue", language);
  h.prefs().SetInt("Dificulté", difficulty);
  h.prefs().SetInt("Bonus_Forêt_Actuel", -1);
  h.prefs().SetInt("Bonus_Océan_Actuel", -1);
  h.LoadScene(g.scene);
  h.Frames(1);
  EXPECT_TRUE(h.Press(g.declineTutorial));
  h.Frames(1);
  if (auto* o = h.FindBehaviour<Ocean>()) return *o;
  return *h.FindBehaviour<ForetMainScript>();
}

}  // namespace bv::test
