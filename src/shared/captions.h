// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "platform/registry.h"

namespace bv {

class LanguageReader;
class Text;

// The captions a game scene sets that no operation names (button labels): each text control of
// `Libellés` gets the text of the key at the same place in `LibellésClés`. A script owns one
// and fills it with its fixed texts:
//   Captions captions;
//   Captions::Describe(c.Part(&GameScript::captions));
//   captions.Fill(texts);
struct Captions {
  std::vector<Text*> Libellés;
  std::vector<std::string> LibellésClés;

  void Fill(const LanguageReader& texts) const;

  template <class Builder>
  static void Describe(Builder&& b) {
    b.Field("Libellés", &Captions::Libellés).Field("LibellésClés", &Captions::LibellésClés);
  }
};

}  // namespace bv
