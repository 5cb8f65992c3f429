// bench_output_analysis [ROUNDS]
// The output analysis on the full-size output: the generated grid of 300
// polygons (238 internal), 4 seasons, 99 years, results every year (an output
// file of some 130 MB, written once by a run). Measured per round: opening
// the output file (the one pass that indexes its blocks), and then, from the
// index, a selection per season (the soil salinities, 8 quantities), its
// table, its graph and its colour map drawn on images, and the time data of
// one polygon over 400 seasons with its table and graph. Prints every round,
// then the best and the mean of each step in milliseconds.
#include "data/GridDataset.h"
#include "data/NumText.h"
#include "model/runs/RunCalculation.h"
#include "network/qt/NetworkDrawing.h"
#include "output/ColourMap.h"
#include "output/GroupTable.h"
#include "output/qt/GraphDrawing.h"

#include <QGuiApplication>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <unistd.h>

int main(int argc, char** argv)
{
    using namespace varnelux;
    namespace fs = std::filesystem;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    int rounds = 5;
    if (argc > 1) {
        auto value = ParseInteger(argv[1]);
        if (!value || *value < 1) {
            std::cerr << "Usage: bench_output_analysis [ROUNDS]\n";
            return 2;
        }
        rounds = static_cast<int>(*value);
    }
    const fs::path folder = fs::temp_directory_path() / ("varnelux-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path input = folder / "grid.inp";
    WriteGridDataset(input, TGridDatasetSize{14, 17, 4, 99});
    TDataMod data;
    data.StartFolder = folder;
    data.DataFolder = folder;
    data.SaveFileName = input.string();
    data.RunInputFile = data.SaveFileName;
    TModelState state;
    const TRunOutcome outcome = RunCalculation(data, state);
    if (outcome.Result != TRunResult::Completed) {
        std::cerr << "The run did not complete.\n";
        return 1;
    }
    std::cout << "output file: " << fs::file_size(outcome.OutputFileName) / 1000000 << " MB\n";

    std::map<std::string, std::vector<double>> times;
    auto timed = [&](const std::string& step, auto&& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times[step].push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    };
    const TDataMod network = MapNetwork(outcome.OutputFileName);
    for (int round = 1; round <= rounds; ++round) {
        TOutputFile file;
        timed("1 open (index)", [&] { file = TOutputFile::Open(outcome.OutputFileName); });
        TOutputValues season, time;
        TGroupTable table;
        timed("2 season selection", [&] { season = ReadSeasonData(file, TOutputCategory::SoilSalinity, 60, 3); });
        timed("3 season table", [&] { table = ValuesTable(season, outcome.OutputFileName, '.'); });
        timed("4 season graph", [&] { GraphImage(season, table.Titles); });
        timed("5 colour map", [&] {
            TClassLimits limits;
            const TMapRange range = ColourMapRange(season, 0);
            const auto automatic = AutomaticLimits(range.Low, range.High);
            std::copy(automatic.begin(), automatic.end(), limits.Limits.begin());
            NetworkImage(OutputColourMap(network, season, 0, limits, true));
        });
        timed("6 time selection", [&] { time = ReadTimeData(file, TOutputCategory::WaterTableDepth, 120); });
        timed("7 time table", [&] { table = ValuesTable(time, outcome.OutputFileName, '.'); });
        timed("8 time graph", [&] { GraphImage(time, table.Titles); });
        std::cout << "round " << round << ":";
        for (const auto& [step, list] : times)
            std::cout << " " << step.substr(2) << " " << FormatFixed(list.back(), 1, 1) << " ms;";
        std::cout << "\n";
    }
    for (const auto& [step, list] : times) {
        double best = 1e300, sum = 0;
        for (double t : list) {
            best = std::min(best, t);
            sum += t;
        }
        std::cout << step.substr(2) << ": best " << FormatFixed(best, 1, 1) << " ms, mean "
                  << FormatFixed(sum / static_cast<double>(list.size()), 1, 1) << " ms\n";
    }
    fs::remove_all(folder);
    return 0;
}
