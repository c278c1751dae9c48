// SPDX-License-Identifier: GPL-3.0-or-later
// The action panel, the purchases, the prerequisites, the risky actions, the sectors and the
// fires through the real scene.

#include "forest_fixture.h"
#include "platform/rounding.h"
#include "shared/number_words.h"
#include "support/game_tables.h"
#include "support/tutorial_walk.h"

namespace bv::test {
namespace {

// Reads the lock drawn on the action's button. A bought action is not interactable either but
// shows no lock.
bool Cadenas(Harness& h, int n) { return h.Object("Action_" + std::to_string(n)).Child("Cadenas")->shownSelf(); }

// A locked row stays pressable, to be read; what makes it locked is its lock and its dim look.
bool Unlocked(ForetMainScript& f, int n) {
  const SceneObject& b = *f.catalogue.BoutonsActions[static_cast<std::size_t>(n)];
  return b.Get<Button>()->interactable && !b.Child("Cadenas")->shownSelf() && b.Get<Image>()->color == CatalogueView::kDisponible;
}

TEST_F(ForestTest, ABoughtActionIsPaidAppliedAndMarked) {
  ForetMainScript& f = Play();
  ASSERT_TRUE(h.Press("ForetMainScript.Action"));
  ASSERT_TRUE(h.Press("ForetMainScript.SimplePushed"));
  // Locked until action 0 is bought: it opens to be read, with nothing to buy.
  ASSERT_TRUE(h.Press("ForetMainScript.Click(1)"));
  EXPECT_FALSE(h.Shown("go_AcheterNormal"));
  ASSERT_TRUE(h.Press("ForetMainScript.Click(0)"));
  EXPECT_EQ(h.TextOf("txt_Prix"), Txt("AcheterPour") + "3\u00a0$");
  EXPECT_EQ(h.TextOf("ActionTitre"), Txt("Act_Titre_0"));
  EXPECT_EQ(h.TextOf("ActionDescription"),
            Txt("Act_Description_0") + "\n<color=#EEEEB9>" + Txt("Act_Effet_0") + "\n" + f.LignePrévision(0, 3) +
                f.LignePousse(0) + "</color>");
  const int planting = f.forêt.arbresPlantésHebdo;
  ASSERT_TRUE(h.Press("ForetMainScript.Acheter"));
  EXPECT_EQ(f.forêt.Dollar, 8);
  EXPECT_EQ(Int("Dollar"), 8) << "the purchase saves the dollars paid at once";
  EXPECT_EQ(f.forêt.arbresPlantésHebdo, planting + 1000);
  EXPECT_EQ(Str("Action_0"), "Ok");
  EXPECT_EQ(Int("DollarDépensés"), 3);
  EXPECT_FALSE(Unlocked(f, 0));
  EXPECT_TRUE(Unlocked(f, 1));
  EXPECT_FALSE(h.Shown("go_AcheterNormal"));
  ASSERT_TRUE(h.Press("ForetMainScript.Back"));
  EXPECT_EQ(Int("arbresPlantésHebdo"), planting + 1000);  // closing the panel saves the effects
}

TEST_F(ForestTest, TooFewDollarsShowTheNoticeForTwoRealSecondsAndChangeNothing) {
  ForetMainScript& f = Play();
  // One dollar short of the 3 that action 0 costs.
  f.forêt.Dollar = 2;
  f.Action();
  f.SimplePushed();
  f.Click(0);
  f.Acheter();
  EXPECT_TRUE(h.Shown("go_PasAssezArgentPanel"));
  EXPECT_EQ(f.forêt.Dollar, 2);
  EXPECT_NE(Str("Action_0"), "Ok");
  // The two waits add up to 1.9 and then 2.1 seconds, one on each side of the notice's two
  // seconds. They are real seconds, not game seconds, so the speed of the game has no part in
  // them.
  h.RealSeconds(1.9);
  EXPECT_TRUE(h.Shown("go_PasAssezArgentPanel"));
  h.RealSeconds(0.2);
  EXPECT_FALSE(h.Shown("go_PasAssezArgentPanel"));
  // Acheter is called again without a new Click, so the refused purchase must have kept action 0
  // selected.
  f.forêt.Dollar = 3;
  f.Acheter();  // the exact price is enough
  EXPECT_EQ(f.forêt.Dollar, 0);
}

// One row of purchases and what they lead to: the actions in achats are marked as bought, those in
// ouverts must then be available, and those in fermés must not. A bought action belongs in fermés,
// because it can't be bought twice.
struct PrerequisCase {
  const char* name;
  std::vector<int> achats;
  std::vector<int> ouverts;
  std::vector<int> fermés;
};

class ForestPrerequisites : public ForestTest, public ::testing::WithParamInterface<PrerequisCase> {};

TEST_P(ForestPrerequisites, UnlockOnlyWhatTheBoughtActionsOpen) {
  ForetMainScript& f = Play();
  // The purchases are written straight to the store, with no payment and no effects, and this has
  // to come before Action, which must work out the buttons from the store as it opens the panel.
  for (int n : GetParam().achats) h.prefs().SetString("Action_" + std::to_string(n), "Ok");
  f.Action();
  for (int n : GetParam().ouverts) EXPECT_TRUE(Unlocked(f, n)) << n;
  for (int n : GetParam().fermés) EXPECT_FALSE(Unlocked(f, n)) << n;
  // A closed action that is not bought yet shows its lock: it reads as locked, not merely dim.
  const auto achetée = [&](int n) { return h.prefs().GetString("Action_" + std::to_string(n)) == "Ok"; };
  for (int n : GetParam().ouverts) EXPECT_FALSE(Cadenas(h, n)) << n;
  for (int n : GetParam().fermés) EXPECT_EQ(Cadenas(h, n), !achetée(n)) << n;
}

// The rows go up a chain step by step. Buying 23 opens 24 and 26 but not 25, which also needs 24;
// buying 4 opens 5 but not 38, which is open once 4 and 5 are both bought. The last row lists 4
// and 5 as closed because they are bought, so they must show no lock.
INSTANTIATE_TEST_SUITE_P(Forest, ForestPrerequisites,
                         ::testing::Values(PrerequisCase{"Nothing", {}, {0, 2, 23, 9}, {1, 24, 26, 38}},
                                           PrerequisCase{"Study", {23}, {24, 26}, {23, 25, 27}},
                                           PrerequisCase{"StudyAndPlan", {23, 24}, {25, 26}, {27}},
                                           PrerequisCase{"SeedBank", {4}, {5}, {38}},
                                           PrerequisCase{"Planting", {4, 5}, {38}, {4, 5}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ForestTest, DuringTheTutorialOnlyActionZeroAnswersAndAdvancesIt) {
  ForetMainScript& f = Load();
  ForêtTuto* t = tutorial();
  ASSERT_NE(t, nullptr);
  ASSERT_TRUE(WalkTo(*t, TutorialEventKind::Choisir, 0));
  const int choix = t->OuSuisJe;
  f.Action();
  f.SimplePushed();
  EXPECT_EQ(t->OuSuisJe, choix);
  f.Click(2);
  EXPECT_FALSE(h.Shown("go_AcheterNormal"));
  EXPECT_EQ(t->OuSuisJe, choix);
  f.Click(0);
  EXPECT_TRUE(h.Shown("go_AcheterNormal"));
  EXPECT_EQ(t->OuSuisJe, choix + 1);
  f.Acheter();
  EXPECT_EQ(t->OuSuisJe, choix + 2);
  f.Click(0);  // already taken: no step
  EXPECT_EQ(t->OuSuisJe, choix + 2);
}

// Each operation the game reports moves the tutorial on from the step that waits for it, by one,
// and leaves every other step where it is.
TEST_F(ForestTest, EveryOperationTheTutorialWaitsForAdvancesOnlyTheStepThatWaitsForIt) {
  struct Step {
    const char* name;
    std::function<void(ForetMainScript&)> run;
    TutorialEvent awaited;
  };
  // Each move to a new place.
  float place = 0.95f;
  auto slide = [&] { h.Object("SlidePourcentage").Get<Slider>()->ChangeByPlayer(place -= 0.05f); };
  const Step steps[] = {
      {"Action", [](ForetMainScript& f) { f.Action(); }, {TutorialEventKind::OuvrirPanneau}},
      {"SimplePushed", [](ForetMainScript& f) { f.SimplePushed(); }, {TutorialEventKind::Onglet, 1}},
      {"RiquéPushed", [](ForetMainScript& f) { f.RiquéPushed(); }, {TutorialEventKind::Onglet, 2}},
      {"AfficherRisqué(28)", [](ForetMainScript& f) { f.AfficherRisqué(28); }, {TutorialEventKind::Choisir, 28}},
      {"VeuxAcheterRisqué without the price", [](ForetMainScript& f) { f.VeuxAcheterRisqué(); },
       {TutorialEventKind::VeuxAcheterRisqué}},
      {"the slider moved", [&](ForetMainScript&) { slide(); }, {TutorialEventKind::Curseur}},
      {"CalculRisqué", [](ForetMainScript& f) { f.CalculRisqué(1); }, {TutorialEventKind::AchatRisqué}},
      {"CacherInformation", [](ForetMainScript& f) { f.CacherInformation(); }, {TutorialEventKind::FermerPanneau}},
      {"Back", [](ForetMainScript& f) { f.Back(); }, {TutorialEventKind::FermerPanneau}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    ForetMainScript& f = Load();
    f.forêt.Dollar = 0;
    ForêtTuto* t = tutorial();
    ASSERT_NE(t, nullptr);
    t->VeuxTuto();
    s.run(f);
    EXPECT_EQ(t->OuSuisJe, 0) << "the first step waits for its next button";
    ASSERT_TRUE(WalkTo(*t, s.awaited.kind, s.awaited.valeur));
    const int avant = t->OuSuisJe;
    s.run(f);
    EXPECT_EQ(t->OuSuisJe, avant + 1);
    s.run(f);
    EXPECT_NE(t->OuSuisJe, avant + 2) << "the next step waits for something else";
  }
  // Choices the tutorial never asks for move nothing, wherever it is.
  ForetMainScript& f = Load();
  ForêtTuto* t = tutorial();
  ASSERT_NE(t, nullptr);
  t->VeuxTuto();
  for (int step = 0; step < ForêtTuto::kDernièreEtape; ++step) {
    f.GénéralPushed();
    f.AfficherRisqué(27);
    EXPECT_EQ(t->OuSuisJe, step);
    t->Signaler(t->Attendu());
  }
}

TEST_F(ForestTest, TheTutorialEndsAfterItsLastStepOrWhenDeclined) {
  ForetMainScript& f = Load();
  ForêtTuto* t = tutorial();
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(f.TutoEnCours);
  Walk(*t, ForêtTuto::kDernièreEtape);
  EXPECT_TRUE(f.TutoEnCours);
  t->EtapeSuivante();
  EXPECT_FALSE(f.TutoEnCours);
  EXPECT_EQ(TimeScale(), 1);
  h.Frames(1);
  EXPECT_EQ(tutorial(), nullptr);
  EXPECT_FALSE(h.Exists("Go_VeuxTuDidactitiel"));
  EXPECT_FALSE(h.Exists("Masque_3"));
  f.Action();  // with the tutorial gone nothing is reported any more
}

// référence is the action's number, coeff is 1 for a plain purchase and 2 after a video, tirages
// are the random draws in the order they are made, and texte is the key of the message that must
// come back.
struct RisqueCase {
  const char* name;
  int référence;
  int coeff;
  std::vector<int> tirages;
  std::string texte;
};

// Needs no scene: the rule works on a ForestState and a Random alone, which lets a row script the
// draws exactly.
class ForestRiskyOutcome : public ::testing::TestWithParam<RisqueCase> {};

// The outcome each scripted draw gives: the draws are made in the stated order, and only the
// draws a row needs are made.
TEST_P(ForestRiskyOutcome, FollowsTheDraws) {
  const RisqueCase& c = GetParam();
  ForestState s;
  Random random(1);
  for (int t : c.tirages) random.ScriptInt(t);
  EXPECT_EQ(CalculRisqué(test::SourceForestTables(), s, random, c.référence, c.coeff), c.texte);
  EXPECT_EQ(random.ScriptedLeft(), 0u);
}

// The same draw can mean different things with and without the video: for action 31 the draws 0
// and 2 give the middle result at coeff 1, while 0 and 4 still give the best one at coeff 2.
// Action 18 answers with the texts of action 17, and an action that isn't risky draws nothing and
// returns an empty text.
INSTANTIATE_TEST_SUITE_P(
    Forest, ForestRiskyOutcome,
    ::testing::Values(RisqueCase{"GrantSetback", 9, 1, {2}, "Résultat_9_1"}, RisqueCase{"Grant", 9, 1, {0}, "Résultat_9_2"},
                      RisqueCase{"CarbonSetback", 10, 1, {1}, "Résultat_10_1"},
                      RisqueCase{"CarbonJackpot", 10, 1, {5, 1}, "Résultat_10_3"},
                      RisqueCase{"CarbonNormal", 10, 1, {5, 2}, "Résultat_10_2"},
                      RisqueCase{"CarbonAfterVideoDrawsTheJackpotFromFive", 10, 2, {15, 1}, "Résultat_10_3"},
                      RisqueCase{"CooperativeSetback", 18, 1, {3}, "Résultat_17_1"},
                      RisqueCase{"StudyDrawsNothing", 23, 1, {}, "Résultat_23_2"},
                      RisqueCase{"HeatingAfterVideoSetbackOnlyAtOne", 25, 2, {2}, "Résultat_25_2"},
                      RisqueCase{"HeatingAfterVideoSetback", 25, 2, {1}, "Résultat_25_1"},
                      RisqueCase{"CampaignSetback", 31, 1, {1, 2}, "Résultat_31_1"},
                      RisqueCase{"CampaignMiddle", 31, 1, {0, 2}, "Résultat_31_2"},
                      RisqueCase{"CampaignBest", 31, 1, {0, 0}, "Résultat_31_3"},
                      RisqueCase{"CampaignAfterVideoBest", 31, 2, {0, 4}, "Résultat_31_3"},
                      RisqueCase{"LawSetback", 33, 1, {1}, "Résultat_33_1"},
                      RisqueCase{"NotRisky", 5, 1, {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ForestRiskyEffects, TreePriceAndDollarsFollowTheRow) {
  struct Case {
    int référence;
    int r;
    float prix;
    float prixAprès;
  };
  for (Case c : {Case{17, 5, 2.5f, 2}, Case{17, 5, 2, 2}, Case{29, 1, 4.5f, 5}, Case{28, 1, 7, 5}, Case{28, 1, 3, 3}}) {
    ForestState s;
    s.PrixArbre = c.prix;
    Random random(1);
    random.ScriptInts({c.r, 3});
    CalculRisqué(test::SourceForestTables(), s, random, c.référence, 1);
    EXPECT_FLOAT_EQ(s.PrixArbre, c.prixAprès) << c.référence << " at " << c.prix;
  }
  ForestState s;
  s.Dollar = 0;
  Random random(1);
  random.ScriptInts({1});
  CalculRisqué(test::SourceForestTables(), s, random, 32, 1);
  EXPECT_EQ(s.Dollar, -3);
  EXPECT_EQ(s.demandeNormalHebdo, 19400);
}

TEST_F(ForestTest, ARiskyPurchaseIsPaidToldAndMarkedAndASetbackMayLeaveDollarsBelowZero) {
  ForetMainScript& f = Play();
  f.forêt.Dollar = f.Coût[17];
  f.forêt.PrixArbre = 3.2f;
  f.Action();
  f.RiquéPushed();
  ASSERT_TRUE(h.Press("ForetMainScript.AfficherRisqué(17)"));
  EXPECT_EQ(h.TextOf("txt_PrixRisqué"), Txt("AcheterPour") + std::to_string(f.Coût[17]) + "\u00a0$");
  ASSERT_TRUE(h.Press("ForetMainScript.VeuxAcheterRisqué"));
  EXPECT_TRUE(h.Shown("go_VeuxAcheterRisqué"));
  h.random().ScriptInts({3});
  ASSERT_TRUE(h.Press("ForetMainScript.AcheterRisqué"));
  EXPECT_FALSE(h.Shown("go_VeuxAcheterRisqué"));
  EXPECT_TRUE(h.Shown("Infos"));
  // The story, then what it changed: the costs and the price as the floor-free fall made it.
  EXPECT_EQ(h.TextOf("InfosText"), Txt("Résultat_17_1") + "\n<color=#1E6FA8>Dollars \u22123 · Prix de l’arbre \u22121\u00a0$</color>");
  EXPECT_EQ(h.TextOf("InfosTitre"), "✖ Revers") << "a setback is headed as one";
  EXPECT_EQ(f.forêt.Dollar, -3);
  EXPECT_EQ(h.TextOf("txt_Dollar"), "\u22123") << "the minus sign, as the outcome line writes it";
  EXPECT_FLOAT_EQ(f.forêt.PrixArbre, 2.2f);
  EXPECT_EQ(Int("DollarDépensés"), f.Coût[17]);
  EXPECT_EQ(Str("Action_17"), "Ok");
  EXPECT_EQ(Int("Dollar"), -3);
  EXPECT_EQ(TimeScale(), 0);
}

// The list of changes in English, with the trees planted at once grouped by thousands, in the
// order the panel gives them: companies, then trees.
TEST_F(ForestTest, ARiskyOutcomeListsWhatItChangedInThePlayersLanguage) {
  h.prefs().SetInt("Langue", 1);
  ForetMainScript& f = Play();
  for (int n : {29, 30}) h.prefs().SetString("Action_" + std::to_string(n), "Ok");
  f.forêt.Dollar = 50;
  f.Action();
  f.RiquéPushed();
  f.AfficherRisqué(31);
  f.VeuxAcheterRisqué();
  h.random().ScriptInts({1, 2});
  f.AcheterRisqué();
  const ForestOutcome& échec = f.tables.Action(31)->échec;
  ASSERT_GT(échec.plante, 1000);
  const std::string companies = "Companies in favour +" + GroupedNumber(std::to_string(échec.influence), 1);
  const std::string trees = "Young trees planted +" + GroupedNumber(std::to_string(échec.plante), 1);
  EXPECT_EQ(h.TextOf("InfosText"), Txt("Résultat_31_1") + "\n<color=#1E6FA8>" + companies + " · " + trees + "</color>");
  EXPECT_NE(trees.find(','), std::string::npos) << trees;
}

TEST_F(ForestTest, TheRiskVideoPaysThePriceButNotTheSpendingAndOnlyOnce) {
  ForetMainScript& f = Play();
  f.forêt.Dollar = 20;
  f.Action();
  f.RiquéPushed();
  f.AfficherRisqué(9);
  f.VeuxAcheterRisqué();
  h.random().ScriptInts({5});
  h.ads().MakeReady("ReduceRiskOcean");
  h.Frames(1);
  ASSERT_TRUE(h.Click("PubRisqué"));
  h.ads().Finish(AdResult::Finished);
  h.Frames(1);
  EXPECT_EQ(f.forêt.Dollar, 20 - f.Coût[9] + 9);
  EXPECT_EQ(Int("DollarDépensés"), 0);
  EXPECT_EQ(Str("Action_9"), "Ok");
  f.PubRisqué();  // a second video for a taken action is ignored
  EXPECT_EQ(f.forêt.Dollar, 20 - f.Coût[9] + 9);
}

TEST_F(ForestTest, TheDollarVideoPaysOnceWithinHalfASecondAndTheExchangeWorksDuringTheTutorial) {
  ForetMainScript& f = Load();
  ASSERT_TRUE(f.TutoEnCours);
  h.prefs().SetInt("Or", 3);
  f.AfficherPlusArgent();
  // Each exchange turns one unit of Or into 5 dollars, so three of them empty the stock of 3 and
  // bring 11 dollars to 26. The fourth, below, finds nothing left, shows the notice and changes no
  // balance.
  for (int i = 0; i < 3; ++i) f.EchangeOrContreDollar();
  EXPECT_EQ(f.forêt.Dollar, 11 + 15);
  EXPECT_EQ(Int("Or"), 0);
  EXPECT_EQ(h.TextOf("txt_NbrOr"), "0");
  f.EchangeOrContreDollar();
  EXPECT_TRUE(h.Shown("Go_PlusArgent_PasAssez"));
  EXPECT_EQ(f.forêt.Dollar, 26);
  // Two rewards in a row stand for one video reported twice: just the first pays, taking 26 to 31.
  // After 0.55 real seconds, a little over the half second of protection, a reward counts again
  // and gives 36.
  f.AdWinDollars();
  f.AdWinDollars();
  EXPECT_EQ(f.forêt.Dollar, 31);
  h.RealSeconds(0.55);
  f.AdWinDollars();
  EXPECT_EQ(f.forêt.Dollar, 36);
  EXPECT_EQ(Int("Dollar"), 36);
}

// The chosen speed wears a ring as well as the darker colour, for a player who cannot tell the
// two greens apart; each press moves the ring to its own button alone.
TEST_F(ForestTest, TheChosenSpeedIsRingedAsWellAsColoured) {
  ForetMainScript& f = Play();
  const char* boutons[] = {"go_Pause", "go_Vitesse1", "go_Vitesse2"};
  // The numbers are indexes into boutons. Speed 2 comes first and last, so it is reached both from
  // the starting speed and from another button, and every change must also clear the button chosen
  // before.
  for (int choisi : {2, 0, 1, 2}) {
    ASSERT_TRUE(h.Press(std::string("ForetMainScript.") + (choisi == 0 ? "Pause" : choisi == 1 ? "Vitesse1" : "Vitesse2")));
    for (int b = 0; b < 3; ++b) {
      EXPECT_EQ(h.Object(boutons[b]).Child("Choisi")->shownSelf(), b == choisi) << boutons[b] << " after " << choisi;
      EXPECT_EQ(h.Object(boutons[b]).Get<Image>()->color == f.vitesse.VertPushed, b == choisi) << boutons[b];
    }
  }
}

TEST_F(ForestTest, TheVideoButtonsShowASpinnerUntilTheirVideoIsReady) {
  Play();
  for (const char* button : {"WinDollar", "PubRisqué"}) {
    EXPECT_TRUE(h.Object(button).Child("Attente")->shownSelf()) << button;
  }
  h.ads().MakeReady("Win5Dollar");
  h.ads().MakeReady("ReduceRiskOcean");
  // Readiness alone changes nothing on screen; the buttons and their spinners are brought up to
  // date during the next frame.
  h.Frames(1);
  for (const char* button : {"WinDollar", "PubRisqué"}) {
    EXPECT_TRUE(h.Interactable(button)) << button;
    EXPECT_FALSE(h.Object(button).Child("Attente")->shownSelf()) << button;
  }
}

TEST_F(ForestTest, TouchingATileSelectsItsSector) {
  ForetMainScript& f = Play();
  // The sectors are counted from 0 in the code and from 1 on screen, so sector 5 is the tile named
  // "Secteur 6".
  ASSERT_TRUE(h.Press("ForetMainScript.ClickOnForest(5)"));
  EXPECT_EQ(f.Secteur_Ref, 5);
  EXPECT_EQ(h.TextOf("txt_Title_Secteur"), Txt("Secteur") + "6");
  const Color gris{0.6698113f, 0.6698113f, 0.6698113f, 1};
  EXPECT_EQ(h.Object("Secteur 6").Get<Image>()->color, gris);
  EXPECT_EQ(h.Object("Secteur 1").Get<Image>()->color, (Color{1, 1, 1, 1}));
  // Framed as well as shaded, so the choice does not rest on the shade alone.
  for (int n = 1; n <= 12; ++n)
    EXPECT_EQ(h.Object("Secteur " + std::to_string(n)).Child("Contour")->shownSelf(), n == 6) << "tile " << n;
  // Drawn above the other tiles.
  EXPECT_EQ(h.Object("go_BackGroud_Terre").children().back().get(), &h.Object("Secteur 6"));
}

TEST_F(ForestTest, AFireStopsTheGameAndIsPutOutOrLeftToBurn) {
  ForetMainScript& f = Play();
  f.forêt.TailleIncendi = 4;
  f.forêt.SecteurIncendi = 2;
  f.forêt.nombreArbreAdult[2] = 482000;
  f.forêt.Dollar = 3;
  f.DébutIncendi();
  EXPECT_TRUE(h.Shown("go_Incendi"));
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_EQ(h.TextOf("txt_TitreIncendi"), Txt("TitreIncendi"));
  EXPECT_EQ(h.TextOf("txt_Incendi"), Txt("Incendi_1") + "3" + Txt("Incendi_2") + "4" + Txt("Incendi_3"));
  EXPECT_EQ(h.TextOf("txt_CoûtIncendie"), "4\u00a0$");
  EXPECT_EQ(Int("Gagné_Incendi"), 1);
  ASSERT_TRUE(h.Press("ForetMainScript.EteindreIncendi"));
  EXPECT_TRUE(h.Shown("go_PasAssezArgentIncendi"));
  EXPECT_TRUE(h.Shown("go_Incendi"));
  EXPECT_EQ(f.forêt.nombreArbreAdult[2], 482000);
  h.RealSeconds(2.1);
  EXPECT_FALSE(h.Shown("go_PasAssezArgentIncendi"));
  f.forêt.Dollar = 4;
  ASSERT_TRUE(h.Press("ForetMainScript.EteindreIncendi"));
  EXPECT_EQ(f.forêt.Dollar, 0);
  EXPECT_EQ(f.forêt.nombreArbreAdult[2], 477180);
  EXPECT_EQ(Int("DollarDépensés"), 4);
  EXPECT_FALSE(h.Shown("go_Incendi"));
  EXPECT_EQ(TimeScale(), 1);
  f.DébutIncendi();
  ASSERT_TRUE(h.Press("ForetMainScript.NePasEteindreIncendi"));
  EXPECT_EQ(f.forêt.nombreArbreAdult[2], 429462);  // 477180 less a tenth
  EXPECT_EQ(f.forêt.Dollar, 0);
  EXPECT_EQ(TimeScale(), 1);
}

// Short of dollars for a fire, the panel says by how much and opens the money panel over itself
// (the top bar's button lies under the fire panel); closed, the money panel gives the fire back,
// the game still paused, and a player who got the dollars can put it out.
TEST_F(ForestTest, AFireTooDearForTheDollarsOpensTheWayToMore) {
  for (int language : {0, 1}) {
    h.prefs().SetInt("Langue", language);
    ForetMainScript& f = Play();
    f.forêt.TailleIncendi = 5;
    f.forêt.SecteurIncendi = 2;
    f.forêt.Dollar = 3;
    f.DébutIncendi();
    EXPECT_EQ(h.TextOf("go_Incendi/go_Incendi_Boîte/PlusDollarsIncendie/Text"),
              language == 0 ? "Il manque 2\u00a0$ — obtenir des dollars" : "$2 short — get more dollars");
    ASSERT_TRUE(h.Press("ForetMainScript.PlusArgentIncendie"));
    EXPECT_TRUE(h.Shown("Go_PlusArgent"));
    f.forêt.Dollar += 5;  // as a video or the gold would give them
    ASSERT_TRUE(h.Press("ForetMainScript.CacherPlusArgent")) << "the money panel is above the fire and can be closed";
    EXPECT_FALSE(h.Shown("Go_PlusArgent"));
    EXPECT_TRUE(h.Shown("go_Incendi"));
    EXPECT_EQ(TimeScale(), 0) << "the fire still waits for its answer";
    EXPECT_FALSE(h.Shown("PlusDollarsIncendie")) << "enough dollars now";
    ASSERT_TRUE(h.Press("ForetMainScript.EteindreIncendi"));
    EXPECT_EQ(f.forêt.Dollar, 3);
    EXPECT_FALSE(h.Shown("go_Incendi"));
    // Without a fire, closing the money panel resumes the game as before.
    ASSERT_TRUE(h.Press("ForetMainScript.AfficherPlusArgent"));
    ASSERT_TRUE(h.Press("ForetMainScript.CacherPlusArgent"));
    EXPECT_FALSE(h.Shown("go_Incendi"));
    EXPECT_EQ(TimeScale(), 1);
  }
}

TEST_F(ForestTest, NoFireBreaksOutWhileTheTutorialRuns) {
  ForetMainScript& f = Load();
  f.Vitesse2();
  // Thirteen game seconds at fast speed, enough to pass week 35. A fire may come from week 32 on,
  // so without the tutorial one would already be possible.
  h.GameSeconds(1 + 0.3 * 40);
  EXPECT_GT(f.forêt.Semaine, 35);
  EXPECT_EQ(f.forêt.DernierIncendi, 0);
  EXPECT_FALSE(h.Shown("go_Incendi"));
}

}  // namespace
}  // namespace bv::test

namespace bv::test {
namespace {

// Hot enough for a fire at one chance in two once one may come.
TEST_F(ForestTest, FiresComeNoEarlierThanTheThirtySecondWeekAndAtLeastThirtyOneWeeksApart) {
  ForetMainScript& f = Play();
  f.forêt.température = 20;
  f.forêt.EmissionDeCo2 = 0;
  f.Vitesse2();
  // 0 stands for no fire yet and selects the first limit, week 32. Afterwards the limit follows
  // the last fire: one in week 40 allows the next from week 71.
  int précédent = 0;
  for (int feu = 0; feu < 3; ++feu) {
    ASSERT_TRUE(h.Until([&] { return h.Shown("go_Incendi"); }, 2000)) << "fire " << feu;
    const int semaine = f.forêt.Semaine;
    EXPECT_GE(semaine, précédent == 0 ? 32 : précédent + 31) << "fire " << feu;
    précédent = semaine;
    ASSERT_TRUE(h.Press("ForetMainScript.NePasEteindreIncendi"));
    // The fire stopped the clock, so fast speed is chosen again before waiting for the next one.
    f.Vitesse2();
  }
  // All three count, although none was put out.
  EXPECT_EQ(Int("Gagné_Incendi"), 3);
}

}  // namespace
}  // namespace bv::test

namespace bv::test {
namespace {

TEST_F(ForestTest, TheDollarVideoOfTheForestScenePaysTheForestGame) {
  ForetMainScript& f = Play();
  f.AfficherPlusArgent();
  h.ads().MakeReady("Win5Dollar");
  h.Frames(1);
  ASSERT_TRUE(h.Click("WinDollar"));
  // A video that is broken off pays nothing and must leave the button usable, since the next click
  // starts another one without a new MakeReady.
  h.ads().Finish(AdResult::Skipped);
  h.Frames(1);
  EXPECT_EQ(f.forêt.Dollar, 11);
  ASSERT_TRUE(h.Click("WinDollar"));
  h.ads().Finish(AdResult::Finished);
  h.Frames(1);
  EXPECT_EQ(f.forêt.Dollar, 16);
  EXPECT_EQ(h.TextOf("txt_Dollar"), "16");
}

}  // namespace
}  // namespace bv::test

namespace bv::test {
namespace {

TEST_F(ForestTest, ClosingThePanelAfterAPurchaseSaysWhatTheGaugesDidForAMoment) {
  ForetMainScript& f = Play();
  f.forêt.Dollar = 20;
  ASSERT_TRUE(h.Press("ForetMainScript.Action"));
  ASSERT_TRUE(h.Press("ForetMainScript.GénéralPushed"));
  ASSERT_TRUE(h.Press("ForetMainScript.Click(13)"));
  const float before = f.forêt.Influence;
  ASSERT_TRUE(h.Press("ForetMainScript.Acheter"));
  EXPECT_FALSE(h.Shown("Variation_Influence")) << "said when the gauges are in sight again";
  ASSERT_TRUE(h.Press("ForetMainScript.Back"));
  ASSERT_GT(f.forêt.Influence, before) << "action 13 brings a hundred companies round at once";
  h.Frames(1);  // said from the frame after the panel closes
  ASSERT_TRUE(h.Shown("Variation_Influence"));
  const std::string said = h.TextOf("Variation_Influence");
  EXPECT_EQ(said.rfind("▲ +", 0), 0u) << said;
  EXPECT_NE(said.find(WrittenNumber(OneDecimal(RoundHalfEvenF((f.forêt.Influence - before) * 10) / 10), 0)),
            std::string::npos)
      << said;
  h.RealSeconds(2.6);
  EXPECT_FALSE(h.Shown("Variation_Influence"));
  // Opening and closing again with nothing bought says nothing.
  ASSERT_TRUE(h.Press("ForetMainScript.Action"));
  ASSERT_TRUE(h.Press("ForetMainScript.Back"));
  h.Frames(1);
  EXPECT_FALSE(h.Shown("Variation_Influence"));
  EXPECT_FALSE(h.Shown("Variation_Durabilité"));
}

struct EffectCase {
  const char* name;
  int difficulty;
  int language;
  int action;
  const char* shown;     // the figure the effect line shows
  const char* notShown;  // the catalogue's own figure, gone
  int gives;             // what the purchase adds to the weekly planting, or to the demand for a cut
};

class ForestEffectLine : public ForestTest, public ::testing::WithParamInterface<EffectCase> {};

// The effect line says what the purchase gives at this difficulty: the week's planting and
// demand take the catalogue's figure times the difficulty factor, the other figures stay.
TEST_P(ForestEffectLine, ShowsThePlantingAndTheDemandAsTheDifficultyMakesThem) {
  const EffectCase& c = GetParam();
  h.prefs().SetInt("Langue", c.language);
  ForetMainScript& f = Play(c.difficulty);
  f.forêt.Dollar = 100;
  ASSERT_TRUE(h.Press("ForetMainScript.Action"));
  ASSERT_TRUE(h.Press("ForetMainScript.SimplePushed"));
  f.Click(c.action);
  const std::string description = h.TextOf("ActionDescription");
  EXPECT_NE(description.find(c.shown), std::string::npos) << description;
  if (c.notShown) {
    EXPECT_EQ(description.find(c.notShown), std::string::npos) << description;
  }
  const ForestState before = f.forêt;
  f.Acheter();
  const int change = c.gives > 0 ? f.forêt.arbresPlantésHebdo - before.arbresPlantésHebdo
                                 : f.forêt.demandeNormalHebdo - before.demandeNormalHebdo;
  EXPECT_EQ(change, c.gives) << "the line says what the purchase gives";
}

INSTANTIATE_TEST_SUITE_P(
    Difficulties, ForestEffectLine,
    ::testing::Values(EffectCase{"NormalKeepsTheCatalogue", 1, 0, 0, "+1\u00a0000\u00a0arbres", nullptr, 1000},
                      EffectCase{"HardPlantsHalfAsMuchAgain", 2, 0, 0, "+1\u00a0500\u00a0arbres", "+1\u00a0000", 1500},
                      EffectCase{"HardInEnglish", 2, 1, 0, "+1,500 trees", "+1,000", 1500},
                      EffectCase{"EasyPlantsLess", 0, 1, 0, "+900 trees", "+1,000", 900},
                      EffectCase{"HardCutsTheDemandMore", 2, 0, 13, "\u2212750\u00a0arbres", "\u2212500", -750},
                      EffectCase{"CompaniesStayAsTheyAre", 2, 0, 0, "entreprises\u00a0: +10.", nullptr, 1500}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bv::test
