// bench_export FILE.out [ROUNDS]
// The export of one output file without the run before it: opening the file
// (its block index), then the CSV of every symbol of every season written to
// a file beside it through the same routines as `varnelux-calc export --csv`.
// Prints wall-clock and processor time of each round and keeps the CSV, so
// that the tables of two builds can be compared byte for byte (cmp). Made for
// a full-size output file (make_grid_dataset 14 17 4 99 full.inp;
// varnelux-calc full.inp) and for
// `valgrind --tool=callgrind bench_export full.out 1`.
#include "bench/Usage.h"
#include "data/NumText.h"
#include "data/TextFile.h"
#include "output/ResultExport.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    using namespace varnelux;
    namespace fs = std::filesystem;
    constexpr const char* usage =
        "Usage: bench_export FILE.out [ROUNDS]\n"
        "\n"
        "Opens FILE.out and writes the CSV table of all its values (every symbol of\n"
        "every season) to FILE.bench.csv, ROUNDS times (default 3), and prints the\n"
        "wall-clock and processor time of each round. FILE.bench.csv stays, for a\n"
        "comparison with the table of another build.\n";
    if (bench::AskedForHelp(argc, argv, usage))
        return 0;
    if (argc < 2 || argc > 3) {
        std::cerr << usage;
        return 2;
    }
    const auto rounds = argc == 3 ? ParseInteger(argv[2]) : std::optional<long long>(3);
    if (!rounds || *rounds < 1) {
        std::cerr << usage;
        return 2;
    }
    const fs::path output = argv[1];
    fs::path csv = output;
    csv.replace_extension(".bench.csv");
    try {
        for (long long round = 1; round <= *rounds; ++round) {
            const auto wall = std::chrono::steady_clock::now();
            const std::clock_t cpu = std::clock();
            const TOutputFile file = TOutputFile::Open(output);
            WriteStreamAtomically(csv, [&](std::ostream& out) { ExportCsv(file, {}, out); }, TDurability::Scratch);
            const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
            const double cpuSeconds = double(std::clock() - cpu) / CLOCKS_PER_SEC;
            std::cout << "round " << round << ": export --csv (all), wall " << FormatFixed(wallSeconds, 1, 3)
                      << " s, processor " << FormatFixed(cpuSeconds, 1, 3) << " s, " << fs::file_size(csv) / 1000000
                      << " MB\n";
        }
    } catch (const TFileError& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}
