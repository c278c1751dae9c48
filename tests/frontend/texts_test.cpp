// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a front-end scene looks up is in its dictionary, in French and in English; every
// dictionary keeps French typography and one name for one thing; the build settings are complete.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/bonus_choice.h"
#include "frontend/build_settings.h"
#include "frontend/choix_mode.h"
#include "frontend/difficulte.h"
#include "frontend/magasin.h"
#include "frontend/menu.h"
#include "frontend/parametres.h"
#include "frontend/script_aide.h"
#include "platform/content_error.h"
#include "platform/message_screen.h"
#include "platform/xml_document.h"
#include "shared/stored_keys.h"
#include "support/harness.h"

namespace {

using bv::test::Harness;

// Checks that the game's texts and build settings are complete and consistently worded. The scene
// suite loads each listed scene in a harness, takes the live text reader of its main behaviour and
// looks up the wanted keys in languages 0 and 1. The typography and wording tests need no scene:
// they read the dictionary files from disk as flat entries, so texts that none of the listed
// scenes asks for are covered too. The French spacing finder is itself tried on fixed examples
// before it is trusted with the dictionaries. Tests share no state; each builds its own harness or
// reads the files again.
struct SceneTexts {
  const char* scene;
  std::function<const bv::LanguageReader&(Harness&)> reader;
  // Keys of the families that the dictionary must hold (the bonus readers try one index more
  // than there are panels; that one is not needed).
  int familyIndicesNeeded;
};

// The behaviour is looked up when the returned function is called, not when the parameter table is
// built, because the harness and its scene exist only inside the test body. The result refers into
// the live behaviour, so it must not be used after the harness is gone.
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
  // A set, so a key that several labels share counts once in the share of identical texts below.
  std::set<std::string> wanted(texts.Références.begin(), texts.Références.end());
  // A family from 0 to 8 with 8 indices needed asks for 0 to 7 and leaves out the extra one. With
  // 0 needed the loop adds no family key at all. A family that ends earlier stops at its own last
  // index.
  for (const bv::KeyFamily& family : texts.families)
    for (int i = family.first; i < family.first + GetParam().familyIndicesNeeded && i <= family.last; ++i)
      for (const auto& p : family.patterns) wanted.insert(bv::Numbered(p.prefix, i, p.suffix));
  // Without this, an empty set would pass everything below: the loop would not run and 0 is not
  // above 0.
  ASSERT_FALSE(wanted.empty());
  // Fatal, because the loop indexes languages 0 and 1 without another check.
  ASSERT_GE(texts.languages.size(), 2u) << "French first, English second";
  // Up to a quarter of the keys may read the same in both languages: of 20 keys, 5 pass (5 * 4 =
  // 20) and 6 fail (24).
  int same = 0;
  for (const std::string& key : wanted) {
    for (int language : {0, 1}) {
      auto it = texts.languages[language].find(key);
      // Fatal, because the next check dereferences the iterator and the at() calls after the loop
      // would throw on a missing key.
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
      // Test names may hold only ASCII letters, digits and underscores, so spaces and the bytes of
      // accented letters are dropped. The index keeps names unique: "Choix Bonus Forêt", fifth in
      // the list, becomes "ChoixBonusFort4".
      std::string name;
      // Read as unsigned char because isalnum is undefined for the negative values that accented
      // bytes can take in a plain char.
      for (unsigned char c : std::string(info.param.scene))
        if (std::isalnum(c)) name += static_cast<char>(c);
      return name.empty() ? std::to_string(info.index) : name + std::to_string(info.index);
    });

// One entry of a dictionary file: where it comes from and its text.
struct Entry {
  std::string file;
  std::string key;
  std::string text;
};

// The entries of language `language` (0 French, 1 English) of every dictionary in data/lang/.
std::vector<Entry> EntriesOf(int language) {
  std::vector<Entry> entries;
  // The order of the files is unspecified, so callers must not rely on the order of the entries.
  for (const auto& item : std::filesystem::directory_iterator(bv::test::DataDir() / "lang")) {
    std::ifstream in(item.path());
    std::stringstream text;
    text << in.rdbuf();
    std::vector<bv::XmlElement> languages =
        bv::XmlDocument::Parse(text.str(), item.path().string()).Elements("language");
    // A file with fewer languages adds no entry for the missing one instead of being indexed past
    // its end.
    if (static_cast<int>(languages.size()) <= language) continue;
    for (const bv::XmlChild& child : languages[static_cast<std::size_t>(language)].children)
      if (child.isElement) entries.push_back({item.path().filename().string(), child.name, child.text});
  }
  return entries;
}

// Compares whole byte sequences, so a multi-byte mark such as "»" matches only when complete.
// substr stops at the end of the text, so an empty or short text simply does not match.
bool StartsWithAny(std::string_view s, std::initializer_list<std::string_view> heads) {
  for (std::string_view h : heads)
    if (s.substr(0, h.size()) == h) return true;
  return false;
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// A letter of a word: ASCII or any byte of a multi-byte character (accented letters).
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80; }
// A lower-case letter starting a word: ASCII, or an accented one (U+00E0 to U+00FF).
bool StartsWithLowerCase(std::string_view s) {
  if (s.empty()) return false;
  if (s[0] >= 'a' && s[0] <= 'z') return true;
  // In UTF-8 these letters are 0xC3 followed by 0xA0 or more: "à" is C3 A0 and passes, while the
  // capital "À" is C3 80 and does not.
  return s.size() > 1 && static_cast<unsigned char>(s[0]) == 0xC3 && static_cast<unsigned char>(s[1]) >= 0xA0;
}
// What a number counts starts the text ("arbres", "fois"), not a word that links it to more
// ("10 et 60", "de 30 à 150", "30 au plus").
bool StartsWithWhatIsCounted(std::string_view s) {
  if (!StartsWithLowerCase(s)) return false;
  // The first word ends at a space, a punctuation mark or a non-breaking space, whichever comes
  // first. When neither search finds one, both give npos and the whole text is the word.
  std::string_view word = s.substr(0, std::min(s.find_first_of(" ,.;:!?)"), s.find("\u00a0")));
  // Compared with the whole word, so "en 2022" is a link but "entreprises" still counts as a thing
  // counted.
  for (std::string_view link : {"et", "ou", "à", "au", "aux", "de", "du", "des", "en", "ni", "sur"})
    if (word == link) return false;
  return true;
}

// Why French keeps the two sides of the plain space at `at` together, or nothing when a line
// may break there.
std::string FrenchKeepsTogether(std::string_view text, std::size_t at) {
  // The first rule that matches gives the reason, so the order matters when a space breaks
  // several. A space at the very end leaves `after` empty, which matches none of them.
  std::string_view before = text.substr(0, at);
  std::string_view after = text.substr(at + 1);
  if (StartsWithAny(after, {":", ";", "!", "?", "»"})) return "before a high punctuation mark";
  if (before.ends_with("«")) return "inside guillemets";
  if (!before.empty() && IsDigit(before.back())) {
    if (StartsWithAny(after, {"%", "$", "°C"})) return "between a number and its unit";
    // Exactly three digits must follow: in "13 000 arbres" the space after 13 is caught, but a
    // four-digit year after a number is not taken for thousands.
    if (after.size() >= 3 && IsDigit(after[0]) && IsDigit(after[1]) && IsDigit(after[2]) &&
        (after.size() == 3 || !IsDigit(after[3])))
      return "between the thousands of a number";
    if (StartsWithWhatIsCounted(after)) return "between a number and what it counts";
  }
  // The first digit must come right after the signs. In "−8" the minus takes three bytes, so both
  // searches give 3; in "+ 5" they give 2 and 1, and the text is not a signed value.
  bool signed_value = StartsWithAny(after, {"+", "−", "×"}) && after.find_first_of("0123456789") ==
                                                                     after.find_first_not_of("+−×");
  if (signed_value && !before.empty() && IsLetter(before.back())) return "between a label and its value";
  return "";
}

// Whether the word at `at` opens a sentence: the text's start, or after . ! ? or a line break.
bool OpensASentence(std::string_view text, std::size_t at) {
  std::string_view before = text.substr(0, at);
  while (before.ends_with(" ") || before.ends_with("\u00a0"))
    before.remove_suffix(before.ends_with(" ") ? 1 : std::string_view("\u00a0").size());
  return before.empty() || before.ends_with(".") || before.ends_with("!") || before.ends_with("?") ||
         before.ends_with("\n");
}

// What French typography finds wrong in `text`: typewriter marks where French prints its own
// (the apostrophe ’, guillemets « »), and plain spaces where a line must not break.
std::vector<std::string> FrenchTypographyFaults(std::string_view text) {
  std::vector<std::string> faults;
  for (std::size_t at = 0; at < text.size(); ++at) {
    std::size_t from = at < 12 ? 0 : at - 12;
    if (text[at] == '\'') faults.push_back("a typewriter apostrophe: \"" + std::string(text.substr(from, 24)) + "\"");
    if (text[at] == '"') faults.push_back("straight quotes, not guillemets: \"" + std::string(text.substr(from, 24)) + "\"");
  }
  // Capitals keep their accents, and French writes its own ligature and ellipsis.
  struct Mark {
    std::string_view written;
    const char* fault;
  };
  for (Mark m : {Mark{"A ", "an unaccented capital À"}, Mark{"oeu", "oe where French writes œ"},
                 Mark{"...", "three dots where French writes …"}})
    for (std::size_t at = text.find(m.written); at != std::string_view::npos; at = text.find(m.written, at + 1))
      if (m.written != "A " || OpensASentence(text, at))
        faults.push_back(std::string(m.fault) + ": \"" + std::string(text.substr(at < 12 ? 0 : at - 12, 24)) + "\"");
  for (std::size_t at = text.find(' '); at != std::string_view::npos; at = text.find(' ', at + 1)) {
    std::string why = FrenchKeepsTogether(text, at);
    std::size_t from = at < 12 ? 0 : at - 12;
    if (!why.empty()) faults.push_back(why + ": \"" + std::string(text.substr(from, 24)) + "\"");
  }
  return faults;
}

TEST(FrenchTypography, FindsTypewriterMarksAndEachPlainSpaceThatFrenchKeepsTogether) {
  struct Case {
    const char* text;
    const char* fault;  // the first fault found, "" for none
  } cases[] = {
      {"Durée : 260", "before a high punctuation mark"},
      {"Victoire !", "before a high punctuation mark"},
      {"Durée\u00a0: 260\u00a0jours et plus", ""},
      {"le panneau « Plus »", "inside guillemets"},
      {"le panneau «\u00a0Plus\u00a0»", ""},
      {"de plus de 3 °C", "between a number and its unit"},
      {"gagner 5 $", "between a number and its unit"},
      {"à 10 %", "between a number and its unit"},
      {"13 000 arbres", "between the thousands of a number"},
      {"en 2022, près de 200\u00a0pays", ""},
      {"de 30 à 150\u00a0ans, 10 et 60\u00a0entreprises", ""},
      {"contre 5 dollars", "between a number and what it counts"},
      {"Opinion publique +20", "between a label and its value"},
      {"Pollution −8", "between a label and its value"},
      {"Score ×1,25", "between a label and its value"},
      {"Réussite 7\u00a0fois sur 10\u00a0: +6\u00a0$", ""},
      {"l'océan", "a typewriter apostrophe"},
      {"aujourd'hui", "a typewriter apostrophe"},
      {"l’état de l’océan, aujourd’hui", ""},
      {"le panneau \"Plus\"", "straight quotes, not guillemets"},
      {"A vous de jouer", "an unaccented capital À"},
      {"Gagné. A vous", "an unaccented capital À"},
      {"À vous de jouer, si le plan A échoue", ""},
      {"de bon coeur", "oe where French writes œ"},
      {"Et ensuite...", "three dots where French writes …"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> faults = FrenchTypographyFaults(c.text);
    std::string first = faults.empty() ? "" : faults[0].substr(0, faults[0].find(':'));
    EXPECT_EQ(first, c.fault) << c.text;
  }
}

TEST(FrenchTypography, EveryFrenchTextKeepsFrenchTypography) {
  std::vector<Entry> entries = EntriesOf(0);
  ASSERT_GT(entries.size(), 100u);
  for (const Entry& e : entries)
    for (const std::string& fault : FrenchTypographyFaults(e.text)) ADD_FAILURE() << e.file << " <" << e.key << ">: " << fault;
}

// The messages the program itself shows (a full disk, damaged files) are written in code, not in
// the dictionaries, and a player reads them as much as any other text.
TEST(FrenchTypography, ThePlatformsOwnMessagesKeepFrenchTypography) {
  namespace t = bv::platform_texts;
  for (const bv::TwoLanguages& m : {t::kDiskFull, t::kNotSaved, t::kSavedAgain, t::kContentError, t::kStoreNotice,
                                t::kDataMissing, t::kStoreUnusable, t::kImportFailed, t::kPicturesUnreadable,
                                t::kMusicUnreadable, t::kAnotherInstance, t::kQuit, t::kGoOn})
    for (const std::string& fault : FrenchTypographyFaults(m.french)) ADD_FAILURE() << m.french << ": " << fault;
}

// One name for one thing, and each language's own way of writing sums and shares.
TEST(DictionaryWording, EachThingHasOneNameInEachLanguage) {
  struct Banned {
    int language;
    std::vector<std::string> says;
    const char* instead;
  } banned[] = {
      {0, {"pièce d’or", "1 or ", "1\u00a0or "}, "lingot d’or"},
      {0, {"lingot d’or ="}, "lingot d’or → 5\u00a0$"},
      {0, {"espèces disparues", "espèces perdues"}, "indice de menace sur les espèces"},
      {0, {"CO2"}, "CO₂"},
      {0, {"nurseries"}, "nourriceries"},
      {0, {"difficulté Difficile"}, "mode Difficile"},
      {0, {"prix du bois", "prix des arbres", "prix moyen", "Prix moyen"}, "prix de l’arbre"},
      {0, {"entamé"}, "secteurs ouverts"},
      {0, {"à chaque semaine"}, "chaque semaine"},
      {0, {"aissé à lui-même"}, "livré à lui-même"},
      {0, {"départ prévu"}, "départ standard"},
      {0, {"grume"}, "tronc"},
      {0, {"essence"}, "espèce d’arbre"},
      {0, {"déchets de scierie", "bois de rebut"}, "connexes de scierie"},
      {0, {"facteur de reproduction"}, "what the measure does for the wildlife"},
      {0, {"(FAO)", "(GIEC)", "(UICN)", "(AIE)"}, "the source with its year, as in (FAO, 2020)"},
      {1, {"gold coin", "1 gold =", "1 gold,", "gold bar ="}, "gold bar →"},
      {1, {"Fauna", "fauna"}, "Wildlife"},
      {1, {"CO2"}, "CO₂"},
      {1, {"Touch ", "touch "}, "tap"},
      {1, {"times in 10"}, "times out of 10"},
      {1, {"timber price", "price of trees", "verage tree price"}, "tree price"},
      {1, {"You won"}, "Victory!"},
      {1, {"Decline"}, "Refuse"},
      {1, {"Good name"}, "Good reputation"},
      {1, {"intended start"}, "standard start"},
      {1, {"Waste-wood", "waste-wood"}, "sawmill residue"},
      {1, {"reproduction factor"}, "what the measure does for the wildlife"},
      {1, {"species loss", "Species loss"}, "species threat index"},
      {1, {"(FAO)", "(IPCC)", "(IUCN)", "(IEA)"}, "the source with its year, as in (FAO, 2020)"},
  };
  std::vector<Entry> languages[] = {EntriesOf(0), EntriesOf(1)};
  for (const Banned& b : banned)
    for (const Entry& e : languages[b.language])
      for (const std::string& word : b.says)
        EXPECT_EQ(e.text.find(word), std::string::npos)
            << e.file << " <" << e.key << "> says \"" << word << "\" where the game says " << b.instead << ": " << e.text;
}

TEST(DictionaryWording, EnglishWritesTheSignBeforeTheDollarsAndGluesThePercent) {
  // A gap counts only after a digit: "5 $" fails, "costs $5" passes. The test for at > 0 protects
  // the look at the byte before it.
  for (const Entry& e : EntriesOf(1))
    for (const char* gap : {" $", " %", "\u00a0$", "\u00a0%"})
      for (std::size_t at = e.text.find(gap); at != std::string::npos; at = e.text.find(gap, at + 1))
        EXPECT_FALSE(at > 0 && IsDigit(e.text[at - 1])) << e.file << " <" << e.key << ">: " << e.text;
}

// The text of `key` in language `language` of one dictionary file, "" when it has none.
std::string TextOf(const std::vector<Entry>& entries, std::string_view file, std::string_view key) {
  for (const Entry& e : entries)
    if (e.file == file && e.key == key) return e.text;
  return "";
}

// A bonus named like an action of its own game reads as that action bought for free.
TEST(DictionaryWording, NoBonusIsNamedLikeAnActionOfItsGame) {
  for (int language : {0, 1}) {
    std::vector<Entry> entries = EntriesOf(language);
    for (auto [bonuses, game] : {std::pair{"choix-bonus.xml", "ocean.xml"}, {"choix-bonus-foret.xml", "foret.xml"}}) {
      std::set<std::string> actions;
      for (const Entry& e : entries)
        if (e.file == game && e.key.rfind("Act_Titre_", 0) == 0) actions.insert(e.text);
      ASSERT_GT(actions.size(), 30u) << game;
      for (const Entry& e : entries) {
        if (e.file != bonuses || !e.key.ends_with("_Title") || e.key.rfind("Bonus_", 0) != 0) continue;
        EXPECT_FALSE(actions.contains(e.text)) << bonuses << " <" << e.key << "> is also an action of " << game << ": " << e.text;
      }
    }
  }
}

// The same button or line in the two games, under the same key or two keys, says the same words.
TEST(DictionaryWording, BothGamesNameTheirCommonLabelsAlike) {
  struct Pair {
    const char* ocean;
    const char* forest;
  } pairs[] = {
      {"Menu", "Menu"},           {"TryAgain", "GoMenu"},           {"Menu", "GoMenu"},
      {"Échanger", "Échanger"},   {"PasOr", "PasAssezOr"},          {"PasAssez", "PasAssezDollar"},
      {"VeuxPlusDollar", "VeuxOr"}, {"Gagné_Simple", "Gagné_Simple"}, {"Gagné_Normal", "Gagné_Normal"},
      {"Gagné_Dur", "Gagné_Dur"}, {"Gagné_PireFaune", "Gagné_PireFaune"}, {"Gagné_Difficulté", "Gagné_Difficulté"},
      {"BestScore", "BestScore"}, {"RisquéTitre", "RisquéTitre"},    {"RisquéPub", "RisquéPub"},
      {"RisquéCorps", "RisquéCorps"},
  };
  for (int language : {0, 1}) {
    std::vector<Entry> entries = EntriesOf(language);
    for (const Pair& p : pairs) {
      std::string ocean = TextOf(entries, "ocean.xml", p.ocean);
      ASSERT_FALSE(ocean.empty()) << p.ocean;
      EXPECT_EQ(ocean, TextOf(entries, "foret.xml", p.forest)) << "ocean <" << p.ocean << ">, forest <" << p.forest << ">";
    }
    // Both wins open with the same cry.
    std::string ocean = TextOf(entries, "ocean.xml", "Gagné_Titre"), forest = TextOf(entries, "foret.xml", "Gagné_Titre");
    EXPECT_EQ(ocean.substr(0, ocean.find('!')), forest.substr(0, forest.find('!'))) << ocean << " / " << forest;
  }
}

// The game has no site of its own: its privacy and donation pages are left empty rather than
// made up; Google's policy is a real page.
TEST(BuildSettings, GiveASevenDigitGameIdentifierAndOnlyRealWebAddresses) {
  Harness h;
  const BuildSettings& s = BuildSettings::Of(h.engine());
  EXPECT_EQ(s.gameId.size(), 7u) << s.gameId;
  EXPECT_EQ(s.gameId.find_first_not_of("0123456789"), std::string::npos) << s.gameId;
  EXPECT_EQ(s.adsPrivacy, "");
  EXPECT_EQ(s.donation, "");
  EXPECT_EQ(s.googlePrivacy, "https://policies.google.com/privacy");
  EXPECT_EQ(s.Address("donation"), &s.donation);
  EXPECT_EQ(s.Address("Donation"), nullptr);
}

// An address written empty says there is no such page; an entry left out, or an empty game
// identifier, is a fault of the file.
TEST(BuildSettings, AMissingEntryIsLoggedAndABrokenFileIsAContentError) {
  bv::Log::Capture log;
  BuildSettings s = BuildSettings::Parse("<settings><gameId>1234567</gameId><donation/></settings>");
  EXPECT_EQ(s.gameId, "1234567");
  EXPECT_EQ(s.donation, "");
  EXPECT_TRUE(log.Contains(bv::LogLevel::Error, "<adsPrivacy>"));
  EXPECT_FALSE(log.Contains(bv::LogLevel::Error, "<donation>"));
  BuildSettings::Parse("<settings><gameId/><adsPrivacy/><googlePrivacy/><donation/></settings>");
  EXPECT_TRUE(log.Contains(bv::LogLevel::Error, "<gameId>"));
  EXPECT_THROW(BuildSettings::Parse("<settings><gameId>1</settings>"), bv::ContentError);
}

}  // namespace
