// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/registry.h"

namespace bv {

class Engine;
class LanguageReader;
class Preferences;
class SceneObject;
class Scrollbar;
class Text;

// An action that stays locked until another one has been bought.
struct Prérequis {
  int action;
  int besoin;
};

// The action panel of a game scene: the tabs and their colours, the scrolling list of action
// buttons, the detail area of the action on display with its coloured effect line, the buy
// button, the selection frame, the already-bought markers and the locked look that a table of
// prerequisites gives. What an action does when bought is the game's; the view only shows.
//
// The script owns one, built with the look of a bought button, gives it the prerequisites of its
// data file when the scene loads, and names the scene fields in its table:
//   CatalogueView catalogue{Color{0, 0, 0, 0.2f}};
//   catalogue.SetPrérequis(PrérequisDe(tables.Entrées()));
//   CatalogueView::Describe(c.Part(&ForetMainScript::catalogue),
//       {.titre = "ActionTitre", .description = "ActionDescription", .prix = "txt_Prix",
//        .acheter = "go_AcheterNormal", .selected = "go_Selected", .pasAssez = "go_PasAssezArgentPanel",
//        .modèle = "DéjaAchetéModèle",
//        .onglets = {{{"Général", "GénéralContent"}, {"Simple", "SimpleContent"}, {"Risqué", "RisquéContent"}}}});
//   void ForetMainScript::RiquéPushed() { Catégorie = 2; catalogue.ChooseTab(2); Clean(); ... }
//   void ForetMainScript::CacherBoutonActionOk() { catalogue.MarkBought(engine(), NbrDAction); }
class CatalogueView {
 public:
  static constexpr std::size_t kOnglets = 3;
  // The chosen tab green, the others yellow, in the soft shades of the game's panels rather
  // than pure lime and yellow, so the dark labels read on both.
  static constexpr Color kOngletChoisi{0.49f, 0.79f, 0.51f, 1};
  static constexpr Color kOngletAutre{1, 0.88f, 0.51f, 1};
  // A buy button the dollars do not reach: greyed, and saying what is missing.
  static constexpr Color kManque{0.62f, 0.64f, 0.66f, 1};
  // Pale enough that the dark label of a locked or bought action still reads on the panel.
  static constexpr Color kVerrouillé{1, 1, 1, 0.45f};
  static constexpr Color kDisponible{1, 1, 1, 1};

  struct Onglet {
    SceneObject* bouton = nullptr;
    SceneObject* contenu = nullptr;
  };

  explicit CatalogueView(Color acheté) : acheté_(acheté) {}
  void SetPrérequis(std::vector<Prérequis> prérequis) { prérequis_ = std::move(prérequis); }

  SceneObject* Panel = nullptr;
  std::array<Onglet, kOnglets> onglets{};
  Scrollbar* ScrBarre = nullptr;
  std::vector<SceneObject*> BoutonsActions;
  // The selection frame, put on the chosen button.
  SceneObject* Selected = nullptr;
  // The template of the already-bought marker, and the markers made from it, one per action.
  SceneObject* DéjaAchetéModèle = nullptr;
  std::vector<SceneObject*> go_DéjaAcheté;
  Text* titre = nullptr;
  Text* description = nullptr;
  Text* prix = nullptr;
  // The buy button of the detail area.
  SceneObject* acheter = nullptr;
  // The notice that the dollars do not suffice.
  SceneObject* pasAssez = nullptr;
  // The band at the foot of the list that says more actions lie below ("PlusBas" under the
  // panel, where the scene gives one).
  SceneObject* plusBas = nullptr;

  // Whether action n is bought in the running game ("Action_" + n holds "Ok").
  static bool Acheté(const Preferences& prefs, int n);
  // The action that must be bought before action n, while it is not; -1 when n is free to buy.
  int Verrou(const Preferences& prefs, int n) const;

  // Colours the chosen tab green and the others yellow, shows its content alone and scrolls
  // the list to its top.
  void ChooseTab(std::size_t index) const;
  void ColourTabs(std::size_t index) const;
  // The detail area empty: a title and a body saying what to do.
  void ShowChoice(const std::string& title, const std::string& body) const;
  // The detail area for action n: its title, and its description followed by its effect line
  // drawn in a pale yellow.
  void ShowAction(const LanguageReader& texts, int n) const;
  // The same with an effect line the game wrote (its values scaled, for instance).
  void ShowAction(const LanguageReader& texts, int n, const std::string& effet) const;
  // Action n locked: its title, description and effect line, then what unlocks it, action
  // `besoin` named by its title.
  void ShowLocked(const LanguageReader& texts, int n, int besoin) const;
  // Scrolls the list the least that brings the button of action n into view, when it is in the
  // tab on show.
  void MontrerBouton(int n) const;
  // Each row's title, and its price in the row's "Prix" text where the scene gives one.
  void LabelRows(const LanguageReader& texts, std::span<const int> prix) const;
  // The buy button: `buy` when the dollars reach the price; otherwise greyed and saying how
  // many dollars are missing ("Il manque 2 $", "$2 short"). It stays pressable, so pressing
  // it still shows the not-enough notice.
  void LabelBuy(SceneObject* button, Text* label, const std::string& buy, int prix, int dollars,
                const LanguageReader& texts) const;
  // Finds the more-below band and writes its text.
  void FindMoreBelow(const LanguageReader& texts);
  // The band shows while the list hides rows below its foot.
  void ShowMoreBelow() const;
  // Puts the selection frame on the button of action n and shows it.
  void PlaceSelection(Engine& engine, int n) const;
  // One empty marker place per action, 0 to NbrDAction.
  void ClearMarkers(int NbrDAction);
  // Dims and disables the buttons of bought actions, marking each once, then applies the
  // prerequisites in the order of the table: unlocked (white) or locked (dimmed, with its lock,
  // and still pressable so that the player can read it and learn what unlocks it).
  void MarkBought(Engine& engine, int NbrDAction);

  struct Names {
    const char* panel = "Panel";
    const char* titre;
    const char* description;
    const char* prix;
    const char* acheter;
    const char* selected;
    const char* pasAssez;
    const char* modèle;
    std::array<std::array<const char*, 2>, kOnglets> onglets;
    const char* scrollbar = "ScrBarre";
    const char* boutons = "BoutonsActions";
  };
  template <class Builder>
  static void Describe(Builder&& b, const Names& n) {
    b.Field(n.panel, &CatalogueView::Panel)
        .Field(n.titre, &CatalogueView::titre)
        .Field(n.description, &CatalogueView::description)
        .Field(n.prix, &CatalogueView::prix)
        .Field(n.acheter, &CatalogueView::acheter)
        .Field(n.selected, &CatalogueView::Selected)
        .Field(n.pasAssez, &CatalogueView::pasAssez)
        .Field(n.modèle, &CatalogueView::DéjaAchetéModèle)
        .Field(n.scrollbar, &CatalogueView::ScrBarre)
        .Field(n.boutons, &CatalogueView::BoutonsActions);
    for (std::size_t i = 0; i < kOnglets; ++i) {
      b.FieldAt(n.onglets[i][0], [i](CatalogueView& v) -> SceneObject*& { return v.onglets[i].bouton; });
      b.FieldAt(n.onglets[i][1], [i](CatalogueView& v) -> SceneObject*& { return v.onglets[i].contenu; });
    }
  }

 private:
  SceneObject* Bouton(int n) const;
  // The colour a buy button had in the scene, kept the first time it is greyed.
  mutable std::vector<std::pair<const SceneObject*, Color>> couleursAchat_;
  void Look(SceneObject* button, const Color& colour, bool interactable, bool locked = false) const;

  std::vector<Prérequis> prérequis_;
  Color acheté_;
};

}  // namespace bv
