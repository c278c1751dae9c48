// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/components.h"

#include <algorithm>

#include "platform/registry.h"
#include "platform/scene_object.h"

namespace bv {

// Carries out the player's use of the controls and keeps the state of scroll views, animators and
// audio players. A slider or list stores its new value before it runs a copy of its handlers, so
// they can read it, and runs none when the value stays the same. Audio players keep their own
// state and pass it to one backend that they share. RemapComponentReferences follows a deep copy,
// so a copied view moves the copied content.
void Button::Click() {
  // A handler may change the list (a behaviour adding its own), so run over a copy.
  std::vector<Handler> handlers = onClick;
  OpArg none;
  for (const Handler& h : handlers) h.call(none);
}

void Slider::ChangeByPlayer(float v) {
  v = std::clamp(v, minValue, maxValue);
  // Compared after clamping: a drag beyond the end of a slider already at its maximum calls no
  // handler.
  if (v == value) return;
  value = v;
  OpArg arg;
  arg.f = v;
  std::vector<Handler> handlers = onChange;
  for (const Handler& h : handlers) h.call(arg);
}

void Dropdown::ChooseByPlayer(int index) {
  open = false;
  // A choice outside the options, or the present one, just closes the list.
  if (index < 0 || index >= static_cast<int>(options.size()) || index == value) return;
  value = index;
  OpArg arg;
  arg.i = index;
  std::vector<Handler> handlers = onChange;
  for (const Handler& h : handlers) h.call(arg);
}

float ScrollView::Range() const {
  if (!content || !attached()) return 0;
  float extra = content->size.y * content->WorldScale().y - object().size.y * object().WorldScale().y;
  return std::max(0.0f, extra);
}

void ScrollView::SetValue(float v) {
  value = std::clamp(v, 0.0f, 1.0f);
  Apply();
}

void ScrollView::Apply() {
  if (!content || !attached()) return;
  // Value 1 puts the content's top at the view's top; value 0 its bottom at the view's bottom.
  float view_h = object().size.y;
  float content_h = content->size.y;
  float top_offset = (content_h - view_h) / 2;  // content centre below the view centre at value 1
  float travel = std::max(0.0f, content_h - view_h);
  // Content 500 high in a view of 300 goes from y 100 at value 1 to -100 at value 0. Content of
  // 200 has no travel and stays at -50, its top at the view's top.
  content->position.y = top_offset - (1 - value) * travel;
}

void Animator::SetBool(const std::string& parameter, bool on) {
  auto it = on_since_.find(parameter);
  // Setting a parameter that is already on keeps its time, so the transition does not start again.
  if (on && it == on_since_.end()) on_since_[parameter] = 0;
  if (!on && it != on_since_.end()) on_since_.erase(it);
}

bool Animator::GetBool(const std::string& parameter) const { return on_since_.count(parameter) > 0; }

float Animator::TimeSinceOn(const std::string& parameter) const {
  auto it = on_since_.find(parameter);
  return it == on_since_.end() ? -1.0f : it->second;
}

void Animator::Advance(float game_dt) {
  for (auto& [name, t] : on_since_) t += game_dt;
}

namespace {
AudioPlayer::Backend* g_audio_backend = nullptr;
}

void AudioPlayer::SetBackend(Backend* backend) { g_audio_backend = backend; }

void AudioPlayer::Play() {
  playing_ = true;
  if (g_audio_backend) g_audio_backend->Play(clip, volume, loop);
}

void AudioPlayer::Stop() {
  playing_ = false;
  if (g_audio_backend) g_audio_backend->Stop();
}

bool AudioPlayer::IsPlaying() const { return playing_; }

void AudioPlayer::SetVolume(float v) {
  volume = v;
  // While stopped, the volume is just stored, and the next Play passes it on.
  if (g_audio_backend && playing_) g_audio_backend->SetVolume(v);
}

void RemapComponentReferences(SceneObject& root, const ObjectMap& map) {
  root.ForEachInSubtree([&](SceneObject& o) {
    if (auto* view = o.Get<ScrollView>()) view->content = MapObject(view->content, map);
    if (auto* bar = o.Get<Scrollbar>()) RemapField(bar->view, map);
  });
}

}  // namespace bv
