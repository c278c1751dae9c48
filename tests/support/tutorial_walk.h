// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shared/tutorial_runner.h"

namespace bv::test {

// Tells a tutorial, step after step, what each step waits for, until the step on show waits for
// `kind` (with `valeur`, when one is given). False when no step within `most` does.
template <class Tutorial>
bool WalkTo(Tutorial& t, TutorialEventKind kind, int valeur = -1, int most = 40) {
  for (int i = 0; i < most; ++i) {
    const TutorialEvent awaited = t.Attendu();
    if (awaited.kind == kind && (valeur < 0 || awaited.valeur == valeur)) return true;
    t.Signaler(awaited);
  }
  return false;
}

// Walks `steps` steps by what each one waits for.
template <class Tutorial>
void Walk(Tutorial& t, int steps) {
  for (int i = 0; i < steps; ++i) t.Signaler(t.Attendu());
}

}  // namespace bv::test
