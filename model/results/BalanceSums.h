// The terms of a polygon's water and salt balance that the season sums of the
// model do not keep, added up over the daily steps of a season while a
// balance report is asked for. Water in m per m² of polygon, salt in m·dS/m
// per m² of polygon.
#pragma once

namespace varnelux {

struct TBalanceSums {
    // Water on the land: rain on every land type present, field irrigation
    // (re-used drain and well water included), surface inflow onto the
    // unirrigated land, actual evapotranspiration and effective runoff.
    double Rain = 0, Irrigation = 0, SurfaceInflow = 0, Evapotranspiration = 0, Runoff = 0;
    // Salt carried by the water that enters and leaves the polygon's column.
    double SaltIrrigation = 0;   // field irrigation and canal percolation × irrigation-water salinity
    double SaltTopIn = 0, SaltAquiferIn = 0;    // lateral inflows, as the neighbours release it
    double SaltTopOut = 0, SaltAquiferOut = 0;  // lateral outflows, as the neighbours receive it
    double SaltExternalIn = 0, SaltExternalOut = 0; // Qinf·Cinf and Qout at the aquifer's salinity
    double SaltRunoff = 0;       // runoff at the share of the soil salinity it takes
};

} // namespace varnelux
