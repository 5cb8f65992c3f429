// Opening and saving a full-size data set: 300 polygons (14 × 17 internal
// with their edge), 4 seasons. Times ReadInputFile (split into the working
// group files), WriteInputFile (joined again) and WriteInputRecord (the
// listing), each the best and the mean of a number of rounds, in ms.
#include "bench/Usage.h"
#include "data/GridDataset.h"
#include "data/UInputData.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <numeric>
#include <vector>

#include <unistd.h>

int main(int argc, char** argv)
{
    using namespace varnelux;
    if (bench::AskedForHelp(argc, argv,
                            "Usage: bench_open_save\n\n"
                            "Times opening, saving and listing a data set of 300 polygons and 4\n"
                            "seasons, the best and the mean of 20 rounds, in ms.\n"))
        return 0;
    using Clock = std::chrono::steady_clock;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("varnelux-bench-open-save-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // The same full-size data set as the full run, with 99 years.
    WriteGridDataset(folder / "grid.inp", {14, 17, 4, 99});

    TDataMod data;
    data.DataFolder = folder;
    data.StartFolder = folder;
    data.InputFileName = (folder / "grid.inp").string();
    // Saves go to a file other than the input, so every round opens the same original data.
    data.SaveFileName = (folder / "saved.inp").string();
    bool failed = false;
    // The message that a file is opened is expected on every read; any other message marks the
    // benchmark as failed.
    data.FrontEnd.ShowMessage = [&](const std::string& text) {
        if (text.find("is opened") == std::string::npos) {
            std::cerr << text << '\n';
            failed = true;
        }
    };

    const int rounds = 20;
    std::vector<double> open, save, listing;
    // The time is recorded even when the step fails; the step's result is passed back to the
    // caller.
    auto timed = [](auto&& step, std::vector<double>& times) {
        auto start = Clock::now();
        bool ok = step();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        return ok;
    };
    for (int r = 0; r < rounds && !failed; ++r) {
        // The short-circuit skips the later steps of a round once one step fails, and the loop
        // then ends.
        failed = !timed([&] { return ReadInputFile(data, false); }, open) ||
                 !timed([&] { return WriteInputFile(data); }, save) ||
                 !timed([&] { return WriteInputRecord(data); }, listing);
    }
    // The folder is removed before the report; the polygon and season counts are still read from
    // the data in memory.
    std::filesystem::remove_all(folder);
    // After a failure nothing is reported and the status is 1.
    if (failed)
        return 1;

    std::cout << "Data set: " << data.TotNrOfPoly << " polygons (" << data.NrOfIntPoly
              << " internal), " << data.NrOfSeasons << " seasons; " << rounds << " rounds\n";
    // Only reached when all 20 rounds succeeded, so every vector holds 20 times and the minimum
    // and the mean are defined.
    auto report = [](const char* what, const std::vector<double>& times) {
        double best = *std::min_element(times.begin(), times.end());
        double mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
        std::cout << what << ": best " << best << " ms, mean " << mean << " ms\n";
    };
    report("open (ReadInputFile)        ", open);
    report("save (WriteInputFile)       ", save);
    report("listing (WriteInputRecord)  ", listing);
    return 0;
}
