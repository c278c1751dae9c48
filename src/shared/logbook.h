// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>

#include "platform/chart.h"
#include "platform/history.h"
#include "platform/registry.h"

namespace bv {

class Engine;
class GameHistory;
class LanguageReader;
class SceneObject;
class Text;

// What a figure measures, and so the axis it is read against: the percentages share one from
// 0 to 100; the warming, the dollars, a price and a count each have a small one of their own.
enum class LogbookScale { Percent, Warming, Dollars, Price, Count };

// A figure of the history that the logbook draws, and how its line looks. Its legend name is
// the dictionary's "Journal_" + the figure, or "Journal_Réchauffement" for a warming.
struct LogbookFigure {
  const char* figure;
  Color color;
  ChartMarker marker;
  ChartDash dash;
  LogbookScale scale = LogbookScale::Percent;
  // A warming is the figure less `base` (the temperature the game starts from); a game lost
  // beyond `limit` degrees of it draws that line (0: none).
  float base = 0;
  float limit = 0;
};

// The dictionary keys of a game's logbook.
struct LogbookKeys {
  const char* tick;  // the word before a tick's number ("Jour", "Semaine")
  const char* sector = "Secteur";
};

// A chart of one game's history: a line for each figure, a mark for each tick on which
// something was bought (its label names every purchase of that tick), and the texts in the
// current language. A game the history does not hold gives an empty chart.
void FillLogbookChart(Chart& chart, const History& history, int game, std::span<const LogbookFigure> figures,
                      const LanguageReader& texts, const LogbookKeys& keys);
// What a purchase row of the history was, as the player reads it: the action's title, with
// how a gamble went, an initiative taken or turned down, a fire put out or left to burn.
std::string PurchaseLabel(const HistoryRow& row, const LanguageReader& texts, const LogbookKeys& keys);

// The logbook of a game scene: the "Journal" panel, opened from the in-game menu (which keeps
// the game paused meanwhile), with a button that saves its chart as a PNG beside the store,
// and the charts of the win and loss panels. The game script owns one and forwards:
//
//   Logbook journal{kFiguresJournal, {"Jour"}, "journal-ocean"};    // built by GameScript
//   Logbook::Describe(c.Part(&GameScript::journal));
//   void GameScript::AfficherJournal() { journal.Open(engine(), historique, texts); }
//   void GameScript::CacherJournal() { journal.Close(); }
//   void GameScript::EnregistrerJournal() { journal.SaveImage(engine(), historique, texts); }
//   journal.Show(journal.chart_Gagné, engine(), historique, texts);   // when the game is won
class Logbook {
 public:
  static constexpr int kImageWidth = 1920;
  static constexpr int kImageHeight = 1080;

  SceneObject* Go_Journal = nullptr;
  Chart* chart_Journal = nullptr;
  Chart* chart_Gagné = nullptr;
  Chart* chart_Perdu = nullptr;
  Text* txt_Journal_Titre = nullptr;
  Text* txt_Journal_Image = nullptr;
  Text* txt_Journal_Fermer = nullptr;
  Text* txt_Journal_Message = nullptr;

  // `file_stem` starts the saved picture's name, which the game makes whole: stem, "-", the
  // game's id, ".png".
  Logbook(std::span<const LogbookFigure> figures, LogbookKeys keys, std::string file_stem)
      : figures_(figures), keys_(keys), fileStem_(std::move(file_stem)) {}

  // The panel's fixed labels ("Journal_Titre", "Journal_Image", "Fermer").
  void FillTexts(const LanguageReader& texts) const;
  bool IsOpen() const;
  void Open(Engine& engine, const GameHistory& history, const LanguageReader& texts) const;
  void Close() const;
  // Fills a chart of the scene (the win or loss panel's) with the game's history.
  void Show(Chart* chart, Engine& engine, const GameHistory& history, const LanguageReader& texts) const;
  // Writes the chart to journal-<...>-<game>.png in the store's directory and says on the
  // panel where it went, or why it could not.
  void SaveImage(Engine& engine, const GameHistory& history, const LanguageReader& texts) const;

  template <class Builder>
  static void Describe(Builder&& b) {
    b.Field("Go_Journal", &Logbook::Go_Journal)
        .Field("chart_Journal", &Logbook::chart_Journal)
        .Field("chart_Gagné", &Logbook::chart_Gagné)
        .Field("chart_Perdu", &Logbook::chart_Perdu)
        .Field("txt_Journal_Titre", &Logbook::txt_Journal_Titre)
        .Field("txt_Journal_Image", &Logbook::txt_Journal_Image)
        .Field("txt_Journal_Fermer", &Logbook::txt_Journal_Fermer)
        .Field("txt_Journal_Message", &Logbook::txt_Journal_Message);
  }

 private:
  std::span<const LogbookFigure> figures_;
  LogbookKeys keys_;
  std::string fileStem_;
};

}  // namespace bv
