// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/field_types.h"
#include "platform/registry.h"
#include "shared/language_reader.h"

namespace bv {
class Text;
}

// The help scenes ("Ocean Aide", "Forêt Aide"): a list of problems; pressing one shows its
// solution.
class ScriptAide : public bv::Behaviour {
  BV_BEHAVIOUR(ScriptAide)

 public:
  // Holds the section buttons "Bonus (0)", "Bonus (1)", ..., each labelled by its child "Text".
  bv::SceneObject* Content = nullptr;
  bv::Text* Titre = nullptr;
  bv::Text* NameProblème = nullptr;
  bv::Text* SolutionProblème = nullptr;
  bv::Text* txt_Touches = nullptr;
  int nombresSection = 8;
  std::vector<std::string> Références;
  bv::TextAsset dictionary;
  bv::LanguageReader texts;

  void OnLoad() override;

  void Click(int Ref);
  // Lists the keyboard keys in the detail area.
  void AfficherTouches();
  void GoMenu();
};
