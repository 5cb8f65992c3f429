// Passes over the working group files that bring the stored not-applicable
// values in line with the indices and areas they depend on, for data sets
// written before those rules were kept on every save: run when the input tabs
// are shown. They use the general data in memory and never read Name0 again,
// so that a pending change of the number of seasons is not lost.
#pragma once

#include "data/UDataMod.h"

namespace varnelux {

// Drain properties of undrained polygons become −1; the well and re-use
// groups are stored again with their rules.
bool NormaliseDrainage(TDataMod& data);

// The relations are written back with −1 for the semi-confined layer of
// phreatic polygons; the heads and the well and re-use groups are stored again.
bool NormaliseAquifer(TDataMod& data);

// The seasonal groups that follow the area fractions ("Areas", "Climate",
// "Surfdrain", "Irrigation", "Storeff") are loaded and stored again with
// the current areas and indices. Nothing is done while the number of seasons
// changes: each group is then converted when the user saves it.
bool RefreshSeasonalGroups(TDataMod& data);

} // namespace varnelux
