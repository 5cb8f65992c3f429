// The output file (".out"): a banner, then one block of 24 lines per written
// season and internal polygon. The reader finds every quantity at a fixed
// line offset from the polygon line and in fixed columns: an 8-character
// label, then alternating 12- and 8-character fields.
#pragma once

#include "model/season/ModelState.h"
#include "model/results/ResultFiles.h"

namespace varnelux {

// Banner of a newly created output file.
void WriteOutputBanner(TResultFiles& files);

// Block of polygon p and season s, labelled with `year`. Reads the state and
// the season results of p; the rules that blank out small or inapplicable
// values act on the printed numbers only, never on the state.
void WriteOutputBlock(TResultFiles& files, const TModelState& state, int p, int s, int year);

} // namespace varnelux
