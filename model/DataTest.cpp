/*
 * Drives the data test through one input file and holds its shared reading helpers. Run reads the
 * header first, because its counts size every array and set Ni_ and Ns_ for the line readers. The
 * blocks are then read in file order, and the tests that combine blocks run last. Every message
 * goes to the caller's error lines.
 */
#include "model/DataTest.h"

#include <climits>
#include <cmath>

namespace varnelux {

TDataTest::TDataTest(TTextReader& reader, TModelState& state, bool carryInitialState,
                     std::vector<std::string>& errorLines)
    : in_(reader), s_(state), carry_(carryInitialState), lines_(errorLines)
{
}

// Each reader consumes its own lines from the shared reader, so swapping two calls would read one
// block's values as another's.
bool TDataTest::Run()
{
    // With unusable counts nothing more is read, and the messages listed so far stand.
    if (!ReadHeader())
        return false;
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
    CheckInitialSalinities();
    CheckSeasonalCombinations();
    CheckAquiferLevels();
    return true;
}

int TDataTest::ReadInt(std::string_view what)
{
    // Values outside the int range are reported through the reader's Fail, with the number and
    // what was being read.
    long long value = in_.ReadInteger(what);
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
    // lround rounds halves away from zero: 1.000 gives 1, 0.5 gives 1, -0.5 gives -1.
    return static_cast<int>(std::lround(value));
}

void TDataTest::ReadRealLine(TPolyArray& values, int first, int count, std::string_view what)
{
    for (int p = first; p < first + count; ++p)
        values[p] = in_.ReadReal(what);
    in_.SkipLine();
}

void TDataTest::ReadIntLine(TIntArray& values, int first, int count, std::string_view what)
{
    for (int p = first; p < first + count; ++p)
        values[p] = ReadInt(what);
    in_.SkipLine();
}

void TDataTest::ReadKeyLine(TIntArray& values, std::string_view what)
{
    // Fills only positions 1 to Ni_, so ReadHeader must already have set Ni_ and sized the array.
    for (int p = 1; p <= Ni_; ++p)
        values[p] = ReadKey(what);
    in_.SkipLine();
}

void TDataTest::ReadSeasonLines(TSeasonArray& values, std::string_view what)
{
    // Each season's row is its own line of Ni_ values, for seasons 1 to Ns_.
    for (int season = 1; season <= Ns_; ++season)
        ReadRealLine(values[season], 1, Ni_, what);
}

void TDataTest::SkipLines(int count)
{
    for (int i = 0; i < count; ++i)
        in_.SkipLine();
}

void TDataTest::AddOnce(bool failed, std::string_view line)
{
    // Callers build the flag over all polygons and seasons, so a fault found in many places gives
    // a single message.
    if (failed)
        Add(std::string(line));
}

// Node[p] is the node number read for position p, not p itself: position 2 with node 17 gives "
// 17".
std::string TDataTest::NodeText(int p) const { return FormatInt(s_.Node[p], 3); }

} // namespace varnelux
