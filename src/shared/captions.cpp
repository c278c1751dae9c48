// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/captions.h"

#include "shared/language_reader.h"

namespace bv {

// Pairs controls and keys by index, stopping at the shorter list, so surplus entries are ignored.
void Captions::Fill(const LanguageReader& texts) const {
  for (std::size_t i = 0; i < Libellés.size() && i < LibellésClés.size(); ++i) texts.ChangerText(LibellésClés[i], Libellés[i]);
}

}  // namespace bv
