/*
 * Builds the cell texts of each data group's grid from a TDataMod and describes cell positions for
 * messages. GroupColumnCount and GroupDataRows set the size of the matrix, and FirstDataRow puts a
 * units row above the data in every grid except "Network". GroupCells then fills the rows by group
 * key: the "Overall", "Network", "Conduct" and "Resist" grids each have their own layout. Every
 * other group reads its work rows polygon by polygon, and a seasonal group also reads them season
 * by season. SideRows and SeasonRowOf map grid rows back to polygons, sides and seasons.
 */
#include "input/GroupCells.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace varnelux {

namespace {

// Returns fallback for an index past the end, so a data set with shorter vectors shows the
// fallback value.
template <typename T>
T At(const std::vector<T>& values, size_t i, T fallback)
{
    return i < values.size() ? values[i] : fallback;
}

// A negative count becomes 0.
size_t Count(int n) { return static_cast<size_t>(std::max(n, 0)); }

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    // Strips blanks and tabs from both ends.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

std::string CellText(double value, char separator)
{
    // −0.0 compares equal to 0, so this assignment also replaces it.
    if (value == 0)
        value = 0; // no "-0"
    char buffer[64];
    // to_chars in fixed format without a precision gives the shortest text that reads back as the
    // same double, so 2.5 gives "2.5" and 6 gives "6"; to_string, with six decimals, is used only
    // when the 64-byte buffer is too small.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string text = ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
    // Only the decimal point is replaced; no digit grouping is produced.
    if (separator != '.')
        std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

bool IsKeptCell(const std::string& cell)
{
    const std::string text = Trimmed(cell);
    // NotApplicableCell " -" trims to "-", so a not-applicable cell shown by GroupCells also
    // counts as kept.
    return text.empty() || text == "-";
}

// Only the "Network" grid starts its data at row 0.
int FirstDataRow(const TGroupDefinition& group) { return group.Key == "Network" ? 0 : 1; }

TSeasonRow SeasonRowOf(int row, int seasons)
{
    // Data rows count from 1: with 2 seasons, rows 1 and 2 are polygon 0 in seasons 0 and 1, and
    // row 3 is polygon 1 in season 0; a row of 0 or less maps to the first.
    const int k = std::max(row - 1, 0), n = std::max(seasons, 1);
    return {static_cast<size_t>(k / n), static_cast<size_t>(k % n)};
}

std::vector<TSideRow> SideRows(const TDataMod& data)
{
    std::vector<TSideRow> rows;
    // One row for each side of each internal polygon, with side counts clamped to 0 … MaxSides.
    for (size_t p = 0; p < Count(data.NrOfIntPoly) && p < data.NrOfSides.size(); ++p)
        for (size_t s = 0; s < static_cast<size_t>(std::clamp(data.NrOfSides[p], 0, MaxSides)); ++s)
            rows.push_back({p, s});
    return rows;
}

int GroupDataRows(const TDataMod& data, const TGroupDefinition& group)
{
    // Only a seasonal group multiplies its polygon rows by the season count, which is clamped to 1
    // … MaxSeasons.
    const int seasons = group.Seasonal ? std::clamp(data.NrOfSeasons, 1, MaxSeasons) : 1;
    switch (group.Span) {
    case TGroupSpan::AllPolygons:
        // The all-polygons span is never multiplied by seasons.
        return data.TotNrOfPoly;
    case TGroupSpan::InternalPolygons:
        return data.NrOfIntPoly * seasons;
    case TGroupSpan::Sides:
        return static_cast<int>(SideRows(data).size());
    case TGroupSpan::ExternalPolygons:
        return data.NrOfExtPoly * seasons;
    }
    return 0;
}

int GroupColumnCount(const TDataMod& data, const TGroupDefinition& group)
{
    if (group.Key != "Network")
        return static_cast<int>(group.Fixed.size() + group.Quantities.size());
    // At least three side columns are shown, even when every polygon has fewer sides.
    int sides = 3;
    for (size_t p = 0; p < Count(data.NrOfIntPoly) && p < data.NrOfSides.size(); ++p)
        sides = std::max(sides, std::clamp(data.NrOfSides[p], 0, MaxSides));
    return 1 + sides;
}

TCellMatrix GroupCells(const TDataMod& data, const TGroupDefinition& group)
{
    const int columns = GroupColumnCount(data, group);
    const int first = FirstDataRow(group);
    const int rows = GroupDataRows(data, group);
    TCellMatrix cells(static_cast<size_t>(first + rows), std::vector<std::string>(static_cast<size_t>(columns)));
    const char separator = data.DecimalSeparator;
    auto text = [&](double value) { return CellText(value, separator); };
    // The "Resist" grid shows "-" for a not-applicable value; every other grid shows
    // NotApplicableCell.
    const std::string dash = group.Key == "Resist" ? "-" : NotApplicableCell;
    // The units row gives the units of the fixed columns first and then those of the quantity
    // columns, in column order.
    if (first == 1)
        for (int c = 0; c < columns; ++c) {
            const size_t fixed = group.Fixed.size();
            cells[0][static_cast<size_t>(c)] = std::string(
                static_cast<size_t>(c) < fixed ? group.Fixed[static_cast<size_t>(c)].Units
                                               : group.Quantities[static_cast<size_t>(c) - fixed].Units);
        }
    const size_t nInt = Count(data.NrOfIntPoly);

    if (group.Key == "Overall") {
        for (size_t p = 0; p < Count(rows); ++p) {
            auto& row = cells[p + 1];
            // The whole row is replaced by five cells: node, X, Y, BL and Kie.
            row = {std::to_string(At(data.Node, p, 0)), text(At(data.X, p, 0.0)),
                   text(At(data.Y, p, 0.0)), text(At(data.BL, p, 0.0)),
                   std::to_string(At(data.Kie, p, 0))};
        }
        return cells;
    }
    if (group.Key == "Network") {
        for (size_t p = 0; p < Count(rows); ++p) {
            // With no units row, polygon p stands on row p; side columns past a polygon's side
            // count show 0.
            cells[p][0] = std::to_string(At(data.Node, p, 0));
            for (size_t s = 0; s + 1 < static_cast<size_t>(columns); ++s)
                cells[p][s + 1] = std::to_string(
                    p < data.Neighbour.size() && static_cast<int>(s) < data.NrOfSides[p] ? data.Neighbour[p][s] : 0);
        }
        return cells;
    }
    if (group.Key == "Conduct") {
        size_t r = 1;
        for (const TSideRow& side : SideRows(data)) {
            auto& row = cells[r++];
            // The node is shown only on the row of a polygon's first side; the top-layer value
            // shows the dash where the polygon's Phreatic rule holds.
            row[0] = side.Side == 0 ? std::to_string(At(data.Node, side.Polygon, 0)) : "";
            row[1] = std::to_string(data.Neighbour[side.Polygon][side.Side]);
            row[2] = text(data.Kaq[side.Polygon][side.Side]);
            row[3] = NotApplicableHolds(data, TNotApplicable::Phreatic, side.Polygon, 0)
                         ? dash : text(data.Ktop[side.Polygon][side.Side]);
        }
        return cells;
    }
    if (group.Key == "Resist") {
        for (size_t p = 0; p < Count(rows); ++p) {
            // Both Kvert and Dtop show the dash where the Phreatic rule holds.
            const bool na = NotApplicableHolds(data, TNotApplicable::Phreatic, p, 0);
            cells[p + 1] = {std::to_string(At(data.Node, p, 0)),
                            na ? dash : text(At(data.Kvert, p, 0.0)),
                            na ? dash : text(At(data.Dtop, p, 0.0))};
        }
        return cells;
    }

    const bool external = group.Span == TGroupSpan::ExternalPolygons;
    const int seasons = group.Seasonal ? std::clamp(data.NrOfSeasons, 1, MaxSeasons) : 1;
    for (int r = 1; r <= rows; ++r) {
        const TSeasonRow at = SeasonRowOf(r, seasons);
        auto& row = cells[static_cast<size_t>(r)];
        // External polygons follow the internal ones in Node, so external polygon e shows node
        // Node[nInt + e].
        const size_t listed = external ? nInt + at.Polygon : at.Polygon;
        // The node is shown only on a polygon's season-0 row, and the season column counts from 1.
        row[0] = at.Season == 0 ? std::to_string(At(data.Node, listed, 0)) : "";
        if (group.Seasonal)
            row[1] = std::to_string(at.Season + 1);
        // The "Qinflow" grid passes the polygon's PolyWork[0] value to the not-applicable rule;
        // every other group passes 0.
        const double inflow = group.Key == "Qinflow" ? At(data.PolyWork[0], at.Polygon, 0.0) : 0.0;
        for (size_t q = 0; q < group.Quantities.size(); ++q) {
            const TGroupColumn& column = group.Quantities[q];
            // WorkRow counts from 1.
            const size_t workRow = static_cast<size_t>(column.WorkRow - 1);
            double value = 0;
            // An external seasonal column keeps one ExtWork row per season, in consecutive rows
            // from its work row; a row past the end shows 0.
            if (external)
                value = workRow + (group.Seasonal ? at.Season : 0) < data.ExtWork.size()
                            ? At(data.ExtWork[workRow + (group.Seasonal ? at.Season : 0)], at.Polygon, 0.0)
                            : 0.0;
            else if (group.Seasonal)
                value = At(data.SeasonWork[workRow][at.Season], at.Polygon, 0.0);
            else
                value = At(data.PolyWork[workRow], at.Polygon, 0.0);
            // The not-applicable rule is not applied to external polygons, so they show every
            // value.
            const bool na = !external &&
                            NotApplicableHolds(data, column.NotApplicable, at.Polygon, at.Season, inflow);
            row[group.Fixed.size() + q] = na ? dash : text(value);
        }
    }
    return cells;
}

std::string CellPlace(const TCellMatrix& cells, const TGroupDefinition& group, int row, int column)
{
    // Rows are counted from the first row of values, as the user sees them.
    std::string place = "row " + std::to_string(row - FirstDataRow(group) + 1);
    // The node number stands on the first row of a polygon only.
    for (int r = row; r >= FirstDataRow(group) && r < static_cast<int>(cells.size()); --r)
        if (!cells[static_cast<size_t>(r)].empty() && !Trimmed(cells[static_cast<size_t>(r)][0]).empty()) {
            // The search stops at the first data row, so a row with no node cell filled on or
            // above it gets no node text.
            place += " (node " + Trimmed(cells[static_cast<size_t>(r)][0]) + ")";
            break;
        }
    const size_t fixed = group.Fixed.size();
    // A negative column is looked up as column 0, but the printed number stays as given; a column
    // past the last header gets no header text.
    const size_t c = static_cast<size_t>(std::max(column, 0));
    std::string header(c < fixed ? group.Fixed[c].Header
                                 : c - fixed < group.Quantities.size() ? group.Quantities[c - fixed].Header
                                                                       : std::string_view());
    // The column is printed as its grid index, counted from 0, followed by its header in brackets
    // when it has one.
    place += ", column " + std::to_string(column);
    if (!header.empty())
        place += " (" + header + ")";
    return place;
}

} // namespace varnelux
