// The one description of every data group edited in the grids: its key and
// caption, the working file and rows it lives in, which polygons (and
// seasons) its rows cover, and per quantity column the header, units text,
// explanation, work row, range and not-applicable rule. The group editors,
// their checks and the stores of the working files all take their rules from
// here, so that a grid, its check and the file never disagree.
#pragma once

#include "data/UDataMod.h"

#include <string_view>
#include <vector>

namespace varnelux {

// Which rows a group's grid holds.
enum class TGroupSpan {
    AllPolygons,      // "Overall"
    InternalPolygons,
    Sides,            // "Conduct": one row per side of every internal polygon
    ExternalPolygons, // "Extsal", and "Exthead" per season
};

// Where a quantity does not apply; such a value is −1, shown as " -".
enum class TNotApplicable {
    Never,
    Phreatic,        // aquifer type below 1: Ktop, Kvert, Dtop, Hp
    NotSemiConfined, // aquifer type other than 1: Psq
    NoFarmers,       // Kf below 1: Krf
    Undrained,       // Kd below 1: drain properties, Cxa, Cxb, Frd, Gu
    Drained,         // Kd 1 or more: Cx, the salinity of an undrained transition zone
    NoInflow,        // Qinf 0: Cinf
    NoAreaA,         // saved A not above 0: what concerns group A crops
    NoAreaB,         // saved B not above 0: what concerns group B crops
    NoUnirrigated,   // A + B reaches 1 while Kf is below 1: what concerns U land
    NoIrrigation,    // A + B is 0: canal losses and irrigation salinity
    NoPumping,       // saved Gw of the season not above 0: Fw
};

struct TGroupColumn {
    std::string_view Header;
    std::string_view Units;  // text of the units row
    std::string_view Hint;   // explanation of the symbol
    int WorkRow;             // 1-based row of the work area (quantity of the file)
    TNotApplicable NotApplicable = TNotApplicable::Never;
    // The store writes −1 where the rule holds; otherwise the rule only
    // decides what the grid shows and which values must not be negative.
    bool ClearedOnStore = true;
};

struct TGroupDefinition {
    std::string_view Key;
    std::string_view Caption;      // of its radio button
    bool Seasonal;                 // on the seasonal tab: a season column after the node column
    int FileNumber;                // working file Name01 … Name20
    int LoadRows;                  // rows passed to the load operation
    int StoreRows;                 // rows passed to the store operation
    TGroupSpan Span;
    // The fixed columns at the left: the node column, then the season
    // column of a seasonal group or the neighbour column of "Conduct".
    std::vector<TGroupColumn> Fixed;
    std::vector<TGroupColumn> Quantities;
    std::vector<std::string_view> Notes; // the notes beside the grid; empty: none
};

// The groups of the polygonal tab and of the seasonal tab in the order of
// their radio buttons ("Durations", which has no grid, is not among them).
const std::vector<TGroupDefinition>& PolygonalGroups();
const std::vector<TGroupDefinition>& SeasonalGroups();

// The group of `key`, or nullptr for an unknown key.
const TGroupDefinition* FindGroup(std::string_view key);

// The seasonal-tab group kept in working file `fileNumber` ("Exthead" not
// included), or nullptr.
const TGroupDefinition* SeasonalGroupOfFile(int fileNumber);

// Whether `rule` holds for internal polygon `polygon` (0-based) in season
// `season` (0-based; ignored by the rules that are not seasonal), with the
// index arrays and saved copies of `data`. `inflow` is the Qinf to judge
// Cinf by (the one just typed, or the one loaded).
bool NotApplicableHolds(const TDataMod& data, TNotApplicable rule, size_t polygon, size_t season,
                        double inflow = 0);

} // namespace varnelux
