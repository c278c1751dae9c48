// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/catalogue_view.h"

#include <algorithm>

#include "platform/components.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "shared/language_reader.h"
#include "shared/number_words.h"
#include "shared/stored_keys.h"
#include "shared/ui_helpers.h"

namespace bv {
namespace {

// The marker and the selection frame sit a little up and left of the button they mark.
const Vec2 kDécalage{0.2f, 0.2f};

void Colour(SceneObject* o, const Color& c) {
  if (Image* image = o ? o->Get<Image>() : nullptr) image->color = c;
}

}  // namespace

bool CatalogueView::Acheté(const Preferences& prefs, int n) { return prefs.GetString(Numbered("Action_", n)) == "Ok"; }

int CatalogueView::Verrou(const Preferences& prefs, int n) const {
  if (Acheté(prefs, n)) return -1;
  for (const Prérequis& p : prérequis_)
    if (p.action == n && !Acheté(prefs, p.besoin)) return p.besoin;
  return -1;
}

SceneObject* CatalogueView::Bouton(int n) const {
  return n >= 0 && n < static_cast<int>(BoutonsActions.size()) ? BoutonsActions[static_cast<std::size_t>(n)] : nullptr;
}

// The chosen tab also reads in bold, so it does not rest on colour alone.
void CatalogueView::ColourTabs(std::size_t index) const {
  for (std::size_t i = 0; i < kOnglets; ++i) {
    Colour(onglets[i].bouton, i == index ? kOngletChoisi : kOngletAutre);
    if (Text* label = LabelOf(onglets[i].bouton)) label->bold = i == index;
  }
}

void CatalogueView::ChooseTab(std::size_t index) const {
  ColourTabs(index);
  for (std::size_t i = 0; i < kOnglets; ++i) bv::Show(onglets[i].contenu, i == index);
  if (!ScrBarre) return;
  // The one scroll bar of the catalogue scrolls the tab on show, from its top.
  SceneObject* content = index < kOnglets ? onglets[index].contenu : nullptr;
  if (ScrBarre->view && content) ScrBarre->view->content = content;
  ScrBarre->value = 1;
  if (ScrBarre->view) ScrBarre->view->SetValue(1);
}

void CatalogueView::MontrerBouton(int n) const {
  SceneObject* bouton = Bouton(n);
  ScrollView* vue = ScrBarre ? ScrBarre->view : nullptr;
  if (!bouton || !vue || !vue->content || bouton->parent() != vue->content) return;
  const float hauteur = vue->object().size.y;
  const float course = vue->content->size.y - hauteur;
  if (course <= 0) return;
  // Distances from the top of the list; the list is moved down by `décalage` at the value shown.
  const float haut = bouton->position.y + vue->content->size.y / 2 - bouton->size.y / 2;
  const float bas = haut + bouton->size.y;
  float décalage = (1 - vue->value) * course;
  if (haut < décalage) décalage = haut;
  if (bas > décalage + hauteur) décalage = bas - hauteur;
  const float valeur = 1 - std::clamp(décalage, 0.0f, course) / course;
  ScrBarre->value = valeur;
  vue->SetValue(valeur);
}

void CatalogueView::ShowChoice(const std::string& title, const std::string& body) const {
  Put(titre, title);
  Put(description, body);
}

void CatalogueView::ShowAction(const LanguageReader& texts, int n) const {
  ShowAction(texts, n, texts.Lookup(Numbered("Act_Effet_", n)));
}

void CatalogueView::ShowAction(const LanguageReader& texts, int n, const std::string& effet) const {
  texts.ChangerText(Numbered("Act_Titre_", n), titre);
  // No space after the line break: the text control keeps spaces that open a paragraph, and
  // the effect line would start one character in from the description.
  Put(description, texts.Lookup(Numbered("Act_Description_", n)) + "\n<color=#EEEEB9>" + effet + "</color>");
}

void CatalogueView::ShowLocked(const LanguageReader& texts, int n, int besoin) const {
  ShowAction(texts, n);
  Put(description, description ? description->text + "\n<color=#FFB35C>" + texts.Lookup("Verrou_Avant") +
                                      texts.Lookup(Numbered("Act_Titre_", besoin)) + texts.Lookup("Verrou_Après") + "</color>"
                               : std::string());
}

void CatalogueView::LabelRows(const LanguageReader& texts, std::span<const int> prix) const {
  for (std::size_t n = 0; n < BoutonsActions.size(); ++n) {
    texts.ChangerText(Numbered("Act_Titre_", static_cast<int>(n)), TextOn(BoutonsActions[n], "Text"));
    if (n < prix.size()) Put(TextOn(BoutonsActions[n], "Prix"), Dollars(prix[n], texts.currentLanguage));
  }
}

void CatalogueView::LabelBuy(SceneObject* button, Text* label, const std::string& buy, int prix, int dollars,
                             const LanguageReader& texts) const {
  Image* image = button ? button->Get<Image>() : nullptr;
  if (!image) return Put(label, buy);
  auto kept = std::find_if(couleursAchat_.begin(), couleursAchat_.end(), [&](const auto& c) { return c.first == button; });
  if (kept == couleursAchat_.end()) kept = couleursAchat_.insert(couleursAchat_.end(), {button, image->color});
  if (dollars >= prix) {
    image->color = kept->second;
    return Put(label, buy);
  }
  image->color = kManque;
  Put(label, texts.Lookup("Manque_Avant") + Dollars(prix - dollars, texts.currentLanguage) + texts.Lookup("Manque_Après"));
}

void CatalogueView::FindMoreBelow(const LanguageReader& texts) {
  plusBas = Panel ? Panel->FindInSubtree("PlusBas") : nullptr;
  texts.ChangerText("PlusBas", TextOn(plusBas, "Text"));
}

void CatalogueView::ShowMoreBelow() const {
  if (!plusBas) return;
  const ScrollView* vue = ScrBarre ? ScrBarre->view : nullptr;
  // A few pixels of a last row are not worth the band: it shows for a row's worth or more.
  constexpr float kAuMoins = 30;
  const bool suite = vue && vue->content && vue->value * vue->Range() > kAuMoins;
  if (plusBas->shownSelf() != suite) plusBas->SetShown(suite);
}

void CatalogueView::PlaceSelection(Engine& engine, int n) const {
  SceneObject* button = Bouton(n);
  if (!Selected || !button) return;
  engine.SetParent(*Selected, button);
  Selected->SetShown(true);
  Selected->SetWorldPosition(button->WorldPosition() - kDécalage);
}

void CatalogueView::ClearMarkers(int NbrDAction) {
  go_DéjaAcheté.assign(NbrDAction >= 0 ? static_cast<std::size_t>(NbrDAction) + 1 : 0, nullptr);
}

// A locked button shows its lock (a child "Cadenas" where the scene gives one), so it reads as
// locked and not merely as dim.
void CatalogueView::Look(SceneObject* button, const Color& colour, bool interactable, bool locked) const {
  Colour(button, colour);
  if (Button* b = button ? button->Get<Button>() : nullptr) b->interactable = interactable;
  if (SceneObject* lock = button ? button->Child("Cadenas") : nullptr) lock->SetShown(locked);
}

void CatalogueView::MarkBought(Engine& engine, int NbrDAction) {
  const Preferences& prefs = engine.prefs();
  for (int n = 0; n <= NbrDAction; ++n) {
    SceneObject* button = Bouton(n);
    if (!button || !Acheté(prefs, n)) continue;
    Look(button, acheté_, false);
    const auto place = static_cast<std::size_t>(n);
    if (place >= go_DéjaAcheté.size() || go_DéjaAcheté[place] || !DéjaAchetéModèle) continue;
    SceneObject& marker = engine.Instantiate(*DéjaAchetéModèle, button);
    marker.SetWorldPosition(button->WorldPosition() - kDécalage);
    go_DéjaAcheté[place] = &marker;
  }
  for (const Prérequis& p : prérequis_) {
    if (!Acheté(prefs, p.besoin))
      Look(Bouton(p.action), kVerrouillé, true, true);
    else if (!Acheté(prefs, p.action))
      Look(Bouton(p.action), kDisponible, true);
  }
}

}  // namespace bv
