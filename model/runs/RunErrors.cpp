/*
 * Collects the lines of run-time errors as the time loop reports them and writes them through
 * WriteErrorList. Each error ends with an empty line. Instabilities share two lines of advice
 * through Instability, and Where names the year, season and node. CheckFinite tests every printed
 * value of a polygon and season in one cheap pass, and searches for the offending name only when
 * that pass fails.
 */
#include "model/runs/RunErrors.h"

#include "data/NumText.h"
#include "data/TextFile.h"
#include "model/datatest/UDataTest.h"

#include <cmath>

namespace varnelux {

void TRunErrors::BelowAquiferBottom(int s, int p)
{
    // Messages name the polygon's node number, not the index p.
    lines_.push_back(" Watertable in season " + FormatInt(s, 3) + " in node " + FormatInt(st_.Node[p], 3)
                     + " reached bottom of aquifer.");
    lines_.push_back("     Abstraction is excessive.");
    lines_.push_back("");
}

std::string TRunErrors::Where(int y, int s, int p) const
{
    return " in year " + std::to_string(y) + ", season " + std::to_string(s) + ", node "
           + std::to_string(st_.Node[p]);
}

void TRunErrors::Unstable(int y, int s, int p, double value, double change, std::string_view what)
{
    // The distances are printed only when both are finite; otherwise the message says the quantity
    // is no number.
    const bool numbers = std::isfinite(value) && std::isfinite(change);
    Instability(" The calculation became unstable" + Where(y, s, p) + ": the " + std::string(what)
                + (numbers ? " moved by " + FormatFixed(change, 1, 2) + " m in one day to "
                                 + FormatFixed(value, 1, 2) + " m."
                           : " is no number."));
}

void TRunErrors::Instability(std::string first)
{
    // Each instability takes four lines: its own first line, two lines of advice and an empty
    // separator.
    lines_.push_back(std::move(first));
    lines_.push_back("     The daily groundwater flow out of this polygon is too large for its");
    lines_.push_back("     storage: enlarge the polygon or lower its conductivities (see README).");
    lines_.push_back("");
}

namespace {

// Calls `check(name, value)` for every value of polygon p and season s that
// the output file prints.
template <typename TCheck>
void ForEachPrintedValue(const TModelState& st, int s, int p, TCheck&& check)
{
    // The labels are those the check receives; Sto labels Gnet and EaU labels EpU.
    const TWaterBalanceState& w = st.Water;
    check("Hw", st.Hw[p]); check("Hq", st.Hq[p]); check("CrA", st.CrA[p]); check("CrB", st.CrB[p]);
    check("CrU", st.CrU[p]); check("C*", st.Cstar[p]); check("Cxa", st.Cxa[p]); check("Cxb", st.Cxb[p]);
    check("Cxf", st.Cxf[p]); check("Cqf", st.Cqf[p]); check("Zs", st.Zs[p]); check("AvC", st.AvC[p]);
    check("Dw", w.Dw[p]);
    check("Qv", w.Qv[p]); check("Gd", w.Gd[p]); check("Gqi", w.Gqi[p]); check("Gqo", w.Gqo[p]);
    check("Gti", w.Gti[p]); check("Gto", w.Gto[p]); check("LrT", w.LrT[p]); check("RrT", w.RrT[p]);
    check("Cti", w.Cti[p]); check("Cqi", w.Cqi[p]); check("Ci", w.Ci[p]); check("Cd", w.Cd[p]);
    check("Cw", w.Cw[p]); check("Sto", st.Gnet[p]); check("It", st.It[s][p]); check("Is", st.Is[s][p]);
    check("IaA", st.IaA[s][p]); check("IaB", st.IaB[s][p]); check("Io", st.Io[s][p]); check("EaU", st.EpU[s][p]);
    check("FfA", w.FfA[p]); check("FfB", w.FfB[p]); check("FfT", w.FfT[p]); check("JsA", w.JsA[p]);
    check("JsB", w.JsB[p]); check("LrA", w.LrA[p]); check("LrB", w.LrB[p]); check("LrU", w.LrU[p]);
    check("RrA", w.RrA[p]); check("RrB", w.RrB[p]); check("RrU", w.RrU[p]); check("Ga", w.Ga[p]);
    check("Gb", w.Gb[p]); check("A", st.A[s][p]); check("B", st.B[s][p]); check("U", st.U[s][p]);
}

} // namespace

bool TRunErrors::CheckFinite(int y, int s, int p)
{
    // v − v is 0 for every number and NaN for an infinity or NaN, so one sum
    // tells whether all are sound; only then are they looked at one by one.
    double spread = 0;
    // For example, 2.5 and an infinity give 0 + NaN, so spread is NaN, and NaN == 0 is false.
    ForEachPrintedValue(st_, s, p, [&spread](const char*, double value) { spread += value - value; });
    if (spread == 0)
        return true;
    // The second pass records only the first non-finite value in the order listed.
    const char* first = nullptr;
    ForEachPrintedValue(st_, s, p, [&first](const char* name, double value) {
        if (first == nullptr && !std::isfinite(value))
            first = name;
    });
    // first is set here, since only a non-finite value can make the sum anything but 0.
    Instability(" The calculation became unstable" + Where(y, s, p) + ": " + first + " is no number.");
    return false;
}

TErrorListCheck TRunErrors::Write() const
{
    // Passes the collected lines with the start folder and the data test's input name;
    // WriteErrorList returns the verdict.
    return WriteErrorList(data_.StartFolder, DataTestInputFile(data_), lines_);
}

} // namespace varnelux
