// A hand-built model state of one internal polygon in one season, with the
// water terms of a daily step already in place: enough for the salt balance
// and the farmers' responses without the data test or the water side.
#pragma once

#include "model/season/ModelState.h"

namespace varnelux::testing {

// Polygon 1 with rotation key `kr` and drain key `kd`: root zone 0–1 m,
// transition zone 1–3 m with drains at 1.8 m where kd = 1, an aquifer of
// 20 m; water table at 1.5 m; A = 0.4, B = 0.3, U = 0.3 (permanent parts
// 0.3, 0.2, 0.2); irrigation, percolation, rise, lateral flows and wells as
// daily rates of a moderate irrigated season; every salinity a few dS/m.
TModelState SaltTestState(int kr, int kd);

// Every salinity of the state (reservoirs, canal water, inflows) times k.
void ScaleSalinities(TModelState& m, double k);

// The salinities the salt balance changes or reports, in a fixed order.
std::vector<double> ReportedSalinities(const TModelState& m);

} // namespace varnelux::testing
