// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/field_types.h"
#include "platform/registry.h"
#include "shared/language_reader.h"

namespace bv {
class Slider;
class Text;
}  // namespace bv

// What the ocean and the forest bonus scenes share: one panel per bonus with its title,
// description and unlock condition, a "Filtre" overlay on the locked ones, the selection of
// an unlocked one, and play, which stores the choice and loads the mode's game scene.
// While the scene is open the stored choice is -5.
class BonusChoice : public bv::Behaviour {
 public:
  std::string Mode;
  std::vector<bv::SceneObject*> Go_Bonus;
  bv::SceneObject* Go_Choose = nullptr;
  int ActuellementChoisi = -1;
  bv::SceneObject* Title = nullptr;
  bv::Text* Textprogress = nullptr;
  bv::Slider* slide = nullptr;
  bv::SceneObject* Chargement = nullptr;
  // The play button's label.
  bv::Text* txt_Jouer = nullptr;
  // The fixed keys the scene looks up; the bonus key family comes on top.
  std::vector<std::string> Références;
  bv::TextAsset dictionary;
  bv::LanguageReader texts;

  void OnLoad() override;

  void Click(int Ref);
  void ChargerScene();
  void Clean();
  // Back to the menu: no mode is being chosen any more.
  void GoMenu();

 protected:
  explicit BonusChoice(std::string mode) : Mode(std::move(mode)) {}

  // The fields and operations both scenes bind.
  template <class Self>
  static void DescribeCommon(bv::ClassBuilder<Self>& c);

 private:
  bool Unlocked(int index) const;
  std::string ChoiceKey() const;
  void ShowDetail(const std::string& title_key, const std::string& body_key);
  // Outlines the selected panel (none for -1), so the choice does not rest on the detail alone.
  void Outline(int selected);
};

template <class Self>
void BonusChoice::DescribeCommon(bv::ClassBuilder<Self>& c) {
  c.template Field<std::string>("Mode", &Self::Mode)
      .template Field<std::vector<bv::SceneObject*>>("Go_Bonus", &Self::Go_Bonus)
      .template Field<bv::SceneObject*>("Go_Choose", &Self::Go_Choose)
      .template Field<bv::SceneObject*>("Title", &Self::Title)
      .template Field<bv::Text*>("Textprogress", &Self::Textprogress)
      .template Field<bv::Slider*>("slide", &Self::slide)
      .template Field<bv::SceneObject*>("Chargement", &Self::Chargement)
      .template Field<bv::Text*>("txt_Jouer", &Self::txt_Jouer)
      .template Field<std::vector<std::string>>("Références", &Self::Références)
      .template Field<bv::TextAsset>("dictionary", &Self::dictionary)
      .Op("Click", &Self::Click)
      .Op("ChargerScene", &Self::ChargerScene)
      .Op("Clean", &Self::Clean)
      .Op("GoMenu", &Self::GoMenu);
}

// The ocean bonus scene "Choix Bonus".
class ChoixBonus : public BonusChoice {
  BV_BEHAVIOUR(ChoixBonus)

 public:
  ChoixBonus() : BonusChoice("Océan") {}
};

// The forest bonus scene "Choix Bonus Forêt". Its mode word comes from the scene, which
// replaces the placeholder.
class ChoisBonusForêt : public BonusChoice {
  BV_BEHAVIOUR(ChoisBonusForêt)

 public:
  ChoisBonusForêt() : BonusChoice("XXXXXX") {}
};
