// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/save_record.h"

#include <gtest/gtest.h>

#include <array>

#include "shared/stored_keys.h"

namespace bv {
namespace {

// Checks that a table linking store keys to fields saves a Sample and loads it back. Record builds
// the table from three single fields and two arrays of three, Save writes through it into an
// in-memory store, and Load fills another Sample from there.
struct Sample {
  int Semaine = 0;
  float PrixArbre = 0;
  std::string Nom;
  std::array<int, 3> Arbres{};
  std::array<bool, 3> Ouvert{};
};

SaveRecord<Sample> Record() {
  SaveRecord<Sample> r;
  r.Int("Semaine", &Sample::Semaine).Float("PrixArbre", &Sample::PrixArbre).String("Nom", &Sample::Nom);
  for (int i = 0; i < 3; ++i) {
    // The generic parameter lets one accessor serve a const Sample when saving and a writable one
    // when loading; `i` is copied because the accessor outlives the loop.
    r.Int(Numbered("Arbres_", i), [i](auto& s) -> auto& { return s.Arbres[i]; });
    r.Flag(Numbered("Ouvert_", i), [i](auto& s) -> auto& { return s.Ouvert[i]; });
  }
  return r;
}

TEST(SaveRecord, WritesEveryKeyWithItsTypeInTableOrderAndReadsItBack) {
  const SaveRecord<Sample> record = Record();
  // Three single fields plus two keys for each of three indices make 9. The arrays alternate from
  // entry 3 on.
  ASSERT_EQ(record.size(), 9u);
  EXPECT_EQ(record.entries()[3].key, "Arbres_0");
  EXPECT_EQ(record.entries()[4].key, "Ouvert_0");

  auto prefs = Preferences::InMemory();
  const Sample saved{41, 3.49f, "forêt", {482000, 0, -7}, {true, false, true}};
  record.Save(saved, *prefs);
  EXPECT_EQ(prefs->Get("PrixArbre")->type, PrefType::Float);
  EXPECT_EQ(prefs->Get("Ouvert_2")->type, PrefType::Int);
  EXPECT_EQ(prefs->GetInt("Ouvert_2"), 1);

  Sample loaded;
  record.Load(loaded, *prefs);
  EXPECT_EQ(loaded.Semaine, 41);
  EXPECT_FLOAT_EQ(loaded.PrixArbre, 3.49f);
  EXPECT_EQ(loaded.Nom, "forêt");
  EXPECT_EQ(loaded.Arbres, saved.Arbres);
  EXPECT_EQ(loaded.Ouvert, saved.Ouvert);
}

TEST(SaveRecord, MissingKeysReadAsDefaultsAndOnlyAStoredOneSetsAFlag) {
  auto prefs = Preferences::InMemory();
  prefs->SetInt("Ouvert_0", 2);
  prefs->SetString("Ouvert_1", "1");
  // Every field starts away from its default, so one that Load skipped would show. The integer 2,
  // the text "1" and a missing key must all read as false.
  Sample loaded{5, 1, "x", {1, 2, 3}, {true, true, true}};
  Record().Load(loaded, *prefs);
  EXPECT_EQ(loaded.Semaine, 0);
  EXPECT_EQ(loaded.PrixArbre, 0.0f);
  EXPECT_EQ(loaded.Nom, "");
  EXPECT_EQ(loaded.Arbres, (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(loaded.Ouvert, (std::array<bool, 3>{false, false, false}));
}

}  // namespace
}  // namespace bv
