// A block pasted from the clipboard into a group grid, then the empty node
// cells numbered as after a paste into a new network. The first five bytes
// shape the grid and choose where the paste lands; the rest is the pasted
// text. Cells keep only what a number is made of.
#include "fuzz/FuzzSupport.h"
#include "input/GridPaste.h"

#include <cstdlib>

using namespace varnelux;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 5)
        return 0;
    // Up to 40 rows and 20 columns; a row may be shorter than the others,
    // as a grid of a polygon with fewer sides is.
    const size_t rows = data[0] % 41, columns = data[1] % 21;
    const int row = data[2] % 48 - 4, column = data[3] % 24 - 2, firstRow = data[4] % 4;
    TCellMatrix cells(rows, std::vector<std::string>(columns, "7"));
    for (size_t r = 0; r < rows; ++r)
        if ((r + data[0]) % 5 == 0)
            cells[r].resize(columns / 2);
    const TCellMatrix before = cells;
    const std::string text = fuzz::AsText(data + 5, size - 5);

    const bool pasted = HandlePasteMultiCell(cells, column, text, row);
    for (size_t r = 0; r < rows; ++r) {
        if (cells[r].size() != before[r].size())
            std::abort();
        for (const std::string& cell : cells[r])
            if (cell.find_first_not_of("0123456789,-.") != std::string::npos)
                std::abort();
    }
    if (!pasted && text.find_first_of("0123456789,-.") != std::string::npos && row >= 0 && column >= 0 &&
        static_cast<size_t>(row) < rows && static_cast<size_t>(column) < cells[static_cast<size_t>(row)].size())
        std::abort();

    // Every blank node cell gets its serial number; a node number stays.
    const TCellMatrix afterPaste = cells;
    NumberEmptyNodeCells(cells, firstRow);
    for (size_t r = static_cast<size_t>(firstRow); r < rows; ++r) {
        if (cells[r].empty())
            continue;
        const std::string& was = afterPaste[r][0];
        const bool blank = was.find_first_not_of(' ') == std::string::npos;
        if (cells[r][0] != (blank ? std::to_string(r + 1 - static_cast<size_t>(firstRow)) : was))
            std::abort();
    }
    return 0;
}
