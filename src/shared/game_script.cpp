// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/game_script.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/sound_effects.h"
#include "shared/number_words.h"
#include "shared/side_scenes.h"
#include "shared/stored_keys.h"
#include "shared/ui_helpers.h"

namespace bv {

// Holds what the game scenes share: speed and pause, panels, purchases, the logbook, the end of a
// game and the class challenge. Most button handlers pass straight to a helper object, while this
// class ties the helpers to the clock, the preferences and the history. Gauges, Turn, Calcul and
// CalculRisqué are the points where a game's own rules come in. TakeChallenge decides whether a
// challenge is on, and from then on Tirages and ChallengeEnd follow that choice.
GameScript::GameScript(const GameScriptSetup& setup)
    : vitesse(setup.normalSeconds, setup.fastSeconds),
      historique(setup.mode, setup.historyKey),
      journal(setup.figures, setup.journalKeys, setup.journalFile),
      catalogue(setup.boughtLook),
      argent(setup.money),
      helpScene_(setup.helpScene) {}

void GameScript::OnFrame(float) { catalogue.ShowMoreBelow(); }

bool GameScript::OnKey(const std::string& key) { return menuPause.HandleKey(key, engine(), vitesse, rapide_); }

void GameScript::Pause() { vitesse.Pause(engine().clock()); }

void GameScript::Vitesse1() {
  timeCoroutineDate = vitesse.Normal(engine().clock());
  rapide_ = false;
}

void GameScript::Vitesse2() {
  timeCoroutineDate = vitesse.Fast(engine().clock());
  rapide_ = true;
}

void GameScript::Informations(const std::string& refTitre, const std::string& refText) {
  panneaux.information.Open(texts, refTitre, refText);
  Pause();
}

// The game resumes at normal speed even if it ran fast before the panel opened, since Vitesse1
// also clears rapide_.
void GameScript::CacherInformation() {
  panneaux.information.Close();
  Vitesse1();
  Back();
}

void GameScript::DemandeSauvegarde() { Informations("AskSave_Title", "AskSave_Text"); }

void GameScript::AfficherMenu() { menuPause.Open(engine().clock()); }
void GameScript::CacherMenuDéroulant() { menuPause.Close(engine().clock()); }
void GameScript::GoHelp() { OpenSideSceneFromGame(engine(), helpScene_, VitesseEnCours()); }
void GameScript::GoSetting() { OpenSideSceneFromGame(engine(), "Setting", VitesseEnCours()); }

// Gives 0 for paused, 1 for normal and 2 for fast. The pause is tested first because Pause leaves
// rapide_ as it was: a game paused from fast speed must give 0, not 2.
int GameScript::VitesseEnCours() {
  if (menuPause.ScaleOnClosing(engine().clock()) == 0) return 0;
  return rapide_ ? 2 : 1;
}

void GameScript::RétablirVitesse() {
  // A panel the resume opened (a fire) keeps the game paused.
  if (!vitesseDeRetour || engine().clock().timeScale() == 0) return;
  // The numbers are those of VitesseEnCours; 1 needs no call here.
  if (*vitesseDeRetour == 0) Pause();
  if (*vitesseDeRetour == 2) Vitesse2();
}
void GameScript::GoMenu() { engine().LoadSceneAsync("Menu"); }

void GameScript::Rejouer() {
  engine().prefs().SetString(keys::kModePartie, historique.mode());
  engine().LoadSceneAsync(BonusScene(historique.mode()));
}

void GameScript::AfficherJournal() { journal.Open(engine(), historique, texts); }
void GameScript::CacherJournal() { journal.Close(); }
void GameScript::EnregistrerJournal() { journal.SaveImage(engine(), historique, texts); }

void GameScript::CacherBoutonActionOk() { catalogue.MarkBought(engine(), NbrDAction); }

// A negative need means there is no lock to show, and false lets the caller go on. Zero counts as
// a lock, as it is a valid answer from Verrou.
bool GameScript::MontrerVerrou(int n) {
  const int besoin = catalogue.Verrou(engine().prefs(), n);
  if (besoin < 0) return false;
  Clean();
  catalogue.ShowLocked(texts, n, besoin);
  catalogue.PlaceSelection(engine(), n);
  return true;
}

void GameScript::CacherVeuxAcheterRisqué() { Show(veuxAcheterRisqué, false); }

// The price is taken and added to the spent counter before CalculRisqué runs, so the outcome is
// worked out on the balance after payment.
void GameScript::AcheterRisqué() {
  Dollars() -= Prix;
  engine().prefs().AddInt(keys::kDollarDépensés, Prix);
  CalculRisqué(1);
}

Routine GameScript::Rewarding() { return argent.Rewarding(); }

void GameScript::AfficherPlusArgent() {
  argent.Open(engine().prefs());
  Pause();
}

void GameScript::CacherPlusArgent() {
  argent.Close();
  Vitesse1();
}

void GameScript::EchangeOrContreDollar() { argent.Exchange(*this, Dollars(), TutoEnCours, [this] { Calcul(); }); }

Routine GameScript::PasAssezOr() { return argent.PasAssezOr(); }

Routine GameScript::Étoile(int Score) { return victoire.Étoile(Score); }

std::string GameScript::Nombre(const std::string& number) const { return WrittenNumber(number, texts.currentLanguage); }

bool GameScript::Acheté(int n) const { return CatalogueView::Acheté(engine().prefs(), n); }

// An index below zero or past the end gives 0, so a table may be shorter than the list of actions.
int GameScript::Entry(const std::vector<int>& table, int n) {
  return n >= 0 && n < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(n)] : 0;
}

void GameScript::ReadTexts(std::initializer_list<const char*> codeKeys) {
  // Starts from a fresh copy, so a second call does not pile up the keys added below. The list has
  // to be complete before Reader runs, and the helpers fill their labels only after it.
  texts.Références = Références;
  // The class challenge's lines on the end panels.
  texts.Références.insert(texts.Références.end(), {"Défi_Code", "Défi_Résultat"});
  // What a locked action waits for.
  texts.Références.insert(texts.Références.end(), {"Verrou_Avant", "Verrou_Après", "PlusBas", "Rejouer", "Conseil"});
  texts.Références.insert(texts.Références.end(), codeKeys.begin(), codeKeys.end());
  texts.families = {{{{"Act_Titre_", ""}, {"Act_Description_", ""}, {"Act_Effet_", ""}}, 0, NbrDAction, false}};
  texts.Reader(engine().prefs(), dictionary);
  menuPause.FillTexts(texts);
  journal.FillTexts(texts);
  catalogue.FindMoreBelow(texts);
  // Either panel may be missing, or have no such button; both cases are passed over.
  for (SceneObject* panneau : {panneaux.loss.panel, victoire.Go_Gagner})
    if (SceneObject* rejouer = panneau ? panneau->FindInSubtree("Rejouer") : nullptr) texts.ChangerText("Rejouer", TextOn(rejouer, "Text"));
}

// The ending of the text's key picks the title: "_1" gives the setback, "_3" the success, and any
// other ending the middle one.
std::string GameScript::TitreIssue(const std::string& cléTexte) {
  if (cléTexte.ends_with("_1")) return "Issue_Revers";
  if (cléTexte.ends_with("_3")) return "Issue_Succès";
  return "Issue_Réussite";
}

// Nothing drawn, nothing for a video to make safer: its button stays out of the way.
void GameScript::OuvrirConfirmation(bool sansTirage) {
  texts.ChangerText(sansTirage ? "RisquéCorpsSûr" : "RisquéCorps", txt_RisquéCorps);
  // Hides the label's parent, so the whole button goes and not just its words.
  if (txt_RisquéPub && txt_RisquéPub->attached()) Show(txt_RisquéPub->object().parent(), !sansTirage);
  Show(veuxAcheterRisqué, true);
}

void GameScript::TitleActionButtons() { catalogue.LabelRows(texts, Coût); }

void GameScript::NoterAchat(const std::string& kind, const std::string& label) const {
  historique.Purchase(engine().prefs(), Turn(), kind, label);
}

// First half of a pair: notes the gauges before a change, for MontrerVariations to compare with
// afterwards. Calling it again replaces the noted values.
void GameScript::RetenirJauges() {
  const std::array<float, 2> now = Gauges();
  for (std::size_t i = 0; i < variations.size(); ++i) variations[i].Remember(now[i]);
  jaugesRetenues_ = true;
}

// Said once the panel is out of the way, in real time, so it shows whatever the speed.
namespace {

// Says a gauge's change for a moment, from the next frame: the press that closes the panel may
// also be the one on which the tutorial brings that gauge into sight, or keeps it out.
Routine SayChange(const GaugeChange* change) {
  co_await NextFrame();
  if (change->gauge && !change->gauge->IsShown()) co_return;
  Show(&change->label->object(), true);
  co_await WaitReal(2.5);
  Show(&change->label->object(), false);
}

}  // namespace

// Clears the flag first, so one noted state is announced once; without a call to RetenirJauges
// before it, nothing happens. The routines keep pointers into variations, whose elements must stay
// in place while a label is showing.
void GameScript::MontrerVariations() {
  if (!jaugesRetenues_) return;
  jaugesRetenues_ = false;
  const std::array<float, 2> now = Gauges();
  for (std::size_t i = 0; i < variations.size(); ++i)
    if (variations[i].Update(now[i], texts.currentLanguage)) StartRoutine(SayChange(&variations[i]));
}

Routine GameScript::PasAssezArgent() {
  SoundEffects::Play("refusal");
  return Notice(catalogue.pasAssez, WaitReal(2));
}

void GameScript::ShowLoss(const std::string& refTitre, const std::string& refText, const std::string& refBouton,
                          const std::string& refConseil) {
  Pause();
  SoundEffects::Play("loss");
  panneaux.Lose(texts, engine().prefs(), refTitre, refText, refBouton);
  // A lost game is encoded with a score of 0. This line adds to the panel's text, so it comes
  // after Lose.
  AjouterConseil(panneaux.loss.texte, ChallengeEnd(false, 0), refConseil);
  journal.Show(journal.chart_Perdu, engine(), historique, texts);
  historique.Finish(engine().prefs());
}

// In a class challenge the codes the pupil hands in take the tip's place: the end panels' boxes
// hold two more lines, not three or four.
void GameScript::AjouterConseil(Text* texte, const std::string& codes, const std::string& refConseil) const {
  if (!texte) return;
  texte->text += codes.empty() ? "\n<color=#1E6FA8>" + T("Conseil") + T(refConseil) + "</color>" : "\n" + codes;
}

// Runs once per game: a second call returns false and changes nothing, so the sound and the
// history's end are not repeated. AnnounceScore has to come after it, because StopAllRoutines
// would end the star routine started there.
bool GameScript::BeginWin() {
  if (gagné_) return false;
  gagné_ = true;
  SoundEffects::Play("win");
  historique.Finish(engine().prefs());
  victoire.Show();
  journal.Show(journal.chart_Gagné, engine(), historique, texts);
  StopAllRoutines();
  Vitesse1();
  return true;
}

// Picks the tip tied to the largest loss, the first one on a tie. Losses of 12 and 35 give the tip
// of 35; with 12 and 19, or an empty list, nothing reaches 20 and the general tip is used.
const char* GameScript::PlusGrossePerte(std::span<const std::pair<float, const char*>> pertes) {
  const auto pire = std::max_element(pertes.begin(), pertes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return pire == pertes.end() || pire->first < 20 ? "Conseil_PlusDur" : pire->second;
}

// Score must be final by now: the stars, the record, the panel and the result code all read it.
void GameScript::AnnounceScore(const char* bestKey, const std::string& refConseil) {
  Preferences& p = engine().prefs();
  StartRoutine(Étoile(Score));
  victoire.RecordBest(texts, p, bestKey, Score);
  p.SetString(keys::kCharger, keys::kFalse);
  victoire.SetScore(texts, Score);
  AjouterConseil(victoire.txt_Gagné_Stats, ChallengeEnd(true, Score), refConseil);
  panneaux.information.Close();
}

// One key per mode, so a challenge in one mode does not replace the other's.
std::string GameScript::ChallengeKey() const { return "Défi_" + historique.mode(); }

// A new game takes the requested code and a resumed one the code stored for its mode. Returns
// whether a challenge is on.
bool GameScript::TakeChallenge(bool newGame) {
  Preferences& p = engine().prefs();
  std::string code = p.GetString(ChallengeKey());
  if (newGame) {
    code = p.GetString(keys::kDéfiDemandé);
    // Emptied at once, so the request serves one game and the next new game is an ordinary one.
    p.SetString(keys::kDéfiDemandé, "");
  }
  défi_.reset();
  // No turn is numbered -1, so the first draw resets the counters.
  tirageTurn_ = -1;
  if (!code.empty()) {
    CodeProblem problem = CodeProblem::kNone;
    défi_ = DecodeChallenge(code, problem);
    // The code was checked when it was typed: one that no longer reads was edited in the store.
    if (!défi_) Log::Warning("The stored class challenge \"" + code + "\" cannot be read (" + CodeProblemText(problem) + "): the game plays as an ordinary one.");
  }
  // Written in both cases: a code typed in lower case is stored in its standard form, and an
  // ordinary game or an unreadable code clears what an earlier game left.
  p.SetString(ChallengeKey(), défi_ ? EncodeChallenge(*défi_) : std::string());
  // Only for a new game, or each resume would add the row again.
  if (défi_ && newGame) historique.Purchase(p, Turn(), "challenge", EncodeChallenge(*défi_));
  return défi_.has_value();
}

// In a challenge, each call reseeds the source of that purpose from the seed, the turn, the
// purpose and a count of calls. On turn 5 the first call for a purpose uses index 0 and the second
// index 1; turn 6 starts at 0 again. Extra draws for one purpose therefore do not shift another's.
// Finish with the returned source before asking again for the same purpose, as that reseeds it.
Random& GameScript::Tirages(DrawFor what) {
  if (!défi_) return engine().random();
  if (Turn() != tirageTurn_) {
    tirageTurn_ = Turn();
    tiragesDuTour_ = {};
  }
  const auto kind = static_cast<std::uint32_t>(what);
  tirages_[kind].Seed(ChallengeDrawSeed(défi_->seed, Turn(), kind, tiragesDuTour_[kind]++));
  return tirages_[kind];
}

// An empty string means no challenge, which AjouterConseil takes as the sign to show the tip. Each
// call in a challenge adds a history row, so call it once per ending.
std::string GameScript::ChallengeEnd(bool won, int score) {
  if (!défi_) return {};
  const std::string result = EncodeResult(*défi_, {won, Turn(), score});
  historique.Purchase(engine().prefs(), Turn(), "challenge result", result);
  return T("Défi_Code") + EncodeChallenge(*défi_) + "\n" + T("Défi_Résultat") + result;
}

}  // namespace bv
