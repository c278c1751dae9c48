// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ocean/ocean_state.h"
#include "ocean/ocean_tables.h"
#include "shared/forecast.h"
#include "shared/turn_context.h"

namespace bv {

class Random;

// What a day needs besides the state; during the tutorial the day keeps the player able to buy.
using OceanContext = TurnContext<OceanBonusDays>;

// The worst the ocean has been during the game, for the win's statistics and score
// ("PireEtatOcéan", "PireEtatFaune").
struct OceanRecords {
  float pireOcéan = 100;
  float pireFaune = 100;
};

enum class OceanLoss { None, OceanState, Influence, Warming };

// What a day, or a change the player made, did that the scene must show.
struct OceanEvents {
  bool won = false;                    // the ocean state reached 100
  OceanLoss loss = OceanLoss::None;    // how the state stands against the losses (see Loss)
};

// The ocean's model, with no scene, store or control in it: the scene script, the balance
// tool and the tests run the same days.
//
// The state a new game starts from on a stored difficulty (0 easy, 2 hard, any other normal);
// what the tables do not set keeps the scene's starting value.
OceanState OceanStart(const OceanTables& tables, int difficulty);
// The chosen bonus's effect at the start of a game: its additions, then its factors.
void ApplyStartBonus(const OceanTables& tables, OceanState& state, int bonus);

// One whole day: its evolution, then the settling below. The scene, the forecast and the
// balance tool all run their days through it.
OceanEvents OceanDay(OceanState& state, OceanRecords& records, Random& random, const OceanContext& context);
// What follows anything that moved the gauges (a day, a purchase, an initiative, a reward):
// the tutorial's dollar floor, the gauges held in their ranges and derived, the records, and
// whether the game is won or stands lost.
OceanEvents OceanSettle(OceanState& state, OceanRecords& records, const OceanContext& context);

// One day's evolution: the day number, the fauna, the pollution, the warming, the NGO support
// and the day's dollar income, drawn from `random`. The derived gauges are not recomputed.
void OceanEvolution(OceanState& state, Random& random, const OceanContext& context);
// Holds the gauges in their ranges and derives `Influence` and `Océan` from them.
void OceanRecompute(OceanState& state);

// The ocean state `days` days after `state`, with nothing bought and the days' draws taken
// from `random`: the forecast of the action panel.
float OceanAfter(OceanState state, Random& random, const OceanContext& context, int days);
// The odds that risky action `action` succeeds.
RiskyOdds OceanRiskyOdds(const OceanTables& tables, int action);
// Draws the outcome of a risky action (`coeff` 1 plain, 2 after a video) and adds it to the
// state: 1 the failure, 2 the success, 3 the best outcome (the last figure of its text key).
int OceanRiskyOutcome(const OceanAction& action, OceanState& state, Random& random, int coeff);

// Whether an initiative comes up at the end of this day: from day 21, at least 16 days after the
// last one, on one draw in 60 (in 20 for a player with 4 dollars or fewer).
bool InitiativeComes(const OceanState& state, int daysSinceLast, Random& random);
// The player answers an initiative: funding it pays its price and brings its changes (false,
// and nothing changes, when the dollars fall short); turning it down brings the other changes.
bool FundInitiative(const OceanInitiative& initiative, OceanState& state);
void RefuseInitiative(const OceanInitiative& initiative, OceanState& state);

// The figures the logbook keeps of a day, by name.
std::vector<std::pair<std::string, float>> OceanFigures(const OceanState& state);

// Whether the state loses the game, and by what: the ocean state and the influence exclude each
// other; too much warming is tested in any case and, on the same day, it is the loss told.
OceanLoss Loss(const OceanState& state);

}  // namespace bv
