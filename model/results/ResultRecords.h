// What goes into every result file at its creation and for every written
// season of an internal polygon: the output block and the records of the
// frequency and groundwater-flow files, in this order.
#pragma once

#include "model/season/ModelState.h"
#include "model/results/ResultFiles.h"

namespace varnelux {

// Banners of newly created result files.
void WriteResultBanners(TResultFiles& files);

// The records of polygon p in season s, labelled with `year` (0 for the
// initial state).
void WriteSeasonRecords(TResultFiles& files, const TModelState& state, int p, int s, int year);

} // namespace varnelux
