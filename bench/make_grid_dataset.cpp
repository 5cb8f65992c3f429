// make_grid_dataset NX NY SEASONS YEARS OUT.inp
// Writes an input file of NX × NY internal polygons on a square grid with
// their external edge (NX·NY + 2·NX + 2·NY polygons, at most 300: 14 × 17
// gives exactly 300, 15 × 15 is the largest square), for benchmarks and
// trials of a given size.
#include "bench/Usage.h"
#include "data/GridDataset.h"
#include "data/NumText.h"
#include "data/TextFile.h"

#include <iostream>
#include <stdexcept>

int main(int argc, char** argv)
{
    using namespace varnelux;
    constexpr const char* usage =
        "Usage: make_grid_dataset NX NY SEASONS YEARS OUT.inp\n"
        "\n"
        "Writes an input file of NX x NY internal polygons of 100 m x 100 m on a square\n"
        "grid, closed by the external polygons on their outer sides\n"
        "(NX*NY + 2*NX + 2*NY polygons in all, at most 300), with SEASONS seasons\n"
        "(1 to 4) and YEARS years (1 to 99), results written every year.\n"
        "\n"
        "Examples:\n"
        "  make_grid_dataset 3 3 2 10 small.inp    # 21 polygons, 10 years\n"
        "  make_grid_dataset 14 17 4 99 full.inp   # 300 polygons: the largest run\n"
        "  varnelux-calc full.inp\n";
    if (bench::AskedForHelp(argc, argv, usage))
        return 0;
    if (argc != 6) {
        std::cerr << usage;
        return 2;
    }
    TGridDatasetSize size;
    int* fields[] = {&size.Nx, &size.Ny, &size.Seasons, &size.Years};
    for (int k = 0; k < 4; ++k) {
        auto value = ParseInteger(argv[k + 1]);
        if (!value) {
            std::cerr << "\"" << argv[k + 1] << "\" is not a whole number.\n";
            return 2;
        }
        *fields[k] = static_cast<int>(*value);
    }
    try {
        WriteGridDataset(argv[5], size);
    } catch (const std::invalid_argument& e) {
        std::cerr << e.what() << "\n";
        return 2;
    } catch (const TFileError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    std::cout << "Wrote " << argv[5] << ": " << GridPolygonCount(size.Nx, size.Ny)
              << " polygons, " << size.Seasons << " seasons, " << size.Years << " years.\n";
    return 0;
}
