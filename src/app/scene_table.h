// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace bv {
class Engine;
}

namespace bv::app {

// The first scene of the game, where every launch starts.
inline constexpr const char* kFirstScene = "Langue";

// Gives the engine every scene of the game by its name.
void RegisterGameScenes(Engine& engine);

}  // namespace bv::app
