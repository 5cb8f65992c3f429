// A series with annual input changes (Ky = 1): one calculation run per year,
// the result files appended to year after year, and between the years the
// questions whether to go on and whether the input changes. The input of a
// later year is the series' input file with the year number appended
// (run.inp, run2.inp, run3.inp …) where the user made one.
#pragma once

#include "data/UDataMod.h"
#include "model/season/ModelState.h"

#include <filesystem>
#include <string>

namespace varnelux {

// After year data.CurrentYear of a series has been computed and its results
// put in place (`outputName`: the output file's name without folder). Before
// the last year: the intermediate message and the questions; the year to
// come and its input file are set, and the answer is true when it is to be
// computed (by a new calculation run). After the last year, or when the user
// ends the series: the closing messages, and false. `inputChanges`, when
// given, tells whether the user wants to change the input before that run.
bool ContinueSeries(TDataMod& data, TModelState& state, const std::string& outputName,
                    bool* inputChanges = nullptr);

} // namespace varnelux
