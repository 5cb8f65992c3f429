/*
 * Reads the cells of a group grid back into a copy of the data set, checks them, and reports the
 * first problem found together with its row and column. CheckGroupCells copies the TDataMod into a
 * TGroupCheck and dispatches by group key or by the seasonal flag. Each checker first reads the
 * cells, stopping at the first one it cannot read, and then applies the group's value rules in a
 * fixed order, so only the first rule that fails is reported. ProblemText turns a problem into a
 * message that names the cell. The caller's data set is not changed; the copy holds the values
 * read, as far as reading got.
 */
#include "input/GroupCheck.h"

#include "data/NumText.h"
#include "network/NetworkCheck.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace varnelux {

namespace {

const char* const NotValid = "One or more of the data values are not valid";
const char* const InvalidEntries = "The data group contains invalid entries";
const char* const AdjustNegative = "You have changed input data. Please adjust all negative values";

size_t Count(int n) { return static_cast<size_t>(std::max(n, 0)); }

// A cell outside the matrix reads as empty text.
const std::string& Cell(const TCellMatrix& cells, size_t row, size_t column)
{
    static const std::string empty;
    return row < cells.size() && column < cells[row].size() ? cells[row][column] : empty;
}

template <typename T>
T At(const std::vector<T>& values, size_t i, T fallback)
{
    return i < values.size() ? values[i] : fallback;
}

// The row and column are grid indices, which ProblemText passes to CellPlace.
TGroupProblem At(const char* message, size_t row, size_t column)
{
    return {message, static_cast<int>(row), static_cast<int>(column)};
}

// Reads one cell as a real into `value`: a kept cell leaves it as it was.
bool ReadReal(const std::string& cell, char separator, double& value)
{
    // A kept cell returns true without changing value; a text that cannot be read returns false
    // and also leaves value as it was.
    if (IsKeptCell(cell))
        return true;
    const auto read = ParseTypedReal(cell, separator);
    if (read)
        value = *read;
    return read.has_value();
}

std::optional<int> ReadInteger(const std::string& cell)
{
    const auto read = ParseInteger(cell);
    // Accepts only values within ±2147483647, so INT_MIN itself is refused.
    if (!read || *read < -2147483647LL || *read > 2147483647LL)
        return std::nullopt;
    return static_cast<int>(*read);
}

void EnsureSize(std::vector<double>& row, size_t n)
{
    // Only grows a row, padding it with NotApplicable; a longer row keeps its length.
    if (row.size() < n)
        row.resize(n, NotApplicable);
}

// ---- "Overall" ---------------------------------------------------------------

TGroupProblem CheckOverall(TGroupCheck& check, const TCellMatrix& cells)
{
    TDataMod& d = check.Data;
    // Row 0 is the units row; each following row is one polygon, and the number of rows becomes
    // TotNrOfPoly.
    const size_t rows = cells.empty() ? 0 : cells.size() - 1;
    std::vector<int> node(rows), kie(rows);
    std::vector<double> x(rows), y(rows), bl(rows);
    for (size_t p = 0; p < rows; ++p) {
        const size_t r = p + 1;
        // Node and Kie are read as integers and X, Y and BL as reals; kept cells are not treated
        // specially here, so every cell must read.
        const auto n = ReadInteger(Cell(cells, r, 0));
        if (!n)
            return At(NotValid, r, 0);
        node[p] = *n;
        for (auto [column, target] : {std::pair{1, &x}, {2, &y}, {3, &bl}}) {
            const auto value = ParseTypedReal(Cell(cells, r, static_cast<size_t>(column)), d.DecimalSeparator);
            if (!value)
                return At(NotValid, r, static_cast<size_t>(column));
            (*target)[p] = *value;
        }
        const auto k = ReadInteger(Cell(cells, r, 4));
        if (!k)
            return At(NotValid, r, 4);
        kie[p] = *k;
    }
    // The rules run only after every row has been read: node sign first, then Kie values, then the
    // removal count, then unchanged nodes and kinds.
    for (size_t p = 0; p < rows; ++p)
        if (node[p] < 1)
            return At("The node numbers must be positive", p + 1, 0);
    for (size_t p = 0; p < rows; ++p)
        if (!(kie[p] == 1 || kie[p] == 2 || (d.RemovalMode && kie[p] == -1)))
            return At("The internal/external index must be 1 or 2", p + 1, 4);
    // In removal mode the count of −1 entries must equal NrRemoved: NrRemoved 2 needs exactly two
    // rows marked −1.
    if (d.RemovalMode &&
        std::count(kie.begin(), kie.end(), -1) != static_cast<long>(d.NrRemoved))
        return {"The number of nodes with removal index -1 does not correspond to the number of "
                "nodes to be removed as indicated under the general data.  Please adjust."};
    // Node numbers and kinds order the polygons of every group file; they
    // change only where polygons are added or removed, which rewrites the files.
    if (d.NrAdded <= 0 && !d.RemovalMode)
        for (size_t p = 0; p < rows; ++p) {
            if (node[p] != At(d.Node, p, 0))
                return At("The node numbers can only be changed by adding or removing polygons "
                          "under the general input.  Please restore them.", p + 1, 0);
            if (kie[p] != At(d.Kie, p, 0))
                return At("The internal/external index can only be changed by adding or removing "
                          "polygons under the general input.  Please restore it.", p + 1, 4);
        }
    // The data set is written only after every rule above has passed.
    d.Node = std::move(node);
    d.X = std::move(x);
    d.Y = std::move(y);
    d.BL = std::move(bl);
    d.Kie = std::move(kie);
    d.TotNrOfPoly = static_cast<int>(rows);
    d.CountPolygons();
    // In removal mode TotNrOfPoly becomes NrOfIntPoly plus NrOfExtPoly, as CountPolygons set them,
    // rather than the row count.
    if (d.RemovalMode)
        d.TotNrOfPoly = d.NrOfIntPoly + d.NrOfExtPoly;
    // The final result is whatever NetworkRelationsProblem reports for the new nodes and kinds.
    return {NetworkRelationsProblem(d)};
}

// ---- "Network" ---------------------------------------------------------------

TGroupProblem CheckNetworkGrid(TGroupCheck& check, const TCellMatrix& cells)
{
    TDataMod& d = check.Data;
    // Rows are internal polygons from row 0, since this grid has no units row; polygons past the
    // end of the grid are not read.
    const size_t n = std::min(Count(d.NrOfIntPoly), cells.size());
    d.SizeRelations(d.NrOfIntPoly);
    // A blank cell leaves its side at 0.
    std::vector<std::array<int, NeighbourSlots>> sides(n, std::array<int, NeighbourSlots>{});
    for (size_t r = 0; r < n; ++r)
        for (size_t s = 0; s < MaxSides && s + 1 < cells[r].size(); ++s) {
            const std::string& cell = Cell(cells, r, s + 1);
            if (cell.find_first_not_of(' ') == std::string::npos)
                continue;
            const auto value = ReadInteger(cell);
            if (!value)
                return At(NotValid, r, s + 1);
            sides[r][s] = *value;
        }
    auto blank = [&](size_t r, size_t s) { return Cell(cells, r, s + 1).find_first_not_of(' ') == std::string::npos; };
    // The first two sides of every polygon must be filled; the message points at the first empty
    // one.
    for (size_t r = 0; r < n; ++r)
        for (size_t s : {0u, 1u})
            if (blank(r, s))
                return At("You have added polygons.  Please complete the empty spaces.", r, s + 1);
    // The neighbours fill sides 1, 2, 3 … without gaps: a neighbour after an
    // empty side would be lost from the count of sides.
    for (size_t r = 0; r < n; ++r)
        for (size_t s = 1; s < MaxSides; ++s)
            if (sides[r][s] != 0 && sides[r][s - 1] == 0)
                return At("There are empty fields. Please correct.", r, s + 1);
    // A relation keeps its conductivities wherever its neighbour is typed;
    // a new relation has none yet.
    for (size_t r = 0; r < n; ++r) {
        const auto& row = sides[r];
        // Copies of the old rows are taken because d.Kaq[r], d.Ktop[r] and d.Neighbour[r] are
        // rewritten in this same loop.
        const auto oldNeighbour = d.Neighbour[r];
        const auto oldKaq = d.Kaq[r], oldKtop = d.Ktop[r];
        for (size_t s = 0; s < MaxSides; ++s) {
            // Finds the new neighbour among the old ones: with old neighbours 5, 7, 9 and new
            // neighbours 9, 5, sides 1 and 2 take the conductivities of old sides 3 and 1.
            const auto* oldSide = std::find(oldNeighbour.begin(), oldNeighbour.begin() + MaxSides, row[s]);
            // A zero neighbour never keeps values, even though it would match an empty old slot.
            const bool kept = row[s] != 0 && oldSide != oldNeighbour.begin() + MaxSides;
            const size_t o = static_cast<size_t>(oldSide - oldNeighbour.begin());
            d.Kaq[r][s] = kept ? oldKaq[o] : NotApplicable;
            d.Ktop[r][s] = kept ? oldKtop[o] : NotApplicable;
        }
        // Only positive neighbours are counted as sides.
        d.NrOfSides[r] = static_cast<int>(std::count_if(row.begin(), row.begin() + MaxSides, [](int v) { return v > 0; }));
        d.Neighbour[r] = row;
    }
    return {NetworkRelationsProblem(d)};
}

// ---- "Conduct" and "Resist" --------------------------------------------------

TGroupProblem CheckConduct(TGroupCheck& check, const TCellMatrix& cells)
{
    TDataMod& d = check.Data;
    // Rows follow SideRows, starting from row 1 below the units row.
    const std::vector<TSideRow> sides = SideRows(d);
    for (size_t k = 0; k < sides.size(); ++k) {
        const size_t r = k + 1;
        const auto [p, s] = sides[k];
        // Kaq is read in place, so a kept cell leaves the loaded value.
        if (!ReadReal(Cell(cells, r, 2), d.DecimalSeparator, d.Kaq[p][s]))
            return At(NotValid, r, 2);
        // Where the Phreatic rule holds, Ktop is set to NotApplicable whatever was typed.
        if (NotApplicableHolds(d, TNotApplicable::Phreatic, p, 0))
            d.Ktop[p][s] = NotApplicable;
        else if (!ReadReal(Cell(cells, r, 3), d.DecimalSeparator, d.Ktop[p][s]))
            return At(NotValid, r, 3);
    }
    // The sign check runs only after every side has been read, and Kaq is tested before Ktop.
    for (size_t k = 0; k < sides.size(); ++k) {
        const auto [p, s] = sides[k];
        const char* message = "The aquifer type was changed.  Please check the negative  values.";
        if (d.Kaq[p][s] < 0)
            return At(message, k + 1, 2);
        if (d.Ktop[p][s] < 0 && !NotApplicableHolds(d, TNotApplicable::Phreatic, p, 0))
            return At(message, k + 1, 3);
    }
    return {};
}

TGroupProblem CheckResist(TGroupCheck& check, const TCellMatrix& cells)
{
    TDataMod& d = check.Data;
    // Polygons are limited to the length of Kvert, and each polygon's row is p + 1.
    const size_t n = std::min(Count(d.NrOfIntPoly), d.Kvert.size());
    for (size_t p = 0; p < n; ++p) {
        // For a phreatic polygon both values become NotApplicable and its cells are not read.
        if (NotApplicableHolds(d, TNotApplicable::Phreatic, p, 0)) {
            d.Kvert[p] = d.Dtop[p] = NotApplicable;
            continue;
        }
        if (!ReadReal(Cell(cells, p + 1, 1), d.DecimalSeparator, d.Kvert[p]))
            return At(NotValid, p + 1, 1);
        if (!ReadReal(Cell(cells, p + 1, 2), d.DecimalSeparator, d.Dtop[p]))
            return At(NotValid, p + 1, 2);
    }
    // Kvert is tested before Dtop for each polygon, in polygon order.
    for (size_t p = 0; p < n; ++p)
        for (auto [column, value] : {std::pair{1, d.Kvert[p]}, {2, d.Dtop[p]}})
            if (value < 0 && !NotApplicableHolds(d, TNotApplicable::Phreatic, p, 0))
                return At("Negative values are present.  Please correct", p + 1, static_cast<size_t>(column));
    return {};
}

// ---- The other polygonal groups ----------------------------------------------

// The work row of quantity column q.
std::vector<double>& Row(TDataMod& d, const TGroupDefinition& group, size_t q)
{
    // WorkRow counts from 1; an external group uses ExtWork, and every other group uses PolyWork.
    const size_t row = static_cast<size_t>(group.Quantities[q].WorkRow - 1);
    return group.Span == TGroupSpan::ExternalPolygons ? d.ExtWork[row] : d.PolyWork[row];
}

// The first cell of the quantity columns `columns` (1-based quantity
// numbers) whose value breaks `holds`, polygon by polygon.
template <typename TRule>
TGroupProblem FirstBreak(TDataMod& d, const TGroupDefinition& group, size_t rows,
                         std::initializer_list<size_t> columns, const char* message, TRule holds)
{
    // The check goes polygon by polygon: the first polygon with any broken column is reported, and
    // within it the column listed first; quantity numbers past the group's columns are skipped.
    for (size_t p = 0; p < rows; ++p)
        for (size_t q : columns)
            if (q <= group.Quantities.size() && !holds(Row(d, group, q - 1)[p], p, group.Quantities[q - 1]))
                return At(message, p + 1, group.Fixed.size() + q - 1);
    return {};
}

TGroupProblem CheckPolygonal(TGroupCheck& check, const TGroupDefinition& group, const TCellMatrix& cells)
{
    TDataMod& d = check.Data;
    const bool external = group.Span == TGroupSpan::ExternalPolygons;
    // An external group's rows are the external polygons; every other group's rows are the
    // internal polygons.
    const size_t rows = Count(external ? d.NrOfExtPoly : d.NrOfIntPoly);
    // Makes sure ExtWork has at least one row before any work row is looked up.
    if (external && d.ExtWork.empty())
        d.ExtWork.resize(1);
    const size_t fixed = group.Fixed.size();
    const bool agricult = group.Key == "Agricult";
    // The inflow as loaded, kept for the "Qinflow" comparison after the cells have overwritten
    // PolyWork[0].
    const std::vector<double> loadedInflow = d.PolyWork[0];

    // Work rows are padded with NotApplicable first, so that every polygon can be read in place.
    for (size_t q = 0; q < group.Quantities.size(); ++q)
        EnsureSize(Row(d, group, q), rows);
    for (size_t p = 0; p < rows; ++p)
        for (size_t q = 0; q < group.Quantities.size(); ++q) {
            const std::string& cell = Cell(cells, p + 1, fixed + q);
            double& value = Row(d, group, q)[p];
            if (agricult) {
                // Krf counts only where the farmers' responses are simulated.
                if (q == 3 && !(d.PolyWork[1][p] >= 1))
                    continue;
                // Where PolyWork[1][p] is at least 1, an empty or dash Krf cell stands for 1.
                if (q == 3 && IsKeptCell(cell)) {
                    value = 1;
                    continue;
                }
                if (IsKeptCell(cell))
                    continue;
                // Agricultural indices must be integers; a real such as 0.5 is refused here.
                const auto index = ReadInteger(cell);
                if (!index)
                    return At("The indices for agricultural practices must be integers", p + 1, fixed + q);
                value = *index;
            } else if (!ReadReal(cell, d.DecimalSeparator, value)) {
                return At(InvalidEntries, p + 1, fixed + q);
            } else if (group.Key == "Internal" && q == 3 && !IsKeptCell(cell) && !ReadInteger(cell)) {
                return At("The aquifer type contains invalid entries", p + 1, fixed + q);
            }
        }

    // Set once every cell has been read, before the value rules decide the result.
    check.ReadBack = true;
    // Values are never negative except where the group's rule makes them not
    // applicable; those are −1 from here on.
    for (size_t q = 0; q < group.Quantities.size(); ++q) {
        const TGroupColumn& column = group.Quantities[q];
        // Columns marked ClearedOnStore that have a rule get NotApplicable wherever the rule
        // holds, whatever was typed.
        if (column.ClearedOnStore && column.NotApplicable != TNotApplicable::Never)
            for (size_t p = 0; p < rows; ++p)
                if (NotApplicableHolds(d, column.NotApplicable, p, 0))
                    Row(d, group, q)[p] = NotApplicable;
    }
    auto applicableNotNegative = [&](double v, size_t p, const TGroupColumn& column) {
        // A negative value passes only where the column's rule makes it not applicable; the
        // polygon's PolyWork[0] value is passed to the rule.
        return v >= 0 || NotApplicableHolds(d, column.NotApplicable, p, 0, At(d.PolyWork[0], p, 0.0));
    };
    // Both bounds are inclusive.
    auto between = [](double low, double high) {
        return [=](double v, size_t, const TGroupColumn&) { return v >= low && v <= high; };
    };
    const std::string_view key = group.Key;
    if (key == "Internal") {
        // Columns 2 and 3 must be at least 0.1.
        TGroupProblem problem = FirstBreak(
            d, group, rows, {2, 3},
            "The roozone depth Dr and the transition zone thickness Dt must all be greater than 0.1 m.",
            between(0.1, HUGE_VAL));
        // Each later rule runs only when the rules before it have passed.
        if (!problem.Failed())
            problem = FirstBreak(d, group, rows, {4},
                                 "The index for auifer characteristics can only be  0  or  1",
                                 between(0, 1));
        // The same message also covers a value that is not whole: 0.5 lies in the range but fails
        // here.
        if (!problem.Failed())
            problem = FirstBreak(d, group, rows, {4},
                                 "The index for auifer characteristics can only be  0  or  1",
                                 [](double v, size_t, const TGroupColumn&) { return v == std::round(v); });
        // AquiferType is taken from the rounded PolyWork[3] values only when every rule has
        // passed.
        for (size_t p = 0; p < rows && !problem.Failed(); ++p)
            d.AquiferType[p] = static_cast<int>(std::lround(d.PolyWork[3][p]));
        return problem;
    }
    if (key == "Totpor")
        return FirstBreak(d, group, rows, {1, 2, 3}, "The total porosity should be between 0.1 and 0.9",
                          between(0.1, 0.9));
    if (key == "Effpor") {
        TGroupProblem problem = FirstBreak(d, group, rows, {1, 2, 3},
                                           "The effective porosity should be between 0.01 and 0.5",
                                           between(0.01, 0.5));
        // The warning does not fail the check, and it is added at most once.
        for (size_t p = 0; p < rows && !problem.Failed(); ++p)
            if (At(d.AquiferType, p, 0) == 1 && d.PolyWork[3][p] > 0.01) {
                check.Warnings.push_back("Warning: the storativity of the semi-confined aquifer seems too large.");
                break;
            }
        return problem;
    }
    if (key == "Leaching")
        return FirstBreak(d, group, rows, {1, 2, 3}, "The leaching efficiency should be between 0.01 and 2",
                          between(0.01, 2));
    if (agricult) {
        const auto zeroOrOne = between(0, 1);
        // Kd and Kf must be whole numbers, 0 or 1.
        auto index = [&](double v, size_t p, const TGroupColumn& c) { return v == std::round(v) && zeroOrOne(v, p, c); };
        TGroupProblem problem = FirstBreak(d, group, rows, {1}, "The drainage index Kd must be 0 or 1", index);
        if (!problem.Failed())
            problem = FirstBreak(d, group, rows, {2}, "The farmers responses index Kf must be 0 or 1", index);
        if (!problem.Failed())
            problem = FirstBreak(d, group, rows, {3}, "The rotation index Kr can only be 0,1,2,3,4,5,6,7 or 10",
                                 [](double v, size_t, const TGroupColumn&) {
                                     const long kr = std::lround(v);
                                     return (kr >= 0 && kr <= 7) || kr == 10;
                                 });
        if (!problem.Failed())
            problem = FirstBreak(d, group, rows, {4},
                                 "The farmers responses index (Krf) to the rotation type must be 0 or 1",
                                 [&](double v, size_t p, const TGroupColumn& c) {
                                     // Krf is tested only where PolyWork[1][p] equals 1.
                                     return d.PolyWork[1][p] != 1 || index(v, p, c);
                                 });
        if (!problem.Failed())
            d.RefreshAgriculturalIndices();
        return problem;
    }
    // Compares the inflow as loaded with the inflow just read; the salinity is reset after the
    // not-applicable clearing above and before the sign check below.
    if (key == "Qinflow")
        // A polygon whose inflow starts now needs the salinity of that inflow.
        for (size_t p = 0; p < rows; ++p)
            if (At(loadedInflow, p, 0.0) == 0 && d.PolyWork[0][p] > 0)
                d.PolyWork[1][p] = NotApplicable;
    // These groups share the non-negative rule over up to four quantity columns.
    if (key == "Drainage" || key == "Saltroot" || key == "Saltdeep" || key == "Critdepth" ||
        key == "Extsal" || key == "Qinflow")
        return FirstBreak(d, group, rows, {1, 2, 3, 4}, AdjustNegative, applicableNotNegative);
    return {}; // "Hydhead" has no check: the data test follows before a run
}

// ---- Seasonal groups ------------------------------------------------------------

// Whether an external polygon's level matters: it does not where an internal
// polygon joins it through an aquifer of no conductivity.
std::vector<bool> ExternalLevelExempt(const TDataMod& d)
{
    // For each internal side whose Kaq is exactly 0, the external polygon whose node number equals
    // that neighbour is exempt; external nodes are found at Node[nInt + e].
    const size_t nInt = Count(d.NrOfIntPoly);
    std::vector<bool> exempt(Count(d.NrOfExtPoly), false);
    for (size_t p = 0; p < nInt && p < d.NrOfSides.size() && p < d.Kaq.size(); ++p)
        for (size_t s = 0; s < static_cast<size_t>(std::clamp(d.NrOfSides[p], 0, MaxSides)); ++s) {
            if (d.Kaq[p][s] != 0)
                continue;
            for (size_t e = 0; e < exempt.size(); ++e)
                if (At(d.Node, nInt + e, 0) == d.Neighbour[p][s])
                    exempt[e] = true;
        }
    return exempt;
}

TGroupProblem CheckSeasonal(TGroupCheck& check, const TGroupDefinition& group, const TCellMatrix& cells)
{
    TDataMod& d = check.Data;
    const size_t seasons = static_cast<size_t>(std::clamp(d.NrOfSeasons, 1, MaxSeasons));
    const bool external = group.Span == TGroupSpan::ExternalPolygons;
    const size_t polygons = Count(external ? d.NrOfExtPoly : d.NrOfIntPoly);
    const size_t fixed = group.Fixed.size();
    // An external value for season s lies in ExtWork row workRow + s, and an internal value in
    // SeasonWork[workRow][s].
    auto value = [&](size_t q, size_t s, size_t p) -> double& {
        const size_t row = static_cast<size_t>(group.Quantities[q].WorkRow - 1);
        return external ? d.ExtWork[row + s][p] : d.SeasonWork[row][s][p];
    };
    // The grid row of polygon p in season s: with 3 seasons, polygon 2 in season 1 is on row 1 + 6
    // + 1 = 8.
    auto cellRow = [&](size_t p, size_t s) { return 1 + p * seasons + s; };

    if (external) {
        // ExtWork must hold 1 + seasons rows; it only grows, and every row is then padded to the
        // polygon count.
        if (d.ExtWork.size() < 1 + seasons)
            d.ExtWork.resize(1 + seasons);
        for (auto& row : d.ExtWork)
            EnsureSize(row, polygons);
    } else {
        for (size_t q = 0; q < group.Quantities.size(); ++q)
            for (size_t s = 0; s < seasons; ++s)
                EnsureSize(d.SeasonWork[static_cast<size_t>(group.Quantities[q].WorkRow - 1)][s], polygons);
    }
    // Reading goes polygon, season, column, which is the order of the grid rows.
    for (size_t p = 0; p < polygons; ++p)
        for (size_t s = 0; s < seasons; ++s)
            for (size_t q = 0; q < group.Quantities.size(); ++q)
                if (!ReadReal(Cell(cells, cellRow(p, s), fixed + q), d.DecimalSeparator, value(q, s, p)))
                    return At(external ? InvalidEntries : "The seesonal data contain invalid values",
                              cellRow(p, s), fixed + q);

    check.ReadBack = true;
    const std::string_view key = group.Key;
    if (external) {
        const std::vector<bool> exempt = ExternalLevelExempt(d);
        const size_t nInt = Count(d.NrOfIntPoly);
        for (size_t s = 0; s < seasons; ++s)
            for (size_t e = 0; e < polygons; ++e)
                if (!exempt[e] && !(value(0, s, e) > At(d.BL, nInt + e, 0.0)))
                    return At("In each season the initial external water level must be higher than "
                              "the bottom level of the aquifer.", cellRow(e, s), fixed);
        return {};
    }
    if (key == "Areas")
        for (size_t s = 0; s < seasons; ++s) {
            // SavedA and SavedB are set before the not-applicable clearing below.
            d.SavedA[s] = d.SeasonWork[0][s];
            d.SavedB[s] = d.SeasonWork[1][s];
        }
    // Not-applicable values become −1; every other value must not be negative.
    for (size_t q = 0; q < group.Quantities.size(); ++q) {
        const TGroupColumn& column = group.Quantities[q];
        if (column.ClearedOnStore)
            for (size_t s = 0; s < seasons; ++s)
                for (size_t p = 0; p < polygons; ++p)
                    if (NotApplicableHolds(d, column.NotApplicable, p, s))
                        value(q, s, p) = NotApplicable;
    }
    // "Welldis" skips every value rule.
    if (key == "Welldis")
        return {}; // pumping and drainage control are tested before a run
    if (key == "Reuse") {
        for (size_t p = 0; p < polygons; ++p)
            for (size_t s = 0; s < seasons; ++s) {
                // A negative value in the first column is refused only where KdIndex is above 0;
                // the second column must lie between 0 and 1 only where SavedGw for that season is
                // above 0.
                if (At(d.KdIndex, p, 0) > 0 && value(0, s, p) < 0)
                    return At("The re-use of drainage water cannot be negative", cellRow(p, s), fixed);
                if (At(d.SavedGw[s], p, 0.0) > 0 && !(value(1, s, p) >= 0 && value(1, s, p) <= 1))
                    return At("The re-use fraction of well water must be between 0 and 1", cellRow(p, s), fixed + 1);
            }
        return {};
    }
    const char* negative = key == "Areas"
        ? "You have made input changes. Please adjust all negative data, including the rice cropping index."
        : "You have made input changes. Please adjust all negative data.";
    // Every column must be non-negative unless its not-applicable rule holds for that polygon and
    // season.
    for (size_t p = 0; p < polygons; ++p)
        for (size_t s = 0; s < seasons; ++s)
            for (size_t q = 0; q < group.Quantities.size(); ++q)
                if (value(q, s, p) < 0 && !NotApplicableHolds(d, group.Quantities[q].NotApplicable, p, s))
                    return At(negative, cellRow(p, s), fixed + q);
    if (key != "Areas")
        return {};
    // The two area fractions, columns 1 and 2, must be at most 1.
    for (size_t p = 0; p < polygons; ++p)
        for (size_t s = 0; s < seasons; ++s)
            for (size_t q : {0u, 1u})
                if (value(q, s, p) > 1)
                    return At("Area fractions must be between 0 and 1", cellRow(p, s), fixed + q);
    // Rice indices in columns 3 and 4 must be 0 or 1 where the matching fraction, two columns
    // before, is above 0.
    for (size_t p = 0; p < polygons; ++p)
        for (size_t s = 0; s < seasons; ++s)
            for (size_t q : {2u, 3u})
                if (value(q - 2, s, p) > 0 && value(q, s, p) != 0 && value(q, s, p) != 1)
                    return At("Rice crop indices can only be 0 or 1", cellRow(p, s), fixed + q);
    // Fractions typed with three decimals may add up to 1.001.
    for (size_t p = 0; p < polygons; ++p)
        for (size_t s = 0; s < seasons; ++s)
            if (value(0, s, p) + value(1, s, p) > 1.001 + RealTolerance)
                return At("The sum of area fraction A under type A crops plus area fraction B under "
                          "type B crops cannot be more than 1", cellRow(p, s), fixed + 1);
    return {};
}

} // namespace

std::string ProblemText(const TGroupProblem& problem, const TCellMatrix& cells,
                        const TGroupDefinition& group)
{
    // A negative row or column gives the message alone.
    if (problem.Row < 0 || problem.Column < 0)
        return problem.Message;
    // Adds the place of the cell, such as "See row 3 (node 12), column 2 (X).", after a blank
    // line.
    return problem.Message + "\n\nSee " + CellPlace(cells, group, problem.Row, problem.Column) + ".";
}

TGroupCheck CheckGroupCells(const TDataMod& data, const TGroupDefinition& group,
                            const TCellMatrix& cells)
{
    // Data starts as a copy of the caller's data set, and the checks change only this copy.
    TGroupCheck check{{}, data, {}};
    const std::string_view key = group.Key;
    // "Overall", "Network", "Conduct" and "Resist" are chosen by key; any other group goes by its
    // seasonal flag.
    if (key == "Overall")
        check.Problem = CheckOverall(check, cells);
    else if (key == "Network")
        check.Problem = CheckNetworkGrid(check, cells);
    else if (key == "Conduct")
        check.Problem = CheckConduct(check, cells);
    else if (key == "Resist")
        check.Problem = CheckResist(check, cells);
    else if (group.Seasonal)
        check.Problem = CheckSeasonal(check, group, cells);
    else
        check.Problem = CheckPolygonal(check, group, cells);
    return check;
}

} // namespace varnelux
