// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/scene_table.h"

#include "platform/engine.h"

namespace bv::app {

void RegisterGameScenes(Engine& engine) {
  struct Entry {
    const char* name;
    const char* file;
  };
  static const Entry kScenes[] = {
      {"Langue", "langue.xml"},
      {"Menu", "menu.xml"},
      {"Choix Mode", "choix-mode.xml"},
      {"Choix Difficulté", "choix-difficulte.xml"},
      {"Choix Bonus", "choix-bonus.xml"},
      {"Choix Bonus Forêt", "choix-bonus-foret.xml"},
      {"Océan 4", "ocean.xml"},
      {"Forêt 4", "foret.xml"},
      {"Setting", "setting.xml"},
      {"Shop", "shop.xml"},
      {"Ocean Aide", "ocean-aide.xml"},
      {"Forêt Aide", "foret-aide.xml"},
      {"Défi de classe", "defi-classe.xml"},
  };
  // A scene whose file is not there yet is left out, so loading it reports an unknown scene.
  for (const Entry& e : kScenes)
    if (std::filesystem::is_regular_file(engine.dataDir() / "scenes" / e.file)) engine.RegisterScene(e.name, e.file);
}

}  // namespace bv::app
