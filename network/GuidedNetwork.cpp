// Guided network: panel checks, identification and the files it writes.
#include "network/GuidedNetwork.h"

#include "data/NumText.h"
#include "data/TextFile.h"
#include "data/UDataMod.h"
#include "data/WorkingSnapshot.h"

#include <algorithm>

namespace varnelux {

namespace {

// A real typed with the current decimal separator, and with no other.
std::optional<double> ParseWithSeparator(std::string text, char separator)
{
    // The other of the two separators must not appear at all, so with ',' as separator "1.5" is
    // refused instead of being read as 1.5, and with '.' as separator "1,5" is refused.
    const char other = separator == ',' ? '.' : ',';
    if (text.find(other) != std::string::npos)
        return std::nullopt;
    // Turns the separator into a dot before ParseReal, so "1,5" becomes "1.5"; with '.' as
    // separator the text is unchanged.
    std::replace(text.begin(), text.end(), separator, '.');
    return ParseReal(text);
}

std::string NotAnInteger(const std::string& text)
{
    return "'" + text + "' is not a valid integer value";
}

// Reals of a panel, strictly increasing.
std::string ReadIncreasing(const std::vector<std::string>& cells, char separator, std::vector<double>& values,
                           const char* notReal, const char* notIncreasing)
{
    // Values are collected locally, so `values` keeps its old contents whenever a cell fails
    // either check.
    std::vector<double> read;
    for (const std::string& cell : cells) {
        std::optional<double> value = ParseWithSeparator(cell, separator);
        if (!value)
            return notReal;
        read.push_back(*value);
    }
    // Each value must be strictly above the one before it: 1, 2, 2 is refused. An empty or
    // one-cell panel passes.
    for (size_t i = 1; i < read.size(); ++i)
        if (read[i - 1] >= read[i])
            return notIncreasing;
    values = std::move(read);
    return {};
}

// Number of columns whose X lies left of `x`.
int ColumnsLeftOf(const TGuidedInput& input, double x)
{
    // Strict comparison: when x equals the X of column i (1-based), only the i − 1 columns before
    // it are counted. Adding 1 then gives x's own column.
    return static_cast<int>(std::count_if(input.ColumnX.begin(), input.ColumnX.end(),
                                          [x](double c) { return c < x; }));
}

} // namespace

std::string ReadGridLines(const std::string& rowsText, const std::string& columnsText, TGuidedInput& input)
{
    // Rows are checked before columns, so a bad rows text is the message given even when both are
    // bad.
    std::optional<long long> rows = ParseInteger(rowsText);
    if (!rows)
        return NotAnInteger(rowsText);
    std::optional<long long> columns = ParseInteger(columnsText);
    if (!columns)
        return NotAnInteger(columnsText);
    // The lower bound is checked first. Both bounds are inclusive, so MinGridLines and
    // MaxGridLines themselves pass.
    if (*rows < MinGridLines || *columns < MinGridLines)
        return "The number of grid lines must be at least 3";
    if (*rows > MaxGridLines || *columns > MaxGridLines)
        return "The number of grid lines must be less than 59";
    // `input` changes only after both texts pass every check.
    input.Rows = static_cast<int>(*rows);
    input.Columns = static_cast<int>(*columns);
    return {};
}

std::string ReadNodesPerRow(const std::vector<std::string>& cells, TGuidedInput& input)
{
    std::vector<int> nodes;
    for (const std::string& cell : cells) {
        std::optional<long long> value = ParseInteger(cell);
        if (!value)
            return NotAnInteger(cell);
        // Clamping before the cast keeps any parsed long long within int range.
        nodes.push_back(static_cast<int>(std::clamp<long long>(*value, -1000000, 1000000)));
    }
    // Compares against input.Columns, so ReadGridLines must have been accepted first. With Columns
    // still 0, any positive count is refused.
    for (int n : nodes)
        if (n > input.Columns)
            return " The number of nodes per row cannot be greater than the number of columns available (" +
                   std::to_string(input.Columns) + "). Please adjust.";
    input.NodesPerRow = std::move(nodes);
    return {};
}

std::string ReadRowY(const std::vector<std::string>& cells, char separator, TGuidedInput& input)
{
    return ReadIncreasing(cells, separator, input.RowY, "The Y-coordinates must be real values",
                          "The values of the Y-coordinates must increase with increasing row number");
}

std::string ReadColumnX(const std::vector<std::string>& cells, char separator, TGuidedInput& input)
{
    return ReadIncreasing(cells, separator, input.ColumnX, "The X-coordinates must be real values",
                          "The values of the X-coordinates must increase with increasing column number");
}

std::string ReadFirstX(const std::vector<std::string>& cells, char separator, TGuidedInput& input)
{
    std::vector<double> first;
    for (const std::string& cell : cells) {
        std::optional<double> value = ParseWithSeparator(cell, separator);
        if (!value)
            return "The first X-coordinates must be real values";
        first.push_back(*value);
    }
    const std::vector<double>& x = input.ColumnX;
    // The half-open range refuses a first X equal to the last column's X. It also refuses every
    // cell when no column X has been read.
    for (double f : first)
        if (x.empty() || f < x.front() || f >= x.back())
            return "The values of the first X-coordinates must be at least equal to the smallest X given for "
                   "the columns and smaller than the largest X";
    // Needs an exact match with a column X, because ColumnsLeftOf places the row's first node by
    // counting columns.
    for (double f : first)
        if (std::find(x.begin(), x.end(), f) == x.end())
            return "The values of the first X-coordinates must be equal to one of the X-coordinates of the columns";
    // The check runs on a copy, so `input` keeps its old FirstX if a row is refused.
    TGuidedInput candidate = input;
    candidate.FirstX = first;
    // A row's nodes start on the column of its first X; they must all find a column.
    for (int r = 0; r < candidate.Rows && r < static_cast<int>(first.size()); ++r) {
        // With ColumnX 0, 10, 20, 30, 40, a first X of 30 gives column 4. Three nodes then need 4
        // − 1 + 3 = 6 columns out of 5, so the row is refused; a first X of 10 needs 4 and passes.
        const int firstColumn = ColumnsLeftOf(candidate, first[static_cast<size_t>(r)]) + 1;
        const int nodes = EffectiveNodes(candidate, r);
        if (firstColumn - 1 + nodes > candidate.Columns)
            return "The nodes of row " + std::to_string(r + 1) + " run past the last column: its first node is on column " +
                   std::to_string(firstColumn) + " and it has " + std::to_string(nodes) + " nodes, but there are " +
                   std::to_string(candidate.Columns) + " columns. Please adjust the first X or the number of nodes.";
    }
    input.FirstX = std::move(first);
    return {};
}

int EffectiveNodes(const TGuidedInput& input, int row)
{
    // A row with no entry in NodesPerRow counts 0 nodes.
    const int nodes = row < static_cast<int>(input.NodesPerRow.size()) ? input.NodesPerRow[static_cast<size_t>(row)] : 0;
    // Only the first and last rows keep their own count; an inner row with 1 node counts as 3.
    const bool inner = row > 0 && row < input.Rows - 1;
    return inner ? std::max(nodes, 3) : nodes;
}

TGuidedNetwork IdentifyNetwork(const TGuidedInput& input)
{
    const int R = input.Rows, C = input.Columns;
    // 1-based views of the panel values, as the grid is numbered.
    auto X = [&](int c) { return input.ColumnX[static_cast<size_t>(c - 1)]; };
    auto Y = [&](int r) { return input.RowY[static_cast<size_t>(r - 1)]; };
    std::vector<int> offset(static_cast<size_t>(R + 1)), last(static_cast<size_t>(R + 1));
    std::vector<double> start(static_cast<size_t>(R + 1));
    for (int r = 1; r <= R; ++r) {
        // offset is the column just before the row's first node, and last is the column of its
        // final node. With offset 1 and 3 nodes, the nodes lie on columns 2, 3 and 4, so last is
        // 4.
        offset[r] = ColumnsLeftOf(input, input.FirstX[static_cast<size_t>(r - 1)]);
        last[r] = offset[r] + EffectiveNodes(input, r - 1);
        start[r] = input.FirstX[static_cast<size_t>(r - 1)];
    }
    // A row that begins two or more columns further left than the row below
    // has its internal nodes only from the column where the row below starts.
    for (int r = 2; r <= R - 1; ++r)
        if (offset[r] < offset[r - 1] - 1)
            start[r] = X(offset[r - 1]);

    // The grid is padded with one empty row and column on every side, so the four-neighbour reads
    // and writes at r ± 1 and c ± 1 stay in range. A cell value of 0 means no polygon, 1 internal,
    // 2 external.
    std::vector<std::vector<int>> cell(static_cast<size_t>(R + 2), std::vector<int>(static_cast<size_t>(C + 2), 0));
    // Start and X(last) are excluded by the strict comparisons, so the end nodes of a row never
    // become internal. With start = X(2) and last = 5, only columns 3 and 4 qualify. The range
    // check on last keeps X(last) indexable.
    for (int r = 2; r <= R - 1; ++r)
        for (int c = 2; c <= C - 1; ++c)
            if (last[r] >= 1 && last[r] <= C && start[r] < X(c) && X(c) < X(last[r]))
                cell[r][c] = 1;
    // Only empty cells are marked external, so an internal cell next to another internal cell
    // stays internal. Because internal cells lie in rows 2 … R − 1, these marks stay within rows 1
    // … R.
    for (int r = 2; r <= R - 1; ++r)
        for (int c = 2; c <= C - 1; ++c)
            if (cell[r][c] == 1)
                for (auto [dr, dc] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}})
                    if (cell[r + dr][c + dc] == 0)
                        cell[r + dr][c + dc] = 2;

    TGuidedNetwork network;
    std::vector<std::vector<int>> number(cell.size(), std::vector<int>(cell[0].size(), 0));
    // All internal cells are numbered before any external one, each column bottom-up. Each number
    // is the size after the push, so a polygon's number is its position + 1.
    for (int kind : {1, 2})
        for (int c = 1; c <= C; ++c)
            for (int r = 1; r <= R; ++r)
                if (cell[r][c] == kind) {
                    network.X.push_back(X(c));
                    network.Y.push_back(Y(r));
                    number[r][c] = static_cast<int>(network.X.size());
                    ++(kind == 1 ? network.NrOfIntPoly : network.NrOfExtPoly);
                }
    // Walks the cells in the same order as the internal numbering, so Neighbours[i] belongs to
    // polygon i + 1. Row 1 is the lowest, so r + 1 is above and r − 1 is below. The marking above
    // makes every neighbour nonzero.
    for (int c = 1; c <= C; ++c)
        for (int r = 1; r <= R; ++r)
            if (cell[r][c] == 1)
                network.Neighbours.push_back({number[r][c - 1], number[r + 1][c], number[r][c + 1], number[r - 1][c]});
    return network;
}

std::string IdentificationMessage(const TGuidedNetwork& network)
{
    return "Varnelux has identified " + std::to_string(network.NrOfIntPoly) + " internal polygons and " +
           std::to_string(network.NrOfExtPoly) + " external polygons.";
}

std::string GuidedOverallText(const TGuidedNetwork& network)
{
    const size_t ni = static_cast<size_t>(network.NrOfIntPoly), total = static_cast<size_t>(network.Total());
    std::string text;
    // Every call ends its group with a newline, so an empty range still writes an empty line.
    auto line = [&](size_t from, size_t to, auto&& field) {
        for (size_t p = from; p < to; ++p)
            text += field(p);
        text += '\n';
    };
    line(0, ni, [](size_t p) { return FieldInt(static_cast<long long>(p + 1), 5); });
    line(ni, total, [](size_t p) { return FieldInt(static_cast<long long>(p + 1), 5); });
    // X comes before Y, and within each the internal polygons come before the external ones.
    for (const std::vector<double>* coordinate : {&network.X, &network.Y}) {
        line(0, ni, [&](size_t p) { return FieldFixed((*coordinate)[p], 8, 2); });
        line(ni, total, [&](size_t p) { return FieldFixed((*coordinate)[p], 8, 2); });
    }
    // Bottom levels are written as zeros, with a different field width for internal and external
    // polygons. The Ki/e lines then write 1 and 2.
    line(0, ni, [](size_t) { return std::string("   0  "); });
    line(ni, total, [](size_t) { return std::string("   0 "); });
    line(0, ni, [](size_t) { return std::string(" 1 "); });
    line(ni, total, [](size_t) { return std::string(" 2 "); });
    return text;
}

std::string GuidedRelationsText(const TGuidedNetwork& network)
{
    std::string text;
    for (size_t p = 0; p < network.Neighbours.size(); ++p) {
        // The polygon number takes 3 places. Each of the four neighbours takes 5 places and is
        // followed by a zero field for Kaq and one for Ktop.
        text += FieldInt(static_cast<long long>(p + 1), 3);
        for (int neighbour : network.Neighbours[p])
            text += FieldInt(neighbour, 5) + "     0  " + "     0  ";
        text += '\n';
    }
    // One zero field per internal polygon on each line.
    for (int line = 0; line < 2; ++line) { // Dtop, then Kvert
        for (size_t p = 0; p < network.Neighbours.size(); ++p)
            text += "     0  ";
        text += '\n';
    }
    return text;
}

bool LoadGuidedNetwork(TDataMod& data, const TGuidedNetwork& network)
{
    const size_t total = static_cast<size_t>(network.Total());
    data.NrOfIntPoly = network.NrOfIntPoly;
    data.NrOfExtPoly = network.NrOfExtPoly;
    data.TotNrOfPoly = network.Total();
    data.NrAdded = 0;
    data.Node.resize(total);
    data.Kie.resize(total);
    for (size_t p = 0; p < total; ++p) {
        data.Node[p] = static_cast<int>(p + 1);
        // The first NrOfIntPoly positions are internal, the same order IdentifyNetwork gives them.
        data.Kie[p] = static_cast<int>(p) < network.NrOfIntPoly ? 1 : 2;
    }
    data.X = network.X;
    data.Y = network.Y;
    data.BL.assign(total, 0.0);
    // Per-side arrays are sized by the internal polygons only; Node, Kie, X, Y and BL cover all
    // polygons.
    data.NrOfSides.assign(network.Neighbours.size(), 4);
    data.Neighbour.assign(network.Neighbours.size(), std::array<int, NeighbourSlots>{});
    for (size_t p = 0; p < network.Neighbours.size(); ++p)
        std::copy(network.Neighbours[p].begin(), network.Neighbours[p].end(), data.Neighbour[p].begin());
    std::array<double, MaxSides> zero{};
    data.Kaq.assign(network.Neighbours.size(), zero);
    data.Ktop.assign(network.Neighbours.size(), zero);
    data.Dtop.assign(network.Neighbours.size(), 0.0);
    data.Kvert.assign(network.Neighbours.size(), 0.0);
    bool filled = false;
    if (data.Title1.empty()) {
        data.Title1 = "NO TITLE WAS GIVEN. Network map was made under guided input";
        filled = true;
    }
    if (data.Title2.empty()) {
        data.Title2 = "Internal nodes are surrounded by polygonal boundary nodes";
        filled = true;
    }
    return filled;
}

bool WriteGuidedNetwork(TDataMod& data, const TGuidedNetwork& network)
{
    // The snapshot is taken before anything changes. Every failure path restores the data set from
    // it and returns false.
    const TWorkingSnapshot before(data);
    auto fail = [&]() {
        before.Restore(data);
        return false;
    };
    LoadGuidedNetwork(data, network);
    // The general file is written from the data as just loaded, before Name01 and Name03.
    if (!data.WriteGeneralFile())
        return fail();
    try {
        WriteFileAtomically(data.GroupFile("Name01"), GuidedOverallText(network));
    } catch (const TFileError& error) {
        data.ReportFailure(std::string("A reading error occurred. Data cannot be shown\n") + error.what());
        return fail();
    }
    try {
        WriteFileAtomically(data.GroupFile("Name03"), GuidedRelationsText(network));
    } catch (const TFileError& error) {
        data.ReportFailure(std::string("A temporary file could not be opened, Varnelux cannot proceed\n") +
                           error.what());
        return fail();
    }
    // Set only after both files have been written, and before they are read back.
    data.FileNrOfIntPoly = network.NrOfIntPoly;
    data.FileNrOfExtPoly = network.NrOfExtPoly;
    // The reads stop at the first failure, which restores the snapshot.
    if (!data.ReadGeneralFile() || !data.ReadOverallFile(false) ||
        !data.ReadRelationsFile(TRelationsMode::Starting) || !data.CreateBlankGroupFiles())
        return fail();
    return true;
}

} // namespace varnelux
