// What the salt side of the model keeps in the model state beyond the
// concentrations of the reservoirs: the run state of the farmers' responses
// and what a series with annual input changes carries from year to year.
#pragma once

#include "model/FarmersState.h"
#include "model/SeriesState.h"

namespace varnelux {

struct TSaltState {
    TFarmersState Farmers;   // FarmersResponses.h
    TSeriesState Series;     // SeriesCarry.h
};

} // namespace varnelux
