// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "currency/ad_rewards.h"
#include "platform/components.h"
#include "platform/random.h"
#include "platform/registry.h"
#include "shared/captions.h"
#include "shared/catalogue_view.h"
#include "shared/challenge_code.h"
#include "shared/game_history.h"
#include "shared/gauge_change.h"
#include "shared/language_reader.h"
#include "shared/logbook.h"
#include "shared/money_panel.h"
#include "shared/panels.h"
#include "shared/pause_menu.h"
#include "shared/speed_control.h"
#include "shared/tutorial_runner.h"
#include "shared/win_panel.h"

namespace bv {

// What tells one game's script from the other's when the kit is built: tick lengths, the mode
// word and keys of its logbook, its chart, its catalogue's locks, its help scene.
struct GameScriptSetup {
  float normalSeconds;
  float fastSeconds;
  std::string mode;
  std::string historyKey;
  std::span<const LogbookFigure> figures;
  LogbookKeys journalKeys;
  std::string journalFile;
  MoneyPanel::TutorialRule money;
  Color boughtLook;
  std::string helpScene;
};

// The part both game scripts share: the speed buttons, the in-game menu, the logbook and its
// chart, the message panels, the money panel, the win panel, the catalogue and the texts, and
// the operations that work the same in the ocean and in the forest. A game script derives from
// it and keeps only its own state, its own controls and the glue from presses to its model.
class GameScript : public Behaviour, public AdDollarReceiver, public AdRiskReceiver, public TutorialHost {
 public:
  explicit GameScript(const GameScriptSetup& setup);

  // Escape opens the in-game menu; Space pauses or resumes the speed last chosen.
  bool OnKey(const std::string& key) override;
  void OnFrame(float dt) override;

  // Speed and messages.
  void Pause() override;
  void Vitesse1() override;
  void Vitesse2();
  void Informations(const std::string& refTitre, const std::string& refText);
  void CacherInformation();
  void DemandeSauvegarde();

  // The in-game menu and the side scenes it opens. The help and the settings come back to this
  // game, resumed from its save.
  void AfficherMenu();
  void CacherMenuDéroulant();
  void GoHelp();
  void GoSetting();
  void GoMenu();
  // From a win or a loss: a new game of the same mode and difficulty, through the bonus choice.
  void Rejouer();
  void AfficherJournal();
  void CacherJournal();
  void EnregistrerJournal();

  // The catalogue: what each game shows and buys is its own.
  virtual void Action() = 0;
  virtual void Back() = 0;
  virtual void Clean() = 0;
  virtual void Click(int Reférence) = 0;
  virtual void Acheter() = 0;
  void CacherBoutonActionOk();
  // A locked action pressed in the list: shown with what unlocks it, selected, with no buy
  // button. False when action n is not locked.
  bool MontrerVerrou(int n);
  // The tutorial's hand on the list: the button of action n scrolled into view.
  void MontrerAction(int n) override { catalogue.MontrerBouton(n); }

  // Risky actions: shown, confirmed, paid and drawn.
  virtual void AfficherRisqué(int Reférence) = 0;
  virtual void VeuxAcheterRisqué() = 0;
  void CacherVeuxAcheterRisqué();
  void AcheterRisqué();
  virtual void CalculRisqué(int Coeff) = 0;

  // The screen shows the game as it now is, and the save keeps it.
  virtual void Calcul() = 0;
  virtual void Save() = 0;

  // Dollars, gold and videos.
  Routine Rewarding();
  void AfficherPlusArgent();
  virtual void CacherPlusArgent();
  void EchangeOrContreDollar();
  Routine PasAssezOr();
  Routine Étoile(int Score);

  // The catalogue's size and prices, from the game's data file; the dictionary and its
  // reference keys, set in the scene.
  int NbrDAction = 0;
  std::vector<int> Coût;
  TextAsset dictionary;
  std::string LanguageName;
  std::vector<std::string> Références;
  LanguageReader texts;
  // Button captions no operation names.
  Captions captions;

  // The selected action's price, whether the tutorial runs, the score of a won game, and the
  // game seconds a tick lasts at the speed chosen.
  int Prix = 0;
  bool TutoEnCours = true;
  int Score = 0;
  float timeCoroutineDate = 1;

  SpeedControl vitesse;
  // The in-game menu: it pauses, and closing it resumes the speed that ran.
  PauseMenu menuPause;
  // The logbook of the game, and its chart: in the "Journal" panel of the in-game menu, and in
  // the win and loss panels.
  GameHistory historique;
  Logbook journal;
  PanelSet panneaux;
  CatalogueView catalogue;
  WinPanel victoire;
  MoneyPanel argent;
  // The risky action's buy button and its confirmation panel.
  SceneObject* acheterRisqué = nullptr;
  SceneObject* veuxAcheterRisqué = nullptr;

  // Fixed labels both games carry.
  Text* txt_Help = nullptr;
  Text* txt_Menu = nullptr;
  Text* txt_Save = nullptr;
  Text* txt_RisquéTitre = nullptr;
  Text* txt_RisquéCorps = nullptr;
  Text* txt_RisquéAcheter = nullptr;
  Text* txt_RisquéPub = nullptr;
  Text* txt_Fermer_Info = nullptr;

  // The class challenge this game plays, if any.
  const std::optional<Challenge>& Défi() const { return défi_; }

  // The fields and operations above under the names both scene files give them.
  template <class Script>
  static void DescribeKit(ClassBuilder<Script>& c);

 protected:
  std::string T(const std::string& key) const { return texts.Lookup(key); }

  // What the rules draw for. In an ordinary game every draw comes from the engine's source; in
  // a class challenge the draws of each turn, and of each gamble or offer within it, come from
  // the challenge's seed, so that two pupils who make the same choices on the same days get the
  // same game whatever else was drawn before (the scenery's fish, an earlier game).
  enum class DrawFor : std::uint32_t { kTurn = 1, kGamble = 2, kOffer = 3 };
  Random& Tirages(DrawFor what);
  // A new game takes the challenge asked for, if any (and the request is spent); a resumed game
  // reads the one its save holds. True when the game is a challenge.
  bool TakeChallenge(bool newGame);
  // The challenge's code and the pupil's result code, to show at the end of the game; the
  // result also goes to the game's history. Empty for an ordinary game.
  std::string ChallengeEnd(bool won, int score);
  // A number as the player's language writes it: a decimal comma in French.
  std::string Nombre(const std::string& number) const;
  bool Acheté(int n) const;
  // Entry n of a catalogue table set in the scene, 0 beyond it; the price of action n.
  static int Entry(const std::vector<int>& table, int n);
  int CoûtDe(int n) const { return Entry(Coût, n); }

  // Back from the help or the settings, the game is as it was when it left: the speed it ran
  // at (0 paused, 1 normal, 2 fast), read at the resume, and no tick at once.
  std::optional<int> vitesseDeRetour;
  // The speed the game runs at once the menu that opens the side scenes closes.
  int VitesseEnCours();
  // At the first frame, after the game has set its normal speed: the speed it left at.
  void RétablirVitesse();

  // Reads the dictionary in the stored language (French when it has no such language), with
  // the catalogue's titles, descriptions and effects, and fills the texts of the kit.
  // `codeKeys` are the keys only this game's code asks for.
  void ReadTexts(std::initializer_list<const char*> codeKeys = {});
  // Puts each action's title on its catalogue button.
  void TitleActionButtons();
  // The heading of a risky outcome's panel, from its text's key: "_1" a setback, "_2" a success,
  // "_3" the best outcome.
  static std::string TitreIssue(const std::string& cléTexte);
  // The risky purchase's confirmation, its text saying whether the outcome is drawn.
  void OuvrirConfirmation(bool sansTirage);

  // The dollars of the running game, and its day or week.
  virtual int& Dollars() = 0;
  virtual int Turn() const = 0;
  void NoterAchat(const std::string& kind, const std::string& label) const;

  // The two gauges said beside the top bar: remembered when the player starts acting, and what
  // moved said once the panel is out of the way, once. A message closed later (a warning, the
  // notice of a save) closes the action panel again but says nothing: the days run since then
  // were no purchase of the player's.
  std::array<GaugeChange, 2> variations;
  virtual std::array<float, 2> Gauges() const = 0;
  void RetenirJauges();
  void MontrerVariations();
  bool jaugesRetenues_ = false;

  // The not-enough-dollars notice of the catalogue, for two seconds of real time.
  Routine PasAssezArgent();
  // The loss panel with its texts, the logbook's chart, the logbook closed, the game paused.
  // `refConseil` names the tip that follows the text.
  void ShowLoss(const std::string& refTitre, const std::string& refText, const std::string& refBouton,
                const std::string& refConseil);
  // Under a text of an end panel: the class challenge's codes when there are any, else a tip,
  // "Conseil : " then the text of the key.
  void AjouterConseil(Text* texte, const std::string& codes, const std::string& refConseil) const;
  // The start of a win: false when the game is already won (a reward that lands after the win
  // recomputes again). Otherwise the logbook closes, the win panel shows and the ticks stop.
  bool BeginWin();
  // The score, its stars and the best-score notice, then the tip under the statistics (in a class
  // challenge, the codes the pupil hands in instead); the saved game is closed.
  void AnnounceScore(const char* bestKey, const std::string& refConseil);
  // The win's tip: the key of the figure that took the most points off the score, or
  // "Conseil_PlusDur" when none took 20 or more.
  static const char* PlusGrossePerte(std::span<const std::pair<float, const char*>> pertes);

  bool rapide_ = false;  // the speed last chosen is the fast one
  bool gagné_ = false;

 private:
  std::string ChallengeKey() const;

  std::string helpScene_;
  std::optional<Challenge> défi_;
  std::array<Random, 4> tirages_;  // one for each DrawFor, so a gamble leaves the turn's draws alone
  int tirageTurn_ = -1;
  std::array<int, 4> tiragesDuTour_{};
};

template <class Script>
void GameScript::DescribeKit(ClassBuilder<Script>& c) {
  c.Field("dictionary", &GameScript::dictionary)
      .Field("LanguageName", &GameScript::LanguageName)
      .Field("Références", &GameScript::Références)
      .Field("txt_Help", &GameScript::txt_Help)
      .Field("txt_Menu", &GameScript::txt_Menu)
      .Field("txt_RisquéTitre", &GameScript::txt_RisquéTitre)
      .Field("txt_RisquéCorps", &GameScript::txt_RisquéCorps)
      .Field("txt_RisquéAcheter", &GameScript::txt_RisquéAcheter)
      .Field("txt_RisquéPub", &GameScript::txt_RisquéPub)
      .Field("txt_Fermer_Info", &GameScript::txt_Fermer_Info);
  SpeedControl::Describe(c.Part(&GameScript::vitesse));
  Captions::Describe(c.Part(&GameScript::captions));
  PauseMenu::Describe(c.Part(&GameScript::menuPause), "Go_Menu_Déroulant");
  MoneyPanel::Describe(c.Part(&GameScript::argent));
  WinPanel::Describe(c.Part(&GameScript::victoire));
  Logbook::Describe(c.Part(&GameScript::journal));
  MessagePanel::Describe(c.Part(&GameScript::panneaux).Part(&PanelSet::information), "Infos", "InfosTitre", "InfosText");
  c.Op("DemandeSauvegarde", &GameScript::DemandeSauvegarde)
      .Op("Pause", &GameScript::Pause)
      .Op("Vitesse1", &GameScript::Vitesse1)
      .Op("Vitesse2", &GameScript::Vitesse2)
      .Op("CacherInformation", &GameScript::CacherInformation)
      .Op("Action", &GameScript::Action)
      .Op("Back", &GameScript::Back)
      .Op("Click", &GameScript::Click)
      .Op("Acheter", &GameScript::Acheter)
      .Op("AfficherMenu", &GameScript::AfficherMenu)
      .Op("CacherMenuDéroulant", &GameScript::CacherMenuDéroulant)
      .Op("AfficherJournal", &GameScript::AfficherJournal)
      .Op("CacherJournal", &GameScript::CacherJournal)
      .Op("EnregistrerJournal", &GameScript::EnregistrerJournal)
      .Op("GoHelp", &GameScript::GoHelp)
      .Op("GoSetting", &GameScript::GoSetting)
      .Op("GoMenu", &GameScript::GoMenu)
      .Op("Rejouer", &GameScript::Rejouer)
      .Op("AfficherRisqué", &GameScript::AfficherRisqué)
      .Op("VeuxAcheterRisqué", &GameScript::VeuxAcheterRisqué)
      .Op("CacherVeuxAcheterRisqué", &GameScript::CacherVeuxAcheterRisqué)
      .Op("AcheterRisqué", &GameScript::AcheterRisqué)
      .Op("AfficherPlusArgent", &GameScript::AfficherPlusArgent)
      .Op("CacherPlusArgent", &GameScript::CacherPlusArgent)
      .Op("EchangeOrContreDollar", &GameScript::EchangeOrContreDollar);
}

}  // namespace bv
