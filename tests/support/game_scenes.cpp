// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scene_table.h"
#include "support/harness.h"

namespace bv::test {

void RegisterScenes(Engine& engine) { app::RegisterGameScenes(engine); }

}  // namespace bv::test
