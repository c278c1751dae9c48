// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/bonus_choice.h"

#include "frontend/progress_loader.h"
#include "shared/ui_helpers.h"
#include "platform/components.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "shared/stored_keys.h"

namespace {
// Runs the scene where a bonus is picked before a game: OnLoad fills the panels of Go_Bonus, Click
// selects an unlocked one, and ChargerScene stores the choice and loads the game.
// ActuellementChoisi carries the selection between the last two and is -1 when there is none. Mode
// is part of the stored keys and of the scene's name, so it must have its final value before
// OnLoad runs.
std::string BonusKey(int index, const char* part) { return bv::Numbered("Bonus_", index, part); }
}  // namespace

void BonusChoice::OnLoad() {
  // Overwrites the choice of the previous game, so leaving through GoMenu does not keep it.
  engine().prefs().SetInt(ChoiceKey(), -5);
  texts.Références = Références;
  // One index more than there are panels, as the dictionaries are laid out.
  texts.families = {{{{"Bonus_", "_Title"}, {"Bonus_", "_Des"}, {"Bonus_", "_Condition"}}, 0, static_cast<int>(Go_Bonus.size())}};
  texts.Reader(engine().prefs(), dictionary);
  // Comes after Reader because Clean looks up the prompt it writes in the detail area.
  Clean();
  for (int i = 0; i < static_cast<int>(Go_Bonus.size()); ++i) {
    bv::SceneObject* panel = Go_Bonus[i];
    if (!panel) continue;
    Put(TextOn(panel, "Text"), texts.Lookup(BonusKey(i, "_Title")));
    // Only hides the overlay: a locked panel keeps the state the scene gave it.
    if (Unlocked(i)) Show(panel->Child("Filtre"), false);
    Put(TextOn(panel, "Text (1)"), texts.Lookup(BonusKey(i, "_Des")));
    Put(TextOn(panel, "Text (2)"), texts.Lookup(BonusKey(i, "_Condition")));
  }
  Put(TextOn(Title), texts.Lookup("Title"));
  Put(txt_Jouer, texts.Lookup("Play"));
}

std::string BonusChoice::ChoiceKey() const { return "Bonus_" + Mode + "_Actuel"; }

// For index 2 in mode "Océan", the flag read is "Bonus_Océan_2".
bool BonusChoice::Unlocked(int index) const {
  return bv::FlagSet(engine().prefs(), bv::Numbered("Bonus_" + Mode + "_", index));
}

void BonusChoice::ShowDetail(const std::string& title_key, const std::string& body_key) {
  Put(TextOn(Go_Choose, "Text"), texts.Lookup(title_key));
  Put(TextOn(Go_Choose, "Text (1)"), texts.Lookup(body_key));
}

void BonusChoice::Outline(int selected) {
  for (int i = 0; i < static_cast<int>(Go_Bonus.size()); ++i)
    if (Go_Bonus[i]) Show(Go_Bonus[i]->Child("Contour"), i == selected);
}

void BonusChoice::Clean() {
  ActuellementChoisi = -1;
  ShowDetail("Choose", "Choose_Corps");
  Outline(-1);
}

// A locked bonus cannot be selected, and pressing one drops any earlier selection; the detail
// says what it would do, which its card leaves out to keep its condition readable.
void BonusChoice::Click(int Ref) {
  if (!Unlocked(Ref)) {
    Clean();
    // Must follow Clean, which has just put the general prompt in the same two texts.
    ShowDetail(BonusKey(Ref, "_Title"), BonusKey(Ref, "_Des"));
    return;
  }
  ShowDetail(BonusKey(Ref, "_Title"), BonusKey(Ref, "_Des"));
  ActuellementChoisi = Ref;
  Outline(Ref);
}

void BonusChoice::GoMenu() {
  engine().prefs().SetString(bv::keys::kModePartie, bv::keys::kFalse);
  engine().LoadScene("Menu");
}

void BonusChoice::ChargerScene() {
  // Written before the load starts, so the game scene finds it. With nothing selected it stores
  // -1.
  engine().prefs().SetInt(ChoiceKey(), ActuellementChoisi);
  StartRoutine(LoadSceneWithProgress(engine(), Mode + " 4", Textprogress, slide, Chargement));
}

BV_REGISTER_BEHAVIOUR(ChoixBonus, "ChoixBonus")

void ChoixBonus::Describe(bv::ClassBuilder<ChoixBonus>& c) { DescribeCommon(c); }

BV_REGISTER_BEHAVIOUR(ChoisBonusForêt, "ChoisBonusForêt")

void ChoisBonusForêt::Describe(bv::ClassBuilder<ChoisBonusForêt>& c) { DescribeCommon(c); }
