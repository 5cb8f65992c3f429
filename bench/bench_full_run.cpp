// bench_full_run [ROUNDS]
// A whole calculation run of the largest data set: 300 polygons (14 × 17
// internal with their 62 external edge polygons), 4 seasons, 99 years, daily
// steps, results written every year (TimeStep 1). Each round runs what
// `varnelux-calc FILE.inp` runs: data test, initial calculation, time loop,
// output, frequency and flow files. Prints the wall-clock and processor time
// of every round, then the best and the mean.
#include "bench/Usage.h"
#include "data/GridDataset.h"
#include "data/NumText.h"
#include "model/runs/RunCalculation.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    using namespace varnelux;
    namespace fs = std::filesystem;
    constexpr const char* usage =
        "Usage: bench_full_run [ROUNDS]\n"
        "\n"
        "Runs the largest data set (300 polygons, 4 seasons, 99 years) ROUNDS times\n"
        "(default 3) and prints the processor and wall-clock time of each round.\n"
        "\n"
        "Example:\n"
        "  bench_full_run 5\n";
    // With --help or -h the usage goes to stdout and the program ends with status 0 before
    // anything is written.
    if (bench::AskedForHelp(argc, argv, usage))
        return 0;
    int rounds = 3;
    if (argc > 1) {
        auto value = ParseInteger(argv[1]);
        // A round count that does not parse or is below 1 prints the usage on stderr and ends with
        // status 2.
        if (!value || *value < 1) {
            std::cerr << usage;
            return 2;
        }
        rounds = static_cast<int>(*value);
    }
    // The process id in the folder name keeps two benchmark processes from sharing files.
    const fs::path folder = fs::temp_directory_path() / ("varnelux-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path input = folder / "grid.inp";
    // The data set is written once, before any round, so its writing is never part of a round's
    // time.
    WriteGridDataset(input, TGridDatasetSize{14, 17, 4, 99});

    // The best values start above any plausible round time, so the first round always replaces
    // them.
    double bestWall = 1e9, bestCpu = 1e9, sumWall = 0, sumCpu = 0;
    int status = 0;
    for (int round = 1; round <= rounds; ++round) {
        // A fresh data module and model state each round, so no state of one run carries into the
        // next.
        TDataMod data;
        data.StartFolder = folder;
        data.DataFolder = folder;
        data.SaveFileName = input.string();
        data.RunInputFile = data.SaveFileName;
        TModelState state;
        // Both clocks start after the setup, so only RunCalculation is timed.
        const auto wallStart = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        TRunOutcome outcome = RunCalculation(data, state);
        const double cpu = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        // A failed run prints its error lines, sets status 1 and ends the rounds at once.
        if (outcome.Result != TRunResult::Completed) {
            std::cerr << "The run did not complete:";
            for (const std::string& line : outcome.ErrorLines)
                std::cerr << "\n" << line;
            std::cerr << "\n";
            status = 1;
            break;
        }
        std::cout << "round " << round << ": wall " << FormatFixed(wall, 1, 3) << " s, processor "
                  << FormatFixed(cpu, 1, 3) << " s, output file "
                  << fs::file_size(outcome.OutputFileName) / 1000000 << " MB\n";
        bestWall = std::min(bestWall, wall);
        bestCpu = std::min(bestCpu, cpu);
        sumWall += wall;
        sumCpu += cpu;
    }
    // The summary appears only when every round completed, so the sums cover exactly `rounds` runs
    // for the means.
    if (status == 0)
        std::cout << "best: wall " << FormatFixed(bestWall, 1, 3) << " s, processor " << FormatFixed(bestCpu, 1, 3)
                  << " s; mean: wall " << FormatFixed(sumWall / rounds, 1, 3) << " s, processor "
                  << FormatFixed(sumCpu / rounds, 1, 3) << " s\n";
    // Cleanup errors go into the error code, so they neither throw nor change the exit status.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return status;
}
