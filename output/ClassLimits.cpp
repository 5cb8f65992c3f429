/*
 * Classifies output and input values for the colour maps and builds each map's title and legend. A
 * map range comes from ColourMapRange or ValuesRange, and AutomaticLimits splits it into six
 * limits; user mode uses the limits in TClassLimits instead. ClassOf places a value among those
 * limits, ClassColour and ClassNumberColour turn the class into a fill colour, and LegendEntries
 * prints the same limits and colours. Quantity positions k are shared by MappedQuantity,
 * TitleParts and QuantityDescription.
 */
#include "output/ClassLimits.h"

#include "output/GraphScales.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace varnelux {

namespace {

using C = TOutputCategory;

// Prints `value` with `decimals` decimals, right-aligned in at least 4 characters. For example,
// 2.5 with 1 decimal gives " 2.5". The legend texts use it.
std::string Format(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%4.*f", decimals, value);
    return text;
}

// Holds the pieces of a map title. ColourMapTitle joins Prefix, the description of quantity k,
// Unit and the year and season. Descriptions is indexed by the quantity position k.
struct TTitleParts {
    const char* Prefix;
    const char* Unit;
    std::vector<const char*> Descriptions;
};

// Empty strings in Descriptions only hold positions. EaU stays at index 6, AvC at 2, Zs at 4 and
// Dw at 0, matching the positions MappedQuantity returns. Unlisted categories give empty parts, so
// their descriptions are empty.
TTitleParts TitleParts(C category)
{
    switch (category) {
    case C::SoilSalinity:
        return {"Classification of soil salinity ", " in dS/m for year ",
                {"CrA (land under A-type crops)", "CrB (land under B-type crops)", "CrU (unirrigated land)",
                 "Cr4 (full crop rotation)", "C0* (land with crop rotation)", "C1* (land with crop rotation)",
                 "C2* (land with crop rotation)", "C3* (land with crop rotaion)"}};
    case C::SubsoilSalinity:
        return {"Classification of subsoil salinity ", " in dS/m for year ",
                {"Cxf (transition zone)", "Cxa (transition zone above drain level)",
                 "Cxb (transition zone below drain level)", "Cqf (aquifer)"}};
    case C::OtherSalinity:
        return {"Classification of salinity ", " in dS/m for year ",
                {"Cti (incoming groundwater transition zone)", "Cqi (incoming groundwater aquifer)",
                 "Ci (irrigation water)", "Cd (drainage water) ", "Cw (well water)"}};
    case C::GroundwaterFlow:
        return {" Groundwater flow classes ", " in m/season for year ",
                {"Gti (incoming groundwater transition zone)", "Gto (outgoing groundwater transition zone)",
                 "Gtv (upward seepage transition zone)", "Gqi (incoming aquifer)", "Gqo (outgoing aquifer)",
                 "Gaq (upward seepage from aquifer)", "Gnt (net flow)"}};
    case C::Discharge:
        return {" Drain and well discharge classes: ", " in m/season for year ",
                {"Gd (total)", "Ga (from above drain level)", "Gb from above drain level)", "Gw (from wells)"}};
    case C::Percolation:
        return {" Percolation classes for ", " in m/season for year ",
                {"LrA (from land with A-type crops)", "LrB (from land with B-type crops)",
                 "LrU (from unirrigated land)", "Lr (total)"}};
    case C::CapillaryRise:
        return {" Capillary rise classes for ", " in m/season for year ",
                {"RrA (into root zone of A-type crops)", "RrB (into root zone of B-type crops)",
                 "RrU (into unirrigated land)", "Rr (total into root zone)"}};
    case C::CanalIrrigation:
        return {" Irrigation classes for ", " in m/season for year ",
                {"It (total irrigation)", "Is (net canal supply)", "IaA (field irrigation of A-type crops)",
                 "IaB (field irrigation of B-type crops)", "Io (bypass)"}};
    case C::IrrigationEfficiency:
        return {" Classes for ", " for year ",
                {"Ffa (irrigation efficiency of A-type crops)", "FfB (irrigation efficiency of A-type crops)",
                 "Fft (overall irrigation efficiency)", "JsA (irrigation sufficiency of A-type crops)",
                 "JsB (irrigation sufficiency of B-type crops)"}};
    case C::Evaporation:
        return {"Classification of net evaporation ", " in m/season for year ",
                {"", "", "", "", "", "", "EaU (from unirrigated land)"}};
    case C::CropArea:
        return {" Crop area fractions of ", " for year ",
                {"A land (under group A crops)", "B land (under group B crops)", "U (seasonally unirrigated) land",
                 "Uc (permanently unirrigated) land"}};
    case C::AverageSalinity:
        return {"", "", {"", "", "AvC"}};
    case C::SaltStorage:
        return {"", "", {"", "", "", "", "Zs"}};
    case C::WaterTableDepth:
        return {"", "", {"Dw"}};
    default:
        return {"", "", {}};
    }
}

} // namespace

// Restores every default: automatic mode, six limits, all limits zero and colour codes 1 to 9.
void TClassLimits::Reset() { *this = TClassLimits{}; }

// Divides the range into seven equal classes, so k = 1 … 6 gives the six inner limits. For
// example, low 2 and high 9 give 3, 4, 5, 6, 7 and 8.
std::array<double, AutomaticLimitCount> AutomaticLimits(double low, double high)
{
    std::array<double, AutomaticLimitCount> limits{};
    for (int k = 1; k <= AutomaticLimitCount; ++k)
        limits[static_cast<size_t>(k - 1)] = low + (high - low) * k / 7;
    return limits;
}

// True for the categories with several quantities, whose column must be picked in the column
// window. Every other category uses the single quantity given by MappedQuantity.
bool NeedsColumnChoice(TOutputCategory category)
{
    switch (category) {
    case C::SoilSalinity:
    case C::SubsoilSalinity:
    case C::OtherSalinity:
    case C::GroundwaterFlow:
    case C::Discharge:
    case C::Percolation:
    case C::CapillaryRise:
    case C::CanalIrrigation:
    case C::IrrigationEfficiency:
    case C::CropArea:
        return true;
    default:
        return false;
    }
}

// The fixed positions match the quantity indices in TitleParts: AvC 2, Dw 0, Zs 4 and EaU 6. Any
// other category keeps the position chosen by the caller.
int MappedQuantity(TOutputCategory category, int chosen)
{
    switch (category) {
    case C::AverageSalinity: return 2;
    case C::WaterTableDepth: return 0;
    case C::SaltStorage: return 4;
    case C::Evaporation: return 6;
    default: return chosen;
    }
}

// Flips the sign only for quantity 0 of the water-table depth, and only when the values hold
// negated depths. A stored -1.5 is therefore classified as 1.5 m below the surface.
double ColouredValue(const TOutputValues& values, int k, int r)
{
    const double v = values.Value(k, r);
    return values.Category == C::WaterTableDepth && k == 0 && values.DepthsNegated ? -v : v;
}

// Works on a copy with NegateDepths(false), so the caller's values keep their sign state. When the
// scale of quantity k is not valid, the default range 0 to 7 is returned, marked invalid. Depths
// have their low end clamped at 0. Salt storage and evaporation keep signed ends. Groundwater
// flows keep a signed low end, so -0.3 stays -0.3. All other categories use absolute values at
// both ends.
TMapRange ColourMapRange(const TOutputValues& values, int k)
{
    TOutputValues positive = values;
    positive.NegateDepths(false);
    const TQuantityScale scale = ValueRanges(positive)[static_cast<size_t>(k)];
    TMapRange range;
    if (!scale.Valid)
        return range;
    range.Valid = true;
    range.Largest = scale.Largest;
    switch (values.Category) {
    case C::WaterTableDepth:
        range.High = scale.Largest;
        range.Low = std::max(0.0, scale.Smallest);
        break;
    case C::SaltStorage:
    case C::Evaporation:
        range.High = scale.Largest;
        range.Low = scale.Smallest;
        break;
    case C::GroundwaterFlow:
        range.High = std::abs(scale.Largest);
        range.Low = scale.Smallest;
        break;
    default:
        range.High = std::abs(scale.Largest);
        range.Low = std::abs(scale.Smallest);
        break;
    }
    return range;
}

// Wraps the input values as quantity 2 of an average-salinity set, so ColourMapRange takes its
// default case with absolute ends. A count of 3 makes index 2 a valid quantity.
TMapRange ValuesRange(const std::vector<double>& values)
{
    TOutputValues column;
    column.Category = C::AverageSalinity;
    column.OutputValueCount = 3;
    column.OutputRowCount = static_cast<int>(values.size());
    column.OutputValues[2] = values;
    return ColourMapRange(column, 2);
}

// Returns the first class whose limit is at least the value, assuming ascending limits. With
// limits 1 … 6, the value 3 is class 3, 3.5 is class 4, and anything above 6 is class 7.
int ClassOf(double value, const TClassLimits& limits)
{
    const int n = limits.LimitsInUse();
    for (int k = 0; k < n; ++k)
        if (value <= limits.Limits[static_cast<size_t>(k)])
            return k + 1;
    return n + 1;
}

// Clamping gives a class below 1 the first colour and one above 7 the last.
TMapColour AutomaticClassColour(int classNumber)
{
    static constexpr TMapColour Colours[7] = {{90, 146, 228},  {0, 255, 255},  {128, 255, 128}, {19, 172, 53},
                                              {247, 214, 191}, {255, 128, 64}, {255, 255, 0}};
    return Colours[std::clamp(classNumber, 1, 7) - 1];
}

// A code outside 1 … 14 is clamped to the nearest end swatch.
TMapColour ColourOfCode(int code)
{
    static constexpr TMapColour Codes[NrOfColourCodes] = {
        {65, 167, 70},   {155, 218, 139}, {255, 252, 106}, {255, 165, 0},   {255, 0, 0},
        {255, 0, 255},   {104, 169, 240}, {153, 245, 253}, {192, 192, 192}, {210, 134, 98},
        {249, 188, 57},  {190, 204, 104}, {190, 177, 228}, {157, 192, 152}};
    return Codes[std::clamp(code, 1, NrOfColourCodes) - 1];
}

// In user mode, class n + 1, the class above the last limit, is always olive. Lower classes look
// up their own colour code, so classNumber must be at least 1, as ClassOf always gives.
TMapColour ClassNumberColour(int classNumber, const TClassLimits& limits)
{
    if (limits.Mode == TLimitMode::Automatic)
        return AutomaticClassColour(classNumber);
    if (classNumber > limits.NrOfLimits)
        return Olive;
    const int code = limits.ColourCodes[static_cast<size_t>(classNumber - 1)];
    // A code outside the swatches leaves the class its automatic colour.
    return code >= 1 && code <= NrOfColourCodes ? ColourOfCode(code) : AutomaticClassColour(classNumber);
}

std::optional<TMapColour> ClassColour(double value, const TClassLimits& limits, bool flows)
{
    // Flows are coloured whatever their sign. Other quantities get no fill when negative, and none
    // at zero in automatic mode, where zero counts as no data; a user's classes do colour zero.
    if (!flows && (value < 0 || (value == 0 && limits.Mode == TLimitMode::Automatic)))
        return std::nullopt;
    return ClassNumberColour(ClassOf(value, limits), limits);
}

// Starts at `minDecimals` and adds decimals until no two neighbouring limits that differ print
// alike, stopping at 10. For example, 0.12 and 0.14 print alike at 0 and 1 decimals but differ at
// 2, so 2 is used. Equal limits never force more decimals, and an empty list returns at once.
std::vector<std::string> LimitTexts(const std::vector<double>& limits, int minDecimals)
{
    for (int decimals = minDecimals;; ++decimals) {
        std::vector<std::string> texts;
        bool distinct = true;
        for (size_t i = 0; i < limits.size(); ++i) {
            texts.push_back(Format(limits[i], decimals));
            if (i > 0 && limits[i] != limits[i - 1] && texts[i] == texts[i - 1])
                distinct = false;
        }
        if (distinct || decimals >= 10)
            return texts;
    }
}

// Gives n + 1 boxes: "<= L1", then "Lk-1 - Lk" for k = 2 … n (with " to " for flows), then "> Ln",
// coloured as ClassNumberColour colours the classes.
std::vector<TMapLegendEntry> LegendEntries(const TClassLimits& limits, bool flows, double largest,
                                           double average)
{
    const int n = limits.LimitsInUse();
    const std::vector<double> used(limits.Limits.begin(), limits.Limits.begin() + n);
    // Decimals of the first box follow the range's largest value: 2 up to about 1, 1 between 10
    // and 100, otherwise 0. A largest value of 50, for instance, gives 1 decimal.
    const int firstDecimals = largest < 1.001 ? 2 : (largest > 10 && largest < 100) ? 1 : 0;
    // Flows use whole numbers. Other quantities follow the polygon mean: 2 decimals below 1, 1
    // decimal from 1 up to 10, and none from 10 up.
    const int otherDecimals = flows ? 0 : average < 1 ? 2 : average >= 10 ? 0 : 1;
    const std::vector<std::string> first = LimitTexts(used, firstDecimals);
    const std::vector<std::string> other = LimitTexts(used, otherDecimals);
    std::vector<TMapLegendEntry> entries;
    auto colour = [&](int cls) { return ClassNumberColour(cls, limits); };
    entries.push_back({" <= " + first[0] + "  ", colour(1)});
    for (int k = 2; k <= n; ++k)
        entries.push_back({other[static_cast<size_t>(k - 2)] + (flows ? " to " : " -") +
                               other[static_cast<size_t>(k - 1)] + "  ",
                           colour(k)});
    // The last box repeats the top limit in use, so n must be at least 1.
    entries.push_back({" > " + other[static_cast<size_t>(n - 1)] + "  ", colour(n + 1)});
    return entries;
}

std::string LegendNote(const TClassLimits& limits)
{
    // The automatic note covers values left white as zero or negative; the user note covers values
    // outside the user's classes.
    return limits.Mode == TLimitMode::Automatic ? "White color: no data of this kind present"
                                                : "White color: no data present in the classes defined.";
}

// A position outside the category's list, or an unlisted category, yields an empty description.
std::string QuantityDescription(TOutputCategory category, int k)
{
    const TTitleParts parts = TitleParts(category);
    return k >= 0 && k < static_cast<int>(parts.Descriptions.size()) ? parts.Descriptions[static_cast<size_t>(k)]
                                                                     : "";
}

// Without valid data, the title names the quantity and says no colours are shown. Salt storage,
// average salinity and depth have fixed titles; every other category joins the TitleParts pieces.
// For example, Percolation k = 0 in year 3, season 2 gives " Percolation classes for LrA (from
// land with A-type crops) in m/season for year 3 season 2" followed by 20 blanks.
std::string ColourMapTitle(TOutputCategory category, int k, int year, int season, bool valid)
{
    const std::string description = QuantityDescription(category, k);
    if (!valid)
        return " In group " + description + " no data are present." + " Hence no map colors shown.              ";
    const std::string when = std::to_string(year) + " season " + std::to_string(season);
    const std::string tail(20, ' ');
    switch (category) {
    case C::SaltStorage:
        return "Classification of salt storage at surfcae Zs in m.dS/m for year " + when;
    case C::AverageSalinity:
        return "Classification of weighted average salinity in dS/m m for year " + when + tail;
    case C::WaterTableDepth:
        return "Classification of watertable depth in m for year " + when + tail;
    default: {
        const TTitleParts parts = TitleParts(category);
        return parts.Prefix + description + parts.Unit + when + tail;
    }
    }
}

} // namespace varnelux
