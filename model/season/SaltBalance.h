// Salt balances of one internal polygon in one daily step: the water standing
// on the surface, the root zone of every land class that the rotation key
// keeps apart, the transition zone (above and below the drains where there
// are drains) and the aquifer; and the salinities of the irrigation, drain and
// well water and of the inflowing ground water of the step.
#pragma once

#include "model/season/ModelState.h"

namespace varnelux {

// Sizes the salt reservoirs of every internal polygon for the run (their
// water contents at saturation from the porosities and thicknesses).
void PrepareSaltBalance(TModelState& m);

// The root-zone salinity of the U land at the start of a step: CrU, or the
// larger of CrA and CrB where the U land holds almost no salt (CrU < 0.1).
double StepStartSalinityOfU(double crA, double crB, double crU);

// Gives the rotated land of keys 5, 6, 7 and 10 the salinity it starts the
// run with where the root-zone mix gave it none (C* = 0): that of the U land
// at the start of the first step. So the year-0 records show C* and the
// average root-zone salinity of the state the run starts from.
void StartRotatedLand(TModelState& m);

// The salt balances of polygon p in season s for one daily step, after the
// water balance and the groundwater flow of the step (their terms in
// m.Water). Reads the season arrays (daily rates) and the state of p; updates
// CrA, CrB, CrU, C*, Cxf or Cxa and Cxb, Cqf, Zs and Csw; leaves the step
// salinities Ci, Cd, Cw, Cti, Cqi in m.Water. Its Cti and Cqi count the
// leakage through a semi-confining layer as inflow of the layer it enters,
// with the salinity of the layer it leaves.
//
// Balances, salt in m·dS/m per day, water content at saturation W (m):
//  surface     −Dw·Csw: irrigation, water from below and inflow, against runoff
//              and infiltration;
//  root zone   W = Ptr·Dr per land class: I·Ci + Rr·Flx·Cxs − f·Cr·So − Flr·Cr·Lr
//              (f = (Cr + 10)/100, the salt taken by runoff);
//  transition  W = Ptx·Dx, or Ptx·(Dd − Dr) and Ptx·(Dr + Dx − Dd) split at the
//              drains: leached salt, Lc·Ci and upward aquifer water at Flq·Cqf,
//              minus rise, downward water and drain water at Flx·Cx;
//  aquifer     W = Ptq·D: lateral inflow salt, Qinf·Cinf and downward water at
//              Flx·Cx, minus lateral outflow and Qout at Cqf, well water at
//              Flq·Cqf and upward water at Flq·Cqf.
// The water exchanged between aquifer and transition zone is the aquifer's
// net gain Gqi + Qinf − Gqo − Gw − Qout: upward when positive, else downward.
// SaltBalance(m, s, p) works on the arrays of the model state (loading the
// step record of p and storing it back); the time loop passes the record of
// p, loaded once per season, and its water terms of the step.
void SaltBalance(TModelState& m, int s, int p);
void SaltBalance(TModelState& m, TPolygonStep& r, int p);

// Average root-zone salinity of polygon p (dS/m), weighting the salinities of
// the land classes its rotation key keeps apart by their permanent fractions.
// Inline in every caller: the daily salt step needs it for every polygon, and
// a call there costs more than the switch itself.
[[gnu::always_inline]] inline double AverageRootZoneSalinity(int kr, double ac, double bc, double uc, double crA,
                                                             double crB, double crU, double cStar)
{
    switch (kr) {
    case 1: return uc * crU + (1 - uc) * crA;
    case 2: return ac * crA + (1 - ac) * crB;
    case 3: return bc * crB + (1 - bc) * crA;
    case 4: return crA;
    case 5: return ac * crA + bc * crB + (1 - ac - bc) * cStar;
    case 6: return ac * crA + uc * crU + (1 - ac - uc) * cStar;
    case 7: return bc * crB + uc * crU + (1 - bc - uc) * cStar;
    default: return ac * crA + bc * crB + uc * crU + (1 - ac - bc - uc) * cStar; // 0 and 10
    }
}

[[gnu::always_inline]] inline double AverageRootZoneSalinity(const TModelState& st, int p)
{
    return AverageRootZoneSalinity(st.Kr[p], st.Ac[p], st.Bc[p], st.Uc[p], st.CrA[p], st.CrB[p], st.CrU[p],
                                   st.Cstar[p]);
}

// Salinity of water that brought `salt` with `water`, or `fallback` when the
// water is not above `minWater`.
double SalinityOf(double salt, double water, double minWater, double fallback);

// Adds the salt that the step's water carried, and the water that carried
// the inflowing salt, to the season sums of a polygon (its step record r).
void AddSaltToSums(const TPolygonStep& r, TSeasonSums& sum);

// Turns the season sums of polygon p (m.Sums[p]) into the season averages of
// Ci, Cd, Cw, Cti and Cqi in m.Water: salt over the water that carried it, 0
// where too little water came to tell.
void SeasonSalinities(TModelState& m, int p);

} // namespace varnelux
