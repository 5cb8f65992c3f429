// The tests that combine blocks read far apart in the input file: initial
// salinities of the land types present, seasonal values against the areas
// they apply to, and the water table and aquifer against its bottom.
#include "model/DataTest.h"

#include <cmath>

namespace varnelux {

namespace {

// True outside (0, 1], with no tolerance: 0 and negatives fail, 1 passes, 1.0001 fails.
bool OutsideEfficiency(double value) { return value <= 0 || value > 1; }

} // namespace

// A negative salinity counts only for land the polygon has: CBo of -1 is ignored when Bc is 0.
void TDataTest::CheckInitialSalinities()
{
    if (carry_)
        return;   // not read: the previous year's values are used
    for (int p = 1; p <= Ni_; ++p) {
        // The land types that the rotation key keeps apart in the root zone.
        bool a = s_.Ac[p] > 0, b = s_.Bc[p] > 0, u = s_.Uc[p] > 0;
        bool negA = s_.CAo[p] < 0, negB = s_.CBo[p] < 0, negU = s_.CUo[p] < 0;
        bool rootNegative = false;
        // The rotation key Kr picks which salinities are tested: 0 tests A, B and U; 1 tests A and
        // U; 2 and 3 test A and B; 4 tests only A; any other key tests none.
        switch (s_.Kr[p]) {
        case 0: rootNegative = (a && negA) || (b && negB) || (u && negU); break;
        case 1: rootNegative = (a && negA) || (u && negU); break;
        case 2:
        case 3: rootNegative = (a && negA) || (b && negB); break;
        case 4: rootNegative = a && negA; break;
        default: break;
        }
        if (rootNegative)
            Add(" The initial root zone salinity in node " + NodeText(p) + " cannot be negative");
        // Kd 1 tests the two transition zone salinities Cxa0 and Cxb0, Kd 0 the single Cx0; other
        // Kd values are not tested here.
        if ((s_.Kd[p] == 1 && (s_.Cxa0[p] < 0 || s_.Cxb0[p] < 0)) ||
            (s_.Kd[p] == 0 && s_.Cx0[p] < 0))
            Add(" The initial transition zone salinity in node " + NodeText(p) +
                " cannot be negative");
        // The aquifer salinity is tested for every internal polygon, whatever land it holds.
        if (s_.Cq0[p] < 0)
            Add(" The initial aquifer salinity SCa in node " + NodeText(p) + " cannot be negative");
    }
}

// Each flag gathers one fault over all seasons and internal polygons and is listed at most once;
// only the runoff test lists every polygon and season that fails.
void TDataTest::CheckSeasonalCombinations()
{
    bool storage = false, evaporation = false, canal = false, irrigationSalinity = false;
    bool surfaceFlows = false, surfaceDrainage = false, rice = false;
    // A value within NearlyEqual's tolerance of 0 or 1 counts as that index; 0.5 counts as
    // neither.
    auto notIndex = [](double value) { return !NearlyEqual(value, 0) && !NearlyEqual(value, 1); };
    for (int season = 1; season <= Ns_; ++season)
        for (int p = 1; p <= Ni_; ++p) {
            double a = s_.A[season][p], b = s_.B[season][p];
            // U is the remainder of the area after A and B; IsAbove keeps a rounding remainder
            // such as 1 - 0.6 - 0.4 from counting as U land.
            bool landA = a > 0, landB = b > 0, landU = IsAbove(1.0 - a - b, 0.0);
            bool irrigated = a + b > 0, responses = s_.Kf[p] > 0;
            double siu = s_.SiU[season][p], sou = s_.SoU[season][p];
            storage = storage || (landA && OutsideEfficiency(s_.FsA[season][p])) ||
                      (landB && OutsideEfficiency(s_.FsB[season][p])) ||
                      (landU && OutsideEfficiency(s_.FsU[season][p]));
            // For land present, a negative evaporation fails and 0 passes; with Kf above 0, an EpU
            // of 0 also fails.
            evaporation = evaporation || (landA && s_.EpA[season][p] < 0) ||
                          (landB && s_.EpB[season][p] < 0) || (landU && s_.EpU[season][p] < 0) ||
                          (responses && s_.EpU[season][p] <= 0);
            canal = canal || (irrigated && s_.Lc[season][p] < 0);
            irrigationSalinity = irrigationSalinity || (irrigated && s_.Cic[season][p] < 0);
            // With Kf above 0 the surface flows are tested even when the polygon has no U land.
            surfaceFlows = surfaceFlows || ((landU || responses) && (siu < 0 || sou < 0));
            surfaceDrainage = surfaceDrainage || (landA && s_.SoA[season][p] < 0) ||
                              (landB && s_.SoB[season][p] < 0);
            rice = rice || (landA && notIndex(s_.RiceA[season][p])) ||
                   (landB && notIndex(s_.RiceB[season][p]));
        }
    AddOnce(storage, " Storage efficiencies FsA, FsB and/or FsU must be >0 and <1");
    AddOnce(evaporation, " Evaporation EPa, EPb and/or EPu must be >0");
    AddOnce(canal, " Irrigation canal losses Lc must be >0");
    AddOnce(irrigationSalinity, " The salinity of the irrigation water must be >0");
    AddOnce(surfaceFlows, " Surface flows SiU and SoU cannot be negative");
    // Runoff from non-irrigated land cannot exceed what rain and inflow leave.
    for (int season = 1; season <= Ns_; ++season)
        for (int p = 1; p <= Ni_; ++p) {
            double a = s_.A[season][p], b = s_.B[season][p];
            // Example: SiU 10, SoU 50, Pp 100, EpU 80 gives SoU - SiU = 40 above |100 - 80| = 20,
            // so this polygon and season are listed.
            if (IsAbove(1.0 - a - b, 0.0) &&
                IsAbove(s_.SoU[season][p] - s_.SiU[season][p],
                        std::fabs(s_.Pp[season][p] - s_.EpU[season][p])))
                Add(" Surface runoff SoU poly" + FormatInt(p, 3) + " season" +
                    FormatInt(season, 3) + " is excessive");
        }
    // Listed after the runoff lines, so the messages keep this order.
    AddOnce(surfaceDrainage, " Surface drainage SoA and/or SoB cannot be negative");
    AddOnce(rice, " Rice crop indices RcA and RcB can only be 0 or 1");
}

void TDataTest::CheckAquiferLevels()
{
    for (int p = 1; p <= Ni_; ++p) {
        // This comparison has no tolerance, unlike the two thickness tests below.
        if (s_.H0[p] < s_.BL[p])
            Add(" The water table in polygon in node " + NodeText(p) +
                " is below the aquifer bottom");
        if (IsBelow(s_.Dq[p], 0.1))
            Add(" The thickness of the aquifer in node " + NodeText(p) + " is less than 0.1 m");
        // Example: SL 10 and BL 9.95 leave 0.05 and are listed; SL 10 and BL 9.9 leave about 0.1
        // and pass through IsBelow's tolerance.
        if (IsBelow(s_.SL[p] - s_.BL[p], 0.1))
            Add(" The aquifer bottom in node " + NodeText(p) +
                " is less than 0.1 m below the soil surface");
    }
}

} // namespace varnelux
