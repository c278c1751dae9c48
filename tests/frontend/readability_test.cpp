// SPDX-License-Identifier: GPL-3.0-or-later
// Every front-end scene and both games, in French and English, in a 1280x720 and an 800x600
// window, at each text size the settings offer: no text runs out of its box or its frame,
// and at 1280x720 none is set smaller than 14 pixels. The texts a chart draws (its legend, its
// axes, the label of a mark) are measured in the boxes its layout gives them. The text report
// of the same screens shows every price, percentage and sign written as each language writes
// them.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "forest/foret_main_script.h"
#include "platform/chart.h"
#include "platform/chart_drawer.h"
#include "platform/geometry.h"
#include "platform/sdl_handles.h"
#include "platform/text_renderer.h"
#include "platform/text_report.h"
#include "platform/window_presenter.h"
#include "ocean/ocean.h"
#include "shared/challenge_code.h"
#include "shared/display_settings.h"
#include "support/harness.h"

namespace {

using bv::test::Harness;

constexpr int kSmallestReadable = 14;  // pixels, in a 1280x720 window

struct Window {
  int width;
  int height;
};

// What is on screen when the texts are measured: the scene as it opens, or a game scene's
// action panel with an action shown, its win or loss panel, its logbook with the label of a
// purchase shown, the question before a risky purchase, the money panel, an information panel
// (the ocean's news, the forest's risky outcome), the forest's fire and warning panels, an
// ocean initiative, the tutorial's first step, or the win or loss panel of a class challenge.
enum class Moment {
  Opening, Actions, Won, Lost, Journal, Risky, MoreDollars, Information, Fire, Warning, Initiative, Tutorial, ChallengeLost,
  ChallengeWon, SavedGamePrompt, LanguagePanel, MistypedCode, PrivacyPanel
};

struct Case {
  std::string scene;
  bool consentGiven;
  Moment moment;
  int language;
  Window window;
  int textSize;
};

std::string NameOf(const Case& c) {
  const char* moments[] = {"", "_actions", "_won", "_lost", "_journal", "_risky", "_more_dollars", "_information",
                           "_fire", "_warning", "_initiative", "_tutorial", "_challenge_lost", "_challenge_won", "_saved_game_prompt", "_language_panel",
                           "_mistyped_code", "_privacy_panel"};
  const char* moment = moments[static_cast<int>(c.moment)];
  std::string name = c.scene + (c.consentGiven ? "" : "_consent") + moment + "_" + (c.language == 0 ? "fr" : "en") + "_" + std::to_string(c.window.width) + "x" +
                     std::to_string(c.window.height) + "_" + std::to_string(c.textSize);
  std::replace_if(name.begin(), name.end(), [](unsigned char ch) { return ch >= 0x80 || !std::isalnum(ch); }, '_');
  return name;
}

// Measures texts as the window would set them, on a software renderer of the window's size.
class Measurer {
 public:
  explicit Measurer(Window w)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, w.width, w.height, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
        texts_(renderer_.get()),
        scale_(std::min(static_cast<float>(w.width) / bv::kCanvasWidth, static_cast<float>(w.height) / bv::kCanvasHeight)) {}

  bool ready() { return texts_.hasFont(); }
  float scale() const { return scale_; }
  bv::TextRenderer& texts() { return texts_; }

 private:
  bv::SdlPtr<SDL_Surface> surface_;
  bv::SdlPtr<SDL_Renderer> renderer_;
  bv::TextRenderer texts_;
  float scale_;
};

std::string PathOf(const bv::SceneObject& o) {
  std::string path = o.name;
  for (const bv::SceneObject* p = o.parent(); p; p = p->parent()) path = p->name + "/" + path;
  return path;
}

// The nearest enclosing object that draws a picture or a plate: the frame the text sits in.
const bv::SceneObject* FrameOf(const bv::SceneObject& o) {
  for (const bv::SceneObject* p = o.parent(); p; p = p->parent())
    if (p->Get<bv::Image>()) return p;
  return nullptr;
}

bool Inside(const bv::Rect& inner, const bv::Rect& outer) {
  constexpr float kSlack = 0.5f;
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.x + inner.w <= outer.x + outer.w + kSlack &&
         inner.y + inner.h <= outer.y + outer.h + kSlack;
}

// The button a text is drawn on (its own or an ancestor's), or null.
const bv::SceneObject* ButtonOf(const bv::SceneObject& o) {
  for (const bv::SceneObject* p = &o; p; p = p->parent())
    if (p->Get<bv::Button>()) return p;
  return nullptr;
}

bool Overlap(const bv::Rect& a, const bv::Rect& b) {
  constexpr float kSlack = 0.5f;
  return std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x) > kSlack &&
         std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y) > kSlack;
}

class Readability : public ::testing::TestWithParam<Case> {};

bool IsOcean(const Case& c) { return c.scene == "Océan 4"; }
bool IsChallenge(const Case& c) { return c.moment == Moment::ChallengeLost || c.moment == Moment::ChallengeWon; }

// Plays a few days or weeks with a purchase, so that the charts have lines and a mark.
// A class challenge's game is a new game started from the code the pupil typed.
void AskChallenge(Harness& h, const Case& c) {
  if (!IsChallenge(c)) return;
  const auto mode = IsOcean(c) ? bv::Challenge::Mode::kOcean : bv::Challenge::Mode::kForest;
  h.prefs().SetString("Défi_Demandé", bv::EncodeChallenge(bv::NewChallenge(mode, 2, 3, 7)));
}

void PlayAWhile(Harness& h, const Case& c) {
  const std::string script = IsOcean(c) ? "Ocean." : "ForetMainScript.";
  h.GameSeconds(3);
  if (IsOcean(c)) h.FindBehaviour<bv::Ocean>()->state.Dollar = 50;
  else h.FindBehaviour<bv::ForetMainScript>()->forêt.Dollar = 50;
  ASSERT_TRUE(h.Press(script + "Action"));
  if (!IsOcean(c)) {
    ASSERT_TRUE(h.Press("ForetMainScript.SimplePushed"));
  }
  ASSERT_TRUE(h.Press(script + "Click(0)"));
  ASSERT_TRUE(h.Press(script + "Acheter"));
  ASSERT_TRUE(h.Press(script + "Back"));
  h.GameSeconds(3);
}

// Opens the panel of the case's moment the way a player does, from a game already running.
void OpenPanel(Harness& h, const Case& c) {
  const std::string script = IsOcean(c) ? "Ocean." : "ForetMainScript.";
  auto* ocean = h.FindBehaviour<bv::Ocean>();
  auto* forest = h.FindBehaviour<bv::ForetMainScript>();
  if (ocean) ocean->state.Dollar = 50;
  else forest->forêt.Dollar = 50;
  switch (c.moment) {
    case Moment::Risky:
    case Moment::Information:
      if (ocean && c.moment == Moment::Information) return ocean->Informations("Info_Titre_1", "Info_Text_1");
      ASSERT_TRUE(h.Press(script + "Action"));
      ASSERT_TRUE(h.Press(script + "RiquéPushed"));
      // The forest row lies below the list's fold, where a player scrolls to it.
      if (ocean) {
        ASSERT_TRUE(h.Press("Ocean.AfficherRisqué(18)"));
      } else {
        forest->AfficherRisqué(28);
      }
      ASSERT_TRUE(h.Press(script + "VeuxAcheterRisqué"));
      ASSERT_TRUE(h.Shown(ocean ? "Go_VeuxAcheterRisqué" : "go_VeuxAcheterRisqué"));
      if (c.moment == Moment::Information) {
        ASSERT_TRUE(h.Press(script + "AcheterRisqué"));
      }
      return;
    case Moment::MoreDollars:
      ASSERT_TRUE(h.Press(script + "AfficherPlusArgent"));
      ASSERT_TRUE(h.Shown("Go_PlusArgent"));
      return;
    case Moment::Fire:
      // Short of dollars, so that the panel also offers more.
      forest->forêt.TailleIncendi = 5;
      forest->forêt.SecteurIncendi = 2;
      forest->forêt.Dollar = 3;
      forest->DébutIncendi();
      ASSERT_TRUE(h.Shown("go_Incendi"));
      return;
    case Moment::Warning:
      return forest->Warning("InfluFaible_Titre", "InfluFaible_Corps");
    case Moment::Initiative:
      ocean->Initiative();
      ASSERT_TRUE(h.Shown("Go_Initiative"));
      return;
    default:
      return;
  }
}

void Reach(Harness& h, const Case& c) {
  if (c.moment == Moment::Opening) return;
  if (c.moment == Moment::PrivacyPanel) {
    ASSERT_TRUE(h.Press("Confidentialité.ShowPrivacy"));
    return;
  }
  if (c.moment == Moment::LanguagePanel) {
    ASSERT_TRUE(h.Press("Paramètres.ChangeLanguage"));
    return;
  }
  if (c.moment == Moment::MistypedCode) {
    ASSERT_TRUE(h.Press("DéfiClasse.Touche(A)"));
    ASSERT_TRUE(h.Press("DéfiClasse.Jouer"));
    return;
  }
  if (c.moment == Moment::SavedGamePrompt) {
    h.prefs().SetString("Charger", "Forêt");
    ASSERT_TRUE(h.Press("Menu.ChangeScene"));
    ASSERT_TRUE(h.Shown("PartieTrouvé"));
    return;
  }
  if (c.moment == Moment::Tutorial) {
    ASSERT_TRUE(h.Press(IsOcean(c) ? "Tutoriel.VeuxTutoriel" : "ForêtTuto.VeuxTuto"));
    h.Frames(2);
    return;
  }
  // A class challenge's game asks no tutorial question.
  if (!IsChallenge(c)) {
    ASSERT_TRUE(h.Press(IsOcean(c) ? "Tutoriel.PasDeTutoriel" : "ForêtTuto.PasTuto"));
  }
  h.Frames(1);
  if (c.moment >= Moment::Risky && !IsChallenge(c)) {
    OpenPanel(h, c);
    h.Frames(2);
    return;
  }
  if (c.moment == Moment::Actions && IsOcean(c)) {
    ASSERT_TRUE(h.Press("Ocean.Action"));
    ASSERT_TRUE(h.Press("Ocean.Click(3)"));
    return;
  }
  if (c.moment == Moment::Actions) {
    ASSERT_TRUE(h.Press("ForetMainScript.Action"));
    ASSERT_TRUE(h.Press("ForetMainScript.SimplePushed"));
    ASSERT_TRUE(h.Press("ForetMainScript.Click(0)"));
    return;
  }
  PlayAWhile(h, c);
  auto* ocean = h.FindBehaviour<bv::Ocean>();
  auto* forest = h.FindBehaviour<bv::ForetMainScript>();
  if (c.moment == Moment::Won || c.moment == Moment::ChallengeWon) return ocean ? ocean->Gagner() : forest->Gagné();
  if (c.moment == Moment::Lost || c.moment == Moment::ChallengeLost)
    return ocean ? ocean->Perdu("Perdu_Titre_1", "Perdu_Text_1") : forest->Perdu(true);
  h.engine().ui().Key("Escape");
  ASSERT_TRUE(h.Press(ocean ? "Ocean.AfficherJournal" : "ForetMainScript.AfficherJournal"));
  bv::Chart& chart = *h.Object("chart_Journal").Get<bv::Chart>();
  ASSERT_FALSE(chart.marks.empty());
  chart.shownMark = 0;
}

TEST_P(Readability, NoTextOverflowsItsBoxOrIsTooSmall) {
  const Case& c = GetParam();
  Harness h;
  h.prefs().SetString("Age", c.consentGiven ? "true" : "");
  h.prefs().SetInt("Langue", c.language);
  h.prefs().SetInt("TailleTexte", c.textSize);
  bv::ApplyDisplaySettings(h.engine());
  AskChallenge(h, c);
  h.LoadScene(c.scene);
  h.Frames(3);
  Reach(h, c);
  if (HasFatalFailure()) return;
  h.Frames(1);
  Measurer m(c.window);
  ASSERT_TRUE(m.ready()) << "DejaVu Sans through fontconfig";
  m.texts().SetTextScale(h.engine().textScale());
  h.engine().SetOutputScale(m.scale());
  std::ostringstream faults;
  auto measure = [&](const std::string& where, const std::string& text, const bv::TextLook& look, const bv::Rect& r) {
    int box_w = static_cast<int>(r.w * m.scale());
    int box_h = static_cast<int>(r.h * m.scale());
    bv::TextFit fit = m.texts().Measure(text, look, box_w, box_h, m.scale());
    if (fit.width > box_w || fit.widestWord > box_w || fit.height > box_h)
      faults << where << ": needs " << std::max(fit.width, fit.widestWord) << "x" << fit.height << " in " << box_w
             << "x" << box_h << " at " << fit.pixelSize << " px\n";
    if (c.window.height == 720 && fit.pixelSize < kSmallestReadable)
      faults << where << ": set at " << fit.pixelSize << " px\n";
  };
  h.engine().ForEachObject([&](bv::SceneObject& o) {
    const bv::Chart* chart = o.Get<bv::Chart>();
    if (!chart || !o.IsShown() || o.removalPending()) return;
    for (const bv::ChartLabel& label : bv::LayOutInScene(*chart).Texts())
      if (!label.text.empty())
        measure(PathOf(o) + " \"" + label.text.substr(0, 40) + "\"", label.text, bv::ChartTextLook(label, {}), label.box);
  });
  std::vector<const bv::SceneObject*> on_buttons;  // shown texts drawn on a button
  h.engine().ForEachObject([&](bv::SceneObject& o) {
    const bv::Text* text = o.Get<bv::Text>();
    if (!text || text->text.empty() || o.removalPending()) return;
    bv::Rect r = o.WorldRect();
    std::string where = PathOf(o) + " \"" + text->text.substr(0, 40) + "\"";
    measure(where, text->text, bv::LookOf(*text), r);
    if (const bv::SceneObject* frame = FrameOf(o); frame && !Inside(r, frame->WorldRect()))
      faults << where << ": its box leaves its frame " << frame->name << "\n";
    if (o.IsShown() && ButtonOf(o)) on_buttons.push_back(&o);
  });
  // Two labels of one button that share room run into each other once they grow ("✓Normal").
  for (std::size_t i = 0; i < on_buttons.size(); ++i)
    for (std::size_t j = i + 1; j < on_buttons.size(); ++j)
      if (ButtonOf(*on_buttons[i]) == ButtonOf(*on_buttons[j]) &&
          Overlap(on_buttons[i]->WorldRect(), on_buttons[j]->WorldRect()))
        faults << PathOf(*on_buttons[i]) << " and " << PathOf(*on_buttons[j]) << ": their boxes overlap on one button\n";
  EXPECT_EQ(faults.str(), "");
}

// What a player reads wrongly: French writes a space that does not break before "$" and "%",
// English writes "24%" and "$4"; a negative number takes the minus sign, not the hyphen.
std::string FormatFaults(const bv::ReportLine& line, int language) {
  // Plain searches rather than <regex>, whose inlined code GCC 12 wrongly warns about in the
  // sanitizer builds, where warnings are errors.
  const std::string& t = line.text;
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  bool glued = false;
  bool hyphen = false;
  for (std::size_t i = 0; i + 1 < t.size(); ++i) {
    glued = glued || (digit(t[i]) && (t[i + 1] == '$' || t[i + 1] == '%'));
    // Between two letters or digits a hyphen joins (a code's groups: "KEM6-5GRG"); a minus starts a number.
    const bool joins = i > 0 && std::isalnum(static_cast<unsigned char>(t[i - 1]));
    hyphen = hyphen || (t[i] == '-' && digit(t[i + 1]) && !joins);
  }
  const bool spaced = t.find(" %") != std::string::npos || t.find("\u00a0%") != std::string::npos ||
                      t.find("\u202f%") != std::string::npos;
  std::string faults;
  if (language == 0 && glued) faults += " a digit glued to its unit;";
  if (language == 1 && spaced) faults += " a space before %;";
  if (hyphen) faults += " a hyphen for a minus;";
  return faults;
}

// The text report of the case's screen, drawn in a window of the case's size at its text size.
// `then`, when given, changes the game once the case's moment is reached, before the texts are
// measured.
std::vector<bv::ReportLine> ReportOf(const Case& c, const std::function<void(Harness&)>& then = {}) {
  Harness h;
  h.prefs().SetString("Age", c.consentGiven ? "true" : "");
  h.prefs().SetInt("Langue", c.language);
  h.prefs().SetInt("TailleTexte", c.textSize);
  bv::ApplyDisplaySettings(h.engine());
  bv::WindowSettings settings;
  settings.headless = true;
  settings.width = c.window.width;
  settings.height = c.window.height;
  std::string why;
  std::unique_ptr<bv::WindowPresenter> presenter = bv::WindowPresenter::Open(settings, h.engine().dataDir(), why);
  EXPECT_TRUE(presenter) << why;
  if (!presenter) return {};
  bv::WindowPresenter& window = *presenter;
  h.engine().SetPresenter(std::move(presenter));
  AskChallenge(h, c);
  h.LoadScene(c.scene);
  h.Frames(3);
  Reach(h, c);
  if (::testing::Test::HasFatalFailure()) return {};
  if (then) then(h);
  h.Frames(1);
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / (NameOf(c) + "_texts.txt");
  EXPECT_TRUE(window.SaveTextReport(file.string(), why)) << why;
  std::ifstream in(file);
  std::stringstream report;
  report << in.rdbuf();
  std::filesystem::remove(file);
  std::vector<bv::ReportLine> lines = bv::ParseTextReport(report.str());
  EXPECT_FALSE(lines.empty()) << NameOf(c);
  return lines;
}

// A risky failure can take the dollars below zero (the forest's cost 3): the top bar writes the
// count with the minus sign, as every other number of the game.
TEST(TopBars, ADollarCountBelowZeroTakesTheMinusSign) {
  for (int language : {0, 1}) {
    Harness ocean_game;
    ocean_game.prefs().SetInt("Langue", language);
    ocean_game.LoadScene("Océan 4");
    bv::Ocean& ocean = *ocean_game.FindBehaviour<bv::Ocean>();
    ocean.state.Dollar = -3;
    ocean.Refresh();
    EXPECT_EQ(ocean.Coin->text, "\u22123") << "ocean, language " << language;

    Harness forest_game;
    forest_game.prefs().SetInt("Langue", language);
    forest_game.LoadScene("Forêt 4");
    bv::ForetMainScript& forest = *forest_game.FindBehaviour<bv::ForetMainScript>();
    forest.forêt.Dollar = -3;
    forest.Refresh();
    EXPECT_EQ(forest.txt_Dollar->text, "\u22123") << "forest, language " << language;
  }
}

// The forest's week stands on one line of the top bar in the usual window at the designed text
// size, once it has two digits as well ("Semaine" over "38" reads as two figures).
TEST(TopBars, TheForestWeekTakesOneLineInTheUsualWindow) {
  for (int language : {0, 1})
    for (int week : {9, 38, 99}) {
      const Case c{"Forêt 4", true, Moment::Opening, language, Window{1280, 720}, 100};
      // The game is played up to the week, which the top bar writes as each week begins.
      const std::vector<bv::ReportLine> lines = ReportOf(c, [week](Harness& h) {
        ASSERT_TRUE(h.Press("ForêtTuto.PasTuto"));
        bv::ForetMainScript& forest = *h.FindBehaviour<bv::ForetMainScript>();
        forest.forêt.Semaine = week - 1;
        ASSERT_TRUE(h.Until([&] { return forest.forêt.Semaine == week; }));
      });
      const auto date = std::find_if(lines.begin(), lines.end(), [](const bv::ReportLine& l) { return l.object == "Haut/txt_Date"; });
      ASSERT_NE(date, lines.end()) << "language " << language;
      EXPECT_NE(date->text.find(std::to_string(week)), std::string::npos) << date->text;
      EXPECT_EQ(date->how.find("wrapped"), std::string::npos) << "language " << language << ": \"" << date->text << "\" " << date->how;
    }
}

class Formats : public ::testing::TestWithParam<Case> {};

TEST_P(Formats, PricesPercentagesAndSignsAreWrittenAsTheLanguageWritesThem) {
  const Case& c = GetParam();
  std::ostringstream faults;
  for (const bv::ReportLine& line : ReportOf(c))
    if (std::string f = FormatFaults(line, c.language); !f.empty()) faults << line.object << " \"" << line.text << "\":" << f << "\n";
  EXPECT_EQ(faults.str(), "");
}

// The smallest size a player reads at a text size of 100 % in the smallest window, and how much
// the largest text size must enlarge each text (or the size that is large enough anyway).
constexpr int kSmallestAt800 = 12;
constexpr double kLargestTextGrowth = 1.3;
constexpr int kLargeEnough = 22;

// A text of a report found again in another report of the same screen: by its object and its
// words, and among texts alike by their order. A chart's texts are numbered by their place among
// its texts, which a larger text size changes: they are found by their words alone.
std::map<std::string, const bv::ReportLine*> ByText(const std::vector<bv::ReportLine>& lines) {
  std::map<std::string, const bv::ReportLine*> found;
  for (const bv::ReportLine& line : lines) {
    const std::string key = line.object.substr(0, line.object.find('#')) + "\t" + line.text;
    std::string unique = key;
    for (int n = 2; found.count(unique); ++n) unique = key + "\t" + std::to_string(n);
    found[unique] = &line;
  }
  return found;
}

std::string Quoted(const bv::ReportLine& line) { return line.object + " \"" + line.text.substr(0, 40) + "\""; }

// What a player cannot read in a report: a text too small, or one that needs more room than its
// box (its end or its last lines are then lost).
void SizeFaults(const std::vector<bv::ReportLine>& lines, int smallest, const std::string& at, std::ostream& faults) {
  for (const bv::ReportLine& line : lines) {
    if (line.pixels < smallest) faults << at << Quoted(line) << ": " << line.pixels << " px\n";
    if (line.how.find("clipped") != std::string::npos) faults << at << Quoted(line) << ": clipped at " << line.pixels << " px\n";
  }
}

class TextSizes : public ::testing::TestWithParam<Case> {};

// In an 800x600 window every text is at least 12 pixels at a text size of 100 %, and the
// largest text size sets each of them at least 1.3 times larger, without cutting any.
TEST_P(TextSizes, EveryTextIsReadableAndTheLargestTextSizeEnlargesEachOne) {
  Case normal = GetParam();
  Case large = normal;
  large.textSize = 150;
  std::vector<bv::ReportLine> at_normal = ReportOf(normal);
  std::vector<bv::ReportLine> at_large = ReportOf(large);
  if (HasFatalFailure()) return;
  std::ostringstream faults;
  SizeFaults(at_normal, kSmallestAt800, "100 %: ", faults);
  SizeFaults(at_large, kSmallestAt800, "150 %: ", faults);
  // A chart may leave out a tick or a time it no longer has room for: only the texts drawn at both
  // sizes are compared.
  std::map<std::string, const bv::ReportLine*> large_texts = ByText(at_large);
  for (const auto& [key, line] : ByText(at_normal)) {
    auto it = large_texts.find(key);
    if (it == large_texts.end()) continue;
    const int grown = it->second->pixels;
    if (grown < kLargeEnough && grown < static_cast<int>(kLargestTextGrowth * line->pixels))
      faults << "150 %: " << Quoted(*line) << ": " << grown << " px against " << line->pixels << " px at 100 %\n";
  }
  EXPECT_TRUE(faults.str().empty()) << faults.str();
}

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  struct Scene {
    const char* name;
    bool consentGiven = true;
    Moment moment = Moment::Opening;
  };
  for (Scene scene : {Scene{"Langue"}, Scene{"Menu", false}, Scene{"Menu"}, Scene{"Menu", true, Moment::SavedGamePrompt},
                      Scene{"Menu", false, Moment::PrivacyPanel}, Scene{"Setting", true, Moment::PrivacyPanel},
                      Scene{"Setting", true, Moment::LanguagePanel}, Scene{"Défi de classe", true, Moment::MistypedCode},
                      Scene{"Choix Mode"}, Scene{"Choix Difficulté"},
                      Scene{"Choix Bonus"}, Scene{"Choix Bonus Forêt"}, Scene{"Setting"}, Scene{"Shop"}, Scene{"Défi de classe"}, Scene{"Ocean Aide"},
                      Scene{"Forêt Aide"}, Scene{"Océan 4"}, Scene{"Océan 4", true, Moment::Actions},
                      Scene{"Océan 4", true, Moment::Won}, Scene{"Océan 4", true, Moment::Lost},
                      Scene{"Océan 4", true, Moment::Journal}, Scene{"Forêt 4"}, Scene{"Forêt 4", true, Moment::Actions}, Scene{"Forêt 4", true, Moment::Won},
                      Scene{"Forêt 4", true, Moment::Lost}, Scene{"Forêt 4", true, Moment::Journal},
                      Scene{"Océan 4", true, Moment::ChallengeLost}, Scene{"Forêt 4", true, Moment::ChallengeLost},
                      Scene{"Océan 4", true, Moment::ChallengeWon}, Scene{"Forêt 4", true, Moment::ChallengeWon},
                      Scene{"Océan 4", true, Moment::Risky}, Scene{"Océan 4", true, Moment::MoreDollars},
                      Scene{"Océan 4", true, Moment::Information}, Scene{"Océan 4", true, Moment::Initiative},
                      Scene{"Océan 4", true, Moment::Tutorial}, Scene{"Forêt 4", true, Moment::Risky},
                      Scene{"Forêt 4", true, Moment::MoreDollars}, Scene{"Forêt 4", true, Moment::Information},
                      Scene{"Forêt 4", true, Moment::Fire}, Scene{"Forêt 4", true, Moment::Warning},
                      Scene{"Forêt 4", true, Moment::Tutorial}})
    for (int language : {0, 1})
      for (Window w : {Window{1280, 720}, Window{800, 600}})
        for (int size : {100, 125, 150}) cases.push_back({scene.name, scene.consentGiven, scene.moment, language, w, size});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Scenes, Readability, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) { return NameOf(info.param); });

// The words are the same at every size: one window and the designed text size.
std::vector<Case> FormatCases() {
  std::vector<Case> cases;
  for (const Case& c : AllCases())
    if (c.window.height == 720 && c.textSize == 100) cases.push_back(c);
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Scenes, Formats, ::testing::ValuesIn(FormatCases()),
                         [](const auto& info) { return NameOf(info.param); });

// Each screen in the smallest window, at the designed text size (the test draws it at 150 %
// as well).
std::vector<Case> SmallWindowCases() {
  std::vector<Case> cases;
  for (const Case& c : AllCases())
    if (c.window.height == 600 && c.textSize == 100) cases.push_back(c);
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Scenes, TextSizes, ::testing::ValuesIn(SmallWindowCases()),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
