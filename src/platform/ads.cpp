// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ads.h"

#include <algorithm>

namespace bv {

// Keeps the listeners of an advertising service and tells them what happens to its videos. The
// scripted service changes its own state at once but only queues the matching notification. Its
// Update then delivers the queue in order, so listeners are never called from inside Show,
// MakeReady, Finish or SendError.
const char* AdResultName(AdResult result) {
  switch (result) {
    case AdResult::Failed: return "failed";
    case AdResult::Skipped: return "skipped";
    case AdResult::Finished: return "finished";
  }
  return "?";
}

void AdService::AddListener(AdListener* listener) {
  // A listener added twice is still told once.
  if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) listeners_.push_back(listener);
}

void AdService::RemoveListener(AdListener* listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

namespace {
// Walks a copy but checks the live list before each call, so a listener removed by an earlier one
// is not called. One added meanwhile waits for the next notification.
template <class F>
void ForEach(const std::vector<AdListener*>& listeners, F f) {
  std::vector<AdListener*> copy = listeners;
  for (AdListener* l : copy)
    if (std::find(listeners.begin(), listeners.end(), l) != listeners.end()) f(*l);
}
}  // namespace

void AdService::NotifyReady(const std::string& p) { ForEach(listeners_, [&](AdListener& l) { l.OnAdReady(p); }); }
void AdService::NotifyStarted(const std::string& p) { ForEach(listeners_, [&](AdListener& l) { l.OnAdStarted(p); }); }
void AdService::NotifyFinished(const std::string& p, AdResult r) {
  ForEach(listeners_, [&](AdListener& l) { l.OnAdFinished(p, r); });
}
void AdService::NotifyError(const std::string& m) { ForEach(listeners_, [&](AdListener& l) { l.OnAdError(m); }); }

void ScriptedAdService::Initialize(const std::string& game_id, bool test_mode) {
  gameId = game_id;
  testMode = test_mode;
  initialized = true;
}

bool ScriptedAdService::IsReady(const std::string& placement) const {
  return std::find(ready_.begin(), ready_.end(), placement) != ready_.end();
}

bool ScriptedAdService::IsReady() const { return IsReady(defaultPlacement); }

void ScriptedAdService::Show(const std::string& placement) {
  shown.push_back(placement);
  if (!IsReady(placement)) {
    // A refused request stays in `shown` but leaves any video on screen as it was.
    pending_.push_back({3, "Placement " + placement + " is not ready"});
    return;
  }
  // Showing() is true from here, before the start is announced. The placement stays ready and can
  // be shown again.
  showing_ = placement;
  pending_.push_back({1, placement});
}

void ScriptedAdService::MakeReady(const std::string& placement) {
  if (!IsReady(placement)) ready_.push_back(placement);
  pending_.push_back({0, placement});
}

void ScriptedAdService::Finish(AdResult result, const std::string& placement) {
  // The video on screen takes precedence over the argument, and its name is copied before the
  // clearing.
  std::string p = showing_.empty() ? placement : showing_;
  showing_.clear();
  pending_.push_back({2, p, result});
}

bool ScriptedAdService::EndShowing(AdResult result) {
  if (showing_.empty()) return false;
  Finish(result);
  return true;
}

void ScriptedAdService::SendError(const std::string& message) { pending_.push_back({3, message}); }

void ScriptedAdService::Update(double) {
  // Swapping first leaves notifications queued by listeners for the next Update, and keeps the
  // loop's vector from growing under it.
  std::vector<Pending> due;
  due.swap(pending_);
  for (const Pending& p : due) {
    switch (p.kind) {
      case 0: NotifyReady(p.text); break;
      case 1: NotifyStarted(p.text); break;
      case 2: NotifyFinished(p.text, p.result); break;
      default: NotifyError(p.text); break;
    }
  }
}

}  // namespace bv
