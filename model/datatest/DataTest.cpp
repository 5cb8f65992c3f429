/*
 * Reads the input file through the shared TTextReader into the arrays of TModelState, one block at
 * a time. Each value's input-file line is recorded in lineOf_, keyed by the address of the array
 * object it went into. Each season row is its own array there. Messages go to the caller's
 * error-line vector, each ending with a node, season and line that Place rebuilds from those
 * records. Run is the only entry point. Only the header can end it early; reader errors leave it
 * by exception.
 */
#include "model/datatest/DataTest.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace varnelux {

TDataTest::TDataTest(TTextReader& reader, TModelState& state, bool carryInitialState,
                     std::vector<std::string>& errorLines)
    : in_(reader), s_(state), carry_(carryInitialState), lines_(errorLines)
{
}

bool TDataTest::Run()
{
    // When the header's counts are unusable, nothing further is read and the caller lists why the
    // test stopped.
    if (!ReadHeader())
        return false;
    // Each reader consumes exactly its own lines, so this order is the order of the file's blocks
    // and cannot change; later blocks also test against earlier ones, such as the drain depth
    // against Dr and Dx.
    ReadOverallGeometry();
    ReadInternalGeometry();
    ReadConductivities();
    ReadPorosities();
    ReadLeachingEfficiencies();
    ReadStorageEfficiencies();
    ReadAgriculturalPractices();
    ReadDrainage();
    ReadSeasonalBlocks();
    ReadInitialHeads();
    ReadInitialSalinities();
    ReadAquiferInOutflow();
    ReadBoundaryConditions();
    // These run last because they combine blocks: they need Ac, Bc, Uc from the seasonal block and
    // H0, Dq from the initial heads.
    CheckInitialSalinities();
    CheckSeasonalCombinations();
    CheckAquiferLevels();
    return true;
}

int TDataTest::ReadInt(std::string_view what)
{
    long long value = in_.ReadInteger(what);
    // The reader yields a long long, so a value such as 3000000000 is reported through the
    // reader's Fail rather than cast down to int.
    if (value < INT_MIN || value > INT_MAX)
        in_.Fail(std::to_string(value) + " is too large for " + std::string(what) + ".");
    return static_cast<int>(value);
}

// Keys and indices travel through the group files as reals ("1.000" is
// possible); like the group files' readers, the test takes the nearest whole
// number.
int TDataTest::ReadKey(std::string_view what)
{
    double value = in_.ReadReal(what);
    if (std::fabs(value) > INT_MAX)
        in_.Fail(std::to_string(value) + " is too large for " + std::string(what) + ".");
    // lround rounds to the nearest whole number with halves away from zero: 1.000 gives 1, 2.5
    // gives 3, 0.4 gives 0.
    return static_cast<int>(std::lround(value));
}

void TDataTest::ReadRealLine(TPolyArray& values, int first, int count, std::string_view what)
{
    // With first = Ni + 1 and count = N − Ni, say Ni = 5 and N = 8, this reads positions 6, 7 and
    // 8.
    for (int p = first; p < first + count; ++p) {
        values[p] = in_.ReadReal(what);
        NoteLine(&values, p);
    }
    // Tokens left on the line after the count are ignored, so the next block starts on a fresh
    // line.
    in_.SkipLine();
}

void TDataTest::ReadIntLine(TIntArray& values, int first, int count, std::string_view what)
{
    for (int p = first; p < first + count; ++p) {
        values[p] = ReadInt(what);
        NoteLine(&values, p);
    }
    in_.SkipLine();
}

void TDataTest::ReadKeyLine(TIntArray& values, std::string_view what)
{
    // Keys exist for the internal polygons only, 1 to Ni.
    for (int p = 1; p <= Ni_; ++p) {
        values[p] = ReadKey(what);
        NoteLine(&values, p);
    }
    in_.SkipLine();
}

void TDataTest::ReadSeasonLines(TSeasonArray& values, std::string_view what)
{
    // With Ns = 2 and Ni = 3, this reads two lines of three values, one line into each season row.
    for (int season = 1; season <= Ns_; ++season)
        ReadRealLine(values[season], 1, Ni_, what);
}

void TDataTest::SkipLines(int count)
{
    for (int i = 0; i < count; ++i)
        in_.SkipLine();
}

// The token just read stands on the reader's current line: a token never
// spans a line end.
void TDataTest::NoteLine(const void* values, int index)
{
    // The first note for an array creates its list; growing it fills unread positions with 0,
    // which LineOf returns as "no line known".
    std::vector<int>& lines = lineOf_[values];
    if (lines.size() <= static_cast<size_t>(index))
        lines.resize(static_cast<size_t>(index) + 1, 0);
    lines[static_cast<size_t>(index)] = in_.LineNumber();
}

int TDataTest::LineOf(const void* values, int index) const
{
    auto found = lineOf_.find(values);
    // An unknown array or an index beyond the notes gives 0, which PlaceAt leaves out of the text.
    if (found == lineOf_.end() || static_cast<size_t>(index) >= found->second.size())
        return 0;
    return found->second[static_cast<size_t>(index)];
}

std::string TDataTest::Place(const void* values, int p, int season) const
{
    return PlaceAt(p, LineOf(values, p), season);
}

std::string TDataTest::PlaceAt(int p, int line, int season) const
{
    // The node number is taken from Node[p], not p itself, so the message matches the file's
    // numbering.
    std::string text = " (node " + std::to_string(s_.Node[p]);
    if (season > 0)
        text += ", season " + std::to_string(season);
    if (line > 0)
        text += ", line " + std::to_string(line);
    return text + ")";
}

void TDataTest::AddCases(std::string_view rule, const TRuleCases& cases)
{
    const size_t shown = std::min(cases.Cases.size(), static_cast<size_t>(MaxLinesPerRule));
    for (size_t i = 0; i < shown; ++i) {
        const TRuleCases::TCase& c = cases.Cases[i];
        Add(std::string(rule), c.Values, c.P, c.Season);
    }
    // With 13 cases, 10 lines name values and one says "... and 3 more values that break the same
    // rule".
    if (cases.Cases.size() > shown)
        Add("   ... and " + std::to_string(cases.Cases.size() - shown) +
            " more values that break the same rule");
}

void TDataTest::AddAtLine(bool failed, std::string_view line, int lineNumber, int season)
{
    // Callers pass the rule's condition as `failed`, so a rule that holds adds nothing.
    if (!failed)
        return;
    std::string place = " (";
    if (season > 0)
        place += "season " + std::to_string(season) + ", ";
    Add(std::string(line) + place + "line " + std::to_string(lineNumber) + ")");
}

std::string TDataTest::NodeText(int p) const { return FormatInt(s_.Node[p], 3); }

} // namespace varnelux
