// The farmers' responses at the end of a season, for polygons with Kf = 1:
// they shrink the irrigated area when the root zone turns saline, enlarge it
// again when the salinity has fallen, and cut the irrigation when the water
// table is shallow. The changed A, B, IaA, IaB and Io hold for the same
// season of the following years. The polygons that responded are listed in
// the farmers'-responses file (".frs").
#pragma once

#include "model/season/ModelState.h"
#include "model/results/ResultFiles.h"

namespace varnelux {

// Finds the responding polygons and clears the marks; at the start of every
// call of the time loop (Kf may change between the years of a series).
void PrepareFarmersResponses(TModelState& state);

// Fraction of the field irrigation that farmers cut at a season-average
// water-table depth `dw` (m): from 5 % for a water table shallower than 0.6 m to
// 30 % at 0.1 m; under rice only once water stands more than 0.1 m on the field.
// `strictShallowest` makes the shallowest non-rice class Dw < 0.1001 instead
// of Dw ≤ 0.1001 (group B land).
double IrrigationCut(double dw, bool rice, bool strictShallowest);

// The responses of polygon p at the end of season s of year y, after its
// season totals and irrigation indicators (season amounts, m/season).
//
// Salinity: above 8 dS/m the land of a group shrinks by the factor r (0.95;
// 0.9 above 12 dS/m or with JsA below 0.7). Where the irrigation was ample
// and inefficient, the water of the dropped area leaves through the canals
// (Io += (1/r − 1)·A·IaA); otherwise the same water goes to the smaller area
// (IaA /= r). Below 7 dS/m with a good sufficiency the land grows again by
// 1/0.9, up to its input fraction, taking its water back from the bypass.
// Water table: Io += f·A·IaA and IaA −= f·IaA, f from IrrigationCut.
//
// Writes the ".frs" file through files.Frs: opened at the first response of a
// run (appended to in the later years of a series), a section per season
// from year 2 on, closing marks after the last season of the last year, and
// removed then when that season listed no polygon.
void FarmersResponses(TModelState& state, TResultFiles& files, int s, int p, int y);

} // namespace varnelux
