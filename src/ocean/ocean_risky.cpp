// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "ocean/ocean.h"
#include "ocean/ocean_model.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "shared/stored_keys.h"

namespace bv {
namespace {

// The gauges an outcome moves; CO2 is `EmissionDeCo2`.
struct Changes {
  float opinion = 0, ong = 0, entreprise = 0, polution = 0, humain = 0, co2 = 0;
  int dollar = 0;
};

struct RiskyRow {
  int action;
  int failures;  // r in 1..failures fails; 0: the action always succeeds without a draw
  Changes failure;
  Changes success;
  // When set, a second draw after a success may bring the best outcome, which adds `best`.
  bool hasBest;
  Changes best;
};

//                         opinion  ong  entr. pol. humain  co2  $
const RiskyRow kRows[] = {
    {8, 3, {30, -10, 0, 4, -5, 0, 0}, {30, 1, 0, 0, -10, 0, 0}, false, {}},
    {18, 2, {0, -10, -10, 4, -6, 0, 0}, {20, 10, 0, 0, -10, 0, 0}, false, {}},
    {19, 2, {0, -10, 0, 4, -8, 0, 0}, {0, 10, 0, 0, -11, 0, 0}, false, {}},
    {20, 0, {}, {}, false, {}},
    {21, 3, {-6, 0, -15, 0, 0, -5, 0}, {10, 10, 0, 0, 0, -8, 0}, false, {}},
    {22, 1, {-6, 0, -15, 0, 0, -18, 0}, {10, 10, 0, 0, 0, -20, 0}, false, {}},
    {23, 2, {-6, 0, 0, 0, 0, -6, 0}, {10, 10, 0, 0, 0, -10, 0}, false, {}},
    {24, 0, {}, {15, 6, 0, 0, 0, -15, 0}, false, {}},
    {25, 3, {0, 0, 0, 0, 0, -4, 0}, {3, 3, 10, 0, 0, -8, 0}, false, {}},
    {26, 2, {0, 0, -6, 0, 0, -5, 0}, {15, 3, 0, 0, 0, -12, 0}, false, {}},
    {32, 3, {}, {0, 0, 0, 0, -6, 0, 0}, true, {0, 0, 0, 0, 0, 0, 5}},
    {33, 3, {}, {0, 0, 0, 0, -10, 0, 0}, true, {15, 0, 0, 0, 0, 0, 0}},
    {34, 2, {0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 6}, false, {}},
    {35, 2, {0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 6}, true, {0, 0, 0, 0, 0, 0, 4}},
};

}  // namespace

// The draw takes a number below 10 (below 20 after a video) and fails on 1 to `failures`.
RiskyOdds OceanRiskyOdds(int action) {
  for (const RiskyRow& r : kRows)
    if (r.action == action) return {100 - 10 * r.failures, 100 - 5 * r.failures};
  return {};
}

bool Ocean::EstRisquée(int n) {
  return std::any_of(std::begin(kRows), std::end(kRows), [n](const RiskyRow& r) { return r.action == n; });
}

void Ocean::CalculRisqué(int Coeff) {
  const RiskyRow* row = nullptr;
  for (const RiskyRow& r : kRows)
    if (r.action == Ref) row = &r;
  if (!row) return;

  auto apply = [this](const Changes& c) {
    state.OpinionPublic += c.opinion;
    state.ONG += c.ong;
    state.Entreprise += c.entreprise;
    state.Polution += c.polution;
    state.FacteurHumain += c.humain;
    state.EmissionDeCo2 += c.co2;
    state.Dollar += c.dollar;
  };
  const std::string stem = Numbered("Résultat_", Ref, "_");
  bool failed = false;
  if (row->failures > 0) {
    int r = engine().random().Range(0, 10 * Coeff);
    failed = r >= 1 && r <= row->failures;
  }
  if (failed) {
    apply(row->failure);
    Informations("", stem + "1");
    NoterAchat("risky", std::to_string(Ref) + ":failure");
  } else {
    apply(row->success);
    bool best = row->hasBest && engine().random().Range(0, 10 / Coeff) == 1;
    if (best) apply(row->best);
    Informations("", stem + (best ? "3" : "2"));
    NoterAchat("risky", std::to_string(Ref) + (best ? ":best" : ":success"));
  }
  engine().prefs().SetString(Numbered("Action_", Ref), "Ok");
  Calcul();
  Clean();
  CacherBoutonActionOk();
}

}  // namespace bv
