// SPDX-License-Identifier: GPL-3.0-or-later
#include "forest/foret_main_script.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/preferences.h"
#include "platform/sound_effects.h"
#include "scenery/foret_animation.h"
#include "shared/number_words.h"
#include "shared/stored_keys.h"
#include "shared/ui_helpers.h"

namespace bv {
namespace {

const Color kTuileChoisie{0.6698113f, 0.6698113f, 0.6698113f, 1};

// Accepts a null object or one without an image and then does nothing.
void Tint(SceneObject* o, const Color& c) {
  if (Image* image = o ? o->Get<Image>() : nullptr) image->color = c;
}

// The chosen tile is darker and also framed (a child "Contour" where the scene gives one), so
// the choice does not rest on the shade alone.
void Choisir(SceneObject* tuile, bool choisie) {
  Tint(tuile, choisie ? kTuileChoisie : CatalogueView::kDisponible);
  if (SceneObject* contour = tuile ? tuile->Child("Contour") : nullptr) contour->SetShown(choisie);
}

// A number outside the list gives null, which Choisir accepts, so a sector without a tile needs no
// special case.
SceneObject* At(const std::vector<SceneObject*>& objects, int n) {
  return n >= 0 && n < static_cast<int>(objects.size()) ? objects[static_cast<std::size_t>(n)] : nullptr;
}

}  // namespace

// A week lasts 1 s at normal speed and 0.3 s when fast; the more-dollars exchange stays open
// during the tutorial.
ForetMainScript::ForetMainScript()
    : GameScript({.normalSeconds = 1.0f,
                  .fastSeconds = 0.3f,
                  .mode = keys::kForêt,
                  .historyKey = "HistoriqueForêt",
                  .figures = kFiguresJournal,
                  .journalKeys = {"Semaine"},
                  .journalFile = "journal-foret",
                  .money = MoneyPanel::kOpenDuringTutorial,
                  .boughtLook = Color{0, 0, 0, 0.2f},
                  .helpScene = "Forêt Aide"}) {
  NbrDAction = 38;
  timeCoroutineDate = 2;
}

void ForetMainScript::Action() {
  Show(catalogue.Panel, true);
  engine().clock().SetTimeScale(0);
  CacherBoutonActionOk();
  RetenirJauges();
  Signaler({TutorialEventKind::OuvrirPanneau});
}

void ForetMainScript::Back() {
  Show(catalogue.Panel, false);
  Vitesse1();
  Calcul();
  MontrerVariations();
  Signaler({TutorialEventKind::FermerPanneau});
}

void ForetMainScript::ChooseTab(int catégorie) {
  // Must be set before Clean runs, because Clean picks its text from it.
  Catégorie = catégorie;
  catalogue.ChooseTab(static_cast<std::size_t>(catégorie));
  Clean();
}

void ForetMainScript::MontrerOnglet(int onglet) {
  if (Catégorie != onglet) ChooseTab(onglet);
}

void ForetMainScript::GénéralPushed() {
  ChooseTab(0);
  Signaler({TutorialEventKind::Onglet, 0});
}

void ForetMainScript::SimplePushed() {
  ChooseTab(1);
  Signaler({TutorialEventKind::Onglet, 1});
}

void ForetMainScript::RiquéPushed() {
  ChooseTab(2);
  Signaler({TutorialEventKind::Onglet, 2});
}

void ForetMainScript::Clean() {
  if (Catégorie == 0) {
    catalogue.ShowChoice(T("ChooseHelp"), T("CorpsChooseHelp"));
    Put(txt_DemandeHebdo, str_DemandeHebdo + Compte(forêt.demandeNormalHebdo));
  } else {
    catalogue.ShowChoice(T("ChooseAct"), T("CorpsChooseAct"));
  }
  Show(catalogue.acheter, false);
  Show(acheterRisqué, false);
  Show(catalogue.Selected, false);
}

namespace {

// The ways an effect line may write a signed whole number: "+1 000" or "−500" in French (a
// no-break space between thousands, either width), "+1,000" or "−500" in English; the minus
// sign or a hyphen.
std::vector<std::string> ÉcrituresDe(int n, int langue) {
  const std::string chiffres = std::to_string(std::abs(n));
  std::vector<std::string> séparateurs = langue == 0 ? std::vector<std::string>{"\u00a0", "\u202f"}
                                                      : std::vector<std::string>{","};
  std::vector<std::string> signes = n < 0 ? std::vector<std::string>{"\u2212", "-"} : std::vector<std::string>{"+"};
  std::vector<std::string> écritures;
  for (const std::string& séparateur : séparateurs) {
    std::string groupé;
    for (std::size_t i = 0; i < chiffres.size(); ++i) {
      if (i > 0 && (chiffres.size() - i) % 3 == 0) groupé += séparateur;
      groupé += chiffres[i];
    }
    for (const std::string& signe : signes) écritures.push_back(signe + groupé);
  }
  return écritures;
}

// The effect line with the figure `avant` written as `après`, in the same form; a line that
// does not show the figure is left as it is.
std::string Remplacer(std::string ligne, int avant, int après, int langue) {
  if (avant == après) return ligne;
  const std::vector<std::string> anciennes = ÉcrituresDe(avant, langue);
  const std::vector<std::string> nouvelles = ÉcrituresDe(après, langue);
  for (std::size_t k = 0; k < anciennes.size(); ++k) {
    const std::size_t at = ligne.find(anciennes[k]);
    // The figure ends there: "+1 000" is not the start of "+1 000 000" or of "+10".
    const std::size_t fin = at + anciennes[k].size();
    if (at == std::string::npos || (fin < ligne.size() && std::isdigit(static_cast<unsigned char>(ligne[fin])))) continue;
    // The new figure in the form the line used: same sign character, same separator.
    const std::size_t forme = k < nouvelles.size() ? k : 0;
    return ligne.replace(at, anciennes[k].size(), nouvelles[forme]);
  }
  return ligne;
}

}  // namespace

// The effect line of a simple action with its weekly planting and demand as this game's
// difficulty makes them: the purchase adds the catalogue's figures times the difficulty factor.
std::string ForetMainScript::EffetÀLaDifficulté(int n) const {
  const ActionChanges changes = ChangementsDe(n);
  const float facteur = forêt.facteurDifficulté;
  std::string ligne = texts.Lookup(Numbered("Act_Effet_", n));
  const int langue = texts.currentLanguage;
  ligne = Remplacer(ligne, changes.plantés, static_cast<int>(std::trunc(facteur * static_cast<float>(changes.plantés))), langue);
  return Remplacer(ligne, changes.demande, static_cast<int>(std::trunc(facteur * static_cast<float>(changes.demande))), langue);
}

// A row's button calls either operation: the data file says which kind of action it shows.
void ForetMainScript::Click(int Reférence) {
  if (MontrerVerrou(Reférence)) return;
  if (tables.EstRisquée(Reférence)) {
    AfficherRisqué(Reférence);
    return;
  }
  if (TutoEnCours && Reférence != 0) return;
  if (!Acheté(Reférence)) {
    RefAction = Reférence;
    Prix = CoûtDe(Reférence);
    Affichage(LignePrévision(Reférence, Prix) + LignePousse(Reférence), EffetÀLaDifficulté(Reférence));
    Show(catalogue.acheter, true);
    catalogue.PlaceSelection(engine(), Reférence);
    Signaler({TutorialEventKind::Choisir, Reférence});
  }
  Show(acheterRisqué, false);
}

void ForetMainScript::Affichage(const std::string& ligne, const std::string& effet) {
  catalogue.LabelBuy(catalogue.acheter, catalogue.prix, str_AcheterPour + bv::Dollars(CoûtDe(RefAction), texts.currentLanguage),
                     CoûtDe(RefAction), forêt.Dollar, texts);
  catalogue.ShowAction(texts, RefAction, effet + "\n" + ligne);
}

ActionChanges ForetMainScript::ChangementsDe(int n) const {
  return {Entry(ChangementDemandeArbre, n), Entry(ChangementArbrePlantés, n), Entry(ChangementEntreprise, n),
          Entry(ChangementRisqueIncendi, n)};
}

ForetMainScript::Prévisions ForetMainScript::Prévision(int n, int prix) const {
  const ForestContext sans = Contexte();
  ForestContext avec = sans;
  avec.dollarsSpent = SpentWith(sans.dollarsSpent, prix);
  ForestState achetée = forêt;
  achetée.Dollar -= prix;
  AppliquerAction(achetée, ChangementsDe(n));
  const auto median = [](const ForestState& s, const ForestContext& c, float ForestState::*jauge) {
    return MedianOfRuns([&](Random& random) { return ForestAfter(s, random, c, kSemainesPrévues).*jauge; });
  };
  return {{median(achetée, avec, &ForestState::EtatDeLaForêt), median(forêt, sans, &ForestState::EtatDeLaForêt)},
          {median(achetée, avec, &ForestState::Influence), median(forêt, sans, &ForestState::Influence)}};
}

std::string ForetMainScript::LignePrévision(int n, int prix) const {
  const Prévisions p = Prévision(n, prix);
  const auto pourcent = [this](float v) { return bv::Pourcent(std::to_string(WholePercent(v)), texts.currentLanguage); };
  return T("Prévision_Dans") + pourcent(p.forêt.with) + T("Prévision_Influence") + pourcent(p.influence.with) +
         T("Prévision_Sans") + pourcent(p.forêt.without) + ", " + pourcent(p.influence.without) + ")";
}

// The forecast's weeks are too few for planted trees to grow up: a planting says when its
// trees start to count.
std::string ForetMainScript::LignePousse(int n) const {
  if (ChangementsDe(n).plantés <= 0) return {};
  return "\n" + T("Pousse_Avant") + std::to_string(kÂgesJeunes) + T("Pousse_Milieu") + std::to_string(forêt.Semaine + kÂgesJeunes) +
         T("Pousse_Après");
}

std::string ForetMainScript::LigneChances(int n) const {
  const RiskyOdds odds = ForestRiskyOdds(tables, n);
  if (SansTirage(odds)) return T("Chances_Sûr");
  return std::to_string(odds.plain) + T("Chances_Réussite") + std::to_string(odds.afterVideo) + T("Chances_Vidéo");
}

void ForetMainScript::Acheter() {
  const int n = RefAction;
  if (tables.EstRisquée(n)) return;  // a risky action is bought only through its draw
  if (forêt.Dollar < Prix) {
    StartRoutine(PasAssezArgentPanel());
    return;
  }
  forêt.Dollar -= Prix;
  SoundEffects::Play("purchase");
  Calcul();
  Clean();
  Preferences& p = engine().prefs();
  p.SetString(Numbered("Action_", n), "Ok");
  NoterAchat(Catégorie == 0 ? "general" : "simple", std::to_string(n));
  AppliquerAction(forêt, ChangementsDe(n));
  CacherBoutonActionOk();
  p.AddInt(keys::kDollarDépensés, Prix);
  // The effects are saved with the price at once: a game that stops before the panel closes
  // keeps what it paid for.
  Save();
  Signaler({TutorialEventKind::Acheter, n});
}

Routine ForetMainScript::PasAssezArgentPanel() { return PasAssezArgent(); }

// The bv:: is required: inside the class, this method hides the free function of the same name.
void ForetMainScript::PlantArbre(int nbrArbresPlantés) { bv::PlantArbre(forêt, nbrArbresPlantés); }

// Sectors count from 0 here and from 1 in the title. The animation hears of a click only when the
// sector changes, while the tiles are redrawn each time.
void ForetMainScript::ClickOnForest(int secteur) {
  SceneObject* ancienne = At(go_Secteurs, Secteur_Ref);
  if (secteur != Secteur_Ref)
    if (ForetAnimation* vue = ScriptAnimation ? ScriptAnimation->Get<ForetAnimation>() : nullptr) vue->NewSecteurClique(secteur);
  // The old tile is released before the new one is marked; in the reverse order, a second click on
  // the same tile would leave it unmarked.
  Choisir(ancienne, false);
  Secteur_Ref = secteur;
  SceneObject* tuile = At(go_Secteurs, secteur);
  Choisir(tuile, true);
  if (tuile && go_BackGroud_Terre) {
    // Last among its siblings, the chosen tile is drawn above the others.
    engine().SetParent(*tuile, &object());
    engine().SetParent(*tuile, go_BackGroud_Terre);
  }
  Put(txt_Title_Secteur, str_Secteur + std::to_string(secteur + 1));
}

const LogbookFigure ForetMainScript::kFiguresJournal[7] = {
    {"EtatDeLaForêt", {0, 0.62f, 0.451f, 1}, ChartMarker::Circle, ChartDash::Solid},
    {"Influence", {0.835f, 0.369f, 0, 1}, ChartMarker::Square, ChartDash::Dashed},
    {"Durabilité", {0, 0.447f, 0.698f, 1}, ChartMarker::Triangle, ChartDash::Solid},
    {"PrixArbre", {0.8f, 0.475f, 0.655f, 1}, ChartMarker::Diamond, ChartDash::Dotted, LogbookScale::Price},
    {"Arbres", {0.42f, 0.306f, 0.086f, 1}, ChartMarker::Cross, ChartDash::Solid, LogbookScale::Count},
    {"Faune", {0.337f, 0.706f, 0.914f, 1}, ChartMarker::Bar, ChartDash::Dashed},
    {"Température", {0.902f, 0.624f, 0, 1}, ChartMarker::TriangleDown, ChartDash::Dotted, LogbookScale::Warming, 15},
};

// Risky actions.

void ForetMainScript::AfficherRisqué(int Reférence) {
  if (!tables.EstRisquée(Reférence)) {
    Click(Reférence);
    return;
  }
  // Told even for an action already taken: the tutorial's step must not wait for the impossible.
  Signaler({TutorialEventKind::Choisir, Reférence});
  if (Acheté(Reférence)) return;
  RefAction = Reférence;
  Prix = CoûtDe(Reférence);
  Affichage(LigneChances(Reférence), texts.Lookup(Numbered("Act_Effet_", Reférence)));
  Show(acheterRisqué, true);
  catalogue.LabelBuy(acheterRisqué, txt_PrixRisqué, str_AcheterPour + bv::Dollars(Prix, texts.currentLanguage), Prix,
                     forêt.Dollar, texts);
  catalogue.PlaceSelection(engine(), Reférence);
}

void ForetMainScript::VeuxAcheterRisqué() {
  Signaler({TutorialEventKind::VeuxAcheterRisqué});
  if (forêt.Dollar < Prix) {
    StartRoutine(PasAssezArgentPanel());
    return;
  }
  OuvrirConfirmation(SansTirage(ForestRiskyOdds(tables, RefAction)));
}

// Charges the same price as AcheterRisqué but passes coefficient 2. An action already bought is
// neither charged nor drawn again.
void ForetMainScript::PubRisqué() {
  if (Acheté(RefAction)) return;
  forêt.Dollar -= Prix;
  CalculRisqué(2);
}

// What a risky outcome changed, as the ocean's panel says it: "Dollars +6 · Entreprises +50".
// The tree price is read from the forest itself, since a floor or a ceiling may have held it.
std::string ForetMainScript::ChangementsÉcrits(const ForestOutcome& issue, float prixAvant) const {
  const int langue = texts.currentLanguage;
  std::string ligne;
  const auto ajouter = [&](const char* clé, bool hausse, const std::string& valeur) {
    ligne += (ligne.empty() ? "" : " · ") + T(clé) + (hausse ? " +" : " \u2212") + valeur;
  };
  const auto entier = [&](const char* clé, int v) {
    if (v != 0) ajouter(clé, v > 0, Compte(std::abs(v)));
  };
  entier("Changé_Dollar", issue.Dollar);
  const float prix = RoundHalfEvenF((forêt.PrixArbre - prixAvant) * 100) / 100;
  if (prix != 0) ajouter("Changé_PrixArbre", prix > 0, bv::Dollars(TwoDecimals(std::abs(prix)), langue));
  entier("Changé_Entreprises", issue.influence);
  entier("Changé_Plantés", issue.plante);
  entier("Changé_Demande", issue.demandeNormalHebdo);
  entier("Changé_Faune", issue.facteurReproduction);
  if (issue.EmissionDeCo2 != 0) ajouter("Changé_CO2", issue.EmissionDeCo2 > 0, Nombre(ShortestFloat(std::abs(issue.EmissionDeCo2))));
  return ligne.empty() ? T("Changé_Rien") : ligne;
}

void ForetMainScript::CalculRisqué(int Coeff) {
  Show(veuxAcheterRisqué, false);
  const float prixAvant = forêt.PrixArbre;
  const std::string texte = bv::CalculRisqué(tables, forêt, Tirages(DrawFor::kGamble), RefAction, Coeff);
  const ForestAction* a = tables.Action(RefAction);
  const ForestOutcome* issue = !a ? nullptr
                               : texte == a->échec.texte                    ? &a->échec
                               : a->meilleur && texte == a->meilleur->texte ? &*a->meilleur
                                                                            : &a->succès;
  if (issue) SoundEffects::Play(issue == &a->échec ? "setback" : a->meilleur && issue == &*a->meilleur ? "jackpot" : "success");
  if (!texte.empty()) Informations(TitreIssue(texte), texte);
  // Under the outcome's story, what it changed.
  if (Text* corps = panneaux.information.texte; corps && issue && !texte.empty())
    Put(corps, corps->text + "\n<color=#1E6FA8>" + ChangementsÉcrits(*issue, prixAvant) + "</color>");
  NoterAchat("risky", std::to_string(RefAction) + ":" + texte);
  engine().prefs().SetString(Numbered("Action_", RefAction), "Ok");
  Calcul();
  Clean();
  CacherBoutonActionOk();
  Signaler({TutorialEventKind::AchatRisqué});
}

}  // namespace bv
