// The seven lines of general data that open both the input file and the
// working file Name0: titles; years, seasons, Ky and the storage-efficiency
// marker; season durations; numbers of polygons and the Krf marker; numbers
// of sides; scale, time step and accuracy.
#pragma once

#include "data/TextFile.h"
#include "data/UDataMod.h"

#include <array>
#include <string>
#include <vector>

namespace varnelux {

struct TGeneralHeader {
    std::string Title1, Title2;
    int NrOfYears = 0;
    int NrOfSeasons = 0;
    int Ky = 0;
    bool SeasonalMarker = false; // "99" after Ky: storage efficiencies per season
    std::array<double, MaxSeasons> Duration{};
    int TotNrOfPoly = 0;
    int NrOfIntPoly = 0;
    int NrOfExtPoly = 0;
    bool KrfMarker = false;      // "1" after the numbers of polygons: Krf present
    std::vector<int> NrOfSides;
    int Scale = 0;
    int TimeStep = 0;
    int Accuracy = 0;
};

// Reads the seven lines. The counts that size everything after them are
// checked here: 1 … 4 seasons, no negative numbers of polygons, a total equal
// to internal plus external and at most MaxPolygons, 0 … 6 sides. A problem
// throws TFileError naming the file, the line and the rule.
TGeneralHeader ReadGeneralHeader(TTextReader& reader);

// Puts the header into the data set (titles, counts, durations, sides,
// scale, time step, accuracy, AnnualMode); the markers are left to the caller.
void ApplyGeneralHeader(TDataMod& data, const TGeneralHeader& header);

// The seven lines from the data set, both markers always written.
std::string FormatGeneralHeader(const TDataMod& data);

} // namespace varnelux
