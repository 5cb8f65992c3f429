// Water balances of the surface and of the root zone of one internal polygon,
// its subsurface drains and the recharge of the ground water from above; the
// irrigation indicators of a season.
//
// Who calls what:
//   once per run, after the data test and the polygon geometry: PrepareWaterBalance;
//   initial calculation, per season and polygon:  InitialSeasonSetup (season amounts,
//                                                 flows included);
//   time loop, per step and polygon:              SeasonSetup (daily rates), then NetFlow
//                                                 (GroundwaterFlow.h);
//   season end, after the season totals:          IrrigationIndicators.
// The season totals put the season sums of the step terms back into the same
// arrays (RrA … LrT, LcEff, Ga, Gb, Gd, Qv, Gti … Gqo, Dw as the mean); they
// leave the season's input Lc as it is (LcEff is the part that reached the
// ground water), and give IrrigationIndicators EpA = Σ actual and EpAe = Σ
// salinity-reduced potential evapotranspiration of the steps (EpB, EpBe alike).
// Results go to TModelState::Water (WaterBalanceState.h) and to the season
// arrays EpA, EpB, EpU, U (and IaA, IaB where a land type is absent).
#pragma once

#include "model/season/ModelState.h"

namespace varnelux {

// Sizes the water-balance arrays of S.Water (and SideFlow, Gnet) for the run
// and builds the side table: the position of every side's neighbour and the
// conductances of the transition zone and of the aquifer over the side. The
// conductance of a side between two internal polygons is one number seen from
// either polygon (the harmonic mean of the two polygons' values when they
// differ, as for two media in series), so that what leaves one polygon enters
// the other. Needs the network, NodeIndex, Kaq and Ktop after the geometry and
// the aquifer types. Holds nothing that carries over: may run again at the
// start of every calculation call.
void PrepareWaterBalance(TModelState& S);

// The water balance of the surface and the root zone of polygon p over one
// daily step of season s, the drain discharge and the recharge Qv.
//
// Starts from Dw = SL − Hw and from the potential evapotranspiration of the
// season (EpA0, EpB0, EpU0 as daily rates), reduced for the root-zone salinity
// at the start of the step into EpAe, EpBe, EpUe.
//
// Root zone of land type X (A, B, U), per m² of that land, m/day:
//   W = Pp + IaX − SoXe          (SiU in place of IaX for U land)
//   W + RrX = EpX + LrX,  RrX = max(0, EpX − W),  LrX = max(0, W − EpX)
// so at most one of RrX and LrX is above 0. EpX is the actual
// evapotranspiration (written into the season array EpX): EpXe where the
// stored water suffices, else FsX·W + fc·(EpXe − FsX·W).
// Polygon totals, per m² of polygon: RrT = A·RrA + B·RrB + U·RrU, LrT likewise;
//   Qv = LcEff + LrT − RrT − Gd.
// LcEff is the canal percolation reaching the ground water: Lc of the season,
// 0 where U > 0.999, half while Dw < Dr, 0 while water stands on the surface.
// With water on the surface the Lr and Rr terms are reported as 0 (Qv keeps
// them). SeasonSetup(S, p, s) works on the arrays of the model state (loading
// the step record of p and storing it back) and also sets the default
// salinities of the step: Ci = Cic, Cqi = Cw = Cqf, Cti = Cd = the transition
// zone's (Cxb where there are drains, else Cxf). The time loop passes the
// record of p, loaded once per season, and leaves the salinities to the salt
// balance, which sets every one of them in each step.
void SeasonSetup(TModelState& S, int p, int s);
void SeasonSetup(const TModelState& S, TPolygonStep& r, int p);

// The water terms of polygon p for the year-0 record of season s, all in
// m/season: keeps the input copies of the season (A0, B0, IaA0, IaB0, EpA0,
// EpB0, EpU0, EpAe = EpA … without salinity reduction, Csw = Cic, Io = 0);
// evaluates HorizontalFlows once with the initial heads and takes the rates
// over the seasonDays days of the season (Gti, Gto, Gqi, Gqo and the row
// SideFlow(p, ·), which it clears first); then the balance of SeasonSetup on
// the season amounts of the input, the drain discharge (a daily rate by
// nature) likewise taken over the season, so that Qv and every term are in
// m/season. seasonDays is the number of daily steps of the season.
void InitialSeasonSetup(TModelState& S, int p, int s, int seasonDays);

// Subsurface drain discharge of the polygon of step record r over
// periodDays days (1 in the time loop), with h = Dd − Dw the height of the water table above drain level:
//   Ga = (1 − Frd)·QH2·h²,  Gb = (1 − Frd)·QH1·h,  Gd = Ga + Gb  (m/day × days)
// and 0 where Kd = 0 or h ≤ 0.
void DrainageFlow(TPolygonStep& r, double periodDays);

// Field irrigation efficiencies and irrigation sufficiencies of polygon p in
// season s, from the season amounts (m/season):
//   FfA = (EpA − RrA)/(IaA + Pp), FfB likewise,
//   FfT = (A·(EpA − RrA) + B·(EpB − RrB))/(It + Pp),
//   JsA = EpA/EpAe, JsB = EpB/EpBe,
// EpA being the season's actual evapotranspiration and EpAe the season's
// potential evapotranspiration after the salinity reduction, summed over the
// same steps. All five lie within 0 … 1; a sufficiency within
// SufficiencyTolerance of 1 is exactly 1 (the farmers' responses test for 1).
inline constexpr double SufficiencyTolerance = 1e-6;
void IrrigationIndicators(TModelState& S, int p, int s);

} // namespace varnelux
