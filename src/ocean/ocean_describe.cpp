// SPDX-License-Identifier: GPL-3.0-or-later
#include "ocean/ocean.h"
#include "tutorial/tutoriel.h"

namespace bv {

BV_REGISTER_BEHAVIOUR(Ocean, "Ocean")

void Ocean::Describe(ClassBuilder<Ocean>& c) {
  c.Field("dictionary", &Ocean::dictionary)
      .Field("LanguageName", &Ocean::LanguageName)
      .Field("Références", &Ocean::Références)
      .Field("Slide_Influence", &Ocean::Slide_Influence)
      .Field("Slide_Océan", &Ocean::Slide_Océan)
      .Field("txt_Influence", &Ocean::txt_Influence)
      .Field("txt_Océan", &Ocean::txt_Océan)
      .Field("txt_Température", &Ocean::txt_Température)
      .FieldAt("Variation_Océan", [](Ocean& o) -> Text*& { return o.variationOcéan.label; })
      .FieldAt("Variation_Influence", [](Ocean& o) -> Text*& { return o.variationInfluence.label; })
      .Field("Day", &Ocean::Day)
      .Field("Coin", &Ocean::Coin)
      .Field("Coin2", &Ocean::Coin2)
      .Field("Go_AcheterRisqué", &Ocean::Go_AcheterRisqué)
      .Field("Go_VeuxAcheterRisqué", &Ocean::Go_VeuxAcheterRisqué)
      .Field("Go_Initiative", &Ocean::Go_Initiative)
      .Field("Go_TitreInitiative", &Ocean::Go_TitreInitiative)
      .Field("Go_TextInitiative", &Ocean::Go_TextInitiative)
      .Field("Go_PrixInitiative", &Ocean::Go_PrixInitiative)
      .Field("PasAssezIni", &Ocean::PasAssezIni)
      .Field("txt_VeuxPlusDollar", &Ocean::txt_VeuxPlusDollar)
      .Field("txt_PasAssezDollar", &Ocean::txt_PasAssezDollar)
      .Field("txt_Help", &Ocean::txt_Help)
      .Field("txt_Menu", &Ocean::txt_Menu)
      .Field("txt_Sauvegarder", &Ocean::txt_Sauvegarder)
      .Field("ScriptTuto", &Ocean::ScriptTuto)
      .Field("txt_ActSimp", &Ocean::txt_ActSimp)
      .Field("txt_ActRisq", &Ocean::txt_ActRisq)
      .Field("txt_ActInflu", &Ocean::txt_ActInflu)
      .Field("txt_AcheterSimple", &Ocean::txt_AcheterSimple)
      .Field("txt_AcheterPub", &Ocean::txt_AcheterPub)
      .Field("txt_EtatOcéan", &Ocean::txt_EtatOcéan)
      .Field("txt_EtatInfluence", &Ocean::txt_EtatInfluence)
      .Field("txt_RisquéTitre", &Ocean::txt_RisquéTitre)
      .Field("txt_RisquéCorps", &Ocean::txt_RisquéCorps)
      .Field("txt_RisquéAcheter", &Ocean::txt_RisquéAcheter)
      .Field("txt_RisquéPub", &Ocean::txt_RisquéPub)
      .Field("txt_TryAgain", &Ocean::txt_TryAgain)
      .Field("txt_Fermer_Info", &Ocean::txt_Fermer_Info);
  SpeedControl::Describe(c.Part(&Ocean::vitesse));
  Captions::Describe(c.Part(&Ocean::captions));
  PauseMenu::Describe(c.Part(&Ocean::menuPause), "Go_Menu_Déroulant");
  MoneyPanel::Describe(c.Part(&Ocean::argent));
  WinPanel::Describe(c.Part(&Ocean::victoire));
  Logbook::Describe(c.Part(&Ocean::journal));
  CatalogueView::Describe(c.Part(&Ocean::catalogue),
                          {.titre = "GTitre",
                           .description = "GDescription",
                           .prix = "GPrix",
                           .acheter = "Acheters",
                           .selected = "Selected",
                           .pasAssez = "PasAssez",
                           .modèle = "DéjaAchetéModèle",
                           .onglets = {{{"Simple", "SimpleContent"}, {"Risqué", "RisquéContent"}, {"Influ", "InfluContent"}}}});
  MessagePanel::Describe(c.Part(&Ocean::panneaux).Part(&PanelSet::information), "Infos", "InfosTitre", "InfosText");
  MessagePanel::Describe(c.Part(&Ocean::panneaux).Part(&PanelSet::loss), "GO", "PerduTitre", "PerduText");
  c.Op("DemandeSauvegarde", &Ocean::DemandeSauvegarde)
      .Op("LancerCoroutineDate", &Ocean::LancerCoroutineDate)
      .Op("Pause", &Ocean::Pause)
      .Op("Vitesse1", &Ocean::Vitesse1)
      .Op("Vitesse2", &Ocean::Vitesse2)
      .Op("CacherInformation", &Ocean::CacherInformation)
      .Op("Action", &Ocean::Action)
      .Op("Back", &Ocean::Back)
      .Op("SimplePushed", &Ocean::SimplePushed)
      .Op("RiquéPushed", &Ocean::RiquéPushed)
      .Op("InfluPushed", &Ocean::InfluPushed)
      .Op("Click", &Ocean::Click)
      .Op("Acheter", &Ocean::Acheter)
      .Op("AfficherMenu", &Ocean::AfficherMenu)
      .Op("CacherMenuDéroulant", &Ocean::CacherMenuDéroulant)
      .Op("AfficherJournal", &Ocean::AfficherJournal)
      .Op("CacherJournal", &Ocean::CacherJournal)
      .Op("EnregistrerJournal", &Ocean::EnregistrerJournal)
      .Op("GoHelp", &Ocean::GoHelp)
      .Op("GoSetting", &Ocean::GoSetting)
      .Op("GoMenu", &Ocean::GoMenu)
      .Op("AfficherRisqué", &Ocean::AfficherRisqué)
      .Op("VeuxAcheterRisqué", &Ocean::VeuxAcheterRisqué)
      .Op("CacherVeuxAcheterRisqué", &Ocean::CacherVeuxAcheterRisqué)
      .Op("AcheterRisqué", &Ocean::AcheterRisqué)
      .Op("AcheterIntiative", &Ocean::AcheterIntiative)
      .Op("CacherInitiative", &Ocean::CacherInitiative)
      .Op("AfficherPlusArgent", &Ocean::AfficherPlusArgent)
      .Op("CacherPlusArgent", &Ocean::CacherPlusArgent)
      .Op("EchangeOrContreDollar", &Ocean::EchangeOrContreDollar);
}

}  // namespace bv
