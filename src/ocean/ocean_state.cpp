// SPDX-License-Identifier: GPL-3.0-or-later
#include "ocean/ocean_state.h"

namespace bv {
namespace {

// The gauges are saved after they are brought back within their bounds, so a bounded gauge
// holds nothing outside them; the others get a margin far beyond any game. A float near its
// largest value would turn the day's sums into infinities and then into NaN.
constexpr float kLarge = 1'000'000;
constexpr StoredRange kPourcentage{0, 100};
constexpr StoredRange kPositif{0, kLarge};
constexpr StoredRange kSigné{-kLarge, kLarge};

}  // namespace

const SaveRecord<OceanState>& OceanRecord() {
  static const SaveRecord<OceanState> record = [] {
    SaveRecord<OceanState> r;
    // The public-opinion key and the capital T of the temperature key are as stored.
    // A save edited by hand may hold any 32-bit number; the day's sums must not overflow.
    r.Int("Jour", &OceanState::Jour, {0, 1'000'000'000})
        .Int("Dollar", &OceanState::Dollar, {-1'000'000'000, 1'000'000'000})
        .Int("DernièreAction", &OceanState::DernièreAction, {0, 8})
        .Float("OpinionPublique", &OceanState::OpinionPublic, kPourcentage)
        .Float("ONG", &OceanState::ONG, kPourcentage)
        .Float("Entreprise", &OceanState::Entreprise, kPositif)
        .Float("Faune", &OceanState::Faune, {0, 105})
        .Float("Polution", &OceanState::Polution, {-5, kLarge})
        .Float("FacteurHumain", &OceanState::FacteurHumain, kPositif)
        .Float("Pêche", &OceanState::Pêche, kPositif)
        .Float("PlastiqueEnMoins", &OceanState::PlastiqueEnMoins, kSigné)
        .Float("Température", &OceanState::température, {-1000, 1000})
        .Float("EmissionDeCo2", &OceanState::EmissionDeCo2, kSigné);
    return r;
  }();
  return record;
}

}  // namespace bv
