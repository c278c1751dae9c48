// SPDX-License-Identifier: GPL-3.0-or-later
#include "ocean/ocean_state.h"

namespace bv {

const SaveRecord<OceanState>& OceanRecord() {
  static const SaveRecord<OceanState> record = [] {
    SaveRecord<OceanState> r;
    // The public-opinion key and the capital T of the temperature key are as stored.
    // A save edited by hand may hold any 32-bit number; the day's sums must not overflow.
    r.Int("Jour", &OceanState::Jour, {0, 1'000'000'000})
        .Int("Dollar", &OceanState::Dollar, {-1'000'000'000, 1'000'000'000})
        .Int("DernièreAction", &OceanState::DernièreAction, {0, 8})
        .Float("OpinionPublique", &OceanState::OpinionPublic)
        .Float("ONG", &OceanState::ONG)
        .Float("Entreprise", &OceanState::Entreprise)
        .Float("Faune", &OceanState::Faune)
        .Float("Polution", &OceanState::Polution)
        .Float("FacteurHumain", &OceanState::FacteurHumain)
        .Float("Pêche", &OceanState::Pêche)
        .Float("PlastiqueEnMoins", &OceanState::PlastiqueEnMoins)
        .Float("Température", &OceanState::température)
        .Float("EmissionDeCo2", &OceanState::EmissionDeCo2);
    return r;
  }();
  return record;
}

}  // namespace bv
