// What a series with annual input changes keeps from one year's run to the
// next (SeriesCarry.h): the input the data test loaded for the year before,
// and the working values that year left.
#pragma once

#include "data/UDataMod.h"

#include <array>
#include <vector>

namespace varnelux {

struct TSeriesState {
    using TSeasonValues = std::array<std::vector<double>, MaxSeasons + 1>; // [s][p]

    // Input of the year before, as loaded.
    TSeasonValues InA, InB, InIaA, InIaB, InGu, InFw, InGw, InEpA, InEpB, InEpU;
    // Working values at the end of the year before.
    TSeasonValues A, B, IaA, IaB, Gu;
    std::vector<int> Kr, KrInit;
    std::vector<double> Ac, Bc, Uc, AcCopy, BcCopy, UcCopy;
    int KeptForYear = 0;   // the year whose run kept them
};

} // namespace varnelux
