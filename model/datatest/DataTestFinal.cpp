// The tests that combine blocks read far apart in the input file: initial
// salinities of the land types present, seasonal values against the areas
// they apply to, and the water table and aquifer against its bottom.
#include "model/datatest/DataTest.h"

#include <cmath>

namespace varnelux {

namespace {

bool OutsideEfficiency(double value) { return value <= 0 || value > 1; }

} // namespace

void TDataTest::CheckInitialSalinities()
{
    if (carry_)
        return;   // not read: the previous year's values are used
    for (int p = 1; p <= Ni_; ++p) {
        // The land types whose root zone the rotation key keeps apart.
        const int kr = s_.Kr[p];
        const bool keepsA = kr >= 0 && kr <= 4, keepsB = kr == 0 || kr == 2 || kr == 3;
        const bool keepsU = kr == 0 || kr == 1;
        TRuleCases root;
        root.If(keepsA && s_.Ac[p] > 0 && s_.CAo[p] < 0, s_.CAo, p);
        root.If(keepsB && s_.Bc[p] > 0 && s_.CBo[p] < 0, s_.CBo, p);
        root.If(keepsU && s_.Uc[p] > 0 && s_.CUo[p] < 0, s_.CUo, p);
        if (!root.Cases.empty())
            Add(" The initial root zone salinity in node " + NodeText(p) + " cannot be negative",
                root.Cases.front().Values, p);
        TRuleCases transition;
        transition.If(s_.Kd[p] == 1 && s_.Cxa0[p] < 0, s_.Cxa0, p);
        transition.If(s_.Kd[p] == 1 && s_.Cxb0[p] < 0, s_.Cxb0, p);
        transition.If(s_.Kd[p] == 0 && s_.Cx0[p] < 0, s_.Cx0, p);
        if (!transition.Cases.empty())
            Add(" The initial transition zone salinity in node " + NodeText(p) +
                    " cannot be negative",
                transition.Cases.front().Values, p);
        if (s_.Cq0[p] < 0)
            Add(" The initial aquifer salinity SCa in node " + NodeText(p) + " cannot be negative",
                &s_.Cq0, p);
    }
}

// Seasonal values are tested only for the land they apply to: a value of
// group A land where A = 0 is not applicable and may hold anything.
void TDataTest::CheckSeasonalCombinations()
{
    auto landU = [&](int s, int p) { return IsAbove(1.0 - s_.A[s][p] - s_.B[s][p], 0.0); };
    auto irrigated = [&](int s, int p) { return s_.A[s][p] + s_.B[s][p] > 0; };
    auto responses = [&](int p) { return s_.Kf[p] > 0; };
    AddCases(" Storage efficiencies FsA, FsB and/or FsU must be >0 and <1",
             SeasonCases([&](int s, int p, TRuleCases& c) {
                 c.If(s_.A[s][p] > 0 && OutsideEfficiency(s_.FsA[s][p]), s_.FsA[s], p, s);
                 c.If(s_.B[s][p] > 0 && OutsideEfficiency(s_.FsB[s][p]), s_.FsB[s], p, s);
                 c.If(landU(s, p) && OutsideEfficiency(s_.FsU[s][p]), s_.FsU[s], p, s);
             }));
    AddCases(" Evaporation EPa, EPb and/or EPu must be >0", SeasonCases([&](int s, int p, TRuleCases& c) {
                 c.If(s_.A[s][p] > 0 && s_.EpA[s][p] < 0, s_.EpA[s], p, s);
                 c.If(s_.B[s][p] > 0 && s_.EpB[s][p] < 0, s_.EpB[s], p, s);
                 c.If((landU(s, p) && s_.EpU[s][p] < 0) || (responses(p) && s_.EpU[s][p] <= 0),
                      s_.EpU[s], p, s);
             }));
    AddCases(" Irrigation canal losses Lc must be >0", SeasonCases([&](int s, int p, TRuleCases& c) {
                 c.If(irrigated(s, p) && s_.Lc[s][p] < 0, s_.Lc[s], p, s);
             }));
    AddCases(" The salinity of the irrigation water must be >0",
             SeasonCases([&](int s, int p, TRuleCases& c) {
                 c.If(irrigated(s, p) && s_.Cic[s][p] < 0, s_.Cic[s], p, s);
             }));
    AddCases(" Surface flows SiU and SoU cannot be negative", SeasonCases([&](int s, int p, TRuleCases& c) {
                 const bool applies = landU(s, p) || responses(p);
                 c.If(applies && s_.SiU[s][p] < 0, s_.SiU[s], p, s);
                 c.If(applies && s_.SoU[s][p] < 0, s_.SoU[s], p, s);
             }));
    // Runoff from non-irrigated land cannot exceed what rain and inflow leave.
    for (int season = 1; season <= Ns_; ++season)
        for (int p = 1; p <= Ni_; ++p)
            if (landU(season, p) &&
                IsAbove(s_.SoU[season][p] - s_.SiU[season][p],
                        std::fabs(s_.Pp[season][p] - s_.EpU[season][p])))
                Add(" Surface runoff SoU poly" + FormatInt(p, 3) + " season" +
                        FormatInt(season, 3) + " is excessive",
                    &s_.SoU[season], p, season);
    AddCases(" Surface drainage SoA and/or SoB cannot be negative",
             SeasonCases([&](int s, int p, TRuleCases& c) {
                 c.If(s_.A[s][p] > 0 && s_.SoA[s][p] < 0, s_.SoA[s], p, s);
                 c.If(s_.B[s][p] > 0 && s_.SoB[s][p] < 0, s_.SoB[s], p, s);
             }));
    auto notIndex = [](double value) { return !NearlyEqual(value, 0) && !NearlyEqual(value, 1); };
    AddCases(" Rice crop indices RcA and RcB can only be 0 or 1",
             SeasonCases([&](int s, int p, TRuleCases& c) {
                 c.If(s_.A[s][p] > 0 && notIndex(s_.RiceA[s][p]), s_.RiceA[s], p, s);
                 c.If(s_.B[s][p] > 0 && notIndex(s_.RiceB[s][p]), s_.RiceB[s], p, s);
             }));
}

void TDataTest::CheckAquiferLevels()
{
    for (int p = 1; p <= Ni_; ++p) {
        if (s_.H0[p] < s_.BL[p])
            Add(" The water table in polygon in node " + NodeText(p) +
                    " is below the aquifer bottom",
                s_.AquiferType[p] == 1 ? &s_.Hp : &s_.Hw, p);
        // The aquifer's thickness is what the bottom level leaves of it.
        if (IsBelow(s_.Dq[p], 0.1))
            Add(" The thickness of the aquifer in node " + NodeText(p) + " is less than 0.1 m",
                &s_.BL, p);
        if (IsBelow(s_.SL[p] - s_.BL[p], 0.1))
            Add(" The aquifer bottom in node " + NodeText(p) +
                    " is less than 0.1 m below the soil surface",
                &s_.BL, p);
    }
}

} // namespace varnelux
