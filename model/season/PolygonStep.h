// One internal polygon's daily step in one record: its inputs, loaded when a
// season starts (the season's quantities as daily rates and the polygon's own
// constants), and the terms the step works out. The stages of the step read
// and write this record rather than some eighty arrays indexed [s][p] or [p],
// each of which costs a load of its start before the load of the value, and
// none of which the compiler may keep in a register across a store into
// another; the season sums add the terms from it directly. When the season
// ends the terms and the salt state go back into the arrays of the model state, which the season
// totals, the writers and the farmers' responses read, so that these hold
// what the last step left, as they always have.
#pragma once

namespace varnelux {

struct TPolygonStep {
    // ---- The season's quantities (It and Gw with the summed terms below)
    double A = 0, B = 0;                    // area fractions
    double IaA = 0, IaB = 0;                // field irrigation, 0 where the land type is absent
    double Pp = 0, SiU = 0;
    double SoA = 0, SoB = 0, SoU = 0;       // surface runoff as put in
    double EpA0 = 0, EpB0 = 0, EpU0 = 0;    // potential evapotranspiration
    double FsA = 0, FsB = 0, FsU = 0;       // storage efficiencies
    double Lc = 0, Frd = 0, Cic = 0;
    double Gu = 0, Fw = 0;

    // ---- The polygon's constants (Qinf, Qout as daily rates in the loop) ----
    int Kd = 0, Kr = 0;
    double SL = 0, Dr = 0, Dx = 0, Dd = 0, Dc = 0, QH1 = 0, QH2 = 0;
    double Kvert = 0, Dtop = 0;
    double Flr = 0, Flx = 0, Flq = 0;
    double Qinf = 0, Qout = 0, Cinf = 0;
    double Ac = 0, Bc = 0, Uc = 0;          // permanent area fractions of the rotation key
    double PerArea = 0;                     // 1/Area (1/m²)

    // ---- Worked out from the above when the record is loaded, for every step
    // of the season ----------------------------------------------------------------
    double UShare = 0;                      // 1 − A − B
    double RotatedA = 0, RotatedB = 0, RotatedU = 0; // A − Ac, B − Bc, U − Uc
    double CanalSeepage = 0;                // Lc (at least 0), none where nothing is irrigated
    double AquiferDepth = 0;                // Dr + Dx, the aquifer top below the surface (m)
    double CapillaryRange = 0;              // Dc − Dr/2 (m)
    double Sources = 0;                     // Qinf − Gw − Qout (m/day)
    double ExternalSalt = 0;                // Qinf·Cinf (m/day × dS/m)
    double WellLeaching = 0;                // Gw·Flq (m/day)
    double Dsc = 0;                         // semi-confining layer's thickness Dr + Dx − Dtop (m)
    double WellIrrigation = 0;              // Fw·Gw (m/day)
    double CanalWater = 0;                  // It − Gu − Fw·Gw (m/day)
    double Irrigation = 0;                  // canal, well and re-used water together (m/day)
    bool MixedIrrigation = false;           // canal water mixed with well or drain water

    // ---- The salt state the step advances (dS/m; Zs in m·dS/m) -----------------
    double CrA = 0, CrB = 0, CrU = 0, Cstar = 0;  // root zone by land class, rotated land
    double Cxa = 0, Cxb = 0, Cxf = 0, Cqf = 0;    // transition zone, aquifer
    double Zs = 0, Csw = 0;                       // salt and salinity of standing water

    // ---- The terms of the step (WaterBalanceState.h: the arrays of the same names)
    double U = 0;                           // 1 − A − B
    double SoAe = 0, SoBe = 0, SoUe = 0;    // effective runoff
    double Dws = 0, fc = 0, RrT = 0, LrT = 0, Gd = 0;
    double SaltInTop = 0, SaltInAq = 0, Mu = 0, L = 0;
    int TableLayer = 0;                     // layer of the profile holding the water table (Mu's),
                                            // kept from one step to the next by MoveHeads
    double Ci = 0, Cti = 0, Cqi = 0, Cd = 0, Cw = 0;

    // ---- What the season sums add every step, from RrA to Dw in the order of
    // their sums (SeasonSums.h), so that the adding goes two at a time ----------
    alignas(16) double RrA = 0;
    double RrB = 0, RrU = 0;
    double LrA = 0, LrB = 0, LrU = 0;
    double EpA = 0, EpB = 0, EpU = 0;       // actual evapotranspiration
    double EpAe = 0, EpBe = 0, EpUe = 0;    // potential ET after the salinity reduction
    double It = 0;                          // the season's irrigation
    double LcEff = 0, Qv = 0, Ga = 0, Gb = 0, Gw = 0;
    double Gqi = 0, Gqo = 0, Gti = 0, Gto = 0;
    double Gnet = 0, Nq = 0, Dw = 0;
};

} // namespace varnelux
