// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <utility>
#include <sstream>

#include "ocean_fixture.h"
#include "platform/field_types.h"
#include "platform/text_markup.h"

namespace bv::test {
namespace {

// Checks the ocean scene's texts and data files against what the game looks up and computes. The
// key tests gather fixed, generated and caption keys and ask the loaded scene for a text in both
// languages. The effect-line test parses the shown text back into numbers and compares them with
// the action catalogue held by Ocean. The last test works on the XML files alone, without loading
// a scene.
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
  // The families are uneven, so they are listed by number: 20 and 24 have a _2 text but no _1, and
  // just 32, 33 and 35 have a _3.
  for (int n : {8, 18, 19, 21, 22, 23, 25, 26, 32, 33, 34, 35}) keys.push_back("Résultat_" + std::to_string(n) + "_1");
  for (int n : {8, 18, 19, 20, 21, 22, 23, 24, 25, 26, 32, 33, 34, 35}) keys.push_back("Résultat_" + std::to_string(n) + "_2");
  for (int n : {32, 33, 35}) keys.push_back("Résultat_" + std::to_string(n) + "_3");
  for (int n = 0; n <= 4; ++n)
    for (const char* f : {"Ini_%_Titre", "Ini_%_Text", "IniConséquences_%_1", "IniConséquences_%_2"}) {
      // A fresh string per key, because replace() edits in place: "Ini_%_Titre" with n = 3 becomes
      // "Ini_3_Titre".
      std::string k = f;
      keys.push_back(k.replace(k.find('%'), 1, std::to_string(n)));
    }
  // 38 actions with three texts each add 114 keys; a new action needs this bound raised.
  for (int n = 0; n <= 37; ++n)
    for (const char* stem : {"Act_Titre_", "Act_Description_", "Act_Effet_"}) keys.push_back(stem + std::to_string(n));
  return keys;
}

TEST_F(OceanTest, EveryKeyTheSceneUsesHasATextInFrenchAndEnglish) {
  Ocean& o = Load();
  std::vector<std::string> keys = KeysTheSceneUses();
  keys.insert(keys.end(), o.captions.LibellésClés.begin(), o.captions.LibellésClés.end());
  // Stops here unless there are exactly two languages, so that indexes 0 and 1 below cover them
  // all.
  ASSERT_EQ(o.texts.languages.size(), 2u);
  for (int language : {0, 1}) {
    o.texts.currentLanguage = language;
    for (const std::string& k : keys) EXPECT_NE(o.texts.Lookup(k), "") << k << " in language " << language;
  }
  Tutoriel* t = tutorial();
  ASSERT_NE(t, nullptr);
  // A fixed count keeps the loop below from passing on an empty or shortened list.
  ASSERT_EQ(t->texts.Références.size(), 21u);
  for (int language : {0, 1}) {
    t->texts.currentLanguage = language;
    for (const std::string& k : t->texts.Références) EXPECT_NE(t->texts.Lookup(k), "") << k << " in language " << language;
  }
}

TEST_F(OceanTest, TheSceneTextsFollowTheStoredLanguage) {
  // Set before Load(), which leaves this key alone, so the scene already starts in language 1,
  // English.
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
  EXPECT_EQ(h.TextOf("GPrix"), "Acheter 3\u00a0$");
  EXPECT_EQ(h.TextOf("txt_AcheterSimple"), "Eau\u00a0: ");
  EXPECT_FALSE(h.Object("txt_AcheterSimple").shownSelf());
}

// An object counts as under itself, and a null object is under nothing but gives false rather than
// failing.
bool IsUnder(const SceneObject* o, const SceneObject* ancestor) {
  for (; o != nullptr; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

// "Pollution −8" as ("Pollution", -8): a label, a non-breaking space, a sign and a whole number.
std::optional<std::pair<std::string, int>> LabelAndValue(const std::string& part) {
  const std::string gap = "\u00a0";
  // Searching from the end lets a label hold a gap of its own. A gap at position 0 would mean an
  // empty label and is refused.
  std::size_t at = part.rfind(gap);
  if (at == std::string::npos || at == 0) return std::nullopt;
  std::string value = part.substr(at + gap.size());
  int sign = 0;
  // The minus is the typographic sign, several bytes long in UTF-8, so signs are matched as
  // strings and cut by their byte length. A plain hyphen is not accepted.
  for (auto [text, s] : {std::pair<std::string, int>{"+", 1}, {"−", -1}})
    if (value.rfind(text, 0) == 0) {
      sign = s;
      value = value.substr(text.size());
    }
  // The digit check comes before stoi, which would otherwise throw on "abc" or read "8 %" as 8. A
  // number without a sign is refused too.
  if (sign == 0 || value.empty() || value.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return std::pair{part.substr(0, at), sign * std::stoi(value)};
}

// The effect line of a simple or influence action ("Faune +6 · Entreprises −2") names each
// gauge the purchase moves, with the catalogue's own value, and no other.
TEST_F(OceanTest, EachPlainEffectLineNamesExactlyTheCatalogueValues) {
  Ocean& o = Load();
  struct Gauge {
    const char* labels[2];  // French, English
    // A reference into the loaded Ocean, so the table is valid only as long as that scene is.
    const std::vector<int>& values;
  } gauges[] = {
      {{"Faune", "Wildlife"}, o.ActionFaune},
      {{"Pression humaine", "Human pressure"}, o.ActionFacteurHumainPlastiqe},
      {{"Pression de pêche", "Fishing pressure"}, o.ActionPêche},
      {{"Plastique retiré", "Plastic removed"}, o.ActionPlastiqueEnMoins},
      {{"Pollution", "Pollution"}, o.ActionPlastiquePrésent},
      {{"ONG", "NGOs"}, o.ActionInfluenceONG},
      {{"Entreprises", "Companies"}, o.ActionInfluenceEntreprises},
      {{"Opinion publique", "Public opinion"}, o.ActionInfluenceCivil},
  };
  int lines = 0;
  for (std::size_t n = 0; n < o.Coût.size(); ++n) {
    // Risky outcomes are drawn, not listed.
    if (IsUnder(&h.Object("Action_" + std::to_string(n)), &h.Object("RisquéContent"))) continue;
    ++lines;
    for (int language : {0, 1}) {
      o.texts.currentLanguage = language;
      std::string line;
      // Parsing the markup and joining the runs leaves the text as the player reads it, without
      // colour tags.
      for (const TextRun& run : ParseColorMarkup(o.texts.Lookup("Act_Effet_" + std::to_string(n)), Color{}))
        line += run.text;
      std::map<std::string, int> said;
      for (std::size_t from = 0, to = 0; from <= line.size(); from = to + std::string(" · ").size()) {
        // At the last part find() returns npos, which min() turns into the line's end; the next
        // start then lies past the end and the loop stops. An empty line still gives one empty
        // part, which fails the assertion below.
        to = std::min(line.find(" · ", from), line.size());
        std::string part = line.substr(from, to - from);
        std::optional<std::pair<std::string, int>> item = LabelAndValue(part);
        ASSERT_TRUE(item) << "action " << n << ", language " << language << ": " << part;
        said[item->first] = item->second;
      }
      std::map<std::string, int> done;
      // Zero effects are left out, so a line that announces "+0" fails just like one that omits a
      // real effect.
      for (const Gauge& g : gauges)
        if (g.values.at(n) != 0) done[g.labels[language]] = g.values.at(n);
      // Comparing maps ignores the order in which the line names its gauges.
      EXPECT_EQ(said, done) << "action " << n << ", language " << language << ": " << line;
    }
  }
  // Guards the filter above: if too many actions were skipped, the loop would pass while checking
  // little.
  EXPECT_EQ(lines, 24);
}

TEST(OceanScene, ItsSeaFloorIsTheSceneryFile) {
  std::string scene = ReadFile(DataDir() / "scenes" / "ocean.xml");
  std::string scenery = ReadFile(DataDir() / "scenes" / "ocean-scenery.xml");
  // Returns the text from the first marker up to, but not including, the second, or an empty
  // string when either is missing.
  auto block = [](const std::string& text, const std::string& from, const std::string& to) {
    std::size_t a = text.find(from);
    std::size_t b = text.find(to, a);
    return a == std::string::npos || b == std::string::npos ? std::string() : text.substr(a, b - a);
  };
  std::string floor = block(scenery, "  <object name=\"AnimationOcean\"", "  <templates>");
  // Needed because an empty block would be found in any text and the next check would pass for
  // nothing.
  ASSERT_FALSE(floor.empty());
  // Trailing blanks and newlines are trimmed, as what follows the block may differ between the
  // files. The rest must match byte for byte, indentation included.
  EXPECT_NE(scene.find(floor.substr(0, floor.find_last_not_of(" \n") + 1)), std::string::npos);
  // The search starts at the templates tag so that it cannot pick up an object from the scene part
  // above it.
  std::string templates = block(scenery.substr(scenery.find("<templates>")), "    <object", "  </templates>");
  ASSERT_FALSE(templates.empty());
  EXPECT_NE(scene.find(templates.substr(0, templates.find_last_not_of(" \n") + 1)), std::string::npos);
}

}  // namespace
}  // namespace bv::test
