/*
 * Sizes and clears ten per-polygon salt and water sums. Size gives each NrOfIntPoly + 1 zeros so
 * polygons index from 1; ClearSums zeroes them and keeps their size.
 */
#include "model/SaltState.h"

#include <algorithm>

namespace varnelux {

void TSaltState::Size(int nrOfIntPoly)
{
    for (auto* sum : {&SaltIrr, &WaterIrr, &SaltDrain, &WaterDrain, &SaltWell, &WaterWell,
                      &SaltTopIn, &WaterTopIn, &SaltAqIn, &WaterAqIn})
        sum->assign(static_cast<size_t>(nrOfIntPoly) + 1, 0.0);
}

void TSaltState::ClearSums()
{
    for (auto* sum : {&SaltIrr, &WaterIrr, &SaltDrain, &WaterDrain, &SaltWell, &WaterWell,
                      &SaltTopIn, &WaterTopIn, &SaltAqIn, &WaterAqIn})
        std::fill(sum->begin(), sum->end(), 0.0);
}

} // namespace varnelux
