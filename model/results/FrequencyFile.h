// The frequency file (".frq"): per written season and internal polygon, the
// cumulative frequency distribution of the root-zone salinity within the
// polygon, for every land class its rotation key keeps apart.
#pragma once

#include "model/season/ModelState.h"
#include "model/results/ResultFiles.h"

#include <array>

namespace varnelux {

// The salinities not exceeded in 20, 40, 60 and 80 % of a polygon of `area`
// m² whose average root-zone salinity is `salinity` (dS/m). The spread of the
// soil salinity within a polygon grows with its size: the value for the
// fraction f is (b − a·ln(−ln f))·salinity, with a and b by area class.
std::array<double, 4> FrequencyValues(double area, double salinity);

void WriteFrequencyBanner(TResultFiles& files);

// The record of polygon p for season s labelled with `year`: the season
// header before the first internal polygon, the closing lines after the last.
void WriteFrequencyRecord(TResultFiles& files, const TModelState& state, int p, int s, int year);

} // namespace varnelux
