// A picture of the ocean scenery alone, as a saved game with the given fauna and pollution
// shows it after some seconds of play, drawn headless at 1920x1080.
//   scenery_shots FAUNE POLUTION SECONDS OUT.png [FACTEUR_HUMAIN] [PLASTIQUE_EN_MOINS] [SEED]

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/preferences.h"
#include "platform/window_presenter.h"

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s FAUNE POLUTION SECONDS OUT.png [FACTEUR_HUMAIN] [PLASTIQUE_EN_MOINS] [SEED]\n", argv[0]);
    return 2;
  }
  std::filesystem::path data = std::filesystem::path(BV_SOURCE_DIR) / "data";
  bv::EngineConfig config;
  config.dataDir = data;
  config.headless = true;
  bv::Engine engine(config);
  std::string why;
  auto presenter = bv::WindowPresenter::Open({1920, 1080, false, true}, data, why);
  if (!presenter) {
    std::fprintf(stderr, "%s\n", why.c_str());
    return 1;
  }
  engine.SetPresenter(std::move(presenter));
  engine.SetPhysics(std::make_unique<bv::BoxPhysics>());
  engine.random().Seed(argc > 7 ? std::strtoull(argv[7], nullptr, 10) : 1);
  engine.prefs().SetFloat("Faune", std::strtof(argv[1], nullptr));
  engine.prefs().SetFloat("Polution", std::strtof(argv[2], nullptr));
  engine.prefs().SetFloat("FacteurHumain", argc > 5 ? std::strtof(argv[5], nullptr) : 75);
  engine.prefs().SetFloat("PlastiqueEnMoins", argc > 6 ? std::strtof(argv[6], nullptr) : 5);
  bv::Log::SetPrintDebug(false);
  engine.LoadSceneFileNow(data / "scenes" / "ocean-scenery.xml", "Océan 4");
  long frames = std::lround(std::strtod(argv[3], nullptr) * 20);
  engine.Run(frames, {});
  if (!engine.presenter()->SaveScreenshot(argv[4], why)) {
    std::fprintf(stderr, "%s\n", why.c_str());
    return 1;
  }
  return 0;
}
