// The water and salt balance report of a run (NAME.bal.csv with the result
// files): per year, season and internal polygon every term that enters or
// leaves the polygon's column (soil surface, root zone, transition zone and
// aquifer together), the change of what the column stores, and the residual
//   residual = Σ in − Σ out − change of storage.
// Water in m per m² of polygon over the season (m³/m²); the change of storage
// is the water-table rise through the layers times their storage coefficients
// (1 above the surface), plus, while a semi-confined aquifer is confined, the
// rise of its head times its storage. Salt in m·dS/m per m² of polygon; the salt stored is that of the
// standing water, the root zone, the transition zone and the aquifer, each
// reservoir's water at saturation times its salinity.
//
// A residual is what the model moved without a term: the water a water table
// makes when it crosses into a layer of other storage within a day, the salt
// that leaching efficiencies below 1 keep back from an outflow, the floors and
// clamps of the salinities, and the rules of a rotated land (rotation keys 5,
// 6, 7 and 10): the salt it leaches enters the transition zone once at the
// salinity of each land type over that type's whole area and again at the
// rotated land's salinity over the rotated share, and under key 10 its salt
// change is an average over the whole polygon while it holds only the rotated
// share. The last column gives the polygon's rotation key, so that those rows
// can be told apart.
#pragma once

#include "model/season/ModelState.h"
#include "model/results/ResultFiles.h"

#include <filesystem>
#include <string>
#include <vector>

namespace varnelux {

// The largest residuals of a run (by magnitude) and where they occur.
struct TBalanceSummary {
    struct TWorst {
        bool Found = false;
        double Residual = 0;
        int Year = 0, Season = 0, Node = 0;
    };
    TWorst Water, Salt;

    void Note(TWorst& worst, double residual, int year, int season, int node);
    void Merge(const TBalanceSummary& other);   // the larger of each
};

// NAME.bal.csv for the input file NAME.inp, in the folder given with it.
std::filesystem::path BalanceFileName(const std::filesystem::path& inputFile);

// The columns of the report, in order.
extern const std::vector<std::string> BalanceColumns;

class TBalanceReport {
public:
    // Opens the report of the run whose result files are named after
    // `resultBase` (the input file's name in the result folder) under a
    // temporary name beside its place; `append`
    // continues the file of the years before (a series with annual input
    // changes). Throws TFileError.
    void Open(const std::filesystem::path& resultBase, bool append);
    // Before the first step of season s: clears the step sums and notes what
    // every column stores.
    void SeasonStart(TModelState& state, int s);
    // After the season totals of polygon p: one row.
    void SeasonEnd(const TModelState& state, int year, int s, int p);
    void Commit();
    void Discard();
    const TBalanceSummary& Summary() const { return summary_; }

private:
    TResultFile file_;
    std::vector<double> water_, salt_;   // storage at the season start, [p]
    TBalanceSummary summary_;
};

// The daily-step hook of the salt balance: adds the step's terms of polygon
// p (its step record r) to state.BalanceSums, with `ci` the salinity of the
// irrigation water and c0A, c0B, c0U the root-zone salinities at the start
// of the salt balance. Never inlined: the daily step that calls it only when
// a balance is asked for keeps its registers for its own values.
[[gnu::noinline]] void AddBalanceStep(TModelState& state, const TPolygonStep& r, int p, double ci,
                                      double c0A, double c0B, double c0U);

} // namespace varnelux
