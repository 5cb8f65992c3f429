// The water side of the daily step on a full-size network: 300 polygons
// (14 × 17 internal with their edge), 4 seasons. After the data test and the
// initial calculation, times rounds of 360 daily steps of SeasonSetup and
// NetFlow (horizontal flows included) for every internal polygon with the
// rates of season 1, and reports the cost per polygon and step and what the
// water side adds to a run of 99 years. The heads are not moved between the
// steps: the work of a step does not depend on them. Processor time, so that
// the other work of a shared machine does not count.
#include "bench/Usage.h"
#include "data/GridDataset.h"
#include "model/season/GroundwaterFlow.h"
#include "model/datatest/UDataTest.h"
#include "model/season/UInitialCalc.h"
#include "model/season/UMainCalc.h"
#include "model/season/WaterBalance.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <numeric>
#include <vector>

#include <unistd.h>

int main(int argc, char** argv)
{
    using namespace varnelux;
    if (bench::AskedForHelp(argc, argv,
                            "Usage: bench_water_step\n\n"
                            "Times the water side of the daily step on a network of 300 polygons\n"
                            "and 4 seasons, per polygon and step, in processor time.\n"))
        return 0;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("varnelux-bench-water-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    WriteGridDataset(folder / "grid.inp", {14, 17, 4, 99});

    TDataMod data;
    data.DataFolder = folder;
    data.StartFolder = folder;
    data.SaveFileName = (folder / "grid.inp").string();
    TModelState st;
    const bool read = RunDataTest(data, st) == TDataTestEnd::Read;
    if (!read || CheckErrorList(folder).Errors) {
        std::cerr << "The generated data set does not pass the data test.\n";
        std::filesystem::remove_all(folder);
        return 1;
    }
    PrepareWaterBalance(st);
    TResultFiles files;
    InitialCalculation(data, st, files);
    files.Out.Discard();
    files.Frq.Discard();
    files.Gwt.Discard();
    ToDailyRates(st, 1);

    const int rounds = 5, steps = 360;
    std::vector<double> perStep;   // ns per polygon and step
    double check = 0;
    for (int r = 0; r < rounds; ++r) {
        const std::clock_t start = std::clock();
        for (int t = 0; t < steps; ++t)
            for (int p = 1; p <= st.NrOfIntPoly; ++p) {
                SeasonSetup(st, p, 1);
                NetFlow(st, p, 1);
                check += st.Gnet[p];
            }
        const double ns = 1e9 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        perStep.push_back(ns / (steps * st.NrOfIntPoly));
    }
    std::filesystem::remove_all(folder);

    const double best = *std::min_element(perStep.begin(), perStep.end());
    const double mean = std::accumulate(perStep.begin(), perStep.end(), 0.0) / rounds;
    const double run = best * 1e-9 * 99.0 * steps * st.NrOfIntPoly;
    std::cout << "Network: " << st.TotNrOfPoly << " polygons (" << st.NrOfIntPoly << " internal); "
              << rounds << " rounds of " << steps << " steps (checksum " << check << ")\n"
              << "SeasonSetup + NetFlow per polygon and step: best " << best << " ns, mean " << mean
              << " ns\n"
              << "Water side of a 99-year run at the best rate: " << run << " s\n";
    return 0;
}
