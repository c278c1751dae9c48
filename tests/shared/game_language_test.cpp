// SPDX-License-Identifier: GPL-3.0-or-later
// A stored language the dictionaries do not have (a store from a later version, or edited by
// hand) shows each game scene exactly as it shows in French.

#include <string>
#include <utility>
#include <vector>

#include "support/harness.h"

namespace bv::test {
namespace {

struct GameScene {
  const char* name;
  const char* scene;
  // Labels of the top bar and the catalogue that must carry a French text.
  std::vector<const char*> labels;
};

std::string PathOf(const SceneObject& o) { return o.parent() ? PathOf(*o.parent()) + "/" + o.name : o.name; }

// Every text control of the scene after its first frame, with its object's path, in the
// order of the scene tree.
std::vector<std::pair<std::string, std::string>> TextsOf(int langue, const GameScene& g) {
  Harness h;
  h.prefs().SetString("Charger", "false");
  h.prefs().SetInt("Dificulté", 1);
  h.prefs().SetInt("Langue", langue);
  h.LoadScene(g.scene);
  h.Frames(1);
  std::vector<std::pair<std::string, std::string>> texts;
  h.engine().ForEachObject([&](SceneObject& o) {
    if (const Text* t = o.Get<Text>()) texts.emplace_back(PathOf(o), t->text);
  });
  for (const char* label : g.labels) EXPECT_FALSE(h.TextOf(label).empty()) << g.name << ": " << label << " in language " << langue;
  return texts;
}

class UnknownLanguage : public ::testing::TestWithParam<GameScene> {};

TEST_P(UnknownLanguage, ShowsTheSceneExactlyAsInFrench) {
  const auto french = TextsOf(0, GetParam());
  const auto unknown = TextsOf(2, GetParam());
  ASSERT_EQ(french.size(), unknown.size());
  for (std::size_t i = 0; i < french.size(); ++i) EXPECT_EQ(unknown[i], french[i]);
}

INSTANTIATE_TEST_SUITE_P(BothGames, UnknownLanguage,
                         ::testing::Values(GameScene{"Ocean", "Océan 4", {"txt_ActSimp", "txt_EtatOcéan", "txt_EtatInfluence", "Day"}},
                                           GameScene{"Forest", "Forêt 4", {"txt_Action", "txt_Etat_Foret", "txt_Influence", "txt_Date"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bv::test
