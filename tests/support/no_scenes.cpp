// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/harness.h"

namespace bv::test {

// The engine's tests load their own fixture files and know no scene by name.
void RegisterScenes(Engine&) {}

}  // namespace bv::test
