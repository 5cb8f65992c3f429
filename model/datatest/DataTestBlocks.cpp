// The polygonal and seasonal blocks of the input file, from the porosities to
// the boundary conditions, each tested as soon as it is read.
#include "model/datatest/DataTest.h"

#include <algorithm>
#include <cmath>

namespace varnelux {

namespace {

// The bounds themselves pass: 0 and 1 are inside.
bool OutsideUnit(double value) { return value < 0 || value > 1; }

} // namespace

void TDataTest::ReadPorosities()
{
    // All three porosity lines are read before the test runs, so every case can name its own line.
    ReadRealLine(s_.Ptr, 1, Ni_, "a total porosity Ptr");
    ReadRealLine(s_.Ptx, 1, Ni_, "a total porosity Ptx");
    ReadRealLine(s_.Ptq, 1, Ni_, "a total porosity Ptq");
    // Both bounds are exclusive here: a total porosity of exactly 0 or 1 is listed.
    auto notPorosity = [](double value) { return value <= 0 || value >= 1; };
    AddCases(" The total porosity must be >0 and <1", PolygonCases([&](int p, TRuleCases& c) {
                 // Looping over the three arrays lets each case carry the array it belongs to,
                 // which Place needs to find its line.
                 for (const TPolyArray* total : {&s_.Ptr, &s_.Ptx, &s_.Ptq})
                     c.If(notPorosity((*total)[p]), *total, p);
             }));

    ReadRealLine(s_.Per, 1, Ni_, "an effective porosity Per");
    ReadRealLine(s_.Pex, 1, Ni_, "an effective porosity Pex");
    ReadRealLine(s_.Peq, 1, Ni_, "an effective porosity Peq");
    ReadRealLine(s_.Psq, 1, Ni_, "a storativity Psq");
    // Each effective porosity is bounded by the total porosity of the same layer: Ptr = 0.4 with
    // Per = 0.4 is listed, Per = 0.35 passes.
    auto notEffective = [](double effective, double total) {
        return effective <= 0 || effective >= total;
    };
    AddCases(" The effective porosity must be >0 and < the total porosity",
             PolygonCases([&](int p, TRuleCases& c) {
                 c.If(notEffective(s_.Per[p], s_.Ptr[p]), s_.Per, p);
                 c.If(notEffective(s_.Pex[p], s_.Ptx[p]), s_.Pex, p);
                 c.If(notEffective(s_.Peq[p], s_.Ptq[p]), s_.Peq, p);
             }));
    AddCases(" The storativity Psq of the semi confining layer must be >0 and < the total porosity",
             PolygonCases([&](int p, TRuleCases& c) {
                 // Only polygons with AquiferType 1 are tested; elsewhere Psq is not checked.
                 c.If(s_.AquiferType[p] == 1 && (s_.Psq[p] <= 0 || s_.Psq[p] > s_.Ptq[p]), s_.Psq, p);
             }));
}

void TDataTest::ReadLeachingEfficiencies()
{
    ReadRealLine(s_.Flr, 1, Ni_, "a leaching efficiency Flr");
    ReadRealLine(s_.Flx, 1, Ni_, "a leaching efficiency Flx");
    ReadRealLine(s_.Flq, 1, Ni_, "a leaching efficiency Flq");
    AddCases(" The leaching efficiency Flr of the root zone must be >0",
             PolygonCases([&](int p, TRuleCases& c) { c.If(s_.Flr[p] <= 0, s_.Flr, p); }));
    // Flr must be positive for every polygon, while Flx and Flq are listed under their own rule.
    AddCases(" Leaching efficiencies Flx and/or Flq should be >0",
             PolygonCases([&](int p, TRuleCases& c) {
                 c.If(s_.Flx[p] <= 0, s_.Flx, p);
                 c.If(s_.Flq[p] <= 0, s_.Flq, p);
             }));
}

// Tested with the areas they apply to, after all blocks.
void TDataTest::ReadStorageEfficiencies()
{
    // Each storage efficiency takes Ns lines, one season per line.
    ReadSeasonLines(s_.FsA, "a storage efficiency FsA");
    ReadSeasonLines(s_.FsB, "a storage efficiency FsB");
    ReadSeasonLines(s_.FsU, "a storage efficiency FsU");
}

void TDataTest::ReadAgriculturalPractices()
{
    // Keys pass through ReadKey, so a key written as "1.000" is stored as 1.
    ReadKeyLine(s_.Kd, "a key Kd");
    ReadKeyLine(s_.Kf, "a key Kf");
    ReadKeyLine(s_.Kr, "a key Kr");
    ReadKeyLine(s_.Krf, "a key Krf");
    for (int p = 1; p <= Ni_; ++p) {
        int kr = s_.Kr[p];
        // Valid rotation keys are 0 to 7 and 10; every invalid polygon gets its own line, without
        // the MaxLinesPerRule limit.
        if (!((kr >= 0 && kr <= 7) || kr == 10))
            Add("The rotation type Kr in polygon " + std::to_string(p) + " is not valid.", &s_.Kr, p);
    }
    // Kf and Krf are exempt in the annual mode that line 3 of this file sets.
    auto notBinary = [](int key) { return key != 0 && key != 1; };
    // One rule collects four kinds of case: Kd not 0 or 1, Kf not 0 or 1 outside annual mode, Kr
    // outside 0 to 10, and Krf not 0 or 1 where Kf is 1 outside annual mode.
    AddCases(" Keys for agr. pract. (Kd, Kf, Kr, Kw) have irregular values (not 0 or 1)",
             PolygonCases([&](int p, TRuleCases& c) {
                 c.If(notBinary(s_.Kd[p]), s_.Kd, p);
                 c.If(!s_.AnnualMode && notBinary(s_.Kf[p]), s_.Kf, p);
                 c.If(s_.Kr[p] < 0 || s_.Kr[p] > 10, s_.Kr, p);
                 c.If(!s_.AnnualMode && s_.Kf[p] == 1 && notBinary(s_.Krf[p]), s_.Krf, p);
             }));
}

void TDataTest::ReadDrainage()
{
    ReadRealLine(s_.Dd, 1, Ni_, "a drain depth Dd");
    ReadRealLine(s_.QH1, 1, Ni_, "a drainage factor QH1");
    ReadRealLine(s_.QH2, 1, Ni_, "a drainage factor QH2");
    AddCases(" The drains should be in the transition zone: Dr < Dd < Dr+Dx",
             PolygonCases([&](int p, TRuleCases& c) {
                 // Tested where Kd ≥ 1. With Dr = 1.0 and Dx = 1.5, Dd = 2.5 is listed because
                 // IsBelow(2.5, 2.5) is false, while Dd = 2.4 passes; Dd = 1.0 fails the strict
                 // first part.
                 c.If(s_.Kd[p] >= 1 && !(s_.Dr[p] < s_.Dd[p] && IsBelow(s_.Dd[p], s_.Dr[p] + s_.Dx[p])),
                      s_.Dd, p);
             }));
    AddCases(" Drainage reaction factors QH1 and QH2 cannot be negative",
             PolygonCases([&](int p, TRuleCases& c) {
                 // Unlike the depth test, the reaction factors are tested only where Kd is exactly
                 // 1.
                 c.If(s_.Kd[p] == 1 && s_.QH1[p] < 0, s_.QH1, p);
                 c.If(s_.Kd[p] == 1 && s_.QH2[p] < 0, s_.QH2, p);
             }));
}

void TDataTest::ReadSeasonalBlocks()
{
    // Rainfall is stored in Pp although the message calls it Rain.
    ReadSeasonLines(s_.Pp, "a rainfall Rain");
    ReadSeasonLines(s_.EpA, "an evapotranspiration EpA");
    ReadSeasonLines(s_.EpB, "an evapotranspiration EpB");
    ReadSeasonLines(s_.EpU, "an evapotranspiration EpU");
    AddCases(" Rainfall (Rain) cannot be negative", SeasonCases([&](int s, int p, TRuleCases& c) {
                 c.If(s_.Pp[s][p] < 0, s_.Pp[s], p, s);
             }));

    ReadSeasonLines(s_.Lc, "a canal loss Lc");
    ReadSeasonLines(s_.Cic, "an irrigation water salinity Ci");
    ReadSeasonLines(s_.IaA, "a field irrigation IaA");
    ReadSeasonLines(s_.IaB, "a field irrigation IaB");

    ReadSeasonLines(s_.SiU, "a surface inflow SiU");
    ReadSeasonLines(s_.SoU, "a surface outflow SoU");
    ReadSeasonLines(s_.SoA, "a surface drainage SdA");
    ReadSeasonLines(s_.SoB, "a surface drainage SdB");

    ReadSeasonLines(s_.A, "an area fraction A");
    ReadSeasonLines(s_.B, "an area fraction B");
    ReadSeasonLines(s_.RiceA, "a rice index of A");
    ReadSeasonLines(s_.RiceB, "a rice index of B");
    // The loops run polygon first, so these messages come grouped by polygon. Each broken sum gets
    // its own line, named at B's line.
    for (int p = 1; p <= Ni_; ++p)
        for (int season = 1; season <= Ns_; ++season)
            if (IsAbove(s_.A[season][p] + s_.B[season][p], 1.0))
                Add(" The sum of the irrigated area fractions A and B of node" + NodeText(p) +
                        " and in season " + FormatInt(season, 2) + " must be >=0 and =<1",
                    &s_.B[season], p, season);
    AddCases(" Area fractions must be >=0 and =<1", SeasonCases([&](int s, int p, TRuleCases& c) {
                 c.If(OutsideUnit(s_.A[s][p]), s_.A[s], p, s);
                 c.If(OutsideUnit(s_.B[s][p]), s_.B[s], p, s);
             }));
    AddCases(" Field irrigation should be >=0", SeasonCases([&](int s, int p, TRuleCases& c) {
                 // Irrigation is tested only for land that exists in that season: an IaA of −5
                 // where A = 0 passes.
                 c.If(s_.A[s][p] > 0 && s_.IaA[s][p] < 0, s_.IaA[s], p, s);
                 c.If(s_.B[s][p] > 0 && s_.IaB[s][p] < 0, s_.IaB[s], p, s);
             }));
    // Must follow the reading of A and B, and precede CheckInitialSalinities, which tests against
    // Ac, Bc and Uc.
    DerivePermanentAreas();

    ReadSeasonLines(s_.Gu, "a drain water re-use Gu");
    ReadSeasonLines(s_.Fw, "a well water re-use fraction Fw");
    AddCases(" Drain water re-use Gu cannot be negative", SeasonCases([&](int s, int p, TRuleCases& c) {
                 // Re-use of drain water is tested only where there are drains, Kd ≥ 1.
                 c.If(s_.Kd[p] >= 1 && s_.Gu[s][p] < 0, s_.Gu[s], p, s);
             }));

    ReadSeasonLines(s_.Gw, "a well discharge Gw");
    ReadSeasonLines(s_.Frd, "a drainage reduction factor Frd");
    AddCases(" The well discharge Gw cannot be negative", SeasonCases([&](int s, int p, TRuleCases& c) {
                 c.If(s_.Gw[s][p] < 0, s_.Gw[s], p, s);
             }));
    AddCases(" Re-use fraction Fw of well water must be >=0 and =<1",
             SeasonCases([&](int s, int p, TRuleCases& c) {
                 // The re-use fraction is tested only where wells pump, Gw > 0.
                 c.If(s_.Gw[s][p] > 0 && OutsideUnit(s_.Fw[s][p]), s_.Fw[s], p, s);
             }));
    AddCases(" The drainage control factor Fcd must be >=0 and =<1",
             SeasonCases([&](int s, int p, TRuleCases& c) {
                 // Tested only where Kd is 1.
                 c.If(s_.Kd[p] == 1 && OutsideUnit(s_.Frd[s][p]), s_.Frd[s], p, s);
             }));
}

// Ac, Bc and Uc: the fractions of land that carry group A crops, group B crops
// or no irrigated crop in every season. A fraction of non-irrigated land that
// only rounding separates from 0 counts as 0.
void TDataTest::DerivePermanentAreas()
{
    for (int p = 1; p <= Ni_; ++p) {
        // Each minimum starts at 1, so with no seasons all three fractions stay 1.
        double ac = 1, bc = 1, uc = 1;
        for (int season = 1; season <= Ns_; ++season) {
            double a = s_.A[season][p], b = s_.B[season][p];
            // Two seasons with A = 0.6, 0.3 and B = 0.4, 0.5 give u = 0 and 0.2, so ac = 0.3, bc =
            // 0.4 and uc = 0.
            double u = NearlyEqual(a + b, 1.0) ? 0.0 : 1.0 - a - b;
            ac = std::min(ac, a);
            bc = std::min(bc, b);
            uc = std::min(uc, u);
        }
        // The Copy arrays receive the same values as Ac, Bc and Uc.
        s_.Ac[p] = s_.AcCopy[p] = ac;
        s_.Bc[p] = s_.BcCopy[p] = bc;
        s_.Uc[p] = s_.UcCopy[p] = uc;
    }
}

void TDataTest::ReadInitialHeads()
{
    // In carry mode the line is still consumed, so the blocks after it stay in step with the file.
    if (carry_)
        in_.SkipLine();   // Hw: the level the previous year left
    else
        ReadRealLine(s_.Hw, 1, Ni_, "an initial water level Hw");
    ReadRealLine(s_.Dc, 1, Ni_, "a critical depth Dc");
    if (carry_)
        in_.SkipLine();   // Hp
    else
        ReadRealLine(s_.Hp, 1, Ni_, "an initial aquifer head Hp");
    AddCases(" The critical depth Dc of the water table must be >0",
             PolygonCases([&](int p, TRuleCases& c) { c.If(s_.Dc[p] <= 0, s_.Dc, p); }));
    // In carry mode H0 is built from the levels already in the state.
    for (int p = 1; p <= Ni_; ++p) {
        s_.H0[p] = s_.AquiferType[p] == 1 ? s_.Hp[p] : s_.Hw[p];
        // Dq = SL − BL − Dr − Dx: SL = 10, BL = 2, Dr = 1 and Dx = 1.5 give Dq = 5.5.
        s_.Dq[p] = s_.SL[p] - s_.BL[p] - s_.Dr[p] - s_.Dx[p];
    }
}

void TDataTest::ReadInitialSalinities()
{
    if (carry_) {
        // Seven lines, one for each salinity read below, keep the file position the same in both
        // modes.
        SkipLines(7);   // the salinities the previous year left stay
        return;
    }
    ReadRealLine(s_.CAo, 1, Ni_, "an initial salinity CrA");
    ReadRealLine(s_.CBo, 1, Ni_, "an initial salinity CrB");
    ReadRealLine(s_.CUo, 1, Ni_, "an initial salinity CrU");
    ReadRealLine(s_.Cxa0, 1, Ni_, "an initial salinity Cxa");
    ReadRealLine(s_.Cxb0, 1, Ni_, "an initial salinity Cxb");
    ReadRealLine(s_.Cx0, 1, Ni_, "an initial salinity Cx");
    ReadRealLine(s_.Cq0, 1, Ni_, "an initial salinity Cq");
}

void TDataTest::ReadAquiferInOutflow()
{
    ReadRealLine(s_.Qinf, 1, Ni_, "an aquifer inflow Qinf");
    ReadRealLine(s_.Cinf, 1, Ni_, "an inflow salinity Cinf");
    ReadRealLine(s_.Qout, 1, Ni_, "an aquifer outflow Qout");
    for (int p = 1; p <= Ni_; ++p) {
        // One message per polygon, named at Qinf's line when Qinf is negative, otherwise at
        // Qout's.
        if (s_.Qinf[p] < 0 || s_.Qout[p] < 0)
            Add(" The aquifer inflow/outflow conditions in node " + NodeText(p) +
                    " cannot be negative",
                s_.Qinf[p] < 0 ? &s_.Qinf : &s_.Qout, p);
        // Without inflow its salinity is not applicable (−1).
        bool notApplicable = s_.Qinf[p] == 0 && s_.Cinf[p] == NotApplicable;
        // A negative Cinf is accepted only as the not-applicable mark and only where Qinf is 0.
        if (s_.Cinf[p] < 0 && !notApplicable)
            Add(" The aquifer inflow salinity in node " + NodeText(p) + " cannot be negative",
                &s_.Cinf, p);
    }
}

void TDataTest::ReadBoundaryConditions()
{
    // External polygons occupy positions Ni + 1 to N.
    const int external = N_ - Ni_;
    // The external salinities share Cq0 with the internal initial ones. They are read even in
    // carry mode, while the internal part keeps the previous year's values.
    ReadRealLine(s_.Cq0, Ni_ + 1, external, "an aquifer salinity Cq of an external polygon");
    for (int season = 1; season <= Ns_; ++season)
        ReadRealLine(s_.ExtHw[season], Ni_ + 1, external,
                     "a water level Hw of an external polygon");
    // PolygonCases covers internal polygons only, so the external cases are gathered here
    // directly.
    TRuleCases negative;
    for (int p = Ni_ + 1; p <= N_; ++p)
        negative.If(s_.Cq0[p] < 0, s_.Cq0, p);
    AddCases(" Aquifer salinities of the external nodes should be >0", negative);
}

} // namespace varnelux
