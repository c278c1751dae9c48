// SPDX-License-Identifier: GPL-3.0-or-later
#include "ocean/ocean.h"
#include "tutorial/tutoriel.h"

namespace bv {

BV_REGISTER_BEHAVIOUR(Ocean, "Ocean")

void Ocean::Describe(ClassBuilder<Ocean>& c) {
  DescribeKit(c);
  // The quoted name and the member are given separately and sometimes differ, as with
  // "txt_Sauvegarder" and txt_Save, so renaming a member doesn't require changing its string.
  // FieldAt takes a function because a label inside the variations array can't be reached by a
  // plain pointer to member; index 0 is bound to Océan and index 1 to Influence.
  c.Field("Slide_Influence", &Ocean::Slide_Influence)
      .Field("Slide_Océan", &Ocean::Slide_Océan)
      .Field("txt_Influence", &Ocean::txt_Influence)
      .Field("txt_Océan", &Ocean::txt_Océan)
      .Field("txt_Température", &Ocean::txt_Température)
      .FieldAt("Variation_Océan", [](Ocean& o) -> Text*& { return o.variations[0].label; })
      .FieldAt("Variation_Influence", [](Ocean& o) -> Text*& { return o.variations[1].label; })
      .Field("Day", &Ocean::Day)
      .Field("Coin", &Ocean::Coin)
      .Field("Coin2", &Ocean::Coin2)
      .Field("Go_AcheterRisqué", &Ocean::acheterRisqué)
      .Field("Go_VeuxAcheterRisqué", &Ocean::veuxAcheterRisqué)
      .Field("Go_Initiative", &Ocean::Go_Initiative)
      .Field("Go_TitreInitiative", &Ocean::Go_TitreInitiative)
      .Field("Go_TextInitiative", &Ocean::Go_TextInitiative)
      .Field("Go_PrixInitiative", &Ocean::Go_PrixInitiative)
      .Field("PasAssezIni", &Ocean::PasAssezIni)
      .Field("txt_VeuxPlusDollar", &Ocean::txt_VeuxPlusDollar)
      .Field("txt_PasAssezDollar", &Ocean::txt_PasAssezDollar)
      .Field("txt_Sauvegarder", &Ocean::txt_Save)
      .Field("ScriptTuto", &Ocean::ScriptTuto)
      .Field("txt_ActSimp", &Ocean::txt_ActSimp)
      .Field("txt_ActRisq", &Ocean::txt_ActRisq)
      .Field("txt_ActInflu", &Ocean::txt_ActInflu)
      .Field("txt_AcheterSimple", &Ocean::txt_AcheterSimple)
      .Field("txt_AcheterPub", &Ocean::txt_AcheterPub)
      .Field("txt_EtatOcéan", &Ocean::txt_EtatOcéan)
      .Field("txt_EtatInfluence", &Ocean::txt_EtatInfluence)
      .Field("txt_TryAgain", &Ocean::txt_TryAgain);
  // The catalogue describes itself through a builder narrowed to that member, and receives the
  // names to use for this game. Each tab is a pair of a name and its content, in the order simple,
  // risky, influence.
  CatalogueView::Describe(c.Part(&Ocean::catalogue),
                          {.titre = "GTitre",
                           .description = "GDescription",
                           .prix = "GPrix",
                           .acheter = "Acheters",
                           .selected = "Selected",
                           .pasAssez = "PasAssez",
                           .modèle = "DéjaAchetéModèle",
                           .onglets = {{{"Simple", "SimpleContent"}, {"Risqué", "RisquéContent"}, {"Influ", "InfluContent"}}}});
  // Two Part steps, because the loss panel sits inside the panel set and not directly in Ocean.
  MessagePanel::Describe(c.Part(&Ocean::panneaux).Part(&PanelSet::loss), "GO", "PerduTitre", "PerduText");
  // The compiler checks the method pointers but not the strings, so spellings such as
  // "RiquéPushed" and "AcheterIntiative" have to be kept exactly.
  c.Op("LancerCoroutineDate", &Ocean::LancerCoroutineDate)
      .Op("SimplePushed", &Ocean::SimplePushed)
      .Op("RiquéPushed", &Ocean::RiquéPushed)
      .Op("InfluPushed", &Ocean::InfluPushed)
      .Op("AcheterIntiative", &Ocean::AcheterIntiative)
      .Op("CacherInitiative", &Ocean::CacherInitiative);
}

}  // namespace bv
