// The rules of the general input boxes: what a box's text means when the
// user leaves it, the message when it breaks a rule, and the check of the
// general data as a whole before they are stored.
#pragma once

#include "data/UDataMod.h"

#include <optional>
#include <string>

namespace varnelux {

enum class TGeneralBox { NrAdded, NrRemoved, Scale, NrOfYears, TimeStep, Season1, Season2, Season3, Season4 };

// What leaving a box gives.
struct TBoxOutcome {
    std::string Message;      // empty when every rule holds
    std::string BoxText;      // what the box shows afterwards
    bool Store = false;       // the value goes into the data set
    double Value = 0;         // the value read (whole for every box)
};

// Strict integer: digits with an optional sign and leading blanks; a decimal
// point, a trailing blank or any other character fails, as does a number
// outside the range of an int.
std::optional<int> StrictInteger(const std::string& text);

// The rules of `box` for `text`, with the data set's present values (for the
// value a box gets back, and the number of years and seasons the time step
// and the durations depend on). `inputPresent`: a data set is loaded.
TBoxOutcome LeaveGeneralBox(TGeneralBox box, const std::string& text, const TDataMod& data,
                            bool inputPresent);

// Puts a value that LeaveGeneralBox let pass into the data set.
void StoreGeneralBox(TGeneralBox box, double value, TDataMod& data);

// Season box of season s (1 … 4).
TGeneralBox SeasonBox(int season);

// The check of the general data as a whole: the season durations and the
// number of polygons after adding and removing. The message of the first
// rule that fails, or empty.
std::string CheckGeneralProblem(const TDataMod& data);

// The number of seasons changes to n: durations of season n and later become
// 0 (the last season must always be entered again). Returns the change
// against the number before.
int ChangeNumberOfSeasons(TDataMod& data, int n, int previous);

// The general data of two data sets agree (titles, numbers, durations).
bool SameGeneralData(const TDataMod& a, const TDataMod& b);

// A duration in the shortest decimal form ("6", "2.5").
std::string DurationText(double months);

} // namespace varnelux
