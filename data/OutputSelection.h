// Selections of an output file: the output categories of the output tab and
// the values of one category, either for every internal polygon in one
// season of one year ("Polygonal data per season") or for one polygon in
// every season the file holds ("Time data per polygon"). Every reading goes
// through the block index of TOutputFile.
#pragma once

#include "data/OutputFile.h"

#include <array>
#include <string_view>
#include <vector>

namespace varnelux {

enum class TOutputCategory {
    Characteristics,      // node, X, Y, area per polygon
    SoilSalinity,         // CrA
    AverageSalinity,      // AvC
    SubsoilSalinity,      // Cxf
    OtherSalinity,        // Cti
    SaltStorage,          // Zs
    GroundwaterFlow,      // Gti
    Discharge,            // Gd
    WaterTableDepth,      // Dw
    Percolation,          // LrA
    CapillaryRise,        // RrA
    CanalIrrigation,      // It
    IrrigationEfficiency, // FfA
    Evaporation,          // EaU
    CropArea,             // A
    Frequency,            // the whole frequency file
    FlowFile,             // the whole groundwater-flow file
};
inline constexpr int NrOfOutputCategories = 17;
inline constexpr int MaxOutputValueCount = 8;

struct TCategoryInfo {
    TOutputCategory Category;
    std::string_view RadioButton; // component name on the output tab
    std::string_view Caption;     // shown exactly, trailing blanks included
    std::string_view Symbol;      // CategorySymbol; empty for the three without values
};

// The categories from top to bottom of the radio group.
const std::array<TCategoryInfo, NrOfOutputCategories>& OutputCategories();
const TCategoryInfo& CategoryInfo(TOutputCategory category);
// The category whose symbol is `symbol` (a group file's header names it), or
// Characteristics when none.
TOutputCategory CategoryOfSymbol(std::string_view symbol);

// The quantities read for a category, in the order of OutputValues.
std::vector<int> CategoryQuantities(TOutputCategory category, bool perSeason);

// The values of one selection. Quantity k of record r is OutputValues[k][r];
// a value that does not apply is −1.
struct TOutputValues {
    TOutputCategory Category = TOutputCategory::Characteristics;
    bool PerSeasonData = false;
    int SelectedYear = 0, SelectedSeason = 0; // per season
    int SelectedPolygon = 0;                  // time data
    int OutputValueCount = 0;
    int OutputRowCount = 0;
    std::array<std::vector<double>, MaxOutputValueCount> OutputValues;
    std::vector<int> Quantity;             // symbol of each quantity
    std::vector<int> Year, Season, Node;   // of each record, from its block
    std::vector<double> Duration;          // months, per season 1 … NrOfSeasons
    // Depths of the water table are kept negative below the surface for
    // tables and graphs; the colour maps turn them positive again.
    bool DepthsNegated = false;

    double Value(int k, int r) const { return OutputValues[static_cast<size_t>(k)][static_cast<size_t>(r)]; }
    // Whether quantity k has at least one value above 0.
    bool HasPositive(int k) const;
    // Sets the sign of the depths (Dw, the first quantity of the depth
    // category) to below-surface negative or positive; never twice.
    void NegateDepths(bool negative);
};

// Every internal polygon in year `year`, season `season`. Throws TFileError
// when the file holds no results of that season.
TOutputValues ReadSeasonData(const TOutputFile& file, TOutputCategory category, int year, int season);

// The polygons `nodes` in that order, in year `year`, season `season`.
TOutputValues ReadSelectedPolygons(const TOutputFile& file, TOutputCategory category, int year,
                                   int season, const std::vector<int>& nodes);

// Polygon `node` in every season the file holds, in file order, each record
// labelled with the year and season of its block.
TOutputValues ReadTimeData(const TOutputFile& file, TOutputCategory category, int node);

// "Polygonal characteristcs": node, map coordinates and area per polygon.
struct TPolygonRow {
    int Node = 0;
    double X = 0, Y = 0, Area = 0;
};
std::vector<TPolygonRow> ReadPolygonTable(const TOutputFile& file);

} // namespace varnelux
