/*
 * Turns a run's water and salt balance summary into two lines: each gives the largest residual
 * with its year, season and node, or says no season was calculated.
 */
#include "output/BalanceLines.h"

#include "data/NumText.h"

namespace varnelux {

namespace {

std::string Line(const char* what, const char* unit, const TBalanceSummary::TWorst& worst)
{
    // Without a found season there is no residual or place to report, so only the fixed message is
    // returned.
    if (!worst.Found)
        return std::string("Largest ") + what + " residual: no season was calculated";
    return std::string("Largest ") + what + " residual: " + FormatGeneral(worst.Residual, 3) + " " + unit
           + " in year " + std::to_string(worst.Year) + ", season " + std::to_string(worst.Season) + ", node "
           + std::to_string(worst.Node);
}

} // namespace

std::vector<std::string> BalanceSummaryLines(const TBalanceSummary& summary)
{
    return {Line("water", "m", summary.Water), Line("salt", "m.dS/m", summary.Salt)};
}

} // namespace varnelux
