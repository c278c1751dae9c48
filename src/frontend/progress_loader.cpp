// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/progress_loader.h"

#include <algorithm>
#include <memory>

#include "platform/components.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "shared/number_words.h"
#include "shared/stored_keys.h"

// Turns a scene load's raw progress into a bar and a percentage, refreshed once a frame by a
// coroutine until the load is done; a progress of 0.45 fills half the bar and reads 50.
float LoaderFraction(float progress) { return std::clamp(progress / 0.9f, 0.0f, 1.0f); }

int LoaderPercent(float progress) { return static_cast<int>(LoaderFraction(progress) * 100); }

bv::Routine LoadSceneWithProgress(bv::Engine& engine, std::string scene, bv::Text* percent,
                                  bv::Slider* bar, bv::SceneObject* panel) {
  if (panel) panel->SetShown(true);
  std::shared_ptr<bv::AsyncLoad> load = engine.LoadSceneAsync(scene);
  if (!load) {
    if (panel) panel->SetShown(false);
    co_return;
  }
  // Read once before the first wait, so every percentage of this load is written in one language.
  const int language = engine.prefs().GetInt(bv::keys::kLangue);
  while (!load->isDone) {
    if (bar) bar->value = LoaderFraction(load->progress);
    if (percent) percent->text = bv::Pourcent(std::to_string(LoaderPercent(load->progress)), language);
    co_await bv::NextFrame();
  }
}
