// What the salt side of the model keeps beyond the concentrations of the
// reservoirs (TModelState) and the step salinities of the water that moves
// (TWaterBalanceState::Ci, Cd, Cw, Cti, Cqi): the season sums from which
// the season's average salinities are formed for the result files.
//
// Salt amounts in m·dS/m; water in m; per internal polygon, 1-based.
#pragma once

#include <vector>

namespace varnelux {

struct TSaltState {
    // Salt carried (m·dS/m) and the water that carried it (m), summed over
    // the steps of the season: irrigation water, drain water, well water, and
    // the ground water entering through the transition zone and the aquifer.
    std::vector<double> SaltIrr, WaterIrr, SaltDrain, WaterDrain, SaltWell, WaterWell;
    std::vector<double> SaltTopIn, WaterTopIn, SaltAqIn, WaterAqIn;

    // Every sum sized to the internal polygons (1-based) and zeroed.
    void Size(int nrOfIntPoly);
    // Zeroes the sums (start of a season).
    void ClearSums();
};

} // namespace varnelux
