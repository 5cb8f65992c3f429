/*
 * Reads an input file's structure for tests without judging the size of any quantity. The header
 * counts come first and fix how many lines and values each later block must hold; a TBodyWalker
 * then walks the blocks in file order, noting every misfit line in Problems, and CheckNetwork
 * finally checks the node numbers, Ki/e codes and neighbour lists gathered on the way. Only header
 * counts that would leave later block sizes undefined go to reader.Fail; every other departure is
 * collected and reading goes on. GridNetworkProblems is a separate, stricter check on a layout
 * already read.
 */
#include "tests/support/InputFileLayout.h"

#include "data/NumText.h"
#include "data/TextFile.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

namespace varnelux::testing {
namespace {

// Splits on any run of whitespace, so leading, trailing and repeated blanks give no empty tokens,
// and a blank line gives an empty vector.
std::vector<std::string> SplitBlanks(const std::string& line)
{
    std::vector<std::string> tokens;
    std::istringstream in(line);
    for (std::string token; in >> token;)
        tokens.push_back(token);
    return tokens;
}

// Walks the body line by line and notes every line whose value count or
// numbers do not fit the block it belongs to.
class TBodyWalker {
public:
    TBodyWalker(TTextReader& reader, std::vector<std::string>& problems)
        : reader_(reader), problems_(problems) {}

    // Always returns exactly count values, so callers may index the result freely. A missing line
    // gives all zeros, a non-number gives 0 in its place, and a short line is padded with zeros
    // while a long one is cut. For count 3 and the line "1 x 2 4", it notes the count 4 and "x",
    // and returns 1, 0, 2.
    std::vector<double> Line(const std::string& block, size_t count)
    {
        std::vector<double> values;
        // Taken before reading, so the note names the line the values came from.
        const int lineNumber = reader_.LineNumber();
        if (reader_.AtEnd()) {
            Note(block, lineNumber, "the file ends before this line");
            return std::vector<double>(count, 0.0);
        }
        const std::vector<std::string> tokens = SplitBlanks(reader_.ReadLine());
        if (tokens.size() != count)
            Note(block, lineNumber, "expected " + std::to_string(count) + " values, found " +
                                        std::to_string(tokens.size()));
        for (const std::string& token : tokens) {
            auto value = ParseReal(token);
            if (!value)
                Note(block, lineNumber, "\"" + token + "\" is not a number");
            values.push_back(value.value_or(0.0));
        }
        values.resize(count, 0.0);
        return values;
    }

    // Each missing or faulty line is noted on its own, so a block cut short by the end of the file
    // gives one note per absent line.
    void Lines(const std::string& block, int lines, size_t count)
    {
        for (int i = 0; i < lines; ++i)
            Line(block, count);
    }

    void Note(const std::string& block, int lineNumber, const std::string& text)
    {
        problems_.push_back(block + " (line " + std::to_string(lineNumber) + "): " + text);
    }

private:
    TTextReader& reader_;
    std::vector<std::string>& problems_;
};

// Truncates toward zero, so a node number written as 3.7 counts as 3.
std::vector<int> ToInts(const std::vector<double>& values)
{
    std::vector<int> result;
    for (double v : values)
        result.push_back(static_cast<int>(v));
    return result;
}

// Reads only what ReadInputLayout has gathered and appends to its Problems.
void CheckNetwork(TInputLayout& layout)
{
    auto note = [&](const std::string& text) { layout.Problems.push_back("Network: " + text); };
    // Maps each node number to its first position; a repeated number keeps the earlier position
    // and is reported.
    std::map<int, int> position;
    for (size_t i = 0; i < layout.Node.size(); ++i) {
        const int node = layout.Node[i];
        if (node < 1 || node > layout.TotNrOfPoly)
            note("node number " + std::to_string(node) + " outside 1 ... N");
        if (!position.emplace(node, static_cast<int>(i)).second)
            note("node number " + std::to_string(node) + " repeated");
        // Positions below NrOfIntPoly must carry Ki/e 1 and the rest 2, since internal polygons
        // come first in every list.
        const int expectedKie = static_cast<int>(i) < layout.NrOfIntPoly ? 1 : 2;
        if (layout.Kie[i] != expectedKie)
            note("node " + std::to_string(node) + " has Ki/e " + std::to_string(layout.Kie[i]));
    }
    // Neighbours holds one list per internal polygon, in the order of the first NrOfIntPoly
    // entries of Node.
    for (int p = 0; p < layout.NrOfIntPoly; ++p) {
        const std::string name = "node " + std::to_string(layout.Node[p]);
        const std::vector<int>& sides = layout.Neighbours[p];
        // The list length equals the side count clamped to 0 ... 6 by the reader, so a count of 2
        // or 7 shows up here.
        if (sides.size() < 3 || sides.size() > 6)
            note(name + " has " + std::to_string(sides.size()) + " sides");
        if (std::set<int>(sides.begin(), sides.end()).size() != sides.size())
            note(name + " lists a neighbour twice");
        for (int neighbour : sides) {
            auto found = position.find(neighbour);
            if (found == position.end()) {
                note(name + " names neighbour " + std::to_string(neighbour) + ", which is no polygon");
                continue;
            }
            // External polygons carry no neighbour list, so a side towards one has nothing to
            // match against.
            if (found->second >= layout.NrOfIntPoly)
                continue;
            const std::vector<int>& back = layout.Neighbours[found->second];
            // A side between internal polygons must appear in both lists: if node 4 names 7, node
            // 7 must name 4.
            if (std::find(back.begin(), back.end(), layout.Node[p]) == back.end())
                note(name + " names " + std::to_string(neighbour) + ", which does not name it back");
        }
    }
    // An external node counts as used when any internal list names it.
    std::set<int> touched;
    for (const auto& sides : layout.Neighbours)
        touched.insert(sides.begin(), sides.end());
    for (int e = layout.NrOfIntPoly; e < layout.TotNrOfPoly; ++e)
        if (!touched.count(layout.Node[e]))
            note("external node " + std::to_string(layout.Node[e]) + " borders no internal polygon");
}

} // namespace

TInputLayout ReadInputLayout(const std::filesystem::path& path)
{
    TInputLayout layout;
    TTextReader reader(path);
    // The two title lines are read and not checked.
    reader.ReadLine(); // titles
    reader.ReadLine();

    layout.NrOfYears = static_cast<int>(reader.ReadInteger("the number of years"));
    layout.NrOfSeasons = static_cast<int>(reader.ReadInteger("the number of seasons"));
    layout.Ky = static_cast<int>(reader.ReadInteger("Ky"));
    // The counts line is expected to end with just the token 99; any other ending is only noted.
    if (SplitBlanks(reader.ReadLine()) != std::vector<std::string>{"99"})
        layout.Problems.push_back("Header: line 3 lacks the marker 99");
    // Seasons and polygon counts fix the size of every later block, so out-of-range values go to
    // reader.Fail instead of Problems.
    if (layout.NrOfSeasons < 1 || layout.NrOfSeasons > 4)
        reader.Fail("the number of seasons is outside 1 ... 4.");
    for (int s = 0; s < layout.NrOfSeasons; ++s)
        layout.Durations.push_back(reader.ReadReal("a season duration"));
    reader.SkipLine();

    layout.TotNrOfPoly = static_cast<int>(reader.ReadInteger("the number of polygons"));
    layout.NrOfIntPoly = static_cast<int>(reader.ReadInteger("the number of internal polygons"));
    layout.NrOfExtPoly = static_cast<int>(reader.ReadInteger("the number of external polygons"));
    if (SplitBlanks(reader.ReadLine()) != std::vector<std::string>{"1"})
        layout.Problems.push_back("Header: line 5 lacks the marker 1");
    // The total must equal internal plus external, e.g. 12 = 4 + 8 for a grid of 2 by 2 internal
    // polygons.
    if (layout.NrOfIntPoly < 1 || layout.NrOfExtPoly < 0 || layout.TotNrOfPoly > 300 ||
        layout.TotNrOfPoly != layout.NrOfIntPoly + layout.NrOfExtPoly)
        reader.Fail("the numbers of polygons do not add up or exceed 300.");
    for (int p = 0; p < layout.NrOfIntPoly; ++p)
        layout.NrOfSides.push_back(static_cast<int>(reader.ReadInteger("a number of sides")));
    reader.SkipLine();
    layout.Scale = static_cast<int>(reader.ReadInteger("the scale"));
    // The time step and accuracy are read so the reader moves past them; their values are not
    // kept.
    reader.ReadInteger("the time step");
    reader.ReadInteger("the accuracy");
    reader.SkipLine();

    const size_t ni = layout.NrOfIntPoly, ne = layout.NrOfExtPoly;
    const int ns = layout.NrOfSeasons;
    TBodyWalker body(reader, layout.Problems);
    // Each overall-geometry quantity is written as an internal line of ni values and an external
    // line of ne values; joining them gives ni + ne values aligned with Node, internal positions
    // first.
    auto both = [&](const std::string& block) {
        std::vector<double> values = body.Line(block, ni);
        std::vector<double> external = body.Line(block, ne);
        values.insert(values.end(), external.begin(), external.end());
        return values;
    };
    layout.Node = ToInts(both("Overall geometry, node numbers"));
    layout.X = both("Overall geometry, X");
    layout.Y = both("Overall geometry, Y");
    layout.BL = both("Overall geometry, BL");
    layout.Kie = ToInts(both("Overall geometry, Ki/e"));

    // The four internal-geometry lines are checked for shape only; their values are not kept.
    body.Lines("Internal geometry", 4, ni);
    for (size_t p = 0; p < ni; ++p) {
        // Clamping keeps the expected length defined for a bad count. With 4 sides the line must
        // hold 1 + 3 * 4 = 13 values: the node number, then three per side, of which the first two
        // are kept as neighbour and Kaq.
        const int sides = std::clamp(layout.NrOfSides[p], 0, 6);
        std::vector<double> values = body.Line("Hydraulic conductivity", 1 + 3 * sides);
        // values has at least one entry because Line pads to count; LineNumber() - 1 is the line
        // just read.
        if (static_cast<int>(values[0]) != layout.Node[p])
            body.Note("Hydraulic conductivity", reader.LineNumber() - 1,
                      "line starts with node " + std::to_string(static_cast<int>(values[0])) +
                          " instead of " + std::to_string(layout.Node[p]));
        // An entry is added even for a faulty line, keeping Neighbours and Kaq indexed like the
        // internal part of Node.
        layout.Neighbours.emplace_back();
        layout.Kaq.emplace_back();
        for (int s = 0; s < sides; ++s) {
            layout.Neighbours.back().push_back(static_cast<int>(values[1 + 3 * s]));
            layout.Kaq.back().push_back(values[2 + 3 * s]);
        }
    }
    body.Lines("Dtop and Kvert", 2, ni);
    body.Lines("Total porosity", 3, ni);
    body.Lines("Effective porosity", 4, ni);
    body.Lines("Leaching efficiencies", 3, ni);
    // Seasonal blocks repeat their lines once per season, so with 2 seasons this block spans 6
    // lines.
    body.Lines("Storage efficiencies", 3 * ns, ni);
    body.Lines("Agricultural practices", 4, ni);
    body.Lines("Subsurface drainage", 3, ni);
    body.Lines("Rainfall and evapotranspiration", 4 * ns, ni);
    body.Lines("Irrigation water", 4 * ns, ni);
    body.Lines("Surface flows", 4 * ns, ni);
    body.Lines("Irrigated areas and rice", 4 * ns, ni);
    body.Lines("Re-use", 2 * ns, ni);
    body.Lines("Wells and drainage reduction", 2 * ns, ni);
    body.Lines("Initial head and critical depth", 3, ni);
    body.Lines("Initial root-zone salinity", 3, ni);
    body.Lines("Initial subsoil salinity", 4, ni);
    body.Lines("Aquifer inflow/outflow", 3, ni);
    // Boundary lines hold ne values each: one line, then one per season.
    body.Lines("Boundary conditions", 1 + ns, ne);
    // Trailing blank lines are accepted; each non-blank line after the last block is noted.
    while (!reader.AtEnd()) {
        const int lineNumber = reader.LineNumber();
        if (!SplitBlanks(reader.ReadLine()).empty())
            body.Note("End of file", lineNumber, "values after the last block");
    }

    // Network checks run last, once all node numbers and neighbour lists are known.
    CheckNetwork(layout);
    return layout;
}

namespace {

// The node nearest to position p in the direction (dx, dy) along a grid line,
// or 0 when there is none.
int NearestInDirection(const TInputLayout& layout, size_t p, int dx, int dy)
{
    int best = 0;
    double bestDistance = 0;
    for (size_t q = 0; q < layout.Node.size(); ++q) {
        const double ex = layout.X[q] - layout.X[p], ey = layout.Y[q] - layout.Y[p];
        // A node lies on the line when it shares Y (for east or west) or X (for north or south)
        // exactly and lies on the side given by the sign of dx or dy.
        const bool onLine = dx != 0 ? (ey == 0 && ex * dx > 0) : (ex == 0 && ey * dy > 0);
        // Only nodes on the line are compared, so the sum of coordinate differences is their
        // distance along it.
        const double distance = std::abs(ex) + std::abs(ey);
        // best stays 0 until a node on the line is found.
        if (onLine && (best == 0 || distance < bestDistance)) {
            best = layout.Node[q];
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

// The expected list is north (0, 1), east (1, 0), south (0, -1), west (-1, 0), with 0 where no
// node lies that way; the actual list must match it exactly, order included.
std::vector<std::string> GridNetworkProblems(const TInputLayout& layout)
{
    std::vector<std::string> problems;
    std::map<std::pair<int, int>, double> sideKaq;
    for (int p = 0; p < layout.NrOfIntPoly; ++p) {
        const std::vector<int> expected = {NearestInDirection(layout, p, 0, 1),
                                           NearestInDirection(layout, p, 1, 0),
                                           NearestInDirection(layout, p, 0, -1),
                                           NearestInDirection(layout, p, -1, 0)};
        if (layout.Neighbours[p] != expected)
            problems.push_back("node " + std::to_string(layout.Node[p]) +
                               " does not name its grid neighbours N, E, S, W");
        // Records the Kaq each internal polygon gives each side, keyed by (node, neighbour); sides
        // towards external polygons get no reverse entry and so are not compared.
        for (size_t s = 0; s < layout.Neighbours[p].size(); ++s)
            sideKaq[{layout.Node[p], layout.Neighbours[p][s]}] = layout.Kaq[p][s];
    }
    // If node 1 gives the side to 2 a Kaq of 10 and node 2 gives it 5, the pair is reported.
    for (const auto& [side, kaq] : sideKaq) {
        auto back = sideKaq.find({side.second, side.first});
        if (back != sideKaq.end() && back->second != kaq)
            problems.push_back("side " + std::to_string(side.first) + "-" +
                               std::to_string(side.second) + " has two values of Kaq");
    }
    return problems;
}

// Each problem is followed by a line end; no problems give an empty string.
std::string ProblemList(const std::vector<std::string>& problems)
{
    std::string list;
    for (const std::string& problem : problems)
        list += problem + "\n";
    return list;
}

} // namespace varnelux::testing
