// Editing every data group of a full-size data set: 300 polygons (14 × 17
// internal with their edge), 4 seasons. Per group and round: open it (load
// its working files), make its grid cells, read them back, check and store
// them, as "GO" and "Save group" do. Reports, per group, the best and the
// mean time of a number of rounds, in ms.
#include "data/GridDataset.h"
#include "data/UInputData.h"
#include "input/GroupEditing.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <numeric>
#include <vector>

#include <unistd.h>

int main()
{
    using namespace varnelux;
    using Clock = std::chrono::steady_clock;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("varnelux-bench-groups-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    WriteGridDataset(folder / "grid.inp", {14, 17, 4, 10});

    TDataMod data;
    data.DataFolder = folder;
    data.StartFolder = folder;
    data.InputFileName = (folder / "grid.inp").string();
    bool failed = !ReadInputFile(data, false);
    // Messages of plain saves go to the window; here only failures count.
    data.FrontEnd.ShowMessage = [&](const std::string& text) { std::cerr << text << '\n'; };

    const int rounds = 20;
    std::cout << "Data set: " << data.TotNrOfPoly << " polygons (" << data.NrOfIntPoly
              << " internal), " << data.NrOfSeasons << " seasons; " << rounds << " rounds\n";
    std::cout << "Group        open+show best/mean   check+save best/mean (ms)\n";
    for (const auto* list : {&PolygonalGroups(), &SeasonalGroups()})
        for (const TGroupDefinition& group : *list) {
            std::vector<double> show, save;
            for (int r = 0; r < rounds && !failed; ++r) {
                TGroupMarks marks;
                auto start = Clock::now();
                failed = OpenGroup(data, group.Key, marks).Failed;
                const TCellMatrix cells = GroupCells(data, group);
                auto middle = Clock::now();
                const TGroupOutcome out = SaveGroup(data, group, cells, marks);
                auto end = Clock::now();
                if (!out.Stored) {
                    std::cerr << group.Key << ": " << (out.Messages.empty() ? "" : out.Messages[0]) << '\n';
                    failed = true;
                }
                show.push_back(std::chrono::duration<double, std::milli>(middle - start).count());
                save.push_back(std::chrono::duration<double, std::milli>(end - middle).count());
            }
            if (failed)
                break;
            auto best = [](const std::vector<double>& t) { return *std::min_element(t.begin(), t.end()); };
            auto mean = [](const std::vector<double>& t) {
                return std::accumulate(t.begin(), t.end(), 0.0) / static_cast<double>(t.size());
            };
            std::cout << std::left << std::setw(12) << group.Key << std::right << std::fixed
                      << std::setprecision(2) << std::setw(8) << best(show) << " / " << std::setw(6)
                      << mean(show) << "        " << std::setw(8) << best(save) << " / "
                      << std::setw(6) << mean(save) << '\n';
        }
    std::filesystem::remove_all(folder);
    return failed ? 1 : 0;
}
