// SPDX-License-Identifier: GPL-3.0-or-later
#include "ocean/ocean.h"
#include "ocean/ocean_model.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/rounding.h"
#include "platform/sound_effects.h"
#include "shared/forecast.h"
#include "shared/number_words.h"
#include "shared/stored_keys.h"
#include "tutorial/tutoriel.h"

namespace bv {
namespace {

}  // namespace

// A day lasts 1 s at normal speed and 0.2 s when fast; the more-dollars exchange is closed
// while the tutorial runs.
Ocean::Ocean()
    : GameScript({.normalSeconds = 1.0f,
                  .fastSeconds = 0.2f,
                  .mode = keys::kOcéan,
                  .historyKey = "HistoriqueOcéan",
                  .figures = kFiguresJournal,
                  .journalKeys = {"Jour"},
                  .journalFile = "journal-ocean",
                  .money = MoneyPanel::kClosedDuringTutorial,
                  .boughtLook = CatalogueView::kVerrouillé,
                  .helpScene = "Ocean Aide"}) {}

// Opens the catalogue with nothing selected and notes the gauges, so that Back can show how far
// they moved while it was open.
void Ocean::Action() {
  Log::Debug("Peche : " + ShortestFloat(state.Pêche));
  Log::Debug("Plastique : " + ShortestFloat(state.Polution));
  Log::Debug("Facteur Humain : " + ShortestFloat(state.FacteurHumain));
  Log::Debug("Plastique en moins : " + ShortestFloat(state.PlastiqueEnMoins));
  Log::Debug("Faune : " + ShortestFloat(state.Faune));
  Show(catalogue.Panel, true);
  // A time scale of 0 stops game time while the player chooses; closing through Back sets a speed
  // again.
  engine().clock().SetTimeScale(0);
  Show(catalogue.pasAssez, false);
  Clean();
  RetenirJauges();
  Signaler({TutorialEventKind::OuvrirPanneau});
}

// Closes the catalogue and settles the game. Calcul has to come before MontrerVariations, which
// compares the settled gauges with those noted by Action.
void Ocean::Back() {
  Show(catalogue.Panel, false);
  Vitesse1();
  Calcul();
  nbr_deBack += 1;
  // Nothing of the action last shown outlives the panel: no buy button, no highlight.
  Clean();
  MontrerVariations();
  // OnLoad already calls Back once, so the count is 1 before the player has closed anything; the
  // tutorial hears of a closing from the second call on.
  if (nbr_deBack >= 2) Signaler({TutorialEventKind::FermerPanneau});
}

// Returns the panel to its "choose an action" state. Ref and Prix keep their last values: hiding
// the buy buttons is what ends the selection. OnLoad's first call comes before the two strings are
// read, and its later Back fills them in.
void Ocean::Clean() {
  catalogue.ShowChoice(str_ChooseAction, str_CorpsChooseAction);
  Show(catalogue.acheter, false);
  Show(acheterRisqué, false);
  Show(veuxAcheterRisqué, false);
  Show(catalogue.Selected, false);
}

// The tabs in the order of the catalogue: simple, risky, influence.
void Ocean::ChooseTab(std::size_t tab) {
  onglet_ = tab;
  catalogue.ChooseTab(tab);
  Clean();
  Signaler({TutorialEventKind::Onglet, static_cast<int>(tab)});
}

// Changes tab without telling the tutorial, unlike ChooseTab. The negative test comes first
// because a negative number cast to size_t would become a huge index.
void Ocean::MontrerOnglet(int onglet) {
  if (onglet < 0 || static_cast<std::size_t>(onglet) == onglet_) return;
  onglet_ = static_cast<std::size_t>(onglet);
  catalogue.ChooseTab(onglet_);
  Clean();
}

void Ocean::SimplePushed() { ChooseTab(0); }
void Ocean::RiquéPushed() { ChooseTab(1); }
void Ocean::InfluPushed() { ChooseTab(2); }

// A row's button calls either operation: the data file says which kind of action it shows.
void Ocean::Click(int Reférence) {
  // When this answers true the click ends here, and the action selected before stays in Ref and
  // Prix.
  if (MontrerVerrou(Reférence)) return;
  // Click and AfficherRisqué hand over to each other on opposite answers of the same test, so a
  // row ends up in the right one without looping.
  if (EstRisquée(Reférence)) {
    AfficherRisqué(Reférence);
    return;
  }
  if (!Acheté(Reférence)) {
    // Ref and Prix are set before Affichage, which reads both, and Acheter later buys whatever
    // they hold.
    Ref = Reférence;
    Prix = CoûtDe(Reférence);
    Affichage();
    Show(catalogue.acheter, true);
    catalogue.PlaceSelection(engine(), Reférence);
  }
  Show(acheterRisqué, false);
}

// Calls ShowRisky directly, since going through Click would reach AfficherRisqué and its tutorial
// branch.
void Ocean::MontrerDeNouveau() {
  if (EstRisquée(Ref)) ShowRisky(Ref);
  else Click(Ref);
}

// A simple or influence action's effects are applied scaled by the difficulty, so its effect
// line shows them scaled; a risky action's outcomes are not scaled.
void Ocean::Affichage() {
  std::string effet = texts.Lookup(Numbered("Act_Effet_", Ref));
  if (!EstRisquée(Ref)) effet = ScaledSignedNumbers(effet, 2.0f - state.FacteurDifficulté, texts.currentLanguage);
  catalogue.ShowAction(texts, Ref, effet + "\n" + (EstRisquée(Ref) ? LigneChances(Ref) : LignePrévision(Ref, Prix)));
  catalogue.LabelBuy(catalogue.acheter, catalogue.prix, T("Buy") + EnDollars(Prix), Prix, state.Dollar, texts);
}

// The effects are scaled by the difficulty: the harder the game, the less an action does.
void Ocean::EffetsAction(OceanState& s, int n, int prix) const {
  // The price is taken without a check: Acheter compares it with the dollars first, while a
  // forecast works on a copy that may go below zero.
  s.Dollar -= prix;
  s.DernièreAction = 0;
  // A difficulty of 1.3 gives 0.7, so a table value of 10 adds 7; a difficulty of 0.8 gives 1.2
  // and adds 12.
  const float b = 2.0f - s.FacteurDifficulté;
  s.Faune += b * static_cast<float>(Entry(ActionFaune, n));
  s.FacteurHumain += b * static_cast<float>(Entry(ActionFacteurHumainPlastiqe, n));
  s.Pêche += b * static_cast<float>(Entry(ActionPêche, n));
  s.PlastiqueEnMoins += b * static_cast<float>(Entry(ActionPlastiqueEnMoins, n));
  s.Polution += b * static_cast<float>(Entry(ActionPlastiquePrésent, n));
  s.ONG += b * static_cast<float>(Entry(ActionInfluenceONG, n));
  s.Entreprise += b * static_cast<float>(Entry(ActionInfluenceEntreprises, n));
  s.OpinionPublic += b * static_cast<float>(Entry(ActionInfluenceCivil, n));
}

// Plays the next 30 days from two starting points, today's state and a copy with the action
// bought, and keeps the median of several random runs for each. The running game is not touched.
Forecast Ocean::Prévision(int n, int prix) const {
  const OceanContext sans = Contexte();
  OceanContext avec = sans;
  // The purchase also raises the dollars spent that the simulated days read, as a real one does in
  // the store.
  avec.dollarsSpent = SpentWith(sans.dollarsSpent, prix);
  OceanState achetée = state;
  EffetsAction(achetée, n, prix);
  const auto runs = [](const OceanState& s, const OceanContext& c) {
    return MedianOfRuns([&](Random& random) { return OceanAfter(s, random, c, kJoursPrévus); });
  };
  return {runs(achetée, avec), runs(state, sans)};
}

std::string Ocean::LignePrévision(int n, int prix) const {
  const Forecast f = Prévision(n, prix);
  const int language = texts.currentLanguage;
  return T("Prévision_Dans") + bv::Pourcent(std::to_string(WholePercent(f.with)), language) + T("Prévision_Sans") +
         bv::Pourcent(std::to_string(WholePercent(f.without)), language) + ")";
}

std::string Ocean::LigneChances(int n) const {
  const RiskyOdds odds = OceanRiskyOdds(tables, n);
  // An action whose result involves no draw gets a plain sentence instead of two odds.
  if (SansTirage(odds)) return T("Chances_Sûr");
  return Nombre(std::to_string(odds.plain)) + T("Chances_Réussite") + Nombre(std::to_string(odds.afterVideo)) +
         T("Chances_Vidéo");
}

void Ocean::Acheter() {
  if (EstRisquée(Ref)) return;  // a risky action is bought only through its draw
  // A price equal to the dollars held can still be paid, leaving 0.
  if (state.Dollar < Prix) {
    StartRoutine(Detruire());
  } else {
    Preferences& p = engine().prefs();
    p.AddInt(keys::kDollarDépensés, Prix);
    EffetsAction(state, Ref, Prix);
    // Marked as bought before Calcul and Clean, so what they refresh already counts the action as
    // owned.
    p.SetString(Numbered("Action_", Ref), "Ok");
    SoundEffects::Play("purchase");
    NoterAchat("simple", std::to_string(Ref));
    Calcul();
    Clean();
    Signaler({TutorialEventKind::Acheter, Ref});
  }
  CacherBoutonActionOk();
}

void Ocean::AfficherRisqué(int Reférence) {
  if (!EstRisquée(Reférence)) {
    Click(Reférence);
    return;
  }
  if (Acheté(Reférence)) return;
  if (TutoEnCours) {
    // The tutorial walks the player through one risky action, and makes sure it is affordable.
    if (Reférence == 18) ShowRisky(18);
    // Applies whichever risky row was pressed: 6 dollars or fewer become 10, while 7 stay 7.
    if (state.Dollar <= 6) {
      state.Dollar = 10;
      Calcul();
    }
    return;
  }
  ShowRisky(Reférence);
}

// Makes no check of its own, so callers must pass a risky action. It sets the Ref and Prix that
// the confirmation and the draw use afterwards.
void Ocean::ShowRisky(int Reférence) {
  Ref = Reférence;
  Prix = CoûtDe(Reférence);
  catalogue.ShowAction(texts, Ref, texts.Lookup(Numbered("Act_Effet_", Ref)) + "\n" + LigneChances(Ref));
  Show(acheterRisqué, true);
  catalogue.LabelBuy(acheterRisqué, TextOn(acheterRisqué, "Text"), T("Buy") + EnDollars(Prix), Prix, state.Dollar, texts);
  catalogue.PlaceSelection(engine(), Reférence);
}

// Takes no money: it either says the dollars are short or opens the confirmation, which is told
// whether the result is certain. The tutorial is signalled in both cases.
void Ocean::VeuxAcheterRisqué() {
  if (state.Dollar < Prix)
    StartRoutine(Detruire());
  else
    OuvrirConfirmation(SansTirage(OceanRiskyOdds(tables, Ref)));
  Signaler({TutorialEventKind::VeuxAcheterRisqué});
}

void Ocean::PubRisqué() {
  // CalculRisqué marks the action as bought, so a second call stops here and neither charges nor
  // draws again.
  if (Acheté(Ref)) return;
  // Paid before the draw, so that the Calcul inside CalculRisqué settles the state with the price
  // already gone.
  state.Dollar -= Prix;
  CalculRisqué(2);
  Preferences& p = engine().prefs();
  p.AddInt(keys::kDollarDépensés, Prix);
}

void Ocean::CalculRisqué(int Coeff) {
  // A Ref that is not risky, or has no entry in the tables, leaves without drawing or marking
  // anything.
  const OceanAction* action = tables.EstRisquée(Ref) ? tables.Action(Ref) : nullptr;
  if (!action) return;
  const int issue = OceanRiskyOutcome(*action, state, Tirages(DrawFor::kGamble), Coeff);
  // The outcome number ends the text's key: action 18 with outcome 2 reads "Résultat_18_2".
  const std::string clé = Numbered("Résultat_", Ref, "_") + std::to_string(issue);
  Informations(TitreIssue(clé), clé);
  // Under the outcome's story, what it changed, gauge by gauge.
  const OceanChanges& changements = issue == 1 ? action->échec : issue == 3 && action->meilleur ? *action->meilleur : action->succès;
  // Informations must have filled the panel first, because the changes are appended to the text it
  // holds.
  if (Text* texte = panneaux.information.texte)
    Put(texte, texte->text + "\n<color=#1E6FA8>" + EffetsÉcrits(changements) + "</color>");
  // Both tables are indexed by the outcome: 1 failure, 2 success, 3 best. A success of action 18
  // is noted as "18:success".
  static const char* const kIssues[] = {"", ":failure", ":success", ":best"};
  static const char* const kSounds[] = {"", "setback", "success", "jackpot"};
  if (issue >= 1 && issue <= 3) SoundEffects::Play(kSounds[issue]);
  NoterAchat("risky", std::to_string(Ref) + kIssues[issue]);
  // Written whatever the outcome, so a failed action is used up too and cannot be tried again in
  // this game.
  engine().prefs().SetString(Numbered("Action_", Ref), "Ok");
  Calcul();
  Clean();
  CacherBoutonActionOk();
}

}  // namespace bv
