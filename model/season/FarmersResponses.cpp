#include "model/season/FarmersResponses.h"

#include "data/NumText.h"
#include "model/season/WaterBalance.h"

#include <filesystem>
#include <string>

namespace varnelux {

namespace fs = std::filesystem;

namespace {

constexpr double Present = 0.001;

// The land of one crop group as the responses see and change it.
struct TGroupLand {
    double& area;        // A or B of the season
    double inputArea;    // A0 or B0
    double& irrigation;  // IaA or IaB
    double salinity;     // CrA or CrB
    double sufficiency;  // JsA or JsB
    double efficiency;   // FfA or FfB
    double storage;      // FsA or FsB
    bool rice;
    bool responds;       // the rotation key leaves this group a salinity of its own
};

// Shrinks saline land. The water of the dropped area either leaves through
// the canals or goes to the land that remains.
void SalinityResponse(TModelState& st, TGroupLand g, double& io)
{
    if (!(g.area > Present && g.responds && g.salinity > 8.0))
        return;
    st.ResponseState = true;
    const double r = g.salinity > 12.0 || g.sufficiency < 0.7 ? 0.9 : 0.95;
    g.area *= r;
    if (g.area < 0.01)
        g.area = 0.0;
    if (0.8 * g.storage > g.efficiency && NearlyEqual(g.sufficiency, 1.0, SufficiencyTolerance))
        io += (1.0 / r - 1.0) * g.area * g.irrigation;
    else
        g.irrigation /= r;
}

// Enlarges land that has recovered, up to its input fraction, taking its
// water back from the bypass; `least` is the bypass below which the rest of
// it returns to the field.
void Recovery(TModelState& st, TGroupLand g, double& io, double least)
{
    if (!(g.area < g.inputArea && g.area > Present && g.responds && g.salinity < 7.0
          && g.sufficiency > 0.9))
        return;
    g.area /= 0.9;
    if (g.area > g.inputArea) {
        g.area = g.inputArea;
        st.ResponseState = false;
    }
    io -= 0.1 * g.area * g.irrigation;
    if (io < least) {
        g.irrigation += io;
        io = 0.0;
    }
}

void WaterTableResponse(TGroupLand g, double dw, bool strictShallowest, double& io)
{
    const double f = IrrigationCut(dw, g.rice, strictShallowest);
    io += f * g.irrigation * g.area;
    if (f > 0.0)
        g.irrigation -= f * g.irrigation;
}

void WriteLine(TResultFile& file, const std::string& line)
{
    file.Stream() << line << '\n';
}

// " 12 15 31": the node numbers of the marked polygons in order of position.
std::string MarkedNodes(const TModelState& st, const std::vector<char>& marks)
{
    std::string line;
    for (int p = 1; p < static_cast<int>(marks.size()); ++p)
        if (marks[p])
            line += " " + std::to_string(st.Node[p]);
    return line;
}

void OpenResponseFile(TResultFiles& files, int y)
{
    const fs::path target = fs::path(files.Out.Target()).replace_extension(".frs");
    const bool continued = y > 1 && fs::exists(target);
    files.Frs.Open(target, continued);
    if (!continued) {
        WriteLine(files.Frs, " OVERVIEW OF FARMERS RESPONSES");
        WriteLine(files.Frs, "");
    }
}

} // namespace

void PrepareFarmersResponses(TModelState& st)
{
    TFarmersState& f = st.Salt.Farmers;
    f = {};
    f.AreaMark.assign(static_cast<size_t>(st.NrOfIntPoly) + 1, 0);
    f.IrrigationMark.assign(static_cast<size_t>(st.NrOfIntPoly) + 1, 0);
    for (int p = 1; p <= st.NrOfIntPoly; ++p)
        if (st.Kf[p] == 1) {
            if (f.FirstResponder == 0)
                f.FirstResponder = p;
            f.LastResponder = p;
        }
}

double IrrigationCut(double dw, bool rice, bool strictShallowest)
{
    struct TClass { double depth; double cut; };
    static constexpr TClass Crops[] = {
        {0.6001, 0.05}, {0.5001, 0.10}, {0.4001, 0.15}, {0.3001, 0.20}, {0.2001, 0.25}};
    static constexpr TClass Rice[] = {
        {-0.1001, 0.05}, {-0.2001, 0.10}, {-0.2501, 0.15}, {-0.3001, 0.20}, {-0.3501, 0.25},
        {-0.4001, 0.30}};
    double cut = 0.0;
    if (rice) {
        for (const TClass& c : Rice)
            if (dw < c.depth)
                cut = c.cut;
        return cut;
    }
    for (const TClass& c : Crops)
        if (dw < c.depth)
            cut = c.cut;
    if (strictShallowest ? dw < 0.1001 : dw <= 0.1001)
        cut = 0.30;
    return cut;
}

void FarmersResponses(TModelState& st, TResultFiles& files, int s, int p, int y)
{
    TFarmersState& f = st.Salt.Farmers;
    const TWaterBalanceState& w = st.Water;
    const int kr = st.Kr[p];
    const bool first = p == f.FirstResponder, last = p == f.LastResponder;

    // While some land is shrinking, the land classes that the rotation mixes
    // share one salinity.
    if (st.ResponseState) {
        if (kr == 1) st.CrB[p] = st.CrA[p];
        if (kr == 2) st.CrU[p] = st.CrB[p];
        if (kr == 3 || kr == 4) st.CrU[p] = st.CrA[p];
        if (kr == 4) st.CrB[p] = st.CrA[p];
    }
    if (first) {
        f.AreaResponse = f.IrrigationResponse = false;
        if (!files.Frs.IsOpen())
            OpenResponseFile(files, y);
        if (y > 1) {
            WriteLine(files.Frs, " YEAR: " + std::to_string(y) + " SEASON: " + std::to_string(s));
            WriteLine(files.Frs, "");
        }
    }

    double& A = st.A[s][p];
    double& B = st.B[s][p];
    double& IaA = st.IaA[s][p];
    double& IaB = st.IaB[s][p];
    double& Io = st.Io[s][p];
    const TGroupLand landA{A, st.A0[s][p], IaA, st.CrA[p], w.JsA[p], w.FfA[p], st.FsA[s][p],
                           st.RiceA[s][p] == 1, kr != 3};
    const TGroupLand landB{B, st.B0[s][p], IaB, st.CrB[p], w.JsB[p], w.FfB[p], st.FsB[s][p],
                           st.RiceB[s][p] == 1, kr != 2};

    const double enteredA = A, enteredB = B;
    SalinityResponse(st, landA, Io);
    SalinityResponse(st, landB, Io);
    f.AreaMark[p] = y > 1 && (A < enteredA || B < enteredB);
    f.AreaResponse = f.AreaResponse || f.AreaMark[p];
    if (last && f.AreaResponse) {
        WriteLine(files.Frs, " Irrigated area is reduced as a response of farmers to salinization in polygon:");
        WriteLine(files.Frs, MarkedNodes(st, f.AreaMark));
        WriteLine(files.Frs, "");
    }

    Recovery(st, landA, Io, 0.001);
    Recovery(st, landB, Io, 0.0);

    const double notedIaA = IaA < 0.01 ? 0.0 : IaA, notedIaB = IaB < 0.01 ? 0.0 : IaB;
    WaterTableResponse(landA, w.Dw[p], false, Io);
    WaterTableResponse(landB, w.Dw[p], true, Io);
    if (IaB < 0.001)
        IaB = 0.0;
    f.IrrigationMark[p] = y > 1 && (IaA < notedIaA || IaB < notedIaB);
    f.IrrigationResponse = f.IrrigationResponse || f.IrrigationMark[p];
    if (last && f.IrrigationResponse) {
        WriteLine(files.Frs, " Irrigation is reduced a response of farmers to shallow watertable in polygon:");
        WriteLine(files.Frs, MarkedNodes(st, f.IrrigationMark));
        WriteLine(files.Frs, "");
    }

    if (last && s == st.NrOfSeasons && y == st.NrOfYears) {
        if (f.AreaResponse)
            WriteLine(files.Frs, " ***");
        if (f.IrrigationResponse)
            WriteLine(files.Frs, " +++");
        if (!f.AreaResponse && !f.IrrigationResponse) {
            // Nothing listed in the last season: the run leaves no responses file.
            const fs::path target = files.Frs.Target();
            files.Frs.Discard();
            std::error_code ignored;
            fs::remove(target, ignored);
        }
    }
}

} // namespace varnelux
