// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers of both games in their data files: each file is complete (every action has its
// texts in both languages, every prerequisite and every outcome text exists, every button sits
// in its tab), the reader refuses a wrong file with its place, and an edited file changes the
// game with no new build.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "forest/foret_main_script.h"
#include "ocean/ocean.h"
#include "platform/content_error.h"
#include "support/game_tables.h"
#include "support/harness.h"
#include "support/run_binary.h"

namespace bv::test {
namespace {

namespace fs = std::filesystem;

// What the checks need of one game, whichever it is.
struct Catalogue {
  // Must be in the order of the action numbers, because the tests use an action's number, or its
  // prerequisite's, as the index here.
  std::vector<EntréeCatalogue> entrées;
  std::vector<std::string> textes;  // every outcome and initiative text the tables name
  // Both pointers lead into the script found in the harness's scene, so a Catalogue must not be
  // used after that scene or its harness is gone.
  const LanguageReader* langue = nullptr;
  const CatalogueView* vue = nullptr;
};

struct Game {
  const char* scene;
  const char* mode;  // the word of "Charger" that resumes it
  std::function<Catalogue(Harness&)> catalogue;
};

// Call it once the scene is loaded: the script that is found is dereferenced without a check.
Catalogue OfOcean(Harness& h) {
  Ocean& o = *h.FindBehaviour<Ocean>();
  Catalogue c{o.tables.Entrées(), {}, &o.texts, &o.catalogue};
  for (const OceanAction& a : o.tables.actions) {
    if (!a.entrée.risquée) continue;
    // The keys are built from the action's number: risky action 18 always asks for Résultat_18_2,
    // for Résultat_18_1 if its draw can come up, and for Résultat_18_3 if it has a better outcome.
    const std::string stem = "Résultat_" + std::to_string(a.entrée.n) + "_";
    if (a.tirage.Tire()) c.textes.push_back(stem + "1");
    c.textes.push_back(stem + "2");
    if (a.meilleur) c.textes.push_back(stem + "3");
  }
  // Initiatives count from 0 and need four texts each: for the first, Ini_0_Titre and Ini_0_Text
  // here, then IniConséquences_0_1 and IniConséquences_0_2 from the next loop.
  for (int n = 0; n < static_cast<int>(o.tables.initiatives.size()); ++n)
    for (const std::string suffix : {"_Titre", "_Text"}) c.textes.push_back("Ini_" + std::to_string(n) + suffix);
  for (int n = 0; n < static_cast<int>(o.tables.initiatives.size()); ++n)
    for (const std::string suffix : {"_1", "_2"}) c.textes.push_back("IniConséquences_" + std::to_string(n) + suffix);
  return c;
}

// Here each outcome carries its own text key, so the keys are read from the tables where OfOcean
// has to build them. The failure's key counts only if the action has a draw, and the best
// outcome's only if there is one.
Catalogue OfForest(Harness& h) {
  ForetMainScript& f = *h.FindBehaviour<ForetMainScript>();
  Catalogue c{f.tables.Entrées(), {}, &f.texts, &f.catalogue};
  for (const ForestAction& a : f.tables.actions) {
    if (!a.entrée.risquée) continue;
    if (a.tirage.Tire()) c.textes.push_back(a.échec.texte);
    c.textes.push_back(a.succès.texte);
    if (a.meilleur) c.textes.push_back(a.meilleur->texte);
  }
  return c;
}

const Game kGames[] = {{"Océan 4", "Océan", OfOcean}, {"Forêt 4", "Forêt", OfForest}};

class GameTables : public ::testing::TestWithParam<Game> {
 protected:
  // The harness is a parameter rather than a member because one test runs on the ordinary data and
  // another on an edited folder, which must exist before its harness is built.
  void Load(Harness& h) {
    h.prefs().SetString("Charger", "false");
    h.LoadScene(GetParam().scene);
    h.Frames(1);
  }
};

TEST_P(GameTables, EveryActionHasItsTextsItsButtonInItsTabAndAPrerequisiteThatExists) {
  Harness h;
  Load(h);
  Catalogue c = GetParam().catalogue(h);
  // A floor on the count, without which an empty catalogue would pass every loop below.
  ASSERT_GE(c.entrées.size(), 30u);
  // A copy, so that switching its language leaves the reader of the running game alone.
  LanguageReader langue = *c.langue;
  ASSERT_EQ(langue.languages.size(), 2u);
  for (int l : {0, 1}) {
    langue.currentLanguage = l;
    for (const EntréeCatalogue& e : c.entrées)
      for (const char* stem : {"Act_Titre_", "Act_Description_", "Act_Effet_"})
        EXPECT_NE(langue.Lookup(stem + std::to_string(e.n)), "") << stem << e.n << " in language " << l;
    for (const std::string& key : c.textes) EXPECT_NE(langue.Lookup(key), "") << key << " in language " << l;
  }
  // Equal sizes are what allow an action's number to index the buttons in the loop below.
  ASSERT_EQ(c.vue->BoutonsActions.size(), c.entrées.size());
  for (const EntréeCatalogue& e : c.entrées) {
    const SceneObject* bouton = c.vue->BoutonsActions[static_cast<std::size_t>(e.n)];
    ASSERT_NE(bouton, nullptr) << e.n;
    EXPECT_EQ(bouton->parent(), c.vue->onglets[static_cast<std::size_t>(e.onglet)].contenu) << "action " << e.n;
    // A chain of prerequisites ends at an action that needs nothing: none waits on itself.
    int n = e.n;
    // The walk is bounded so that a loop of prerequisites ends too. With 30 actions it may take 31
    // steps, while a chain without repeats runs out after 30 at most and leaves n at -1. A loop
    // leaves n at some action's number, which the next check reports.
    for (std::size_t steps = 0; n >= 0 && steps <= c.entrées.size(); ++steps) n = c.entrées[static_cast<std::size_t>(n)].besoin;
    EXPECT_EQ(n, -1) << "action " << e.n << " needs itself through its prerequisites";
  }
}

// A folder that is the game's data but for its own copy of the games' files.
class EditedData {
 public:
  // Everything but the games folder is linked and that one is copied, so Replace writes to the
  // copy and not through a link into the real data. The copy takes the files directly in the
  // folder, not those of subfolders.
  EditedData() : folder_("bv-tables") {
    for (const auto& entry : fs::directory_iterator(DataDir()))
      if (entry.path().filename() != "games") fs::create_directory_symlink(entry.path(), path() / entry.path().filename());
    fs::copy(DataDir() / "games", path() / "games");
  }
  fs::path path() const { return folder_.path() / ""; }
  std::string Text(const std::string& file) const { return GameDataText(folder_.path() / "games" / file); }
  // Replaces the one occurrence of `from` in a games' file.
  void Replace(const std::string& file, const std::string& from, const std::string& to) {
    const fs::path p = folder_.path() / "games" / file;
    std::string text = GameDataText(p);
    const std::size_t at = text.find(from);
    // Both checks come before the write, so with no match or with two the file stays as it was.
    // The failure ends this method but not the test that called it.
    ASSERT_NE(at, std::string::npos) << from;
    ASSERT_EQ(text.find(from, at + 1), std::string::npos) << from << " is not unique";
    text.replace(at, from.size(), to);
    // Binary mode keeps the line endings as they were read. The stream is a temporary, closed at
    // the end of this statement, so a harness built afterwards reads the whole file.
    std::ofstream(p, std::ios::binary) << text;
  }

 private:
  ScratchFolder folder_;
};

TEST_P(GameTables, AnEditedPriceAndStartChangeTheGameWithoutANewBuild) {
  const bool océan = std::string(GetParam().mode) == "Océan";
  EditedData data;
  if (océan) {
    data.Replace("ocean.xml", R"(<action n="0" price="3")", R"(<action n="0" price="9")");
    // Only Faune changes, from 50 to 41. The attributes before it are there to single out one
    // line, since Replace refuses a text found twice.
    data.Replace("ocean.xml", R"(factor="1" OpinionPublic="30" ONG="60" Entreprise="1" Faune="50")",
                 R"(factor="1" OpinionPublic="30" ONG="60" Entreprise="1" Faune="41")");
  } else {
    data.Replace("forest.xml", R"(<action n="0" price="3")", R"(<action n="0" price="9")");
    data.Replace("forest.xml", R"(level="1" factor="1" demandeNormalHebdo="20000")",
                 R"(level="1" factor="1" demandeNormalHebdo="17000")");
  }
  // The edited folder is declared before the harness, so it is removed after the harness that
  // reads from it is gone.
  Harness h(1, std::nullopt, data.path());
  // The forest's edited start is that of level 1, so the game has to be played at that difficulty
  // for the new figure to show.
  h.prefs().SetInt("Dificulté", 1);
  h.prefs().SetInt("Bonus_Océan_Actuel", -1);
  h.prefs().SetInt("Bonus_Forêt_Actuel", -1);
  Load(h);
  Catalogue c = GetParam().catalogue(h);
  EXPECT_EQ(c.entrées[0].prix, 9);
  if (océan) {
    Ocean& o = *h.FindBehaviour<Ocean>();
    EXPECT_FLOAT_EQ(o.state.Faune, 41);
    o.Click(0);
    EXPECT_NE(o.catalogue.prix->text.find('9'), std::string::npos) << o.catalogue.prix->text;
  } else {
    ForetMainScript& f = *h.FindBehaviour<ForetMainScript>();
    EXPECT_EQ(f.forêt.demandeNormalHebdo, 17000);
    // Between the file's price of 3 and the edited 9: at the old price the purchase would go
    // through and leave 5.
    f.forêt.Dollar = 8;
    f.Click(0);
    f.Acheter();
    EXPECT_EQ(f.forêt.Dollar, 8) << "a price of 9 is more than 8 dollars";
  }
}

// The tab and the row of an action are the data file's: moved there, its button moves in the
// panel, and its list grows or shrinks by a row.
TEST(GameTablesLayout, AnActionMovedInTheDataFileMovesItsButtonToItsTabAndRow) {
  EditedData data;
  const std::string text = data.Text("forest.xml");
  const std::size_t début = text.find(R"(      <action n="28")");
  // Action 28 has child elements, so its block runs to the closing tag and its newline. Action 0
  // fits on one line and is cut at the next newline. Both cuts take the newline along, so that
  // pasting them keeps the file's layout.
  const std::size_t fin = text.find("</action>\n", début) + std::string("</action>\n").size();
  ASSERT_NE(début, std::string::npos);
  const std::string corridors = text.substr(début, fin - début);
  const std::size_t zéro = text.find(R"(      <action n="0" )");
  const std::string actionZéro = text.substr(zéro, text.find('\n', zéro) + 1 - zéro);
  // Both blocks are cut before they are pasted. Pasted first, a block would be in the file twice
  // and Replace would refuse to remove it.
  data.Replace("forest.xml", corridors, "");
  data.Replace("forest.xml", actionZéro, "");
  // Pasting right after the opening tag makes the action the first row of its tab; the next edit
  // pastes before a closing tag and so makes a last row.
  data.Replace("forest.xml", "<tab name=\"risky\">\n", "<tab name=\"risky\">\n" + corridors);
  data.Replace("forest.xml", "    </tab>\n    <tab name=\"simple\">", actionZéro + "    </tab>\n    <tab name=\"simple\">");

  // The game on its unedited data, for comparison: the checks below speak of rows gained or lost
  // instead of fixed coordinates.
  Harness source;
  source.prefs().SetString("Charger", "false");
  source.LoadScene("Forêt 4");
  Harness h(1, std::nullopt, data.path());
  h.prefs().SetString("Charger", "false");
  h.LoadScene("Forêt 4");
  h.Frames(1);
  auto place = [](Harness& g, const std::string& n) { return g.Object("Action_" + n).position; };
  auto height = [](Harness& g, const char* list) { return g.Object(list).size.y; };
  EXPECT_EQ(h.Object("Action_28").parent(), &h.Object("RisquéContent"));
  EXPECT_FLOAT_EQ(place(h, "28").y, place(source, "9").y) << "the corridors take the first row";
  EXPECT_EQ(h.Object("Action_0").parent(), &h.Object("GénéralContent"));
  // A row is 100 high: action 0 leaves the simple list, which shrinks by that much, and joins the
  // general one, which grows by it.
  EXPECT_EQ(height(h, "GénéralContent"), height(source, "GénéralContent") + 100);
  EXPECT_EQ(height(h, "SimpleContent"), height(source, "SimpleContent") - 100);
  EXPECT_EQ(height(h, "RisquéContent"), height(source, "RisquéContent"));
  // A general action's button calls Click, a risky one's AfficherRisqué: each shows its kind.
  ForetMainScript& f = *h.FindBehaviour<ForetMainScript>();
  f.Action();
  f.RiquéPushed();
  f.Click(28);
  EXPECT_TRUE(h.Shown("go_AcheterRisqué"));
  EXPECT_FALSE(h.Shown("go_AcheterNormal"));
}

INSTANTIATE_TEST_SUITE_P(BothGames, GameTables, ::testing::ValuesIn(kGames),
                         [](const auto& info) { return CaseName(info.param.mode); });

// A wrong file is refused with the place of its fault: the edit, the line it is on, and a word
// of what is wrong.
struct FaultCase {
  const char* name;
  const char* from;
  const char* to;
  const char* says;
  int linesBefore = 0;  // the fault is told on the element this many lines above the edit
};

class OceanTablesFault : public ::testing::TestWithParam<FaultCase> {};

// The fault is put into the text in memory, so the real file stays as it is and needs no scratch
// copy. The name passed to the parser is the one its message has to begin with.
TEST_P(OceanTablesFault, NamesTheFileAndTheLine) {
  const FaultCase& c = GetParam();
  const fs::path file = SourceData() / OceanTables::kFichier;
  std::string text = GameDataText(file);
  const std::size_t at = text.find(c.from);
  ASSERT_NE(at, std::string::npos) << c.from;
  text.replace(at, std::string(c.from).size(), c.to);
  const int line = 1 - c.linesBefore + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
  try {
    ParseOceanTables(text, "games/ocean.xml");
    // Reached only if the parser returns. An exception of another type is not caught here and
    // fails the test as well.
    ADD_FAILURE() << "accepted";
  } catch (const ContentError& e) {
    const std::string what = e.what();
    EXPECT_EQ(what.rfind("games/ocean.xml:" + std::to_string(line) + ":", 0), 0u) << what;
    EXPECT_NE(what.find(c.says), std::string::npos) << what;
  }
}

// Each row makes one change to the real file. With <failure> renamed, the fault is told on the
// action that lacks it, one line up, hence the 1 in that row; the others are told on the edited
// line itself.
INSTANTIATE_TEST_SUITE_P(
    Ocean, OceanTablesFault,
    ::testing::Values(FaultCase{"APriceInWords", R"(n="0" price="3")", R"(n="0" price="three")", "three"},
                      FaultCase{"AMisspeltGauge", R"(n="0" price="3" PlastiqueEnMoins)", R"(n="0" price="3" PlastiqueEnMoin)",
                                "unknown attribute \"PlastiqueEnMoin\""},
                      FaultCase{"AnUnknownTab", R"(<tab name="influence">)", R"(<tab name="influenc">)", "influenc"},
                      FaultCase{"APrerequisiteThatDoesNotExist", R"(n="7" price="10" needs="0")", R"(n="7" price="10" needs="70")",
                                "does not exist"},
                      FaultCase{"AnActionListedTwice", R"(<action n="7" price)", R"(<action n="0" price)", "twice"},
                      FaultCase{"AFailingDrawOutOfReach", R"(n="18" price="6" fails="1 2")", R"(n="18" price="6" fails="1 12")",
                                "0 to 9"},
                      FaultCase{"ARiskyActionThatFailsWithNoFailure", R"(<failure ONG="-10" Entreprise="-10")",
                                R"(<echec ONG="-10" Entreprise="-10")", "<failure>", 1},
                      FaultCase{"AnInitiativeWithoutItsPrice", R"(<initiative n="2" price="4")", R"(<initiative n="2")", "price"},
                      FaultCase{"AnUnknownElement", R"(<bonus n="0" fishing="0.8"/>)", R"(<bonus n="0" fishing="0.8"><extra/></bonus>)",
                                "unknown element"},
                      FaultCase{"MalformedXml", R"(<bonus n="4" warming="0.8"/>)", R"(<bonus n="4" warming=0.8/>)", "malformed"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ForestTables, AMissingDifficultyIsNamedWithItsSection) {
  const fs::path file = SourceData() / ForestTables::kFichier;
  std::string text = GameDataText(file);
  const std::string hard = R"(<difficulty level="2")";
  const std::size_t at = text.find(hard);
  ASSERT_NE(at, std::string::npos);
  // Level 2 becomes a second level 1, so the file lacks one level and repeats another. The message
  // expected below is the one about the repeat, and its line number is not checked.
  text.replace(at, hard.size(), R"(<difficulty level="1")");
  try {
    ParseForestTables(text, "games/forest.xml");
    ADD_FAILURE() << "accepted";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("listed twice"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace bv::test
