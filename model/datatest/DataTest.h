// The pass of the data test through one input file: each block of the file is
// read into the model's arrays and then tested, so the problems appear in the
// order of the file. Used by RunDataTest only.
#pragma once

#include "data/NumText.h"
#include "data/TextFile.h"
#include "model/season/ModelState.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace varnelux {

// Comparisons of reals that come from sums or differences of typed values
// (0.6 + 9.7 + 1.7, SL − Dr − Dt …): values within the tolerance count as
// equal, so rounding never turns a boundary value into an error.
inline bool IsAbove(double a, double b) { return a > b && !NearlyEqual(a, b); }
inline bool IsBelow(double a, double b) { return a < b && !NearlyEqual(a, b); }

// A rule broken by more values lists this many of them and counts the rest.
inline constexpr int MaxLinesPerRule = 10;

// The values that break one rule, each named by the array it was read into,
// its polygon position p and its season (0 for a polygonal quantity).
struct TRuleCases {
    struct TCase {
        const void* Values;
        int P;
        int Season;
    };
    std::vector<TCase> Cases;

    template <typename TValues>
    void If(bool fails, const TValues& values, int p, int season = 0)
    {
        if (fails)
            Cases.push_back({&values, p, season});
    }
};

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
    // Every message names where its value stands: after the rule's own
    // wording, the polygon's node number, the season and the line of the input
    // file, " (node 12, season 2, line 57)".
    void Add(std::string line) { lines_.push_back(std::move(line)); }
    void Add(std::string line, const void* values, int p, int season = 0)
    {
        Add(std::move(line) + Place(values, p, season));
    }
    // A rule that covers many values: one line for each value that breaks it,
    // the first MaxLinesPerRule of them, then one line with the count of the rest.
    void AddCases(std::string_view rule, const TRuleCases& cases);
    // The cases of a rule: `test(p, cases)` for every internal polygon, or
    // `test(season, p, cases)` for every season and, within it, every polygon.
    template <typename TTest>
    TRuleCases PolygonCases(TTest test) const
    {
        TRuleCases cases;
        for (int p = 1; p <= Ni_; ++p)
            test(p, cases);
        return cases;
    }
    template <typename TTest>
    TRuleCases SeasonCases(TTest test) const
    {
        TRuleCases cases;
        for (int season = 1; season <= Ns_; ++season)
            for (int p = 1; p <= Ni_; ++p)
                test(season, p, cases);
        return cases;
    }
    // Rules on values read before the polygons are known: the line only.
    void AddAtLine(bool failed, std::string_view line, int lineNumber, int season = 0);
    // The node number of position p, right-aligned in a field of 3.
    std::string NodeText(int p) const;
    std::string Place(const void* values, int p, int season) const;
    std::string PlaceAt(int p, int line, int season) const;

    // ---- Where the values stand -------------------------------------------------
    // The input-file line of each value, by the array it was read into.
    void NoteLine(const void* values, int index);
    int LineOf(const void* values, int index) const;
    std::unordered_map<const void*, std::vector<int>> lineOf_;
    int durationsLine_ = 0, countsLine_ = 0, scaleLine_ = 0;

    TTextReader& in_;
    TModelState& s_;
    bool carry_;
    std::vector<std::string>& lines_;
    int Ni_ = 0;   // internal polygons
    int N_ = 0;    // all polygons
    int Ns_ = 0;   // seasons
};

} // namespace varnelux
