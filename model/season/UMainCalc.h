// The time loop: years, seasons and daily steps. In every step each internal
// polygon gets its water balance, its groundwater flows and its salt balance
// with the heads all polygons had after the previous step; then all water
// tables move together (explicit scheme). At a season end the steps are
// summed into the season's results, run-time errors and warnings are given
// and the records of the output years are written.
#pragma once

#include "data/UDataMod.h"
#include "model/season/ModelState.h"
#include "model/results/ResultFiles.h"
#include "model/datatest/UDataTest.h"

#include <string>
#include <vector>

namespace varnelux {

inline constexpr int StepsPerMonth = 30;

// Daily steps of season s: 30 × duration in months, rounded.
int StepsInSeason(const TModelState& state, int s);
// Daily steps of a year, the sum over its seasons.
int StepsInYear(const TModelState& state);

// Runs the years of the run (or, in a series with annual input changes, the
// one year data.CurrentYear), writing the records of the output years through
// `files`, the run-time errors into "error.lst" in the start folder and the
// warnings as runtime comments. Returns false when the run stopped on a
// run-time error; the lines are then in `verdict` (when given) and reported
// in "error.lst".
bool MainCalculation(TDataMod& data, TModelState& state, TResultFiles& files,
                     TErrorListCheck* verdict = nullptr);

// Whether the run shows a progress bar: outside a series, for more than 200
// polygon-years.
bool ShowsProgressBar(const TModelState& state);

// Whether the records of year y are written: every year of a series, year 1,
// and every year that is a whole multiple of TimeStep.
bool IsOutputYear(const TModelState& state, int year);

// Lowers the drain water re-used in season s by polygon p to `reuse` (what
// the drains give, a daily rate) and takes the water that is not there off the
// irrigation it was added to: It, and IaA, IaB in proportion to A and B, as
// the initial calculation spread it. The salt of the re-used water follows
// Gu in the salt balance.
void LowerReuse(TModelState& state, int s, int p, double reuse);

// Season quantities to daily rates at the season start (÷ n(s); Qinf and
// Qout, m/year, ÷ the steps of the year) and back at the season end.
void ToDailyRates(TModelState& state, int s);
void ToSeasonalRates(TModelState& state, int s);

// The sums of the season: cleared at its start, one step of polygon p (its
// step record r) added, and turned into the season's results at its end
// (water in m/season, Dw the season mean, the inflow and drain-water
// salinities as season means).
void ClearSeasonSums(TModelState& state);
void AddStepToSums(TModelState& state, const TPolygonStep& r, int p);
void SeasonTotals(TModelState& state, int s, int p);

} // namespace varnelux
