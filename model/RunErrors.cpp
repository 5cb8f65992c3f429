/*
 * Collects the text of the run's error messages in lines_, with node numbers taken from the state,
 * and hands them to WriteErrorList. Each message ends with an empty line. CheckFinite and Unstable
 * report a calculation that became unstable; CheckFinite returns false at the first value that is
 * not finite, so one message names only one quantity.
 */
#include "model/RunErrors.h"

#include "data/NumText.h"
#include "data/TextFile.h"
#include "model/UDataTest.h"

#include <cmath>

namespace varnelux {

void TRunErrors::BelowAquiferBottom(int s, int p)
{
    lines_.push_back(" Watertable in season " + FormatInt(s, 3) + " in node " + FormatInt(st_.Node[p], 3)
                     + " reached bottom of aquifer.");
    lines_.push_back("     Abstraction is excessive.");
    lines_.push_back("");
}

// Messages show st_.Node[p] rather than the index p itself.
std::string TRunErrors::Where(int y, int s, int p) const
{
    return " in year " + std::to_string(y) + ", season " + std::to_string(s) + ", node "
           + std::to_string(st_.Node[p]);
}

void TRunErrors::Unstable(int y, int s, int p, double value, double change, std::string_view what)
{
    // A NaN or infinite value or change cannot be printed in metres, so the message then says it
    // is no number.
    const bool numbers = std::isfinite(value) && std::isfinite(change);
    Instability(" The calculation became unstable" + Where(y, s, p) + ": the " + std::string(what)
                + (numbers ? " moved by " + FormatFixed(change, 1, 2) + " m in one day to "
                                 + FormatFixed(value, 1, 2) + " m."
                           : " is no number."));
}

void TRunErrors::Instability(std::string first)
{
    lines_.push_back(std::move(first));
    lines_.push_back("     The daily groundwater flow out of this polygon is too large for its");
    lines_.push_back("     storage: enlarge the polygon or lower its conductivities (see README).");
    lines_.push_back("");
}

bool TRunErrors::CheckFinite(int y, int s, int p)
{
    const TWaterBalanceState& w = st_.Water;
    struct TNamed { const char* name; double value; };
    // The table holds polygon p's state and water-balance values, taking season s where they are
    // indexed by season; Gnet is named Sto and EpU is named EaU in the message.
    const TNamed values[] = {
        {"Hw", st_.Hw[p]}, {"Hq", st_.Hq[p]}, {"CrA", st_.CrA[p]}, {"CrB", st_.CrB[p]},
        {"CrU", st_.CrU[p]}, {"C*", st_.Cstar[p]}, {"Cxa", st_.Cxa[p]}, {"Cxb", st_.Cxb[p]},
        {"Cxf", st_.Cxf[p]}, {"Cqf", st_.Cqf[p]}, {"Zs", st_.Zs[p]}, {"AvC", st_.AvC[p]},
        {"Dw", w.Dw[p]}, {"Qv", w.Qv[p]}, {"Gd", w.Gd[p]}, {"Gqi", w.Gqi[p]}, {"Gqo", w.Gqo[p]},
        {"Gti", w.Gti[p]}, {"Gto", w.Gto[p]}, {"LrT", w.LrT[p]}, {"RrT", w.RrT[p]},
        {"Cti", w.Cti[p]}, {"Cqi", w.Cqi[p]}, {"Ci", w.Ci[p]}, {"Cd", w.Cd[p]}, {"Cw", w.Cw[p]},
        {"Sto", st_.Gnet[p]}, {"It", st_.It[s][p]}, {"Is", st_.Is[s][p]}, {"IaA", st_.IaA[s][p]},
        {"IaB", st_.IaB[s][p]}, {"Io", st_.Io[s][p]}, {"EaU", st_.EpU[s][p]}, {"FfA", w.FfA[p]},
        {"FfB", w.FfB[p]}, {"FfT", w.FfT[p]}, {"JsA", w.JsA[p]}, {"JsB", w.JsB[p]},
        {"LrA", w.LrA[p]}, {"LrB", w.LrB[p]}, {"LrU", w.LrU[p]}, {"RrA", w.RrA[p]},
        {"RrB", w.RrB[p]}, {"RrU", w.RrU[p]}, {"Ga", w.Ga[p]}, {"Gb", w.Gb[p]},
        {"A", st_.A[s][p]}, {"B", st_.B[s][p]}, {"U", st_.U[s][p]},
    };
    // Checks in table order and stops at the first failure: a NaN Hq gives one message naming Hq,
    // even when later values are NaN too.
    for (const TNamed& v : values) {
        if (std::isfinite(v.value))
            continue;
        Instability(" The calculation became unstable" + Where(y, s, p) + ": " + v.name
                    + " is no number.");
        return false;
    }
    return true;
}

TErrorListCheck TRunErrors::Write() const
{
    // Being const, writing leaves lines_ as it is.
    return WriteErrorList(data_.StartFolder, DataTestInputFile(data_), lines_);
}

} // namespace varnelux
