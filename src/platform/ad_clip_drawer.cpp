// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ad_clip_drawer.h"

#include <cmath>
#include <string>

#include "platform/painter.h"

namespace bv {

namespace {

// Paints the screen that covers the game during a rewarded video, afresh on each call from the
// clip's state, the pointer and the given texts. Later drawing lies on top, so the backdrop comes
// first, then the panel and its bubbles, then the texts, the progress bar and the corner disk. A
// failing clip takes a shorter path that ends after its notice.
const Color kNight{0.03f, 0.08f, 0.15f, 1};
const Color kBlue{0.118f, 0.533f, 0.898f, 1};
const Color kDeepBlue{0.067f, 0.322f, 0.498f, 1};
const Color kGreen{0.263f, 0.627f, 0.278f, 1};
const Color kWhite{1, 1, 1, 1};
const Color kGold{1, 0.79f, 0.235f, 1};
const Color kRed{0.9f, 0.22f, 0.21f, 1};

// The texts of the clip, as the text cache knows them.
const char kClipTexts = 0;
// Texts drawn in the same call need different slots. The failure notice can reuse kTitle and
// kSubtitle because a call draws either the notice or the normal texts.
enum Slot { kTitle, kSubtitle, kCountdown, kSkip, kClose, kBadge, kCoverLabel };

constexpr Rect kPanel{260, 150, 1400, 700};
constexpr Rect kProgress{260, 890, 1400, 14};

TextLook Label(float size, Color color, TextAlign align = TextAlign::Centre, bool bold = true) {
  TextLook look;
  look.size = size;
  look.color = color;
  look.bold = bold;
  look.align = align;
  look.wrap = true;
  look.bestFit = true;
  look.minSize = 14;
  return look;
}

// Bubbles rise through the panel and sway, each at its own pace.
void DrawBubbles(Painter& painter, double t) {
  // Bubbles start and end outside the panel, so the clip hides them there; it must be popped
  // before anything else is drawn.
  painter.PushClip(kPanel);
  for (int i = 0; i < 14; ++i) {
    float pace = 60.0f + 23.0f * static_cast<float>(i % 5);
    float radius = 18.0f + 9.0f * static_cast<float>((i * 7) % 6);
    float travel = kPanel.h + 2 * radius;
    // The travel is the panel's height plus one diameter, so a bubble jumps back to the bottom
    // only when it is wholly out of sight. Bubble 0 has radius 18 and pace 60: it travels 736 and
    // starts over about every 12.3 seconds.
    float rise = std::fmod(static_cast<float>(t) * pace + 131.0f * static_cast<float>(i), travel);
    float x = kPanel.x + 60 + std::fmod(97.0f * static_cast<float>(i * i + 3), kPanel.w - 120) +
              24 * std::sin(static_cast<float>(t) * 1.3f + static_cast<float>(i));
    float y = kPanel.y + kPanel.h + radius - rise;
    Color c = i % 3 == 0 ? kGreen : kWhite;
    c.a = 0.22f + 0.04f * static_cast<float>(i % 4);
    painter.FillDisk({x, y}, radius, c);
  }
  painter.PopClip();
}

void DrawButton(Painter& painter, const Rect& r, const std::string& label, Vec2 pointer, Slot slot) {
  Color face = r.Contains(pointer) ? Color{0.95f, 0.95f, 0.95f, 1} : kWhite;
  painter.FillRoundedRect(r, r.h / 2, face);
  painter.DrawText(&kClipTexts, slot, label, {r.x + 20, r.y, r.w - 40, r.h}, Label(44, kDeepBlue));
}

}  // namespace

void DrawAdClip(Painter& painter, const LocalAdService::Clip& clip, bool test_mode, const AdOverlayTexts& texts,
                Vec2 pointer) {
  painter.CoverOutput(kNight);
  painter.FillRoundedRect(kPanel, 40, clip.failing ? kDeepBlue : kBlue);
  if (!clip.failing) DrawBubbles(painter, clip.elapsed);

  Rect title{kPanel.x + 80, kPanel.y + 200, kPanel.w - 160, 140};
  Rect subtitle{kPanel.x + 80, kPanel.y + 360, kPanel.w - 160, 90};
  if (clip.failing) {
    painter.DrawText(&kClipTexts, kTitle, texts.failedTitle, title,
                     Label(64, kWhite));
    painter.DrawText(&kClipTexts, kSubtitle, texts.failedSubtitle, subtitle,
                     Label(40, {1, 1, 1, 0.8f}, TextAlign::Centre, false));
    // The notice stands alone: no progress bar, countdown, buttons or test badge.
    return;
  }
  painter.DrawText(&kClipTexts, kTitle, texts.title, title, Label(88, kWhite));
  painter.DrawText(&kClipTexts, kSubtitle, texts.subtitle, subtitle, Label(40, {1, 1, 1, 0.85f}, TextAlign::Centre, false));

  // A clip without a length counts as complete, which avoids dividing by zero. At 7.5 of 30
  // seconds the progress is 0.25 and the gold bar 350 wide.
  float progress = clip.length > 0 ? static_cast<float>(std::min(1.0, clip.elapsed / clip.length)) : 1;
  painter.FillRoundedRect(kProgress, kProgress.h / 2, {1, 1, 1, 0.2f});
  if (progress > 0)
    painter.FillRoundedRect({kProgress.x, kProgress.y, kProgress.w * progress, kProgress.h}, kProgress.h / 2, kGold);

  Rect corner = LocalAdService::CloseButtonRect();
  Vec2 centre = corner.Centre();
  if (clip.ended) {
    painter.FillDisk(centre, corner.w / 2, corner.Contains(pointer) ? Color{0.95f, 0.95f, 0.95f, 1} : kWhite);
    painter.DrawText(&kClipTexts, kClose, "✕", corner, Label(72, kDeepBlue));
  } else {
    painter.FillDisk(centre, corner.w / 2, {1, 1, 1, 0.18f});
    // Rounds up, so 4.2 seconds left reads 5. The small subtraction keeps a floating-point excess
    // just above 5 from reading 6.
    int seconds = static_cast<int>(std::ceil(clip.Remaining() - 1e-6));
    painter.DrawText(&kClipTexts, kCountdown, std::to_string(seconds), corner, Label(64, kWhite));
  }
  // The skip button goes once the clip has ended, when the corner disk has turned from the
  // countdown into the close button.
  if (clip.canSkip && !clip.ended)
    DrawButton(painter, LocalAdService::SkipButtonRect(), texts.skip, pointer, kSkip);
  if (test_mode) {
    Rect badge{60, 60, 200, 70};
    painter.FillRoundedRect(badge, 20, kRed);
    painter.DrawText(&kClipTexts, kBadge, "TEST", badge, Label(40, kWhite));
  }
}

void DrawAdCover(Painter& painter, const AdOverlayTexts& texts) {
  painter.CoverOutput(kNight);
  painter.FillRoundedRect(kPanel, 40, kBlue);
  painter.DrawText(&kClipTexts, kCoverLabel, texts.cover, {kPanel.x, kPanel.y, kPanel.w, kPanel.h}, Label(88, kWhite));
}

}  // namespace bv
