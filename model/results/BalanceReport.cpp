/*
 * Each season row of a polygon's water and salt balance is built from three sources: the step sums
 * that AddBalanceStep adds into the state's BalanceSums on each daily step, the model's own season
 * sums and water balance state, and the storage that SeasonStart notes before the season's first
 * step. SeasonStart must run before a season's steps because it resets both BalanceSums and the
 * start storage. SeasonEnd then takes the change of storage, writes one CSV row per polygon and
 * passes its residuals to the run summary.
 */
#include "model/results/BalanceReport.h"

#include "data/NumText.h"
#include "model/season/SaltBalance.h"
#include "model/season/SaltStep.h"
#include "model/season/StorageProfile.h"
#include "model/season/UMainCalc.h"

#include <algorithm>
#include <cmath>

namespace varnelux {

namespace fs = std::filesystem;

// The order must match the order in which SeasonEnd adds its values: waterIn, waterOut, storage
// change, residual, then the salt terms likewise, then the rotation key.
const std::vector<std::string> BalanceColumns = {
    "year", "season", "node",
    "water_in_rain", "water_in_irrigation", "water_in_surface_inflow", "water_in_canal_losses",
    "water_in_top_inflow", "water_in_aquifer_inflow", "water_in_external_inflow",
    "water_out_evapotranspiration", "water_out_runoff", "water_out_drainage", "water_out_wells",
    "water_out_top_outflow", "water_out_aquifer_outflow", "water_out_external_outflow",
    "water_storage_change", "water_residual",
    "salt_in_irrigation", "salt_in_top_inflow", "salt_in_aquifer_inflow", "salt_in_external_inflow",
    "salt_out_runoff", "salt_out_drainage", "salt_out_wells", "salt_out_top_outflow",
    "salt_out_aquifer_outflow", "salt_out_external_outflow",
    "salt_storage_change", "salt_residual", "rotation_key",
};

// Once a NaN is held, the condition is false for every later residual, so it stays. An equal
// magnitude also keeps the earlier entry: held −0.3, a new 0.3 or 0.2 does not replace it.
void TBalanceSummary::Note(TWorst& worst, double residual, int year, int season, int node)
{
    // A residual that is no number is the largest of all; the first one stays.
    if (!worst.Found
        || (!std::isnan(worst.Residual)
            && (std::isnan(residual) || std::fabs(residual) > std::fabs(worst.Residual))))
        worst = {true, residual, year, season, node};
}

void TBalanceSummary::Merge(const TBalanceSummary& other)
{
    // Going through Note keeps the NaN and earlier-wins rules when summaries are merged, and an
    // empty side leaves the other untouched.
    if (other.Water.Found)
        Note(Water, other.Water.Residual, other.Water.Year, other.Water.Season, other.Water.Node);
    if (other.Salt.Found)
        Note(Salt, other.Salt.Residual, other.Salt.Year, other.Salt.Season, other.Salt.Node);
}

fs::path BalanceFileName(const fs::path& inputFile)
{
    fs::path file = inputFile;
    // Only the last extension is replaced: "run.inp" becomes "run.bal.csv", and a name without an
    // extension gets ".bal.csv" appended.
    file.replace_extension(".bal.csv");
    return file;
}

namespace {

constexpr double Present = 0.001;   // a land type below this fraction takes no part

double PresentShare(double fraction)
{
    // A fraction of exactly 0.001 still counts as present.
    return fraction >= Present ? fraction : 0.0;
}

// Water stored in the column of polygon p (m), from an arbitrary datum: the
// water table's profile up to Hw and, while a semi-confined aquifer is
// confined, what its head holds above the aquifer's full state.
double WaterStored(const TModelState& st, int p)
{
    const TWaterBalanceState::TFlowLayers& layers = st.Water.Layers[p];
    // Heights are taken relative to layers.BL, so the datum cancels in the difference that
    // SeasonEnd takes.
    double water = StoredBetween(layers.Table, 0.0, st.Hw[p] - layers.BL);
    // The head's part is integrated from the aquifer's top layer up to Hq, only while Hw lies
    // above AquiferTop.
    if (layers.SemiConfined && st.Hw[p] > layers.AquiferTop)
        water += StoredBetween(layers.AquiferHead, layers.AquiferHead.Top[0], st.Hq[p] - layers.BL);
    return water;
}

// The salinity of the root zone as its reservoirs hold it: without rotation
// each land type of the season keeps its own; otherwise the polygon's average
// over the permanent and the rotated land.
double RootZoneSalinity(const TModelState& st, int s, int p)
{
    // With no rotation, the season's fractions weight the three land types, and U is what A and B
    // leave.
    if (st.Kr[p] == 0)
        return st.A[s][p] * st.CrA[p] + st.B[s][p] * st.CrB[p]
               + (1 - st.A[s][p] - st.B[s][p]) * st.CrU[p];
    return AverageRootZoneSalinity(st, p);
}

double SaltStored(const TModelState& st, int s, int p)
{
    const TSaltReservoirs& r = st.Salt.Reservoirs[p];
    // Zs enters as it stands; each salinity is divided by its reservoir's factor.
    double salt = st.Zs[p] + RootZoneSalinity(st, s, p) / r.RootZone + st.Cqf[p] / r.Aquifer;
    // A drained polygon keeps its transition zone as two reservoirs, above and below the drains.
    if (st.Kd[p] == 1)
        salt += st.Cxa[p] / r.AboveDrains + st.Cxb[p] / r.BelowDrains;
    else
        salt += st.Cxf[p] / r.Transition;
    return salt;
}

} // namespace

void AddBalanceStep(TModelState& m, const TPolygonStep& r, int p, double ci, double c0A, double c0B, double c0U)
{
    TBalanceSums& sum = m.BalanceSums[p];
    // Only rain, surface inflow, evapotranspiration and runoff drop land below the Present
    // threshold. For example, with A = 0.0005 the type gets no rain, but its irrigation IaA still
    // counts in `applied`.
    const double A = r.A, B = r.B, U = 1.0 - A - B;
    const double a = PresentShare(A), b = PresentShare(B), u = PresentShare(U);
    const double applied = A * r.IaA + B * r.IaB;
    sum.Rain += r.Pp * (a + b + u);
    sum.Irrigation += applied;
    sum.SurfaceInflow += u * r.SiU;
    sum.Evapotranspiration += a * r.EpA + b * r.EpB + u * r.EpU;
    const double soA = a * r.SoAe, soB = b * r.SoBe, soU = u * r.SoUe;
    sum.Runoff += soA + soB + soU;

    // Canal percolation (LcEff) brings in salt at the irrigation water's salinity, just as field
    // irrigation does.
    sum.SaltIrrigation += ci * (applied + r.LcEff);
    sum.SaltTopIn += r.SaltInTop;
    sum.SaltAquiferIn += r.SaltInAq;
    // Lateral outflow leaves the transition zone below the drains where there are drains.
    sum.SaltTopOut += r.Gto * (r.Kd == 1 ? r.Cxb : r.Cxf) * r.Flx;
    sum.SaltAquiferOut += r.Gqo * r.Cqf * r.Flq;
    sum.SaltExternalIn += r.Qinf * r.Cinf;
    sum.SaltExternalOut += r.Qout * r.Cqf;
    // The share of the soil salinity that the runoff takes, as the root zone's balance has it.
    sum.SaltRunoff += soA * RunoffShare(c0A) * c0A + soB * RunoffShare(c0B) * c0B
                      + soU * RunoffShare(c0U) * c0U;
}

void TBalanceReport::Open(const fs::path& resultBase, bool append)
{
    const fs::path target = BalanceFileName(resultBase);
    // Tested before the file is opened, since opening may create it; a header is written unless
    // the run continues an existing file.
    const bool header = !append || !fs::exists(target);
    file_.Open(target, append);
    if (header) {
        std::string line;
        for (const std::string& column : BalanceColumns)
            line += (line.empty() ? "" : ",") + column;
        file_.Stream() << line << '\n';
    }
}

void TBalanceReport::SeasonStart(TModelState& st, int s)
{
    // Index 0 is left at zero; internal polygons run from 1 to NrOfIntPoly.
    const size_t size = static_cast<size_t>(st.NrOfIntPoly) + 1;
    st.BalanceSums.assign(size, TBalanceSums{});
    water_.assign(size, 0.0);
    salt_.assign(size, 0.0);
    for (int p = 1; p <= st.NrOfIntPoly; ++p) {
        water_[p] = WaterStored(st, p);
        salt_[p] = SaltStored(st, s, p);
    }
}

void TBalanceReport::SeasonEnd(const TModelState& st, int year, int s, int p)
{
    const TWaterBalanceState& w = st.Water;
    const TBalanceSums& sum = st.BalanceSums[p];
    const TSeasonSums& model = st.Sums[p];
    // Qinf and Qout are annual volumes, scaled by the season's share of steps: 90 of 365 steps
    // gives about 0.2466.
    const double yearShare = static_cast<double>(StepsInSeason(st, s)) / StepsInYear(st);
    const double qinf = st.Qinf[p] * yearShare, qout = st.Qout[p] * yearShare;

    const double waterIn[] = {sum.Rain, sum.Irrigation, sum.SurfaceInflow, w.LcEff[p], w.Gti[p], w.Gqi[p], qinf};
    const double waterOut[] = {sum.Evapotranspiration, sum.Runoff, w.Gd[p], model.Gw, w.Gto[p], w.Gqo[p], qout};
    const double waterStorage = WaterStored(st, p) - water_[p];

    const double saltIn[] = {sum.SaltIrrigation, sum.SaltTopIn, sum.SaltAquiferIn, sum.SaltExternalIn};
    const double saltOut[] = {sum.SaltRunoff, model.CdGd, model.CwGw, sum.SaltTopOut, sum.SaltAquiferOut,
                              sum.SaltExternalOut};
    const double saltStorage = SaltStored(st, s, p) - salt_[p];

    std::string line = std::to_string(year) + "," + std::to_string(s) + "," + std::to_string(st.Node[p]);
    // Nine significant digits per value.
    auto add = [&line](double value) { line += "," + FormatGeneral(value, 9); };
    // Starting at minus the change of storage, then adding the inflows and subtracting the
    // outflows, yields Σ in − Σ out − change.
    double water = -waterStorage, salt = -saltStorage;
    for (double term : waterIn) { add(term); water += term; }
    for (double term : waterOut) { add(term); water -= term; }
    add(waterStorage);
    add(water);
    for (double term : saltIn) { add(term); salt += term; }
    for (double term : saltOut) { add(term); salt -= term; }
    add(saltStorage);
    add(salt);
    line += "," + std::to_string(st.Kr[p]);
    file_.Stream() << line << '\n';
    // Every row is offered to the run summary, so Summary() reflects all polygons and seasons
    // written so far.
    summary_.Note(summary_.Water, water, year, s, st.Node[p]);
    summary_.Note(summary_.Salt, salt, year, s, st.Node[p]);
}

void TBalanceReport::Commit()
{
    file_.Commit();
}

void TBalanceReport::Discard()
{
    file_.Discard();
}

} // namespace varnelux
