// bench_flush [MEGABYTES] [ROUNDS]
// What flushing the results to disk costs: a file of the size of a full run's
// output file (134 MB by default) is written, then flushed (fsync), renamed
// into place and its folder flushed, as a completed run puts its result files
// in place. Also the input file of the largest data set written with and
// without the flush. Prints the time of each part per round, then the best.
#include "data/GridDataset.h"
#include "data/NumText.h"
#include "data/TemporaryFiles.h"
#include "data/TextFile.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>

namespace {

double SecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    using namespace varnelux;
    namespace fs = std::filesystem;
    const long long megabytes = argc > 1 ? ParseInteger(argv[1]).value_or(134) : 134;
    const int rounds = argc > 2 ? static_cast<int>(ParseInteger(argv[2]).value_or(3)) : 3;
    const fs::path folder = fs::temp_directory_path() / ("varnelux-bench-flush-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::string line = "  It  =  1.23E+000    Is  =  1.23E+000    IaA =  1.23E+000    IaB =  1.23E+000\n";
    const std::string input = GridDatasetText(TGridDatasetSize{14, 17, 4, 99});

    double bestWrite = 1e9, bestFlush = 1e9, bestFlushed = 1e9, bestScratch = 1e9;
    for (int round = 1; round <= rounds; ++round) {
        const fs::path target = folder / "grid.out";
        const fs::path temporary = UniqueTemporaryName(target, ".part");
        const double write = SecondsOf([&] {
            std::ofstream out(temporary, std::ios::binary);
            for (long long written = 0; written < megabytes * 1000000; written += static_cast<long long>(line.size()))
                out << line;
        });
        const double flush = SecondsOf([&] {
            SyncFile(temporary);
            fs::rename(temporary, target);
            SyncFolder(folder);
        });
        const double flushed = SecondsOf([&] { WriteFileAtomically(folder / "grid.inp", input); });
        const double scratch =
            SecondsOf([&] { WriteFileAtomically(folder / "grid.inp", input, TDurability::Scratch); });
        std::cout << "round " << round << ": write " << megabytes << " MB " << FormatFixed(write, 1, 3)
                  << " s, flush and rename " << FormatFixed(flush, 1, 3) << " s; input file ("
                  << input.size() / 1000 << " kB) flushed " << FormatFixed(flushed * 1000, 1, 1)
                  << " ms, not flushed " << FormatFixed(scratch * 1000, 1, 1) << " ms\n";
        bestWrite = std::min(bestWrite, write);
        bestFlush = std::min(bestFlush, flush);
        bestFlushed = std::min(bestFlushed, flushed);
        bestScratch = std::min(bestScratch, scratch);
    }
    std::cout << "best: write " << FormatFixed(bestWrite, 1, 3) << " s, flush and rename "
              << FormatFixed(bestFlush, 1, 3) << " s; input file flushed " << FormatFixed(bestFlushed * 1000, 1, 1)
              << " ms, not flushed " << FormatFixed(bestScratch * 1000, 1, 1) << " ms\n";
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return 0;
}
