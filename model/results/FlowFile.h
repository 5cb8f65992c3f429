// The groundwater-flow file (".gwt"): per written season and internal
// polygon, the volume of ground water that passed each of its sides.
#pragma once

#include "model/season/ModelState.h"
#include "model/results/ResultFiles.h"

namespace varnelux {

void WriteFlowBanner(TResultFiles& files);

// The record of polygon p for season s labelled with `year`: its node, the
// neighbour's node at every side and the flow through that side over the
// season (m³, positive into p); the season header before the first internal
// polygon, the closing lines after the last.
void WriteFlowRecord(TResultFiles& files, const TModelState& state, int p, int s, int year);

} // namespace varnelux
