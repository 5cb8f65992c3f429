// What the salt side of the model keeps in the model state beyond the
// concentrations of the reservoirs: their sizes, the run state of the
// farmers' responses and what a series with annual input changes carries
// from year to year.
#pragma once

#include "model/season/FarmersState.h"
#include "model/runs/SeriesState.h"

#include <vector>

namespace varnelux {

// The salt reservoirs of one polygon by the inverse of their water content at
// saturation (1/m), so that a salt change (m·dS/m) times it is the change of
// concentration: fixed for a run.
struct TSaltReservoirs {
    double RootZone = 0;      // 1/(Ptr·Dr), every land class alike
    double Transition = 0;    // 1/(Ptx·Dx), without drains
    double AboveDrains = 0;   // 1/(Ptx·(Dd − Dr))
    double BelowDrains = 0;   // 1/(Ptx·(Dr + Dx − Dd))
    double Aquifer = 0;       // 1/(Ptq·D)
};

struct TSaltState {
    std::vector<TSaltReservoirs> Reservoirs; // [p], SaltBalance.h
    TFarmersState Farmers;                   // FarmersResponses.h
    TSeriesState Series;                     // SeriesCarry.h
};

} // namespace varnelux
