// SPDX-License-Identifier: GPL-3.0-or-later
// The forest's guided first game, played through the real scene as a player would: every step
// shows its text in its panel with its counter, leaves within reach the control that moves it
// on, and keeps out of reach the game controls that would move it on out of turn.

#include <functional>
#include <string>
#include <vector>

#include "forest/forest_fixture.h"
#include "platform/ui_input.h"
#include "shared/display_settings.h"
#include "support/player_presses.h"
#include "support/tutorial_walk.h"

namespace bv::test {
namespace {

const char* const kPanneaux[] = {"go_0_0", "go_1_0", "go_2_4", "go_3_6", "go_4_0"};
constexpr int kMasques = 10;

class ForêtTutoTest : public ForestTest {
 protected:
  // Presses a bound button as a player would; masks and panels in the way make it fail.
  void Press(const std::string& binding) { PressReached(h, binding, step()); }
  void Blocked(const std::string& binding) { PressBlocked(h, binding, step()); }
  // Moves the share-to-cut slider as a player would; `reach` also asks that its centre be
  // within reach.
  void Slide(float value, bool reach = true) {
    SceneObject& o = h.Object("SlidePourcentage");
    if (reach) {
      EXPECT_EQ(h.engine().ui().ControlAt(o.WorldRect().Centre()), &o) << "the slider is covered at step " << step();
    }
    o.Get<Slider>()->ChangeByPlayer(value);
    h.Frames(1);
  }
  // Walks the guide as a player does, pressing what each step of the walk names, until the
  // step on show is `last`.
  void WalkUntil(int last);
  int step() { return tutorial() ? tutorial()->OuSuisJe : -1; }
  std::string Counter(const std::string& panel) { return h.TextOf(panel + "/Image (1)/Image (1)/Text"); }
  std::string TutoText(const std::string& key) { return tutorial()->texts.Lookup(key); }
  // Objects the tutorial owns; none must outlive it.
  static std::vector<std::string> TutorialObjects() {
    std::vector<std::string> names = {"ScriptTuto", "Go_VeuxTuDidactitiel"};
    for (const char* p : kPanneaux) names.emplace_back(p);
    for (int i = 0; i < kMasques; ++i) names.push_back("Masque_" + std::to_string(i));
    for (int i = 0; i <= 9; ++i) names.push_back("Indice_" + std::to_string(i));
    return names;
  }
};

// One step of the walk: the panel and text it shows, its counter, what the player does to
// leave it, and game controls that must be out of reach meanwhile.
struct Etape {
  const char* panneau;
  const char* texte;
  const char* clé;
  const char* compteur;
  const char* avance;  // a binding pressed, or "slide"
  std::vector<const char*> horsDePortée;
};

const char* const kSuivant = "ForêtTuto.NextPressed";
const char* const kAction = "ForetMainScript.Action";
const char* const kBack = "ForetMainScript.Back";
const char* const kSimple = "ForetMainScript.SimplePushed";
const char* const kRisqué = "ForetMainScript.RiquéPushed";
const char* const kGénéral = "ForetMainScript.GénéralPushed";
const char* const kMenu = "ForetMainScript.AfficherMenu";
const char* const kRapide = "ForetMainScript.Vitesse2";

const std::vector<Etape> kMarche = {
    {"go_0_0", "txt_0_0", "Text_0_0", "1/5", kSuivant, {kAction, kMenu, kRapide}},
    {"go_0_0", "txt_0_0", "Text_0_1", "1/5", kSuivant, {kAction}},
    {"go_0_0", "txt_0_0", "Text_0_2", "1/5", kSuivant, {kAction}},
    {"go_1_0", "txt_1_0", "Text_1_0", "2/5", kAction, {kMenu, kRapide}},
    {"go_1_0", "txt_1_0", "Text_1_1", "2/5", kSimple, {kRisqué, kGénéral}},
    {"go_0_0", "txt_0_0", "Text_1_2", "2/5", kSuivant, {kRisqué, "ForetMainScript.Click(0)"}},
    {"go_0_0", "txt_0_0", "Text_2_0", "3/5", kSuivant, {kRisqué, "ForetMainScript.Click(0)"}},
    {"go_0_0", "txt_0_0", "Text_2_1", "3/5", kSuivant, {kRisqué, "ForetMainScript.Click(0)"}},
    {"go_1_0", "txt_1_0", "Text_2_2", "3/5", "ForetMainScript.Click(0)", {kRisqué, kGénéral, kSimple}},
    {"go_2_4", "txt_2_4", "Text_2_3", "3/5", "ForetMainScript.Acheter", {kRisqué, kGénéral}},
    {"go_2_4", "txt_2_4", "Text_2_4", "3/5", kBack, {kRisqué, kGénéral, kSimple}},
    {"go_2_4", "txt_2_4", "Text_2_5", "3/5", "slide", {kAction, kMenu, kRapide}},
    {"go_0_0", "txt_0_0", "Text_3_0", "4/5", kSuivant, {kAction}},
    {"go_0_0", "txt_0_0", "Text_3_1", "4/5", kSuivant, {kAction}},
    {"go_1_0", "txt_1_0", "Text_3_2", "4/5", kAction, {kMenu, kRapide}},
    {"go_1_0", "txt_1_0", "Text_3_3", "4/5", kRisqué, {kSimple, kGénéral, kBack}},
    {"go_1_0", "txt_1_0", "Text_3_4", "4/5", "ForetMainScript.AfficherRisqué(28)", {kRisqué, kGénéral, "ForetMainScript.AfficherRisqué(9)"}},
    {"go_2_4", "txt_2_4", "Text_3_5", "4/5", "ForetMainScript.VeuxAcheterRisqué", {kRisqué, kGénéral, "ForetMainScript.AfficherRisqué(28)"}},
    {"go_3_6", "txt_3_6", "Text_3_6", "4/5", "ForetMainScript.AcheterRisqué", {kBack, kAction}},
    {"go_4_0", "txt_4_0", "Text_4_0", "5/5", "ForetMainScript.CacherInformation", {kBack, kAction, kSuivant}},
    {"go_4_0", "txt_4_0", "Text_4_1", "5/5", kSuivant, {kAction, kMenu}},
    {"go_4_0", "txt_4_0", "Text_4_2", "5/5", kSuivant, {kAction}},
    {"go_4_0", "txt_4_0", "Text_4_3", "5/5", kSuivant, {kAction}},
};

void ForêtTutoTest::WalkUntil(int last) {
  Press("ForêtTuto.VeuxTuto");
  while (step() >= 0 && step() < last) {
    const std::string avance = kMarche[static_cast<std::size_t>(step())].avance;
    if (avance == "slide")
      Slide(0.8f);
    else
      Press(avance);
  }
  ASSERT_EQ(step(), last);
}

// A player who closes the action panel before the step played in it is done is asked to open it
// again, can, and goes on from where the step stood: at the choice of the first action, at its
// purchase, at the risky buy button; and one who looks at the forestry tab while the risky
// choice waits finds the risky list back at once.
struct EarlyCloseCase {
  const char* name;
  int step;                 // the step at which the player strays
  const char* autreOnglet;  // a tab pressed, or nullptr
  bool ferme;               // the player closes the panel
  int reprise;              // the step taken up again
};

class ForêtTutoEarlyClose : public ForêtTutoTest, public ::testing::WithParamInterface<EarlyCloseCase> {};

TEST_P(ForêtTutoEarlyClose, TheClosedPanelOpensAgainAndTheStepGoesOn) {
  const EarlyCloseCase& c = GetParam();
  ForetMainScript& f = Load();
  WalkUntil(c.step);
  if (c.autreOnglet) {
    Press(c.autreOnglet);
    EXPECT_EQ(step(), c.step);
    EXPECT_TRUE(h.Shown("RisquéContent")) << "the step's tab comes back";
  }
  if (c.ferme) {
    Press(kBack);
    EXPECT_EQ(step(), c.step) << "closing the panel is not what the step waits for";
    EXPECT_FALSE(h.Shown("Panel"));
    Press(kAction);  // within reach again, for this
    EXPECT_TRUE(h.Shown("Panel"));
  }
  EXPECT_EQ(step(), c.reprise);
  // From there the guide goes on to its end as it would have.
  while (step() >= 0 && f.TutoEnCours) {
    const std::string avance = kMarche[static_cast<std::size_t>(step())].avance;
    if (avance == "slide")
      Slide(0.8f);
    else
      Press(avance);
  }
  EXPECT_FALSE(f.TutoEnCours);
  EXPECT_EQ(h.prefs().GetString("Action_0"), "Ok");
  EXPECT_EQ(h.prefs().GetString("Action_28"), "Ok");
}

INSTANTIATE_TEST_SUITE_P(Forest, ForêtTutoEarlyClose,
                         ::testing::Values(EarlyCloseCase{"AtTheChoiceOfActionZero", 8, nullptr, true, 8},
                                           EarlyCloseCase{"AtItsPurchase", 9, nullptr, true, 8},
                                           EarlyCloseCase{"AtTheRiskyChoiceTheForestryTab", 16, kSimple, false, 16},
                                           EarlyCloseCase{"AtTheRiskyBuyButton", 17, nullptr, true, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

// A dollar video shows the risky action on display again with its own buy button: the plain one
// would buy it without its draw.
TEST_F(ForêtTutoTest, ADollarVideoOverARiskyActionKeepsItsDraw) {
  ForetMainScript& f = Play();
  f.Action();
  f.RiquéPushed();
  f.AfficherRisqué(9);
  f.forêt.Dollar = 20;
  f.AdWinDollars();
  h.Frames(1);
  EXPECT_FALSE(h.Shown("go_AcheterNormal"));
  EXPECT_TRUE(h.Shown("go_AcheterRisqué"));
  const int dollars = f.forêt.Dollar;
  f.Acheter();
  EXPECT_NE(h.prefs().GetString("Action_9"), "Ok");
  EXPECT_EQ(f.forêt.Dollar, dollars);
}

TEST_F(ForêtTutoTest, TheQuestionWaitsWithTimeStoppedAndEverythingElseOutOfReach) {
  ForetMainScript& f = Load();
  EXPECT_TRUE(h.Shown("Go_VeuxTuDidactitiel"));
  EXPECT_EQ(h.TextOf("txt_Main"), TutoText("AskTuto"));
  EXPECT_EQ(h.TextOf("txt_Oui"), TutoText("Oui"));
  EXPECT_EQ(TimeScale(), 0);
  Blocked(kAction);
  const int semaine = f.forêt.Semaine;
  h.GameSeconds(10, 400);
  EXPECT_EQ(f.forêt.Semaine, semaine);
  EXPECT_EQ(step(), 0) << "the slider's change at the scene's start never counts";
}

TEST_F(ForêtTutoTest, EveryStepShowsItsTextAndLeavesFreeOnlyWhatMovesItOn) {
  ForetMainScript& f = Load();
  Press("ForêtTuto.VeuxTuto");
  EXPECT_FALSE(h.Shown("Go_VeuxTuDidactitiel"));
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_EQ(h.TextOf("txt_next_0_0"), TutoText("Next"));
  for (std::size_t k = 0; k < kMarche.size(); ++k) {
    const Etape& e = kMarche[k];
    SCOPED_TRACE("step " + std::to_string(k) + " (" + e.clé + ")");
    ASSERT_TRUE(f.TutoEnCours);
    ASSERT_EQ(step(), static_cast<int>(k));
    for (const char* p : kPanneaux) EXPECT_EQ(h.Shown(p), std::string(p) == e.panneau) << p;
    EXPECT_EQ(h.TextOf(e.texte), TutoText(e.clé));
    EXPECT_FALSE(h.TextOf(e.texte).empty());
    EXPECT_EQ(Counter(e.panneau), e.compteur);
    for (const char* b : e.horsDePortée) Blocked(b);
    ASSERT_EQ(step(), static_cast<int>(k)) << "a control out of reach moved the tutorial on";
    const std::string avance = e.avance;
    // A next button on show always moves its step on: one that would do nothing is not shown.
    for (const char* next : {"Suivant_0_0", "Suivant_4_0"}) {
      if (h.Shown(next)) {
        EXPECT_EQ(avance, kSuivant) << next << " is on show but would not move the step on";
      }
    }
    if (avance == "slide") {
      Slide(0.8f);
    } else {
      Press(avance);
    }
  }
  EXPECT_FALSE(f.TutoEnCours);
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_EQ(h.prefs().GetString("Action_0"), "Ok");
  EXPECT_EQ(h.prefs().GetString("Action_28"), "Ok");
  h.Frames(1);
  EXPECT_EQ(tutorial(), nullptr);
}

// The same walk with keys alone, and a stray Escape at every step. Escape moves on only a step
// that asks for a panel to be closed; whatever it closed or opened, the ring can reach what the step waits for: at once, after
// a second Escape undoes the first, or the control that opened what it closed: the action
// button for the panel the step plays in, the risky buy button for its question.
TEST_F(ForêtTutoTest, EveryStepCanBePlayedWithKeysAloneAfterAStrayEscape) {
  ForetMainScript& f = Load();
  UiInput& ui = h.engine().ui();
  auto key = [&](const char* name) {
    ui.Key(name);
    h.Frames(1);
  };
  // Takes the ring to the step's control and uses it; false when the ring cannot reach it.
  auto avancer = [&](const std::string& avance) {
    if (avance == "slide") {
      SceneObject& slider = h.Object("SlidePourcentage");
      if (!ui.Focus(slider)) return false;
      const float before = slider.Get<Slider>()->value;
      key("Left");
      if (slider.Get<Slider>()->value == before) key("Right");
      return true;
    }
    Button* b = FindBoundButton(h.engine(), avance);
    if (!b || !ui.Focus(b->object())) return false;
    ReadBeforeNext(h, avance);
    key("Return");
    return true;
  };
  ASSERT_TRUE(avancer("ForêtTuto.VeuxTuto"));
  std::vector<bool> égaré(kMarche.size(), false);  // the steps that had their stray Escape
  for (int tours = 0; f.TutoEnCours && step() >= 0 && tours < 3 * static_cast<int>(kMarche.size()); ++tours) {
    const int avant = step();
    SCOPED_TRACE("step " + std::to_string(avant) + " (" + kMarche[static_cast<std::size_t>(avant)].clé + ")");
    auto avance = [&] { return std::string(kMarche[static_cast<std::size_t>(step())].avance); };
    if (!égaré[static_cast<std::size_t>(avant)]) {
      égaré[static_cast<std::size_t>(avant)] = true;
      const bool attendFermeture = avance() == kBack || avance() == "ForetMainScript.CacherInformation";
      key("Escape");
      if (attendFermeture && step() != avant) continue;  // Escape closes the panel, as asked
      ASSERT_EQ(step(), avant) << "Escape moved the step on";
      // Escape closed the panel the step plays in: the tutorial asks for it to be opened again.
      if (tutorial()->runner.EnDétour()) {
        ASSERT_TRUE(avancer(kAction)) << "the action button is out of reach of the keys";
        ASSERT_FALSE(tutorial()->runner.EnDétour());
        continue;
      }
      if (avancer(avance())) continue;
      // Escape closed the risky purchase's question: its buy button, pressed at the step before,
      // asks it again.
      if (avant > 0 && avancer(kMarche[static_cast<std::size_t>(avant) - 1].avance) && avancer(avance())) continue;
      key("Escape");  // it opened something: a second one closes it
    }
    ASSERT_TRUE(avancer(avance())) << "what moves the step on is out of reach of the keys";
  }
  EXPECT_FALSE(f.TutoEnCours);
  EXPECT_EQ(h.prefs().GetString("Action_0"), "Ok");
  EXPECT_EQ(h.prefs().GetString("Action_28"), "Ok");
}

// The shade the masks lay over the screen, step by step and at both text sizes: no place is
// shaded twice, which would draw a darker band, and on the game's own screen no place is left
// clear but the control the step waits for: a lighter patch where a catalogue button sat, with
// the catalogue closed, reads as something to press.
class ForêtTutoShade : public ForêtTutoTest, public ::testing::WithParamInterface<int> {
 protected:
  // The rectangles of the masks on show, each piece on its own.
  std::vector<Rect> Shade() {
    std::vector<Rect> pieces;
    for (int i = 0; i < kMasques; ++i)
      h.Object("Masque_" + std::to_string(i)).ForEachInSubtree([&](SceneObject& o) {
        if (o.IsShown() && o.Get<Image>()) pieces.push_back(o.WorldRect());
      });
    return pieces;
  }
  // Where the step's control is, with room for the margin its gap leaves around it.
  Rect Awaited(const std::string& avance) {
    Rect r = avance == "slide" ? h.Object("SlidePourcentage").WorldRect()
                               : FindBoundButton(h.engine(), avance)->object().WorldRect();
    constexpr float kMargin = 30;
    return {r.x - kMargin, r.y - kMargin, r.w + 2 * kMargin, r.h + 2 * kMargin};
  }
};

TEST_P(ForêtTutoShade, NoPlaceIsShadedTwiceAndTheGameScreenIsClearOnlyWhereTheStepWaits) {
  h.prefs().SetInt("TailleTexte", GetParam());
  ApplyDisplaySettings(h.engine());
  ForetMainScript& f = Load();
  Press("ForêtTuto.VeuxTuto");
  while (f.TutoEnCours && step() >= 0) {
    const Etape& e = kMarche[static_cast<std::size_t>(step())];
    SCOPED_TRACE(std::string("step ") + std::to_string(step()) + " (" + e.clé + ")");
    const std::vector<Rect> shade = Shade();
    const bool écranDuJeu = !h.Shown("Panel") && !shade.empty();
    const Rect libre = Awaited(e.avance);
    std::string deuxFois, clair;
    for (float y = 5; y < 1080 && deuxFois.empty() && clair.empty(); y += 10) {
      for (float x = 5; x < 1920; x += 10) {
        int couches = 0;
        for (const Rect& r : shade) couches += r.Contains({x, y}) ? 1 : 0;
        const std::string où = std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y));
        if (couches > 1 && deuxFois.empty()) deuxFois = où;
        if (écranDuJeu && couches == 0 && !libre.Contains({x, y}) && clair.empty()) clair = où;
      }
    }
    EXPECT_EQ(deuxFois, "") << "shaded twice there";
    EXPECT_EQ(clair, "") << "left clear there, away from what the step waits for";
    if (std::string(e.avance) == "slide")
      Slide(0.8f);
    else
      Press(e.avance);
  }
  EXPECT_FALSE(f.TutoEnCours);
}

INSTANTIATE_TEST_SUITE_P(TextSizes, ForêtTutoShade, ::testing::Values(100, 150),
                         [](const auto& info) { return "Text" + std::to_string(info.param); });

// The message bands at the foot of the game screen leave the side cards' texts to read: a step
// may ask for the share-to-cut slider, whose card says what share is cut.
TEST_P(ForêtTutoShade, TheFootBandsCoverNoTextOfTheSideCards) {
  h.prefs().SetInt("TailleTexte", GetParam());
  ApplyDisplaySettings(h.engine());
  ForetMainScript& f = Load();
  Press("ForêtTuto.VeuxTuto");
  const auto overlap = [](const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  while (f.TutoEnCours && step() >= 0) {
    const Etape& e = kMarche[static_cast<std::size_t>(step())];
    SCOPED_TRACE(std::string("step ") + std::to_string(step()) + " (" + e.clé + ")");
    for (const char* band : {"go_1_0", "go_2_4"}) {
      if (h.Shown("Panel") || !h.Shown(band)) continue;
      const Rect b = h.Object(band).WorldRect();
      for (const char* card : {"CarteDurabilité", "CartePrix", "CarteEntreprises", "CarteCoupe"})
        h.Object(card).ForEachInSubtree([&](SceneObject& o) {
          const Text* t = o.Get<Text>();
          if (o.IsShown() && t && !t->text.empty()) {
            EXPECT_FALSE(overlap(b, o.WorldRect())) << band << " covers " << o.name << " \"" << t->text << "\"";
          }
        });
    }
    if (std::string(e.avance) == "slide")
      Slide(0.8f);
    else
      Press(e.avance);
  }
  EXPECT_FALSE(f.TutoEnCours);
}

// The hooks, each from the step that waits for it: a step moves on only on what it waits for.
TEST_F(ForêtTutoTest, TheSliderMovesOnlyTheStepThatAsksForItAndOnlyOnce) {
  Load();
  Press("ForêtTuto.VeuxTuto");
  // Masked at this step, the slider is moved straight: the hook alone is under test.
  Slide(0.7f, false);
  EXPECT_EQ(step(), 0);
  ASSERT_TRUE(WalkTo(*tutorial(), TutorialEventKind::Curseur));
  const int curseur = step();
  Slide(0.6f, false);
  EXPECT_EQ(step(), curseur + 1);
  Slide(0.9f, false);
  EXPECT_EQ(step(), curseur + 1);
}

struct ClickCase {
  const char* name;
  int référence;
  bool déjàPrise;
  int pas;
  bool détailOuvert;
};

class ForêtTutoClick : public ForêtTutoTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ForêtTutoClick, OnlyActionZeroNotYetTakenMovesTheTutorialOn) {
  const ClickCase& c = GetParam();
  ForetMainScript& f = Load();
  Press("ForêtTuto.VeuxTuto");
  ASSERT_TRUE(WalkTo(*tutorial(), TutorialEventKind::Choisir, 0));
  f.Action();
  if (c.déjàPrise) h.prefs().SetString("Action_" + std::to_string(c.référence), "Ok");
  const int avant = step();
  f.RefAction = 5;
  f.Click(c.référence);
  EXPECT_EQ(step(), avant + c.pas);
  EXPECT_EQ(h.Shown("go_AcheterNormal"), c.détailOuvert);
  if (!c.détailOuvert) {
    EXPECT_EQ(f.RefAction, 5) << "an ignored choice changes nothing";
  }
}

INSTANTIATE_TEST_SUITE_P(Références, ForêtTutoClick,
                         ::testing::Values(ClickCase{"ActionZero", 0, false, 1, true},
                                           ClickCase{"ActionZeroTaken", 0, true, 0, false},
                                           ClickCase{"OtherSimpleAction", 3, false, 0, false},
                                           ClickCase{"GeneralAction", 13, false, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ForêtTutoTest, RiskyActionTwentyEightMovesItOnEvenTakenAndAskingToBuyEvenWithoutDollars) {
  ForetMainScript& f = Load();
  Press("ForêtTuto.VeuxTuto");
  h.prefs().SetString("Action_28", "Ok");
  f.AfficherRisqué(28);
  EXPECT_EQ(step(), 0) << "the first step waits for its next button";
  ASSERT_TRUE(WalkTo(*tutorial(), TutorialEventKind::Choisir, 28));
  const int choix = step();
  f.AfficherRisqué(28);
  EXPECT_EQ(step(), choix + 1);
  f.AfficherRisqué(27);
  EXPECT_EQ(step(), choix + 1);
  f.RefAction = 27;
  f.Prix = 4;
  f.forêt.Dollar = 0;
  f.VeuxAcheterRisqué();
  EXPECT_EQ(step(), choix + 2);
  EXPECT_FALSE(h.Shown("go_VeuxAcheterRisqué"));
}

TEST_F(ForêtTutoTest, ClosingAMessageMovesOnOnlyTheStepThatWaitsForAClosedPanel) {
  ForetMainScript& f = Load();
  Press("ForêtTuto.VeuxTuto");
  f.DemandeSauvegarde();  // the notice of a manual save
  h.Frames(1);
  Press("ForetMainScript.CacherInformation");
  EXPECT_EQ(step(), 0);
  ASSERT_TRUE(WalkTo(*tutorial(), TutorialEventKind::FermerPanneau));
  const int fermer = step();
  f.DemandeSauvegarde();
  h.Frames(1);
  Press("ForetMainScript.CacherInformation");
  EXPECT_EQ(step(), fermer + 1);
}

struct FinCase {
  const char* name;
  int étapes;  // steps walked before declining
};

class ForêtTutoFin : public ForêtTutoTest, public ::testing::WithParamInterface<FinCase> {};

TEST_P(ForêtTutoFin, PasTutoLeavesNoTutorialObjectAndNormalSpeed) {
  ForetMainScript& f = Load();
  if (GetParam().étapes > 0) {
    Press("ForêtTuto.VeuxTuto");
    Walk(*tutorial(), GetParam().étapes);
  }
  tutorial()->PasTuto();
  h.Frames(1);
  EXPECT_FALSE(f.TutoEnCours);
  EXPECT_EQ(f.ScriptTuto, nullptr);
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_EQ(tutorial(), nullptr);
  for (const std::string& name : TutorialObjects()) EXPECT_FALSE(h.Exists(name)) << name;
  // The game's operations that used to report to it go on without it.
  Press(kAction);
  Press("ForetMainScript.SimplePushed");
  Press(kBack);
  EXPECT_EQ(TimeScale(), 1);
}

INSTANTIATE_TEST_SUITE_P(Moments, ForêtTutoFin,
                         ::testing::Values(FinCase{"AtTheQuestion", 0}, FinCase{"AtTheFirstPurchase", 9},
                                           FinCase{"AtTheRiskyConfirmation", 18}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ForêtTutoTest, AContinuedGameIsNeverInTheTutorial) {
  Play();
  forêt().Save();
  h.Frames(1);
  ForetMainScript& f = Resume();
  EXPECT_FALSE(f.TutoEnCours);
  EXPECT_EQ(TimeScale(), 1);
  h.Frames(1);
  EXPECT_EQ(tutorial(), nullptr);
  for (const std::string& name : TutorialObjects()) EXPECT_FALSE(h.Exists(name)) << name;
  Press(kAction);
}

}  // namespace
}  // namespace bv::test
