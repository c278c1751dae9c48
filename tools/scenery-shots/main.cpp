// SPDX-License-Identifier: GPL-3.0-or-later
// A picture of the ocean scenery alone, as a saved game with the given fauna and pollution
// shows it after some seconds of play, drawn headless at 1920x1080.
//   scenery_shots FAUNE POLUTION SECONDS OUT.png [FACTEUR_HUMAIN] [PLASTIQUE_EN_MOINS] [SEED]

#include <cstdlib>

#include "shot.h"

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s FAUNE POLUTION SECONDS OUT.png [FACTEUR_HUMAIN] [PLASTIQUE_EN_MOINS] [SEED]\n", argv[0]);
    return 2;
  }
  std::uint64_t seed = argc > 7 ? std::strtoull(argv[7], nullptr, 10) : 1;
  return bv::shot::Shoot(bv::shot::DataDir() / "scenes" / "ocean-scenery.xml", "Océan 4", std::strtod(argv[3], nullptr),
                         argv[4], seed, [&](bv::Preferences& prefs) {
                           prefs.SetFloat("Faune", std::strtof(argv[1], nullptr));
                           prefs.SetFloat("Polution", std::strtof(argv[2], nullptr));
                           prefs.SetFloat("FacteurHumain", argc > 5 ? std::strtof(argv[5], nullptr) : 75);
                           prefs.SetFloat("PlastiqueEnMoins", argc > 6 ? std::strtof(argv[6], nullptr) : 5);
                           return true;
                         });
}
