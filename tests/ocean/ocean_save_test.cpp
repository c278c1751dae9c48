// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstdint>
#include <limits>

#include "ocean_fixture.h"

namespace bv::test {
namespace {

// Plays a hard game with bonus 3, buys action 1, lets about three days pass and resumes from the
// store. The values are copied out of the first game before Resume, so the resumed game is
// compared with what was really there.
TEST_F(OceanTest, AResumedGameRestoresItsStateAndRunsAtOnceWithoutTheQuestion) {
  Ocean& o = Play(2, 3);
  o.state.Dollar = 30;
  o.Action();
  o.Click(1);
  o.Acheter();
  o.Back();
  h.GameSeconds(3.05);
  const int jour = o.state.Jour;
  const int dollar = o.state.Dollar;
  const float entreprise = o.state.Entreprise, opinion = o.state.OpinionPublic, co2 = o.state.EmissionDeCo2, peche = o.state.Pêche;
  // The store must already hold the current day; with an older save, the comparisons after Resume
  // would start from another day.
  ASSERT_EQ(Int("Jour"), jour);

  Ocean& r = Resume();
  EXPECT_FALSE(r.TutoEnCours);
  EXPECT_EQ(tutorial(), nullptr);
  EXPECT_FALSE(h.Exists("Go_VeuxTuDidactitiel"));
  EXPECT_EQ(h.engine().clock().timeScale(), 1);
  EXPECT_EQ(r.state.Jour, jour + 1);  // the day tick started during the load, its first day at once
  EXPECT_FLOAT_EQ(r.state.FacteurDifficulté, 1.3f);
  // The one day that ran during the load may have paid an income, so the dollars may be the same
  // or one more. The gauges below are expected to come through that day unchanged.
  EXPECT_EQ(r.state.Dollar >= dollar && r.state.Dollar <= dollar + 1, true);
  EXPECT_FLOAT_EQ(r.state.Entreprise, entreprise);
  EXPECT_FLOAT_EQ(r.state.OpinionPublic, opinion);
  EXPECT_FLOAT_EQ(r.state.EmissionDeCo2, co2);
  EXPECT_FLOAT_EQ(r.state.Pêche, peche);  // bonus 3 is not applied again
  // The purchase comes back as well: the button of action 1 is locked and carries its bought mark,
  // so it cannot be paid for twice.
  EXPECT_FALSE(h.Interactable("Action_1"));
  EXPECT_NE(h.Object("Action_1").Child("DéjaAcheté"), nullptr);
  EXPECT_EQ(Int("Partie_Océan_Lancée"), 1);  // a resumed game is not a new one
  // At normal speed a day lasts one second: the day run at the load plus these two make three
  // after the saved one.
  h.GameSeconds(2);
  EXPECT_EQ(r.state.Jour, jour + 3);
}

// Compares the store with the state key by key. Some keys are not spelled like their fields, such
// as OpinionPublique for OpinionPublic and Température for température, so renaming a field must
// not rename its key.
TEST_F(OceanTest, TheSaveRecordHoldsEveryGaugeUnderItsOwnKey) {
  Ocean& o = Play();
  h.GameSeconds(1.05);
  o.Calcul();
  EXPECT_EQ(Int("Jour"), o.state.Jour);
  EXPECT_EQ(Int("Dollar"), o.state.Dollar);
  EXPECT_EQ(Int("DernièreAction"), o.state.DernièreAction);
  EXPECT_FLOAT_EQ(Flt("OpinionPublique"), o.state.OpinionPublic);
  EXPECT_FLOAT_EQ(Flt("ONG"), o.state.ONG);
  EXPECT_FLOAT_EQ(Flt("Entreprise"), o.state.Entreprise);
  EXPECT_FLOAT_EQ(Flt("Faune"), o.state.Faune);
  EXPECT_FLOAT_EQ(Flt("Polution"), o.state.Polution);
  EXPECT_FLOAT_EQ(Flt("FacteurHumain"), o.state.FacteurHumain);
  EXPECT_FLOAT_EQ(Flt("Pêche"), o.state.Pêche);
  EXPECT_FLOAT_EQ(Flt("PlastiqueEnMoins"), o.state.PlastiqueEnMoins);
  EXPECT_FLOAT_EQ(Flt("Température"), o.state.température);
  EXPECT_FLOAT_EQ(Flt("EmissionDeCo2"), o.state.EmissionDeCo2);
  EXPECT_FLOAT_EQ(Flt("FacteurDifficulté"), 1);
}

// A game that stops while the action panel is still open keeps what the purchase paid for:
// the save is written after the effects, not before them.
TEST_F(OceanTest, APurchaseIsSavedWithItsEffectsBeforeThePanelCloses) {
  Ocean& o = Quiet();
  o.state.Dollar = 30;
  o.Action();
  // Kept to prove below that the purchase moved this gauge; if it had not, the stored value would
  // match even when saved before the effects.
  const float pêche = o.state.Pêche;
  o.Click(1);
  o.Acheter();
  ASSERT_NE(o.state.Pêche, pêche);
  // The open catalogue stops the clock, so no day's income mixes in and the price is the whole
  // difference. Back is not called before these checks.
  EXPECT_EQ(Int("Dollar"), 30 - o.Coût[1]);
  EXPECT_FLOAT_EQ(Flt("Pêche"), o.state.Pêche);
  EXPECT_FLOAT_EQ(Flt("Faune"), o.state.Faune);
  EXPECT_FLOAT_EQ(Flt("Entreprise"), o.state.Entreprise);
  EXPECT_FLOAT_EQ(Flt("OpinionPublique"), o.state.OpinionPublic);
  EXPECT_EQ(Str("Action_1"), "Ok");
}

// The flag of a warning already shown belongs to the running game and is not carried into the
// resumed one, so the same warning can come up again.
TEST_F(OceanTest, AResumedGameCanWarnAgain) {
  Ocean& o = Play();
  o.MSgOcéan = true;
  Ocean& r = Resume();
  EXPECT_FALSE(r.MSgOcéan);
  EXPECT_FALSE(r.MsgInfluence);
}

// Only the Charger key is set, which sends the scene down the resume path with nothing to read.
// Missing gauges come out as zero, not as a new game's values; a factor of 0 belongs to none of
// the difficulties.
TEST_F(OceanTest, AResumedGameWhoseKeysAreGoneStartsFromZeroGauges) {
  h.prefs().SetString("Charger", "Océan");
  h.LoadScene("Océan 4");
  Ocean& o = ocean();
  EXPECT_FLOAT_EQ(o.state.FacteurDifficulté, 0);
  EXPECT_FLOAT_EQ(o.state.ONG, 0);
}

TEST_F(OceanTest, NewGamesByDifficultyAndBonus) {
  // A bonus of -1 means none, and difficulty 7, which has no table of its own, gives the normal
  // gauges.
  struct Case {
    int difficulty, bonus;
    float facteur, opinion, ong, entreprise, faune, polution, humain, plastique, co2, peche;
  };
  // Against the normal row, bonus 1 adds 70 to the companies (1 to 71), bonus 3 halves fishing (75
  // to 37.5), bonus 5 adds 3 to opinion, ONG and companies, bonuses 6 and 7 take a fifth off the
  // human factor (75 to 60), and bonus 8 changes none of these starting values.
  const Case cases[] = {
      {0, -1, 0.8f, 50, 60, 20, 60, 65, 75, 10, 70, 75},  {2, -1, 1.3f, 20, 50, 0, 45, 70, 78, 2, 85, 75},
      {7, -1, 1.0f, 30, 60, 1, 50, 65, 75, 5, 75, 75},    {1, 1, 1.0f, 30, 60, 71, 50, 65, 75, 5, 75, 75},
      {1, 3, 1.0f, 30, 60, 1, 50, 65, 75, 5, 75, 37.5f},  {1, 5, 1.0f, 33, 63, 4, 50, 65, 75, 5, 75, 75},
      {1, 6, 1.0f, 30, 60, 1, 50, 65, 60, 5, 75, 75},     {1, 7, 1.0f, 30, 60, 1, 50, 65, 60, 5, 75, 75},
      {1, 8, 1.0f, 30, 60, 1, 50, 65, 75, 5, 75, 75},
  };
  for (const Case& c : cases) {
    Ocean& o = Load(c.difficulty, c.bonus);
    std::string label = "difficulty " + std::to_string(c.difficulty) + ", bonus " + std::to_string(c.bonus);
    EXPECT_FLOAT_EQ(o.state.FacteurDifficulté, c.facteur) << label;
    EXPECT_FLOAT_EQ(o.state.OpinionPublic, c.opinion) << label;
    EXPECT_FLOAT_EQ(o.state.ONG, c.ong) << label;
    EXPECT_FLOAT_EQ(o.state.Entreprise, c.entreprise) << label;
    EXPECT_FLOAT_EQ(o.state.Faune, c.faune) << label;
    EXPECT_FLOAT_EQ(o.state.Polution, c.polution) << label;
    EXPECT_FLOAT_EQ(o.state.FacteurHumain, c.humain) << label;
    EXPECT_FLOAT_EQ(o.state.PlastiqueEnMoins, c.plastique) << label;
    EXPECT_FLOAT_EQ(o.state.EmissionDeCo2, c.co2) << label;
    EXPECT_FLOAT_EQ(o.state.Pêche, c.peche) << label;
    // The Back at the end of the load saved the values with the bonus.
    EXPECT_FLOAT_EQ(Flt("Entreprise"), c.entreprise) << label;
  }
}

// The store outlives each Load, so the count of games started climbs through the loop. The
// comparison works both ways: still locked in games 1 to 4, unlocked in game 5 and still so in
// game 6.
TEST_F(OceanTest, TheFifthOceanGameUnlocksBonusFive) {
  for (int game = 1; game <= 6; ++game) {
    Load();
    EXPECT_EQ(Str("Bonus_Océan_5") == "true", game >= 5) << "game " << game;
  }
}

// Unlike the pause menu, which gives back the speed that ran, these panels drop the game to normal
// speed when they close.
TEST_F(OceanTest, PanelsPauseAndTheirClosingResumesAtNormalSpeed) {
  Ocean& o = Play();
  struct Panel {
    const char* name;
    std::function<void()> open, close;
  };
  const Panel panels[] = {
      {"catalogue", [&] { o.Action(); }, [&] { o.Back(); }},
      {"information", [&] { o.DemandeSauvegarde(); }, [&] { o.CacherInformation(); }},
      {"more dollars", [&] { o.AfficherPlusArgent(); }, [&] { o.CacherPlusArgent(); }},
  };
  for (const Panel& p : panels) {
    // Fast speed is chosen again for every panel, since the previous close reset it; without this
    // the return to one second a day would prove nothing.
    o.Vitesse2();
    p.open();
    EXPECT_EQ(h.engine().clock().timeScale(), 0) << p.name;
    p.close();
    EXPECT_EQ(h.engine().clock().timeScale(), 1) << p.name;
    EXPECT_FLOAT_EQ(o.timeCoroutineDate, 1) << p.name;
    // The two buttons must show the speed that really runs: pressed colour and mark on the first,
    // neither on the second.
    EXPECT_EQ(h.Object("go_Vitesse1").Get<Image>()->color, o.vitesse.VertPushed) << p.name;
    EXPECT_EQ(h.Object("go_Vitesse2").Get<Image>()->color, o.vitesse.Vert) << p.name;
    EXPECT_TRUE(h.Object("go_Vitesse1").Child("Choisi")->shownSelf()) << p.name;
    EXPECT_FALSE(h.Object("go_Vitesse2").Child("Choisi")->shownSelf()) << p.name;
  }
  o.DemandeSauvegarde();
  EXPECT_EQ(h.TextOf("InfosTitre"), Txt("AskSave_Title"));
  EXPECT_EQ(h.TextOf("InfosText"), Txt("AskSave_Text"));
}

TEST_F(OceanTest, TheDropDownMenuOpensClosesAndLeads) {
  Ocean& o = Play();
  EXPECT_TRUE(h.Press("Ocean.AfficherMenu"));
  EXPECT_TRUE(h.Shown("Go_Menu_Déroulant"));
  std::string why;
  EXPECT_TRUE(h.Press("Ocean.DemandeSauvegarde", &why)) << why;
  EXPECT_FALSE(h.Shown("Go_Menu_Déroulant"));
  EXPECT_TRUE(h.Shown("Infos"));
  o.CacherInformation();
  o.GoMenu();
  h.Frames(3);
  // An error naming the menu scene is expected exactly when the engine does not have that scene,
  // so the test holds with or without it.
  EXPECT_EQ(h.log().Contains(LogLevel::Error, "Menu"), !h.engine().HasScene("Menu"));
}

// A save edited by hand up to the 32-bit limits: the days run on without wrapping round.
TEST_F(OceanTest, AResumedGameAtTheIntegerLimitsRunsOnWithoutWrapping) {
  Play();
  h.prefs().SetInt("Jour", std::numeric_limits<std::int32_t>::max());
  h.prefs().SetInt("Dollar", std::numeric_limits<std::int32_t>::max());
  h.prefs().SetInt("DernièreAction", std::numeric_limits<std::int32_t>::min());
  h.prefs().SetInt("DollarDépensés", std::numeric_limits<std::int32_t>::max());
  // Emptied so that the warnings looked for below can only come from the resume.
  h.log().Clear();
  Ocean& r = Resume();
  for (const char* key : {"\"Jour\"", "\"Dollar\"", "\"DernièreAction\""})
    EXPECT_TRUE(h.log().Contains(LogLevel::Warning, key)) << key << " read as a new game's, with a warning";
  h.GameSeconds(5);
  // A counter that wrapped past its top would turn negative, which these signs would show.
  EXPECT_GT(r.state.Jour, 0);
  EXPECT_GT(r.state.Dollar, 0);
  EXPECT_GE(r.state.DernièreAction, 0);
  const int before = r.state.Dollar;
  r.Action();
  r.Click(1);
  r.Acheter();
  EXPECT_LT(r.state.Dollar, before) << "bought";
  // The amount spent is kept at its limit, not replaced: adding the price to 2147483647 must leave
  // it there, not wrap to a negative number.
  EXPECT_EQ(Int("DollarDépensés"), std::numeric_limits<std::int32_t>::max());
}

// One row of the table: a value put under one key of a normal game's save. Equal stored and
// expected values mean that the game can hold it and must not warn.
struct StoredGauge {
  const char* name;
  const char* key;
  float stored;
  float expected;  // a new normal game's value when the stored one cannot be held
};

// OceanTest takes no parameter itself, so the parameter interface is mixed in here to let TEST_P
// use the same fixture.
class OceanStoredGauges : public OceanTest, public ::testing::WithParamInterface<StoredGauge> {};

// A save edited by hand may hold any float. One the game cannot hold reads as a new game holds
// it, with a warning naming the key; one it can hold stays. The days then run on with the sea
// floor drawing, and nothing but numbers reaches the store.
TEST_P(OceanStoredGauges, AGaugeTheGameCannotHoldReadsAsANewGameAndTheDaysStayFinite) {
  const StoredGauge& c = GetParam();
  Play();
  h.prefs().SetFloat(c.key, c.stored);
  h.log().Clear();
  Ocean& r = Resume();
  // An exact comparison is right here, since a kept value is written as the same literal in both
  // columns.
  const bool tenu = c.expected == c.stored;
  EXPECT_EQ(h.log().Contains(LogLevel::Warning, "\"" + std::string(c.key) + "\""), !tenu);
  // The first day has already run during the load and may have moved gauges, so the value itself
  // is compared for the difficulty factor alone.
  if (std::string(c.key) == "FacteurDifficulté") {
    EXPECT_FLOAT_EQ(r.state.FacteurDifficulté, c.expected);
  }
  ASSERT_TRUE(h.Press("Ocean.Vitesse2"));
  h.GameSeconds(3);
  // Three seconds at 0.2 seconds a day would give about fifteen days; the low bound leaves room
  // for a warning that pauses them.
  EXPECT_GE(r.state.Jour, 3);
  // Every stored float is checked, not just the edited one, because one bad gauge spreads to those
  // computed from it.
  for (const auto& [key, value] : h.prefs().All()) {
    if (value.type == PrefType::Float) {
      EXPECT_TRUE(std::isfinite(value.f)) << key;
    }
  }
  EXPECT_TRUE(std::isfinite(r.state.Océan));
}

// Just below the largest float, so it is finite when read, but multiplying it by ten overflows to
// infinity, and infinity less infinity is NaN.
constexpr float kHuge = 3.4e38f;

// Rows sit on both sides of a limit where it matters: pollution of -5 is kept while -6 becomes 65.
// The expected values of refused rows are the normal difficulty's, so a change to that table must
// be made here too.
INSTANTIATE_TEST_SUITE_P(
    Ocean, OceanStoredGauges,
    ::testing::Values(StoredGauge{"FaunaAtTheFloatLimit", "Faune", kHuge, 50},
                      StoredGauge{"FaunaAtItsTop", "Faune", 105, 105},
                      StoredGauge{"PollutionAtTheFloatLimit", "Polution", kHuge, 65},
                      StoredGauge{"PollutionAtItsFloor", "Polution", -5, -5},
                      StoredGauge{"PollutionBelowItsFloor", "Polution", -6, 65},
                      StoredGauge{"OpinionAboveTheTop", "OpinionPublique", 100.5f, 30},
                      StoredGauge{"CompaniesFarUp", "Entreprise", kHuge, 1},
                      StoredGauge{"CompaniesHigh", "Entreprise", 5000, 5000},
                      StoredGauge{"HumanPressureFarUp", "FacteurHumain", kHuge, 75},
                      StoredGauge{"FishingFarDown", "Pêche", -kHuge, 75},
                      StoredGauge{"PlasticFarUp", "PlastiqueEnMoins", kHuge, 5},
                      StoredGauge{"TemperatureFarDown", "Température", -kHuge, 17.5f},
                      StoredGauge{"EmissionsFarUp", "EmissionDeCo2", kHuge, 75},
                      StoredGauge{"DifficultyFarUp", "FacteurDifficulté", kHuge, 1},
                      StoredGauge{"DifficultyHard", "FacteurDifficulté", 1.3f, 1.3f}),
    [](const auto& info) { return std::string(info.param.name); });

// Both gauges the sea floor counts from, at the float limit in one save: the first days used to
// turn them into NaN, write it to the store and crash the scenery.
TEST_F(OceanTest, FaunaAndPollutionAtTheFloatLimitResumeWithoutANaN) {
  Play();
  h.prefs().SetFloat("Faune", kHuge);
  h.prefs().SetFloat("Polution", kHuge);
  Ocean& r = Resume();
  ASSERT_TRUE(h.Press("Ocean.Vitesse2"));
  h.GameSeconds(5);
  // This also fails on NaN, which equals nothing, itself included.
  EXPECT_FLOAT_EQ(Flt("Faune"), r.state.Faune);
  EXPECT_TRUE(std::isfinite(Flt("Polution")));
  EXPECT_LE(r.state.Faune, 105);
}

}  // namespace
}  // namespace bv::test
