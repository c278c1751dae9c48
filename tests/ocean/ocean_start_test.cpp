// SPDX-License-Identifier: GPL-3.0-or-later
#include "ocean_fixture.h"

namespace bv::test {
namespace {

// Load stops at the tutorial's question, before any day runs, so the state, the store and the
// shown texts can all be checked against the untouched starting values.
TEST_F(OceanTest, NewNormalGameStartsFromTheNormalGaugesAndSavesThem) {
  Ocean& o = Load(1);
  EXPECT_EQ(o.state.Jour, 0);
  EXPECT_EQ(o.state.Dollar, 12);
  EXPECT_FLOAT_EQ(o.state.Faune, 50);
  EXPECT_FLOAT_EQ(o.state.Polution, 65);
  EXPECT_FLOAT_EQ(o.state.OpinionPublic, 30);
  EXPECT_FLOAT_EQ(o.state.ONG, 60);
  EXPECT_FLOAT_EQ(o.state.Entreprise, 1);
  EXPECT_FLOAT_EQ(o.state.Pêche, 75);
  EXPECT_FLOAT_EQ(o.state.FacteurHumain, 75);
  EXPECT_FLOAT_EQ(o.state.PlastiqueEnMoins, 5);
  EXPECT_FLOAT_EQ(o.state.EmissionDeCo2, 75);
  EXPECT_FLOAT_EQ(o.state.température, 17.5f);
  EXPECT_FLOAT_EQ(o.state.FacteurDifficulté, 1);
  EXPECT_EQ(Str("Charger"), "Océan");
  EXPECT_EQ(Int("Partie_Océan_Lancée"), 1);
  EXPECT_EQ(Str("Action_0"), "No");
  // The actions are numbered 0 to 37, so key 38 must not exist; adding an action means moving both
  // checks.
  EXPECT_EQ(Str("Action_37"), "No");
  EXPECT_FALSE(h.prefs().Has("Action_38"));
  EXPECT_EQ(Str("Initiative_4"), "false");
  // The worst ocean state on record begins at this game's own first value: 431 / 10 = 43.1, the
  // same as the text shown below.
  EXPECT_FLOAT_EQ(Flt("PireEtatOcéan"), 43.1f);
  EXPECT_FLOAT_EQ(Flt("Faune"), 50);
  // Influence (1 + 90 + 360) / 10 and the ocean (245 + 175 + 5 + 5 + 1) / 10.
  EXPECT_EQ(h.TextOf("txt_Influence"), "45,1\u00a0%");
  EXPECT_EQ(h.TextOf("txt_Océan"), "43,1\u00a0%");
  EXPECT_EQ(h.TextOf("txt_Température"), "+0\u00a0°C\nsur 3\u00a0°C") << "17.5 °C, the water at the start";
  EXPECT_EQ(h.TextOf("Day"), "Jour 0");
  EXPECT_TRUE(h.Shown("Go_VeuxTuDidactitiel"));
  EXPECT_TRUE(o.TutoEnCours);
}

}  // namespace
}  // namespace bv::test
