// SPDX-License-Identifier: GPL-3.0-or-later
// The forest scene's content: every text in both languages, the catalogue's tables and tabs,
// and effect lines that say what the action does.

#include <algorithm>

#include "forest_fixture.h"

namespace bv::test {
namespace {

// The actions that belong in the risky tab. The catalogue test holds this list against the scene
// in both directions, and the effect line test skips these numbers, so a new risky action has to
// be added here.
const std::vector<int> kRisquées = {9, 10, 17, 18, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33};

// Every key the scene and its panels look up, fixed keys and key families.
std::vector<std::string> KeysTheSceneUses(const ForetMainScript& f) {
  std::vector<std::string> keys = {
      "Action", "EtatForêt", "Influence", "PasAssezOr", "VeuxOr", "ActionSimple", "ActionRisqué", "Fermer",
      "TitleDurabilité", "ConseilDurabilité", "Gagner5", "PasAssezDollar", "Aide", "Menu", "Save", "PensentEntreprises",
      "PrixMoyen", "RisquéPub", "RisquéAcheter", "RisquéTitre", "RisquéCorps", "ActionGénéral", "Secteur",
      "Text_Température", "Semaine", "RépondreA", "DeLaDemande", "DemandeHebdo", "AcheterPour", "AskSave_Title",
      "AskSave_Text", "InfluFaible_Titre", "InfluFaible_Corps", "Perdu_Title", "Perdu_Title_Influence",
      "Perdu_Title_ManqueArbre", "GoMenu", "ChooseHelp", "CorpsChooseHelp", "ChooseAct", "CorpsChooseAct",
      "TitreIncendi", "Incendi_1", "Incendi_2", "Incendi_3", "Gagné_Titre", "Gagné_Temp", "Gagné_DollarDépensé",
      "Gagné_PireEtat", "Gagné_Réchauffement", "Gagné_PireFaune", "Gagné_Incendi", "Gagné_Difficulté",
      "Gagné_Simple", "Gagné_Normal", "Gagné_Dur", "BestScore", "Score", "Pause_Titre", "Pause_Reprendre",
      "Pause_Paramètres"};
  // Listed one by one because the outcomes don't follow a regular pattern: action 23 has just its
  // second text, 10, 17 and 31 have three, and 18 has none because it borrows those of 17.
  for (const char* k : {"Résultat_9_1", "Résultat_9_2", "Résultat_10_1", "Résultat_10_2", "Résultat_10_3", "Résultat_17_1",
                        "Résultat_17_2", "Résultat_17_3", "Résultat_23_2", "Résultat_24_1", "Résultat_24_2", "Résultat_25_1",
                        "Résultat_25_2", "Résultat_26_1", "Résultat_26_2", "Résultat_27_1", "Résultat_27_2", "Résultat_28_1",
                        "Résultat_28_2", "Résultat_29_1", "Résultat_29_2", "Résultat_30_1", "Résultat_30_2", "Résultat_31_1",
                        "Résultat_31_2", "Résultat_31_3", "Résultat_32_1", "Résultat_32_2", "Résultat_33_1", "Résultat_33_2"})
    keys.push_back(k);
  // NbrDAction is the highest action number and not the count, hence the <= here and the + 1 where
  // table sizes are checked.
  for (int n = 0; n <= f.NbrDAction; ++n)
    for (const char* stem : {"Act_Titre_", "Act_Description_", "Act_Effet_"}) keys.push_back(stem + std::to_string(n));
  // The fixed labels bring their own list of keys, so a label added to the scene is checked
  // without a change here.
  keys.insert(keys.end(), f.captions.LibellésClés.begin(), f.captions.LibellésClés.end());
  return keys;
}

TEST_F(ForestTest, EveryKeyTheSceneUsesHasATextInFrenchAndEnglish) {
  ForetMainScript& f = Load();
  ASSERT_EQ(f.texts.languages.size(), 2u);
  for (int language : {0, 1}) {
    // Lookup reads the current language at each call, so the switch needs no reload. Index 0 is
    // French and 1 is English.
    f.texts.currentLanguage = language;
    for (const std::string& k : KeysTheSceneUses(f)) EXPECT_NE(f.texts.Lookup(k), "") << k << " in language " << language;
  }
  ForêtTuto* t = tutorial();
  ASSERT_NE(t, nullptr);
  // The tutorial has a text table and a language setting of its own, so its keys need a second
  // pass. The fixed count catches a key dropped from the list, which the loop below could not
  // notice.
  ASSERT_EQ(t->texts.Références.size(), 29u);
  for (int language : {0, 1}) {
    t->texts.currentLanguage = language;
    for (const std::string& k : t->texts.Références) EXPECT_NE(t->texts.Lookup(k), "") << k << " in language " << language;
  }
}

TEST_F(ForestTest, TheSceneTextsFollowTheStoredLanguage) {
  // Stored before Load because the scene writes its texts as it starts. The checks then take a
  // composed text, a fixed label, a catalogue button and a tab title, which are filled in by
  // different routes.
  h.prefs().SetInt("Langue", 1);
  Load();
  EXPECT_EQ(h.TextOf("txt_Date"), "Week 1");
  EXPECT_EQ(h.TextOf("txt_Oui"), "Yes");
  EXPECT_EQ(h.Object("Action_0").Child("Text")->Get<Text>()->text, "Mixed-species replanting");
  EXPECT_EQ(h.TextOf("txt_ActionGénéral"), "Policies");
}

TEST_F(ForestTest, TheCatalogueHasEveryActionInItsTab) {
  ForetMainScript& f = Load();
  ASSERT_GE(f.NbrDAction, 38);
  const std::size_t actions = static_cast<std::size_t>(f.NbrDAction) + 1;
  // These tables run in parallel and are indexed by the action number, so a missing entry would
  // shift the values of later actions or leave the last one without any.
  for (const std::vector<int>* table : {&f.Coût, &f.ChangementDemandeArbre, &f.ChangementArbrePlantés, &f.ChangementEntreprise,
                                        &f.ChangementRisqueIncendi})
    EXPECT_EQ(table->size(), actions);
  ASSERT_EQ(f.catalogue.BoutonsActions.size(), actions);
  SceneObject& risquées = h.Object("RisquéContent");
  for (int n = 0; n <= f.NbrDAction; ++n) {
    SceneObject* parent = f.catalogue.BoutonsActions[static_cast<std::size_t>(n)]->parent();
    const bool risquée = std::find(kRisquées.begin(), kRisquées.end(), n) != kRisquées.end();
    // Compares two truths, so it fails both for a risky action outside the risky tab and for an
    // ordinary one inside it.
    EXPECT_EQ(parent == &risquées, risquée) << "action " << n;
    if (!risquée) {
      EXPECT_TRUE(parent == &h.Object("GénéralContent") || parent == &h.Object("SimpleContent")) << n;
    }
    EXPECT_GT(f.Coût[static_cast<std::size_t>(n)], 0) << n;
  }
  // The tutorial buys action 0 and risky action 28 with the dollars a game starts with.
  EXPECT_LE(f.Coût[0] + f.Coût[28], 11);
  EXPECT_EQ(h.Object("Action_0").parent(), &h.Object("SimpleContent"));
}

// Whatever a player buys, on the difficulty and bonus that start with the smallest demand, the
// weekly demand stays above 0: the week divides by it.
TEST_F(ForestTest, NoPurchaseCanBringTheDemandToZero) {
  ForetMainScript& f = Load(0, 3);
  // Worked out on a copy, so the scene's own game keeps its demand.
  ForestState s = f.forêt;
  for (int n = 0; n <= f.NbrDAction; ++n) {
    const int d = f.ChangementDemandeArbre[static_cast<std::size_t>(n)];
    // Just the reductions are added up. Actions that raise the demand are left out, since a player
    // may never buy them, and the other three changes are passed as 0 because they don't matter
    // here.
    if (d < 0) AppliquerAction(s, {d, 0, 0, 0});
  }
  s.demandeNormalHebdo -= 700 + 2100;  // the two risky laws at their best
  EXPECT_GT(s.demandeNormalHebdo, 0);
}

// "+1 000" in French (a non-breaking space between the thousands) and "+1,000" in English,
// with a minus sign for a fall.
std::string Signé(int v, const std::string& séparateur) {
  std::string digits = std::to_string(v < 0 ? -v : v);
  // Goes from right to left so that an inserted separator, which may be longer than one byte, does
  // not move the places still to come: 1234567 is cut at 4 and then at 1. A number of three digits
  // or fewer gets none.
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), séparateur);
  // The sign for a fall is the typographic minus, not the hyphen that std::to_string would write,
  // and it has to match the texts byte for byte.
  return (v < 0 ? "−" : "+") + digits;
}

TEST_F(ForestTest, TheEffectLineOfEverySimpleActionStatesItsChanges) {
  ForetMainScript& f = Load();
  for (int n = 0; n <= f.NbrDAction; ++n) {
    if (std::find(kRisquées.begin(), kRisquées.end(), n) != kRisquées.end()) continue;
    const auto i = static_cast<std::size_t>(n);
    for (int language : {0, 1}) {
      f.texts.currentLanguage = language;
      const std::string effet = f.texts.Lookup("Act_Effet_" + std::to_string(n));
      const std::string sep = language == 0 ? "\u00a0" : ",";
      // A change of 0 need not be mentioned. Any other must appear with its sign and separators,
      // so changing a number in one of the tables means changing the effect text in both
      // languages.
      for (int v : {f.ChangementDemandeArbre[i], f.ChangementArbrePlantés[i], f.ChangementEntreprise[i], f.ChangementRisqueIncendi[i]})
        if (v != 0) {
          EXPECT_NE(effet.find(Signé(v, sep)), std::string::npos) << "action " << n << " misses " << Signé(v, sep) << ": " << effet;
        }
    }
  }
}

}  // namespace
}  // namespace bv::test
