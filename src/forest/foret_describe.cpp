// SPDX-License-Identifier: GPL-3.0-or-later
#include "forest/foret_main_script.h"
#include "tutorial/foret_tuto.h"

namespace bv {

// Ties text names to the members of the forest game's script, so that it can be created and wired
// by name while the game's rules stay in the other methods. The registration gives the class its
// own text name, and Describe fills one builder with three kinds of entry: fields, operations, and
// the parts that the catalogue and the message panels describe themselves. The strings are the
// outside contract and the member pointers the inside one. A member can be renamed freely as long
// as its string stays, whereas a changed string, even a respelt one, no longer matches whatever
// uses the old name.
BV_REGISTER_BEHAVIOUR(ForetMainScript, "ForetMainScript")

void ForetMainScript::Describe(ClassBuilder<ForetMainScript>& c) {
  // Works on the same builder as the entries below, so both sets describe a single script.
  DescribeKit(c);
  // Some strings differ from their member, as go_AcheterRisqué does from acheterRisqué. The order
  // within go_Secteurs matters: ClickOnForest uses the sector number as a zero-based index into
  // it, so the first tile is sector 0 and is titled 1. The two Variation_ labels go through
  // FieldAt because a C++ member pointer cannot name an element of an array; the lambda returns a
  // reference to the pointer, so the slot itself can be filled.
  c.Field("arbresPlantésHebdo", &ForetMainScript::arbresPlantésHebdo)
      .Field("txt_Date", &ForetMainScript::txt_Date)
      .Field("txt_Dollar", &ForetMainScript::txt_Dollar)
      .Field("txt_Dollar_Panel", &ForetMainScript::txt_Dollar_Panel)
      .Field("txt_InfluPositive", &ForetMainScript::txt_InfluPositive)
      .Field("txt_InfluNeutre", &ForetMainScript::txt_InfluNeutre)
      .Field("txt_InfluNégative", &ForetMainScript::txt_InfluNégative)
      .Field("txt_Température", &ForetMainScript::txt_Température)
      .Field("slide_Durabilité", &ForetMainScript::slide_Durabilité)
      .Field("txt_Pourcentage_Durabilité", &ForetMainScript::txt_Pourcentage_Durabilité)
      .Field("Slide_Influence", &ForetMainScript::Slide_Influence)
      .Field("txt_PourcentageInfluence", &ForetMainScript::txt_PourcentageInfluence)
      .Field("txt_PrixArbre", &ForetMainScript::txt_PrixArbre)
      .Field("txt_EvolutionPrixArbre", &ForetMainScript::txt_EvolutionPrixArbre)
      .Field("txt_SensPrixArbre", &ForetMainScript::txt_SensPrixArbre)
      .Field("slide_EtatForêt", &ForetMainScript::slide_EtatForêt)
      .Field("txt_Pourcentage_EtatForêt", &ForetMainScript::txt_Pourcentage_EtatForêt)
      .FieldAt("Variation_Influence", [](ForetMainScript& f) -> Text*& { return f.variations[0].label; })
      .FieldAt("Variation_Durabilité", [](ForetMainScript& f) -> Text*& { return f.variations[1].label; })
      .Field("SlidePourcentage", &ForetMainScript::SlidePourcentage)
      .Field("txt_TitreArbreCoupé", &ForetMainScript::txt_TitreArbreCoupé)
      .Field("txt_Action", &ForetMainScript::txt_Action)
      .Field("txt_Etat_Foret", &ForetMainScript::txt_Etat_Foret)
      .Field("txt_Influence", &ForetMainScript::txt_Influence)
      .Field("txt_PasAssezOr", &ForetMainScript::txt_PasAssezOr)
      .Field("txt_VeuxPlusOr", &ForetMainScript::txt_VeuxPlusOr)
      .Field("txt_ActionSimple", &ForetMainScript::txt_ActionSimple)
      .Field("txt_ActionRisqué", &ForetMainScript::txt_ActionRisqué)
      .Field("txt_ActionGénéral", &ForetMainScript::txt_ActionGénéral)
      .Field("txt_Tilte_Durabilité", &ForetMainScript::txt_Tilte_Durabilité)
      .Field("txt_Conseil_Durabilité", &ForetMainScript::txt_Conseil_Durabilité)
      .Field("txt_Gagner5", &ForetMainScript::txt_Gagner5)
      .Field("txt_Save", &ForetMainScript::txt_Save)
      .Field("txt_PensentEntreprises", &ForetMainScript::txt_PensentEntreprises)
      .Field("txt_PrixMoyen_Des", &ForetMainScript::txt_PrixMoyen_Des)
      .Field("txt_PrixRisqué", &ForetMainScript::txt_PrixRisqué)
      .Field("txt_DemandeHebdo", &ForetMainScript::txt_DemandeHebdo)
      .Field("go_AcheterRisqué", &ForetMainScript::acheterRisqué)
      .Field("go_VeuxAcheterRisqué", &ForetMainScript::veuxAcheterRisqué)
      .Field("go_Secteurs", &ForetMainScript::go_Secteurs)
      .Field("go_BackGroud_Terre", &ForetMainScript::go_BackGroud_Terre)
      .Field("txt_Title_Secteur", &ForetMainScript::txt_Title_Secteur)
      .Field("ScriptAnimation", &ForetMainScript::ScriptAnimation)
      .Field("go_Incendi", &ForetMainScript::go_Incendi)
      .Field("go_PasAssezArgentIncendi", &ForetMainScript::go_PasAssezArgentIncendi)
      .Field("go_BilanIncendi", &ForetMainScript::go_BilanIncendi)
      .Field("txt_TitreIncendi", &ForetMainScript::txt_TitreIncendi)
      .Field("txt_Incendi", &ForetMainScript::txt_Incendi)
      .Field("txt_CoûtIncendie", &ForetMainScript::txt_CoûtIncendie)
      .Field("ScriptTuto", &ForetMainScript::ScriptTuto);
  // The tabs must stay in this order, since GénéralPushed, SimplePushed and RiquéPushed choose
  // them as 0, 1 and 2. The buy button named here serves general and simple actions; risky ones
  // use go_AcheterRisqué, and Clean hides both.
  CatalogueView::Describe(c.Part(&ForetMainScript::catalogue),
                          {.titre = "ActionTitre",
                           .description = "ActionDescription",
                           .prix = "txt_Prix",
                           .acheter = "go_AcheterNormal",
                           .selected = "go_Selected",
                           .pasAssez = "go_PasAssezArgentPanel",
                           .modèle = "DéjaAchetéModèle",
                           .onglets = {{{"Général", "GénéralContent"}, {"Simple", "SimpleContent"}, {"Risqué", "RisquéContent"}}}});
  // The names are matched by position, so two swapped strings would still compile and put the
  // title where the body belongs.
  MessagePanel::Describe(c.Part(&ForetMainScript::panneaux).Part(&PanelSet::warning), "go_Warning", "txt_Warning_Titre",
                         "txt_Warning_Corps", "txt_Warning_Close");
  // Same order as for the warning, with the menu label in the last place instead of the close
  // label.
  MessagePanel::Describe(c.Part(&ForetMainScript::panneaux).Part(&PanelSet::loss), "go_Perdu", "txt_Perdu_Title",
                         "txt_Perdu_Main", "txt_Perdu_Menu");
  // ClickOnForest takes the zero-based sector. PubRisqué relies on the RefAction and Prix that
  // AfficherRisqué sets beforehand. Of the three fire answers, the first two can end the fire
  // through FinIncendie, while PlusArgentIncendie leaves it waiting.
  c.Op("ChangementValeurSlider", &ForetMainScript::ChangementValeurSlider)
      .Op("CloseWarning", &ForetMainScript::CloseWarning)
      .Op("GénéralPushed", &ForetMainScript::GénéralPushed)
      .Op("SimplePushed", &ForetMainScript::SimplePushed)
      .Op("RiquéPushed", &ForetMainScript::RiquéPushed)
      .Op("ClickOnForest", &ForetMainScript::ClickOnForest)
      .Op("PubRisqué", &ForetMainScript::PubRisqué)
      .Op("EteindreIncendi", &ForetMainScript::EteindreIncendi)
      .Op("NePasEteindreIncendi", &ForetMainScript::NePasEteindreIncendi)
      .Op("PlusArgentIncendie", &ForetMainScript::PlusArgentIncendie);
}

}  // namespace bv
