#pragma once

#include <string>
#include <vector>

#include "platform/components.h"
#include "platform/registry.h"
#include "shared/language_reader.h"

namespace bv {

class Ocean;

// The guided first ocean game: a question, then sixteen steps in four chapters, each showing
// one text and leaving free only the control it waits for. The ocean script reports the
// player's game operations here through CliqueSuivant while its flag TutoEnCours is set.
class Tutoriel : public Behaviour {
  BV_BEHAVIOUR(Tutoriel)

 public:
  void OnLoad() override;

  void VeuxTutoriel();
  void PasDeTutoriel();
  void CliqueSuivant();

  SceneObject* Go_VeuxTuDidactitiel = nullptr;
  SceneObject* Go_MainScript = nullptr;
  std::vector<SceneObject*> Masks;
  SceneObject* Go_Tuto_0_0 = nullptr;
  SceneObject* Go_Tuto_0_3 = nullptr;
  SceneObject* Go_Tuto_1_0 = nullptr;
  SceneObject* Go_Tuto_1_2 = nullptr;
  SceneObject* Go_Tuto_2_0 = nullptr;
  SceneObject* Go_Tuto_2_2 = nullptr;
  SceneObject* Go_Tuto_3_0 = nullptr;
  Text* txt_0_0 = nullptr;
  Text* txt_0_3 = nullptr;
  Text* txt_1_0 = nullptr;
  Text* txt_1_2 = nullptr;
  Text* txt_2_0 = nullptr;
  Text* txt_2_2 = nullptr;
  Text* txt_3_0 = nullptr;
  SceneObject* Go_Suivant_0_2 = nullptr;
  SceneObject* Go_BarreEtatOcean = nullptr;
  SceneObject* Go_BarreInflu = nullptr;
  int OuJenSuis = 0;
  std::vector<SceneObject*> Indice;
  Text* txt_Tuto_Title = nullptr;
  Text* txt_Tuto_AskTuto = nullptr;
  Text* Tuto_Oui = nullptr;
  Text* Tuto_Non = nullptr;
  Text* txt_Next_0 = nullptr;
  Text* txt_Next_3 = nullptr;

  TextAsset dictionary;
  std::string LanguageName;
  LanguageReader langue;

 private:
  void Tuto_0_0();
  void Tuto_0_1();
  void Tuto_0_2();
  void Tuto_0_3();
  void Tuto_0_4();
  void Tuto_1_0();
  void Tuto_1_1();
  void Tuto_1_2();
  void Tuto_1_3();
  void Tuto_2_0();
  void Tuto_2_1();
  void Tuto_2_2();
  void Tuto_2_3();
  void Tuto_3_0();
  void Tuto_3_1();
  void Tuto_3_2();

  Ocean* ocean() const;
  void Step(int index, const char* key, Text* control);
  void SetMasks(std::initializer_list<int> on, std::initializer_list<int> off);
  void SetHints(std::initializer_list<int> on, std::initializer_list<int> off);
  void RemovePanel(SceneObject*& panel);
  void Counter(SceneObject* panel, const char* text);

  // Set by the step that starts the day tick, so the end of the tutorial does not start a second.
  bool jourLancé_ = false;
};

}  // namespace bv
