// Class limits of the colour maps: the six automatic limits that split the
// range of a quantity into seven equal classes, or up to nine limits of the
// user's own with a colour code per class; the class and colour of a value;
// the legend and the title under the map.
#pragma once

#include "data/OutputSelection.h"
#include "network/NetworkPicture.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace varnelux {

inline constexpr int MaxClassLimits = 9;
inline constexpr int AutomaticLimitCount = 6;
inline constexpr int NrOfColourCodes = 14;

enum class TLimitMode { Automatic, UserPreferred };

struct TClassLimits {
    TLimitMode Mode = TLimitMode::Automatic;
    int NrOfLimits = AutomaticLimitCount;               // 3 … 9 in user mode
    std::array<double, MaxClassLimits> Limits{};        // L1 … L9, ascending
    std::array<int, MaxClassLimits> ColourCodes{1, 2, 3, 4, 5, 6, 7, 8, 9}; // of classes 1 … 9

    int LimitsInUse() const { return Mode == TLimitMode::Automatic ? AutomaticLimitCount : NrOfLimits; }
    // Automatic limits, six of them, as after opening an output file.
    void Reset();
};

// Lk = low + (high − low) × k / 7, k = 1 … 6.
std::array<double, AutomaticLimitCount> AutomaticLimits(double low, double high);

// The range the automatic limits split.
struct TMapRange {
    double Low = 0, High = 7;
    double Largest = 7;   // the quantity's largest value (legend format)
    bool Valid = false;   // false: no data; the limits then run from 0 to 7
};

// The quantity of a selection a colour map shows: the single quantity of
// the average salinity (AvC), depth (Dw), salt storage (Zs) and evaporation
// (EaU), otherwise `chosen` (0-based position, from the column window).
int MappedQuantity(TOutputCategory category, int chosen);
// Whether the category needs the column window to choose its quantity.
bool NeedsColumnChoice(TOutputCategory category);

// Value of quantity k of record r as the map classifies it: depths of the
// water table positive below the surface.
double ColouredValue(const TOutputValues& values, int k, int r);

TMapRange ColourMapRange(const TOutputValues& values, int k);
// The same for values of the input maps (topography, conductivity); no
// value: not valid.
TMapRange ValuesRange(const std::vector<double>& values);

// Class 1 … n + 1 of a value among the n limits in use (a value equal to a
// limit belongs to the class below it).
int ClassOf(double value, const TClassLimits& limits);

TMapColour AutomaticClassColour(int classNumber); // 1 … 7
TMapColour ColourOfCode(int code);                // 1 … 14
inline constexpr TMapColour Olive{128, 128, 0};
inline constexpr TMapColour Yellow{255, 255, 0};

// Colour of class 1 … n + 1: the automatic colours, or the user's code per
// class and olive above the last limit.
TMapColour ClassNumberColour(int classNumber, const TClassLimits& limits);

// Fill colour of a polygon; none (white) for no data: a negative value, and
// in automatic mode also 0. Groundwater flows classify every value.
std::optional<TMapColour> ClassColour(double value, const TClassLimits& limits, bool flows);

// Limits as text with enough decimals that neighbouring limits differ
// (at least `minDecimals`), so small quantities keep limits that mean
// something.
std::vector<std::string> LimitTexts(const std::vector<double>& limits, int minDecimals);

// The class boxes under the map. `largest` is the range's largest value,
// `average` the quantity's mean over the polygons.
std::vector<TMapLegendEntry> LegendEntries(const TClassLimits& limits, bool flows, double largest,
                                           double average);
std::string LegendNote(const TClassLimits& limits);

// "CrA (land under A-type crops)" … of quantity k of a category.
std::string QuantityDescription(TOutputCategory category, int k);
// The title of an output colour map; `valid` false gives the no-data title.
std::string ColourMapTitle(TOutputCategory category, int k, int year, int season, bool valid);

inline constexpr char TopographicMapTitle[] = " Topographic surface level classes in m.";
inline constexpr char ConductivityMapTitle[] = " Aquifer hydraulic conductivity classes in m/day.";

} // namespace varnelux
