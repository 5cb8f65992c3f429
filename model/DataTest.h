// The pass of the data test through one input file: each block of the file is
// read into the model's arrays and then tested, so the problems appear in the
// order of the file. Used by RunDataTest only.
#pragma once

#include "data/NumText.h"
#include "data/TextFile.h"
#include "model/ModelState.h"

#include <string>
#include <string_view>
#include <vector>

namespace varnelux {

// Comparisons of reals that come from sums or differences of typed values
// (0.6 + 9.7 + 1.7, SL − Dr − Dt …): values within the tolerance count as
// equal, so rounding never turns a boundary value into an error.
inline bool IsAbove(double a, double b) { return a > b && !NearlyEqual(a, b); }
inline bool IsBelow(double a, double b) { return a < b && !NearlyEqual(a, b); }

class TDataTest {
public:
    // `carryInitialState`: year 2 or later of an annual series, where the
    // initial levels and salinities are not read but kept in `state`.
    TDataTest(TTextReader& reader, TModelState& state, bool carryInitialState,
              std::vector<std::string>& errorLines);

    // Reads and tests the whole file. Returns false when the counts of the
    // header make the rest unreadable (listed); a number or file error throws
    // TFileError from the reader.
    bool Run();

private:
    // ---- Header (DataTestHeader.cpp) -----------------------------------------
    bool ReadHeader();
    bool CountsAreUsable();
    void SizeArrays();

    // ---- Network (DataTestNetwork.cpp) ----------------------------------------
    void ReadOverallGeometry();
    void ReadInternalGeometry();
    void ReadConductivities();
    void CheckNeighbours();
    void CheckSemiConfiningLayer();
    bool SidesAreValid(int p) const;

    // ---- Polygonal and seasonal blocks (DataTestBlocks.cpp) -----------------
    void ReadPorosities();
    void ReadLeachingEfficiencies();
    void ReadStorageEfficiencies();
    void ReadAgriculturalPractices();
    void ReadDrainage();
    void ReadSeasonalBlocks();
    void ReadInitialHeads();
    void ReadInitialSalinities();
    void ReadAquiferInOutflow();
    void ReadBoundaryConditions();
    void DerivePermanentAreas();

    // ---- Tests over several blocks (DataTestFinal.cpp) ----------------------
    void CheckInitialSalinities();
    void CheckSeasonalCombinations();
    void CheckAquiferLevels();

    // ---- Reading -------------------------------------------------------------
    int ReadInt(std::string_view what);
    int ReadKey(std::string_view what);
    // `count` reals into values[first … first + count − 1], then the next line.
    void ReadRealLine(TPolyArray& values, int first, int count, std::string_view what);
    void ReadIntLine(TIntArray& values, int first, int count, std::string_view what);
    void ReadKeyLine(TIntArray& values, std::string_view what);
    // One line of Ni values per season.
    void ReadSeasonLines(TSeasonArray& values, std::string_view what);
    void SkipLines(int count);

    // ---- Messages --------------------------------------------------------------
    void Add(std::string line) { lines_.push_back(std::move(line)); }
    void AddOnce(bool failed, std::string_view line);
    // The node number of position p, right-aligned in a field of 3.
    std::string NodeText(int p) const;

    TTextReader& in_;
    TModelState& s_;
    bool carry_;
    std::vector<std::string>& lines_;
    int Ni_ = 0;   // internal polygons
    int N_ = 0;    // all polygons
    int Ns_ = 0;   // seasons
};

} // namespace varnelux
