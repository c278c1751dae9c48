// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/routine.h"

namespace bv {
class Engine;
class SceneObject;
class Slider;
class Text;
}  // namespace bv

// The share of the bar filled for a load's progress. The engine holds the progress at 0.9
// until the switch, so 0.9 already fills the bar.
float LoaderFraction(float progress);
// The percentage written beside the bar: the filled share times 100, truncated.
int LoaderPercent(float progress);

// Shows the progress panel, loads the scene over the next frames and follows the load on the
// bar and the percentage text until the engine switches to it. The menu and both bonus scenes
// run it. When the scene is unknown the engine logs it and the panel is hidden again, so the
// scene the player is in stays usable.
bv::Routine LoadSceneWithProgress(bv::Engine& engine, std::string scene, bv::Text* percent,
                                  bv::Slider* bar, bv::SceneObject* panel);
