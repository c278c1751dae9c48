// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/geometry.h"
#include "platform/local_ads.h"

namespace bv {

class Painter;

// The local video service's clip: a panel of drifting bubbles over the whole screen with a
// progress bar and a countdown; the skip button once skipping is offered, the close button at
// the end; a notice instead when the video fails. The labels are the ones the game gave.
void DrawAdClip(Painter& painter, const LocalAdService::Clip& clip, bool test_mode, const AdOverlayTexts& texts,
                Vec2 pointer);

// What covers the screen while another service's video plays (the scripted one of tests).
void DrawAdCover(Painter& painter, const AdOverlayTexts& texts);

}  // namespace bv
