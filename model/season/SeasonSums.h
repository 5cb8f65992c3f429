// The running sums of one internal polygon over the daily steps of a season.
// Every step adds its rates (m/day, salt in m/day × dS/m); over the n steps of
// the season the sums are the season's amounts (m/season), which the season
// totals hand to the water-balance arrays for the result writers and the
// farmers' responses. Root-zone terms per m² of A, B or U land, the rest per
// m² of polygon. The sums from RrA to Dw lie in the order of the terms they
// add in the step record (PolygonStep.h).
#pragma once

namespace varnelux {

struct TSeasonSums {
    alignas(16) double RrA = 0;              // capillary rise
    double RrB = 0, RrU = 0;
    double LrA = 0, LrB = 0, LrU = 0;        // percolation
    double EaA = 0, EaB = 0, EaU = 0;        // actual evapotranspiration
    double EpAe = 0, EpBe = 0, EpUe = 0;     // potential ET after the salinity reduction
    double It = 0;                           // irrigation
    double Lc = 0;                           // canal percolation reaching the ground water
    double Qv = 0;                           // recharge from above
    double Ga = 0, Gb = 0;                   // drain discharge from above / below drain level
    double Gw = 0;                           // well discharge
    double Gqi = 0, Gqo = 0, Gti = 0, Gto = 0; // horizontal in/outflows
    double Gnet = 0;                         // net inflow to the water table
    double Nq = 0;                           // net inflow to a semi-confined aquifer
    double Dw = 0;                           // depth of the water table (m × steps)
    double SaltInAquifer = 0, SaltInTop = 0; // salt brought by Gqi and Gti, and by leakage
    double WaterInAquifer = 0, WaterInTop = 0; // the water that brought it: Gqi, Gti and leakage
    double CiIt = 0, CdGd = 0, CwGw = 0;     // salinity × water of irrigation, drains, wells
};

} // namespace varnelux
