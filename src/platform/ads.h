// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace bv {

enum class AdResult { Failed, Skipped, Finished };

const char* AdResultName(AdResult result);

// Receives the rewarded-video service's notifications, on the main thread between frames.
class AdListener {
 public:
  virtual ~AdListener() = default;
  virtual void OnAdReady(const std::string& placement) = 0;
  virtual void OnAdStarted(const std::string& placement) = 0;
  virtual void OnAdFinished(const std::string& placement, AdResult result) = 0;
  virtual void OnAdError(const std::string& message) = 0;
};

// The words the screen shows over a video, in the player's language; the game gives them.
struct AdOverlayTexts {
  std::string title = "Rewarded video";
  std::string subtitle = "Watch to the end to earn the reward";
  std::string skip = "Skip ›";
  std::string failedTitle = "The video could not be played";
  std::string failedSubtitle = "No reward this time";
  std::string cover = "Video";
};

// The rewarded-video advertising service. Every registered listener receives every notification.
class AdService {
 public:
  const AdOverlayTexts& overlayTexts() const { return overlay_texts_; }
  void SetOverlayTexts(AdOverlayTexts texts) { overlay_texts_ = std::move(texts); }

  virtual ~AdService() = default;
  virtual void Initialize(const std::string& game_id, bool test_mode) = 0;
  virtual bool IsReady(const std::string& placement) const = 0;
  virtual bool IsReady() const = 0;  // the default placement
  virtual void Show(const std::string& placement) = 0;
  void AddListener(AdListener* listener);
  void RemoveListener(AdListener* listener);
  // Called by the engine between frames with the real seconds that passed: delivers the
  // notifications that are due.
  virtual void Update(double real_seconds) = 0;
  // Whether a video covers the screen (the game behind it gets no input).
  virtual bool Showing() const { return false; }
  // Ends the video on screen with this result (input scripts' "ad" command); false when no
  // video is showing.
  virtual bool EndShowing(AdResult /*result*/) { return false; }

 protected:
  // Copies the list first, so a listener may unregister while being told.
  void NotifyReady(const std::string& placement);
  void NotifyStarted(const std::string& placement);
  void NotifyFinished(const std::string& placement, AdResult result);
  void NotifyError(const std::string& message);

 private:
  std::vector<AdListener*> listeners_;
  AdOverlayTexts overlay_texts_;
};

// A service driven by tests and input scripts: placements become ready when told, and a shown
// video ends when told.
class ScriptedAdService : public AdService {
 public:
  void Initialize(const std::string& game_id, bool test_mode) override;
  bool IsReady(const std::string& placement) const override;
  bool IsReady() const override;
  void Show(const std::string& placement) override;
  void Update(double real_seconds) override;
  bool Showing() const override { return !showing_.empty(); }
  bool EndShowing(AdResult result) override;

  // Marks a placement ready and queues its ready notification.
  void MakeReady(const std::string& placement);
  // Ends the video on screen (or, when none is, the given placement's) with a result.
  void Finish(AdResult result, const std::string& placement = {});
  void SendError(const std::string& message);

  std::string gameId;
  bool testMode = false;
  bool initialized = false;
  std::vector<std::string> shown;  // every placement asked for, in order
  std::string defaultPlacement = "Win5Dollar";

 private:
  struct Pending {
    int kind;  // 0 ready, 1 started, 2 finished, 3 error
    std::string text;
    AdResult result = AdResult::Finished;
  };
  std::vector<std::string> ready_;
  std::vector<Pending> pending_;
  std::string showing_;
};

}  // namespace bv
