// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace bv {

class Engine;

// Gives the video service the words it shows over a video, from the video dictionary in the
// stored language; called before each video, so a language changed meanwhile is honoured.
void UseVideoTexts(Engine& engine);

}  // namespace bv
