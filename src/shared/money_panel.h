// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "platform/registry.h"
#include "platform/routine.h"

namespace bv {

class Behaviour;
class Preferences;
class SceneObject;
class Text;

// The more-dollars panel of a game scene and the two ways to more dollars: one gold for five
// dollars at the exchange, and five dollars for a rewarded video watched to the end. One video
// reaches every listener of its placement, so a reward shuts the door for half a second of real
// time (`CanRewardPlayer`) and only the first listener pays.
//
// GameScript owns one, told by each game whether the exchange stays open during its tutorial
// (the ocean's closes, the forest's does not), and forwards its operations:
//   MoneyPanel argent{MoneyPanel::kOpenDuringTutorial};
//   MoneyPanel::Describe(c.Part(&GameScript::argent));   // Go_PlusArgent, txt_NbrOr, ...
//   void GameScript::AfficherPlusArgent() { argent.Open(engine().prefs()); Pause(); }
//   void GameScript::CacherPlusArgent() { argent.Close(); Vitesse1(); }
//   void GameScript::EchangeOrContreDollar() { argent.Exchange(*this, Dollars(), TutoEnCours, [this] { Calcul(); }); }
//   void ForetMainScript::AdWinDollars() { argent.Reward(*this, forêt.Dollar, [this] { Calcul(); }); Click(RefAction); }
class MoneyPanel {
 public:
  enum TutorialRule { kClosedDuringTutorial, kOpenDuringTutorial };
  explicit MoneyPanel(TutorialRule rule) : rule_(rule) {}

  static constexpr int kDollarsPerGold = 5;
  static constexpr int kDollarsPerVideo = 5;

  SceneObject* Go_PlusArgent = nullptr;
  // The not-enough-gold notice inside the panel.
  SceneObject* Go_PlusArgent_PasAssez = nullptr;
  Text* txt_NbrOr = nullptr;
  bool CanRewardPlayer = true;

  // Shows the panel with the stored gold; the script pauses the game.
  void Open(const Preferences& prefs) const;
  void Close() const;
  // One gold for five dollars, then `recompute`. With no gold, the notice shows for a second of
  // real time and nothing changes; during a tutorial that closes the exchange, nothing at all.
  void Exchange(Behaviour& host, int& Dollar, bool tutoEnCours, const std::function<void()>& recompute) const;
  // Five dollars and `recompute`, unless a reward was paid less than half a second ago.
  void Reward(Behaviour& host, int& Dollar, const std::function<void()>& recompute);

  // The timed routines behind the exchange and the reward guard.
  Routine PasAssezOr() const;
  Routine Rewarding();

  template <class Builder>
  static void Describe(Builder&& b) {
    b.Field("Go_PlusArgent", &MoneyPanel::Go_PlusArgent)
        .Field("Go_PlusArgent_PasAssez", &MoneyPanel::Go_PlusArgent_PasAssez)
        .Field("txt_NbrOr", &MoneyPanel::txt_NbrOr);
  }

 private:
  TutorialRule rule_;
};

}  // namespace bv
