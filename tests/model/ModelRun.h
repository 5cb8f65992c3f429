// A whole model run on an input file in a fresh folder, driven step by step
// from the tests: the data test loads the state, a configuration may change
// it, then the initial calculation and the time loop run with the result
// files kept open for inspection.
#pragma once

#include "data/UDataMod.h"
#include "model/season/ModelState.h"
#include "model/results/ResultFiles.h"
#include "tests/support/TempFolder.h"

#include <functional>
#include <string>
#include <vector>

namespace varnelux::testing {

// The 3 × 3 grid of the test fixtures: nodes 1 … 9 at X, Y = 2 … 4 cm, inside
// 12 external polygons, uniform phreatic and undrained.
std::string Grid3x3Text();

class TModelRun {
public:
    using TConfigure = std::function<void(TModelState&)>;

    // Loads `inputText` through the data test (which must find no error),
    // then lets `configure` change the state before the side table is built.
    explicit TModelRun(const std::string& inputText, const TConfigure& configure = {});
    ~TModelRun();

    void Initial();          // the initial calculation with year-0 records
    bool Main();             // the time loop; false on a run-time error
    // The output file as written so far (the run's files are flushed).
    std::string OutputText();
    std::vector<std::string> ErrorList() const;  // lines of "error.lst" ("" when none)

    TTempFolder Folder;
    TDataMod Data;
    TModelState State;
    TResultFiles Files;
    std::vector<std::string> Comments;
};

// Configurations shared by the run tests, for polygon p: subsurface drains
// (Kd = 1, Dd 1.8 m, QH1 0.004, QH2 0.002 m/day per m, no re-use) over a
// transition zone of 2.5 and 3.5 dS/m; a semi-confined aquifer (Dtop 1.5 m,
// Kvert 0.02 m/day, Psq 0.05, Hp 8.3 m, Ktop 0.5 m/day on every side).
void Drained(TModelState& st, int p);
void SemiConfined(TModelState& st, int p);

// Positions of the internal polygons of `st` and their side k facing each
// other: calls `visit(p, k, n, kn)` for every side of p whose neighbour n is
// internal, kn being n's side that faces p.
void ForEachInternalSide(const TModelState& st, const std::function<void(int p, int k, int n, int kn)>& visit);

} // namespace varnelux::testing
