#include "frontend/bonus_choice.h"

#include "frontend/progress_loader.h"
#include "frontend/ui_helpers.h"
#include "platform/components.h"
#include "platform/engine.h"
#include "platform/preferences.h"

namespace {
std::string BonusKey(int index, const char* part) { return "Bonus_" + std::to_string(index) + part; }
}  // namespace

void BonusChoice::OnLoad() {
  engine().prefs().SetInt(ChoiceKey(), -5);
  texts.Références = Références;
  // One index more than there are panels, as the dictionaries are laid out.
  texts.AddFamily({"_Title", "_Des", "_Condition"}, "Bonus_", static_cast<int>(Go_Bonus.size()));
  texts.Reader(engine().prefs(), dictionary.text);
  Clean();
  for (int i = 0; i < static_cast<int>(Go_Bonus.size()); ++i) {
    bv::SceneObject* panel = Go_Bonus[i];
    if (!panel) continue;
    Put(TextOn(panel, "Text"), texts.Text(BonusKey(i, "_Title")));
    if (Unlocked(i)) Show(panel->Child("Filtre"), false);
    Put(TextOn(panel, "Text (1)"), texts.Text(BonusKey(i, "_Des")));
    Put(TextOn(panel, "Text (2)"), texts.Text(BonusKey(i, "_Condition")));
  }
  Put(TextOn(Title), texts.Text("Title"));
}

std::string BonusChoice::ChoiceKey() const { return "Bonus_" + Mode + "_Actuel"; }

bool BonusChoice::Unlocked(int index) const {
  return engine().prefs().GetString("Bonus_" + Mode + "_" + std::to_string(index)) == "true";
}

void BonusChoice::ShowDetail(const std::string& title_key, const std::string& body_key) {
  Put(TextOn(Go_Choose, "Text"), texts.Text(title_key));
  Put(TextOn(Go_Choose, "Text (1)"), texts.Text(body_key));
}

void BonusChoice::Clean() {
  ActuellementChoisi = -1;
  ShowDetail("Choose", "Choose_Corps");
}

// A locked bonus cannot be selected, and pressing one drops any earlier selection.
void BonusChoice::Click(int Ref) {
  if (!Unlocked(Ref)) {
    Clean();
    return;
  }
  ShowDetail(BonusKey(Ref, "_Title"), BonusKey(Ref, "_Des"));
  ActuellementChoisi = Ref;
}

void BonusChoice::ChargerScene() {
  engine().prefs().SetInt(ChoiceKey(), ActuellementChoisi);
  StartRoutine(LoadSceneWithProgress(engine(), Mode + " 4", Textprogress, slide, Chargement));
}

BV_REGISTER_BEHAVIOUR(ChoixBonus, "ChoixBonus")

void ChoixBonus::Describe(bv::ClassBuilder<ChoixBonus>& c) {
  DescribeCommon(c);
  c.Field("txt_Jouer", &ChoixBonus::txt_Jouer).Op("GoMenu", &ChoixBonus::GoMenu);
}

void ChoixBonus::OnLoad() {
  BonusChoice::OnLoad();
  Put(txt_Jouer, texts.Text("Play"));
}

void ChoixBonus::GoMenu() {
  engine().prefs().SetString("ModePartie", "false");
  engine().LoadScene("Menu");
}

BV_REGISTER_BEHAVIOUR(ChoisBonusForêt, "ChoisBonusForêt")

void ChoisBonusForêt::Describe(bv::ClassBuilder<ChoisBonusForêt>& c) { DescribeCommon(c); }
