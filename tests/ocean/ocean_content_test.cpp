#include <fstream>
#include <sstream>

#include "ocean_fixture.h"
#include "platform/field_types.h"

namespace bv::test {
namespace {

std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every key the scene, its tutorial and its buttons look up, fixed keys and key families.
std::vector<std::string> KeysTheSceneUses() {
  std::vector<std::string> keys = {
      "AS", "AR", "Influ", "Buy", "BuyAds", "EtatOcéan", "EtatInflu", "RisquéTitre", "RisquéCorps", "RisquéAcheter",
      "RisquéPub", "TryAgain", "PasOr", "Gagné_Titre", "Save", "Aide", "Menu", "Fermer", "Jour", "ChooseAct",
      "CorpsChooseAct", "VeuxPlusDollar", "PlusDollar", "AskSave_Title", "AskSave_Text", "Text_Température",
      "Perdu_Titre_1", "Perdu_Text_1", "Perdu_Titre_2", "Perdu_Text_2", "Perdu_Titre_3", "Perdu_Text_3",
      "Info_Titre_1", "Info_Text_1", "Info_Titre_2", "Info_Text_2", "Gagné_Temp", "Gagné_DollarDépensé",
      "Gagné_PireEtat", "Gagné_Réchauffement", "Gagné_PireFaune", "Gagné_Difficulté", "Gagné_Simple",
      "Gagné_Normal", "Gagné_Dur", "Score", "BestScore"};
  for (int n : {8, 18, 19, 21, 22, 23, 25, 26, 32, 33, 34, 35}) keys.push_back("Résultat_" + std::to_string(n) + "_1");
  for (int n : {8, 18, 19, 20, 21, 22, 23, 24, 25, 26, 32, 33, 34, 35}) keys.push_back("Résultat_" + std::to_string(n) + "_2");
  for (int n : {32, 33, 35}) keys.push_back("Résultat_" + std::to_string(n) + "_3");
  for (int n = 0; n <= 4; ++n)
    for (const char* f : {"Ini_%_Titre", "Ini_%_Text", "IniConséquences_%_1", "IniConséquences_%_2"}) {
      std::string k = f;
      keys.push_back(k.replace(k.find('%'), 1, std::to_string(n)));
    }
  for (int n = 0; n <= 37; ++n)
    for (const char* stem : {"Act_Titre_", "Act_Description_", "Act_Effet_"}) keys.push_back(stem + std::to_string(n));
  return keys;
}

TEST_F(OceanTest, EveryKeyTheSceneUsesHasATextInFrenchAndEnglish) {
  Ocean& o = Load();
  std::vector<std::string> keys = KeysTheSceneUses();
  keys.insert(keys.end(), o.LibellésClés.begin(), o.LibellésClés.end());
  ASSERT_EQ(o.texts.languages.size(), 2u);
  for (int language : {0, 1}) {
    o.texts.currentLanguage = language;
    for (const std::string& k : keys) EXPECT_NE(o.texts.Lookup(k), "") << k << " in language " << language;
  }
  Tutoriel* t = tutorial();
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->texts.Références.size(), 21u);
  for (int language : {0, 1}) {
    t->texts.currentLanguage = language;
    for (const std::string& k : t->texts.Références) EXPECT_NE(t->texts.Lookup(k), "") << k << " in language " << language;
  }
}

TEST_F(OceanTest, TheSceneTextsFollowTheStoredLanguage) {
  h.prefs().SetInt("Langue", 1);
  Load();
  EXPECT_EQ(h.TextOf("txt_ActSimp"), "Simple actions");
  EXPECT_EQ(h.TextOf("Tuto_Oui"), "Yes");
  EXPECT_EQ(h.TextOf("Day"), "Day 0");
  EXPECT_EQ(h.Object("Action_0").Child("Text")->Get<Text>()->text, "Beach clean-ups");
  EXPECT_TRUE(h.log().Contains(LogLevel::Debug, "Simple actions"));
}

TEST_F(OceanTest, TheBuyButtonKeepsItsLabelWhileTheHiddenTemperatureCaptionFollowsCalcul) {
  Ocean& o = Load();
  o.Action();
  o.Click(0);
  EXPECT_EQ(h.TextOf("GPrix"), "Acheter 3$");
  EXPECT_EQ(h.TextOf("txt_AcheterSimple"), "Eau : ");
  EXPECT_FALSE(h.Object("txt_AcheterSimple").shownSelf());
}

TEST(OceanScene, ItsSeaFloorIsTheSceneryFile) {
  std::string scene = ReadFile(DataDir() / "scenes" / "ocean.xml");
  std::string scenery = ReadFile(DataDir() / "scenes" / "ocean-scenery.xml");
  auto block = [](const std::string& text, const std::string& from, const std::string& to) {
    std::size_t a = text.find(from);
    std::size_t b = text.find(to, a);
    return a == std::string::npos || b == std::string::npos ? std::string() : text.substr(a, b - a);
  };
  std::string floor = block(scenery, "  <object name=\"AnimationOcean\"", "  <templates>");
  ASSERT_FALSE(floor.empty());
  EXPECT_NE(scene.find(floor.substr(0, floor.find_last_not_of(" \n") + 1)), std::string::npos);
  std::string templates = block(scenery.substr(scenery.find("<templates>")), "    <object", "  </templates>");
  ASSERT_FALSE(templates.empty());
  EXPECT_NE(scene.find(templates.substr(0, templates.find_last_not_of(" \n") + 1)), std::string::npos);
}

}  // namespace
}  // namespace bv::test
