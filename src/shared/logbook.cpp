// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/logbook.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/scene_object.h"
#include "shared/game_history.h"
#include "shared/language_reader.h"
#include "shared/number_words.h"
#include "shared/stored_keys.h"
#include "shared/ui_helpers.h"

namespace bv {

namespace {

// A whole number from a label the history wrote; the store can be edited, so anything else
// names nothing.
std::optional<int> NumberIn(const std::string& text) {
  // At most nine digits, so the largest value is 999999999 and std::stoi cannot overflow a 32-bit
  // int. A sign or a space fails the digit test.
  if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  return std::stoi(text);
}

// How a gamble went, from what the history wrote after the action's number: the ocean writes
// "failure", "success" or "best", the forest the key of the result's text, whose last digit
// says the same (1, 2 or 3).
const char* OutcomeKey(const std::string& outcome) {
  if (outcome == "failure" || outcome.ends_with("_1")) return "Journal_Échec";
  if (outcome == "success" || outcome.ends_with("_2")) return "Journal_Réussite";
  if (outcome == "best" || outcome.ends_with("_3")) return "Journal_Succès";
  // A null key tells WithNote to leave the title without a note.
  return nullptr;
}

// Adds the note in brackets only when both parts exist. A null key or a note missing from the
// dictionary leaves the bare title, and an empty title stays empty so that AddMark can drop the
// purchase.
std::string WithNote(std::string title, const LanguageReader& texts, const char* key) {
  const std::string note = key ? texts.Lookup(key) : "";
  if (note.empty() || title.empty()) return title;
  return title + " (" + note + ")";
}

std::string RangeText(const ChartSeries& series, int language) {
  if (series.values.empty()) return "";
  auto [low, high] = std::minmax_element(series.values.begin(), series.values.end());
  std::string from = GroupedOneDecimal(*low, language);
  std::string to = GroupedOneDecimal(*high, language);
  // The ends are compared as written, not as floats: two values that differ only beyond the first
  // decimal show as one number instead of a range between equal ends.
  return from == to ? from : from + " – " + to;
}

std::string WrittenTick(int tick, int language) { return GroupedNumber(std::to_string(tick), language); }

void AddMark(Chart& chart, const HistoryRow& row, const LanguageReader& texts, const LogbookKeys& keys) {
  std::string label = PurchaseLabel(row, texts, keys);
  if (label.empty()) return;
  auto t = static_cast<float>(row.tick);
  // Only the last mark is compared, so purchases share a mark when their rows follow one another
  // in tick order. Two purchases on tick 12 give one mark whose labels are joined by a dot. The
  // exact float comparison works because both sides are converted from an int tick.
  if (!chart.marks.empty() && chart.marks.back().time == t) {
    chart.marks.back().label += " · " + label;
    return;
  }
  // French sets a colon apart with a space that does not break; English glues it on.
  const char* colon = texts.currentLanguage == 0 ? "\u00a0: " : ": ";
  chart.marks.push_back({t, texts.Lookup(keys.tick) + WrittenTick(row.tick, texts.currentLanguage) + colon + label});
}

}  // namespace

std::string PurchaseLabel(const HistoryRow& row, const LanguageReader& texts, const LogbookKeys& keys) {
  const std::string& label = row.label;
  const std::size_t colon = label.find(':');
  // Without a colon, `find` gives npos and `substr` takes the whole label, so "4" and "4:success"
  // both give 4.
  std::optional<int> n = NumberIn(label.substr(0, colon));
  if (!n) return "";
  if (row.kind == "simple" || row.kind == "general") return texts.Lookup(Numbered("Act_Titre_", *n));
  if (row.kind == "risky") {
    std::string outcome = colon == std::string::npos ? "" : label.substr(colon + 1);
    return WithNote(texts.Lookup(Numbered("Act_Titre_", *n)), texts, OutcomeKey(outcome));
  }
  if (row.kind == "initiative") return texts.Lookup(Numbered("Ini_", *n, "_Titre"));
  if (row.kind == "initiative-refused") return WithNote(texts.Lookup(Numbered("Ini_", *n, "_Titre")), texts, "Journal_Refusée");
  // Sectors are stored from zero and shown from one: a stored 0 reads as sector 1.
  const std::string sector = texts.Lookup(keys.sector) + std::to_string(*n + 1);
  if (row.kind == "fire-out") return texts.Lookup("Journal_FeuÉteint") + " (" + sector + ")";
  if (row.kind == "fire-left") return texts.Lookup("Journal_FeuLaissé") + " (" + sector + ")";
  // An unknown kind gives the empty label, for which AddMark makes no mark.
  return "";
}

void FillLogbookChart(Chart& chart, const History& history, int game, std::span<const LogbookFigure> figures,
                      const LanguageReader& texts, const LogbookKeys& keys) {
  chart.times.clear();
  chart.marks.clear();
  chart.series.clear();
  // The marks this could point to have just been cleared.
  chart.shownMark = -1;
  // One series per figure, in the same order, so index i below pairs a series with its figure. The
  // legend stays empty until the values are known.
  for (const LogbookFigure& f : figures) chart.series.push_back({"", f.color, f.marker, f.dash, {}});
  for (const HistoryRow& row : history.RowsOf(game)) {
    if (row.kind != "tick") {
      AddMark(chart, row, texts, keys);
      continue;
    }
    // The same tick twice (a resume replays the day it stopped on): the later figures stand.
    if (!chart.times.empty() && chart.times.back() == static_cast<float>(row.tick)) {
      // The time and each series lose their last entry together, which keeps value k of a line at
      // time k. Ticks 7, 8, 8 leave two points: 7 and the second 8.
      chart.times.pop_back();
      for (ChartSeries& s : chart.series) s.values.pop_back();
    }
    chart.times.push_back(static_cast<float>(row.tick));
    for (std::size_t i = 0; i < figures.size(); ++i) chart.series[i].values.push_back(row.Figure(figures[i].figure));
  }
  // A second pass, because each legend carries the lowest and highest value of its finished line.
  for (std::size_t i = 0; i < figures.size(); ++i) {
    ChartSeries& s = chart.series[i];
    s.legend = texts.Lookup(std::string("Journal_") + figures[i].figure) + " " + RangeText(s, texts.currentLanguage);
  }
  // Copied so that the function stored in the chart holds no reference to `texts`, which the chart
  // may outlive.
  const int language = texts.currentLanguage;
  chart.writeTime = [language](float time) { return WrittenTick(static_cast<int>(std::lround(time)), language); };
  chart.timeLabel = texts.Lookup("Journal_Temps");
  chart.valueLabel = texts.Lookup("Journal_Échelle");
  chart.emptyText = texts.Lookup("Journal_Vide");
}

void Logbook::FillTexts(const LanguageReader& texts) const {
  texts.ChangerText("Journal_Titre", txt_Journal_Titre);
  texts.ChangerText("Journal_Image", txt_Journal_Image);
  texts.ChangerText("Fermer", txt_Journal_Fermer);
}

// A scene without the panel counts as closed.
bool Logbook::IsOpen() const { return Go_Journal && Go_Journal->shownSelf(); }

void Logbook::Open(Engine& engine, const GameHistory& history, const LanguageReader& texts) const {
  // The chart is rebuilt from the history at each opening, so it includes the rows added since the
  // last one.
  Show(chart_Journal, engine, history, texts);
  // Clears the outcome of an earlier save.
  Put(txt_Journal_Message, "");
  // The qualifier is needed: inside the class, plain `Show` finds the member that fills a chart
  // and hides the helper.
  bv::Show(Go_Journal, true);
}

// A closed panel names no purchase, whatever the pointer last rested on.
void Logbook::Close() const {
  if (chart_Journal) chart_Journal->shownMark = -1;
  bv::Show(Go_Journal, false);
}

void Logbook::Show(Chart* chart, Engine& engine, const GameHistory& history, const LanguageReader& texts) const {
  if (chart) FillLogbookChart(*chart, engine.prefs().history(), history.id(), figures_, texts, keys_);
}

void Logbook::SaveImage(Engine& engine, const GameHistory& history, const LanguageReader& texts) const {
  if (!chart_Journal) return;
  std::optional<std::filesystem::path> dir = engine.prefs().directory();
  // This reason stands when the store has no directory; a directory without a presenter replaces
  // it below.
  std::string error = "the store is kept in memory";
  bool saved = false;
  std::filesystem::path file;
  if (dir && engine.presenter()) {
    file = *dir / (fileStem_ + "-" + std::to_string(history.id()) + ".png");
    // The picture's title, value label and list of marks are set on a copy, so the chart on the
    // panel keeps its own look.
    Chart picture = *chart_Journal;
    // The purchase under the pointer is not carried into the picture.
    picture.shownMark = -1;
    picture.title = texts.Lookup("Journal_Titre") + " · " + texts.Lookup("Journal_Partie") + std::to_string(history.id());
    picture.valueLabel = texts.Lookup("Journal_ÉchelleImage");
    picture.listsMarks = true;
    saved = engine.presenter()->SaveChart(picture, kImageWidth, kImageHeight, file.string(), error);
  } else if (dir) {
    error = "nothing is drawn in this run";
  }
  if (saved) return Put(txt_Journal_Message, texts.Lookup("Journal_Enregistré") + file.string());
  Log::Warning("The logbook picture was not saved: " + error);
  Put(txt_Journal_Message, texts.Lookup("Journal_PasEnregistré") + error);
}

}  // namespace bv
