// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "forest/forest_model.h"
#include "platform/random.h"
#include "support/game_tables.h"

namespace bv {
namespace {

// The corridors (28) and the nature reserve (29) are sold as protecting wildlife: whatever their
// outcome, the week after them must leave more wildlife in a sector short of trees than the week
// without them.
TEST(ForestNature, TheNatureMeasuresLeaveMoreWildlifeWhereTreesAreMissingWhateverTheOutcome) {
  struct Case {
    int référence;
    int tirage;  // 1 is a setback for both, 5 a success
  };
  for (Case c : {Case{28, 1}, Case{28, 5}, Case{29, 1}, Case{29, 5}})
    for (int difficulty : {0, 1, 2}) {
      ForestState sans;
      SetUpNewGame(test::SourceForestTables(), sans, difficulty, -1);
      sans.nombreArbreSecteur[0] = 400000;
      sans.FauneParSecteur[0] = 50;
      ForestState avec = sans;
      Random random(1);
      random.ScriptInts({c.tirage, 3});
      CalculRisqué(test::SourceForestTables(), avec, random, c.référence, 1);
      Faune(sans);
      Faune(avec);
      EXPECT_GT(avec.FauneParSecteur[0], sans.FauneParSecteur[0])
          << "action " << c.référence << ", draw " << c.tirage << ", difficulty " << difficulty;
    }
}

}  // namespace
}  // namespace bv
