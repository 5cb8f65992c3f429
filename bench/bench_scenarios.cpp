// bench_scenarios [JOBS]
// The tools around the runs on full-size data: the largest generated data set
// (300 polygons: 14 × 17 internal, 4 seasons, 99 years, results every year).
//  1. one run alone, then JOBS copies (default 2) run at once by RunMany on
//     JOBS threads: wall-clock time of both, and their ratio;
//  2. the CSV export of the whole output file (every symbol, every season),
//     the GeoJSON of one season, and collect of one result over the JOBS
//     output files.
// Prints wall-clock and processor time of each.
#include "data/GridDataset.h"
#include "data/NumText.h"
#include "data/PrivateFolder.h"
#include "model/runs/RunMany.h"
#include "output/ColourMap.h"
#include "output/ResultExport.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>

namespace {

using namespace varnelux;
namespace fs = std::filesystem;

struct TTimer {
    std::chrono::steady_clock::time_point Wall = std::chrono::steady_clock::now();
    std::clock_t Cpu = std::clock();
    std::string Report() const
    {
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - Wall).count();
        const double cpu = double(std::clock() - Cpu) / CLOCKS_PER_SEC;
        return "wall " + FormatFixed(wall, 1, 3) + " s, processor " + FormatFixed(cpu, 1, 3) + " s";
    }
    double Seconds() const
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - Wall).count();
    }
};

bool AllCompleted(const std::vector<TManyRunResult>& runs)
{
    for (const TManyRunResult& run : runs)
        if (run.Result != TRunResult::Completed) {
            std::cerr << run.InputFile.string() << " did not complete: "
                      << (run.ErrorLines.empty() ? "" : run.ErrorLines.back()) << "\n";
            return false;
        }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    int jobs = 2;
    if (argc > 1) {
        auto value = ParseInteger(argv[1]);
        if (!value || *value < 1 || *value > 64) {
            std::cerr << "Usage: bench_scenarios [JOBS]\n";
            return 2;
        }
        jobs = static_cast<int>(*value);
    }
    TPrivateFolder folder("varnelux-bench-");
    std::vector<fs::path> inputs;
    for (int i = 1; i <= jobs; ++i) {
        inputs.push_back(folder.Path() / ("grid" + std::to_string(i) + ".inp"));
        WriteGridDataset(inputs.back(), TGridDatasetSize{14, 17, 4, 99});
    }

    TManyRunsOptions one;
    one.Jobs = 1;
    TTimer alone;
    if (!AllCompleted(RunMany({inputs.front()}, one)))
        return 1;
    const double aloneSeconds = alone.Seconds();
    std::cout << "one run alone:            " << alone.Report() << "\n";

    TManyRunsOptions many;
    many.Jobs = jobs;
    TTimer together;
    if (!AllCompleted(RunMany(inputs, many)))
        return 1;
    std::cout << jobs << " runs with -j " << jobs << ":          " << together.Report() << " (wall "
              << FormatFixed(together.Seconds() / aloneSeconds, 1, 2) << " × one run)\n";

    fs::path output = inputs.front();
    output.replace_extension(".out");
    std::cout << "output file: " << fs::file_size(output) / 1000000 << " MB\n";
    {
        TTimer timer;
        const TOutputFile file = TOutputFile::Open(output);
        std::ofstream csv(folder.Path() / "grid.csv", std::ios::binary);
        ExportCsv(file, {}, csv);
        csv.close();
        std::cout << "export --csv (all):       " << timer.Report() << ", "
                  << fs::file_size(folder.Path() / "grid.csv") / 1000000 << " MB\n";
    }
    {
        TTimer timer;
        const TOutputFile file = TOutputFile::Open(output);
        TExportChoice choice;
        choice.Year = file.LastYear();
        choice.Season = 1;
        const std::string json = ExportGeoJson(file, MapNetwork(output), choice);
        std::cout << "export --geojson (season): " << timer.Report() << ", " << json.size() / 1000 << " kB\n";
    }
    {
        TTimer timer;
        std::ofstream table(folder.Path() / "collected.csv");
        std::vector<std::string> problems;
        CollectResults(folder.Path(), symCqf, "LAST", 1, table, problems);
        std::cout << "collect (" << jobs << " files):        " << timer.Report() << "\n";
    }
    return 0;
}
