// Every text a front-end scene looks up is in its dictionary, in French and in English; the
// build settings are complete.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <set>
#include <string>

#include "frontend/bonus_choice.h"
#include "frontend/build_settings.h"
#include "frontend/choix_mode.h"
#include "frontend/difficulte.h"
#include "frontend/magasin.h"
#include "frontend/menu.h"
#include "frontend/parametres.h"
#include "frontend/script_aide.h"
#include "platform/content_error.h"
#include "shared/stored_keys.h"
#include "support/harness.h"

namespace {

using bv::test::Harness;

struct SceneTexts {
  const char* scene;
  std::function<const bv::LanguageReader&(Harness&)> reader;
  // Keys of the families that the dictionary must hold (the bonus readers try one index more
  // than there are panels; that one is not needed).
  int familyIndicesNeeded;
};

template <class T>
std::function<const bv::LanguageReader&(Harness&)> ReaderOf() {
  return [](Harness& h) -> const bv::LanguageReader& { return h.Behaviour<T>("Main Script").texts; };
}

class SceneDictionary : public ::testing::TestWithParam<SceneTexts> {};

TEST_P(SceneDictionary, HoldsEveryKeyTheSceneLooksUpInFrenchAndEnglish) {
  Harness h;
  h.prefs().SetString(bv::keys::kAge, bv::keys::kTrue);
  h.LoadScene(GetParam().scene);
  h.Frames(1);  // the menu reads its dictionary on its first frame
  const bv::LanguageReader& texts = GetParam().reader(h);
  std::set<std::string> wanted(texts.Références.begin(), texts.Références.end());
  for (const bv::KeyFamily& family : texts.families)
    for (int i = family.first; i < family.first + GetParam().familyIndicesNeeded && i <= family.last; ++i)
      for (const auto& p : family.patterns) wanted.insert(bv::Numbered(p.prefix, i, p.suffix));
  ASSERT_FALSE(wanted.empty());
  ASSERT_GE(texts.languages.size(), 2u) << "French first, English second";
  int same = 0;
  for (const std::string& key : wanted) {
    for (int language : {0, 1}) {
      auto it = texts.languages[language].find(key);
      ASSERT_NE(it, texts.languages[language].end()) << key << " missing in language " << language;
      EXPECT_FALSE(it->second.empty()) << key << " empty in language " << language;
    }
    same += texts.languages[0].at(key) == texts.languages[1].at(key) ? 1 : 0;
  }
  // A few words are the same in both languages ("Normal"); a copied French text is not.
  EXPECT_LE(same * 4, static_cast<int>(wanted.size())) << "too many texts identical in both languages";
}

INSTANTIATE_TEST_SUITE_P(
    FrontEnd, SceneDictionary,
    ::testing::Values(SceneTexts{"Menu", ReaderOf<Menu>(), 0}, SceneTexts{"Choix Mode", ReaderOf<ChoixMode>(), 0},
                      SceneTexts{"Choix Difficulté", ReaderOf<Difficulté>(), 0},
                      SceneTexts{"Choix Bonus", ReaderOf<BonusChoice>(), 8},
                      SceneTexts{"Choix Bonus Forêt", ReaderOf<BonusChoice>(), 8},
                      SceneTexts{"Setting", ReaderOf<Paramètres>(), 0}, SceneTexts{"Shop", ReaderOf<Magasin>(), 0},
                      SceneTexts{"Ocean Aide", ReaderOf<ScriptAide>(), 8},
                      SceneTexts{"Forêt Aide", ReaderOf<ScriptAide>(), 8}),
    [](const ::testing::TestParamInfo<SceneTexts>& info) {
      std::string name;
      for (unsigned char c : std::string(info.param.scene))
        if (std::isalnum(c)) name += static_cast<char>(c);
      return name.empty() ? std::to_string(info.index) : name + std::to_string(info.index);
    });

TEST(BuildSettings, GiveASevenDigitGameIdentifierAndWebAddresses) {
  Harness h;
  const BuildSettings& s = BuildSettings::Of(h.engine());
  EXPECT_EQ(s.gameId.size(), 7u) << s.gameId;
  EXPECT_EQ(s.gameId.find_first_not_of("0123456789"), std::string::npos) << s.gameId;
  for (const std::string* address : {&s.adsPrivacy, &s.googlePrivacy, &s.donation}) {
    EXPECT_EQ(address->rfind("https://", 0), 0u) << *address;
    EXPECT_GT(address->size(), 8u) << *address;
    EXPECT_EQ(address->find_first_of(" \t\n"), std::string::npos) << *address;
  }
  EXPECT_EQ(s.Address("donation"), s.donation);
  EXPECT_EQ(s.Address("Donation"), "");
}

TEST(BuildSettings, AMissingEntryIsLoggedAndABrokenFileIsAContentError) {
  bv::Log::Capture log;
  BuildSettings s = BuildSettings::Parse("<settings><gameId>1234567</gameId><donation/></settings>");
  EXPECT_EQ(s.gameId, "1234567");
  EXPECT_EQ(s.donation, "");
  EXPECT_TRUE(log.Contains(bv::LogLevel::Error, "<adsPrivacy>"));
  EXPECT_TRUE(log.Contains(bv::LogLevel::Error, "<donation>"));
  EXPECT_THROW(BuildSettings::Parse("<settings><gameId>1</settings>"), bv::ContentError);
}

}  // namespace
