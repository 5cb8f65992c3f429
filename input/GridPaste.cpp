/*
 * Writes pasted spreadsheet text and column fills into a TCellMatrix cell by cell, without
 * checking the values. IsPastedBlock tells whether a cell edit should go through
 * HandlePasteMultiCell, after which NumberEmptyNodeCells can give blank node cells their serial
 * numbers.
 */
#include "input/GridPaste.h"

#include <algorithm>
#include <cctype>

namespace varnelux {

bool IsPastedBlock(const std::string& text)
{
    return text.find_first_of("\t\r\n") != std::string::npos;
}

bool HandlePasteMultiCell(TCellMatrix& cells, int column, const std::string& text, int row)
{
    // Checks each row's own length, so rows of unequal length are handled.
    auto inside = [&](int r, int c) {
        return r >= 0 && c >= 0 && static_cast<size_t>(r) < cells.size() &&
               static_cast<size_t>(c) < cells[static_cast<size_t>(r)].size();
    };
    if (!inside(row, column))
        return false;
    auto cell = [&](int r, int c) -> std::string* {
        return inside(r, c) ? &cells[static_cast<size_t>(r)][static_cast<size_t>(c)] : nullptr;
    };
    auto empty = [&](int r, int c) {
        if (std::string* target = cell(r, c))
            target->clear();
    };
    bool anyValue = false;
    int r = row, c = column;
    // The starting cell is cleared even when the block holds no value.
    empty(r, c);
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        const bool last = i + 1 == text.size();
        if (ch == '\t') {
            ++c;
            // A tab at the very end does not clear the next cell, so a copied row that ends in a
            // tab leaves the column after it untouched.
            if (!last)
                empty(r, c);
        } else if (ch == '\r' || ch == '\n') {
            // CR LF is read as a single line end.
            if (ch == '\r' && !last && text[i + 1] == '\n')
                ++i;
            ++r;
            c = column;
            // A final line end, which spreadsheets add, leaves the row below untouched.
            if (i + 1 < text.size())
                empty(r, c);
        } else if (std::isdigit(static_cast<unsigned char>(ch)) || ch == ',' || ch == '-' || ch == '.') {
            anyValue = true;
            if (std::string* target = cell(r, c))
                *target += ch;
        }
    }
    return anyValue;
}

void NumberEmptyNodeCells(TCellMatrix& cells, int firstRow)
{
    // Numbers count from firstRow, so with firstRow 1 a blank node cell on row 3 gets "3".
    for (size_t r = static_cast<size_t>(std::max(firstRow, 0)); r < cells.size(); ++r)
        if (!cells[r].empty() && cells[r][0].find_first_not_of(' ') == std::string::npos)
            cells[r][0] = std::to_string(r + 1 - static_cast<size_t>(firstRow));
}

void FillColumns(TCellMatrix& cells, const TCellMatrix& fill, int firstRow, int fixedColumns,
                 int seasons)
{
    const int n = std::max(seasons, 1);
    for (size_t r = static_cast<size_t>(std::max(firstRow, 0)); r < cells.size(); ++r) {
        // Rows cycle through the seasons from firstRow: with 2 seasons and firstRow 1, rows 1, 3
        // and 5 take fill[0], and rows 2 and 4 take fill[1].
        const size_t season = (r - static_cast<size_t>(firstRow)) % static_cast<size_t>(n);
        // Rows whose season has no fill row are left unchanged.
        if (season >= fill.size())
            continue;
        for (size_t c = static_cast<size_t>(fixedColumns); c < cells[r].size() && c < fill[season].size(); ++c)
            if (fill[season][c].find_first_not_of(" \t") != std::string::npos)
                cells[r][c] = fill[season][c];
    }
}

} // namespace varnelux
