// A series with annual input changes computes one year per calculation run,
// and every run's data test loads that year's input afresh. What the earlier
// years made of the input must survive this: the areas and irrigation the
// farmers changed, the re-used water in the field irrigation, the re-use cut
// to the drain discharge, the settled rotation keys, the input copies A0, B0
// and EpA0 …: a series without input changes gives what one uninterrupted
// run gives. Where the user changed an input value, the new value counts,
// prepared as the initial calculation prepares the input of a first year.
#pragma once

#include "data/UDataMod.h"
#include "model/season/ModelState.h"

namespace varnelux {

// Before the data test of year `year` (2 or later): keeps the working values
// of the year before. A second run of the same year (after its input was
// found wrong and corrected) keeps nothing new: the failed data test has
// already overwritten what the state held.
void KeepWorkingValues(TModelState& state, int year);

// After the data test of every year of a series: from year 2 on, puts back
// the working values of the year before wherever the year's input equals the
// input of the year before, and prepares the changed values; then remembers
// this year's input for the next.
void CarryOverSeriesState(const TDataMod& data, TModelState& state);

} // namespace varnelux
