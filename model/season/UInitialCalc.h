// The initial state of a run: the state arrays from the input the data test
// loaded, the settled rotation keys, the irrigation that includes re-used
// drain and well water, and the year-0 records of every season.
#pragma once

#include "data/UDataMod.h"
#include "model/season/ModelState.h"
#include "model/results/ResultFiles.h"

namespace varnelux {

// Completes `state` after the data test and the side table of the flows
// (PrepareWaterBalance), opens the result files beside the input file with
// their banners, and writes for every season and internal polygon the
// year-0 records: the season's water balance of the initial state in
// m/season (the net inflow Sto in m/day), the side flows of the initial
// heads over the whole season (m³/season).
void InitialCalculation(TDataMod& data, TModelState& state, TResultFiles& files);

// Irrigation of the season that includes the re-used drain water Gu and the
// well water Fw·Gw (m/season):
//   It = A·IaA + B·IaB + Lc + Gu + Fw·Gw,   Is = A·IaA + B·IaB,
// and the re-used water spread over the irrigated land in proportion to A, B:
//   IaA += (Gu + Fw·Gw)·A/(1 − U),   IaB += (Gu + Fw·Gw)·B/(1 − U).
void IrrigationWithReuse(TModelState& state, int p, int s);

} // namespace varnelux
