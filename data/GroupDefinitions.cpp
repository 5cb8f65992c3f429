/*
 * Builds the tables that describe every data group: key, title, a seasonal flag, three numbers,
 * the span of polygons or sides it covers, fixed columns, value columns and note lines. The
 * polygonal and seasonal lists are each built once, on first use, and live for the rest of the
 * program, so the pointers FindGroup and SeasonalGroupOfFile return stay valid. Each value column
 * may carry a not-applicable rule, which NotApplicableHolds evaluates for one polygon and season.
 * It reads the aquifer type, Kd and Kf indices, area fractions and pumping from a TDataMod.
 */
#include "data/GroupDefinitions.h"

#include "data/LandUse.h"

namespace varnelux {

namespace {

using N = TNotApplicable;

// The node column of most groups.
const TGroupColumn InternalNode{"Node", "Number", "Node number of internal polygon", 0};

// Columns of one unit and rule, differing in header and hint only.
TGroupColumn Column(std::string_view header, std::string_view units, std::string_view hint,
                    int row, N rule = N::Never, bool cleared = true)
{
    // Fills all six column fields. The default rule Never means the column applies to every
    // polygon.
    return {header, units, hint, row, rule, cleared};
}

// The node and season columns that open every seasonal group, both at row 0. Only the season hint
// differs between groups.
std::vector<TGroupColumn> SeasonalFixed(std::string_view seasonHint)
{
    return {{"Node nr", "  -   ", "Identification number of internal polygon", 0},
            {"Season", " number ", seasonHint, 0}};
}

// Areas and Exthead use the second wording; the other seasonal groups use this one.
constexpr std::string_view SeasonHint =
    "Season number depending on the number of seasons per year, see general data";
constexpr std::string_view SeasonHintAreas =
    "Season number depending on the number of seasons per year, see generaldata";

// The order of push_back is the order PolygonalGroups returns and FindGroup searches.
std::vector<TGroupDefinition> MakePolygonalGroups()
{
    const std::string_view none = " (-)  ";
    const std::string_view salinity = " dS/m ";
    std::vector<TGroupDefinition> groups;
    // Overall is the only group here spanning all polygons, internal and external.
    groups.push_back({"Overall", "Overall system geometry", false, 1, 0, 0, TGroupSpan::AllPolygons,
        {{"Node nr.", " -", "Identification number of polygonal nodal point", 0}},
        {Column("X-coord.", "cm map", "X coordinate as measured on the map in cm", 1),
         Column("Y-coord.", "cm map", "Y coordinate as measured on the map in cm", 2),
         Column("Bottom", "m level", "Bottom level of the aquifer in m", 3),
         Column("K i/e", "index", "Index of internal/external polygons: 1=internal, 2=external", 4)},
        {}});
    // Six side columns, one per possible side, numbered 1 … 6 from the vector's size before each
    // push_back.
    std::vector<TGroupColumn> sides;
    for (std::string_view side : {"Side 1", "Side 2", "Side 3", "Side 4", "Side 5", "Side 6"})
        sides.push_back(Column(side, "", "Neighbor node number at this side",
                               static_cast<int>(sides.size()) + 1));
    groups.push_back({"Network", "Nodal network relations", false, 3, 0, 0,
        TGroupSpan::InternalPolygons,
        {{"Poly nr.", "", "Identification number of polygonal nodal point", 0}}, sides, {}});
    groups.push_back({"Internal", "Internal system properties", false, 2, 4, 4,
        TGroupSpan::InternalPolygons, {InternalNode},
        {Column("SL", " (m)  ", "Level of the soil surface (m)", 1),
         Column("Dr", " (m)  ", "Depth of the root zone (m) equalling the depth to which evaporation   can occur", 2),
         Column("Dt", " (m)  ", "Thickness of the transition zone (m) where flow can be intermediate   between vertical as in the root zone and horizontal as in the aquifer", 3),
         Column("Aq. type", " (-)  ", "Index for phreatic or semi-confined aquifer:  0 = phreatic (free),    1 = semi-confined", 4)},
        {}});
    // Notes are short lines. Every group here that has notes has exactly seven; the others have an
    // empty list. Ktop is marked not applicable on phreatic polygons.
    groups.push_back({"Conduct", "Hydraulic conductivity", false, 3, 0, 0, TGroupSpan::Sides,
        {{"from node", "number", "Node number of internal polygon", 0},
         {"to node", "number", "Neighbor node number", 0}},
        {Column("Kaq", " m/day", "Horizontal hydraulic conductivity of aquifer (m/day)", 1),
         Column("Ktop", " m/day", "Horizontal hydraulic conductivity of transition zone (m/day)", 2, N::Phreatic)},
        {R"(   " - " = n.a.)", "The transition zone", "conductivity is only", "applicable when the",
         "  aquifer is semi-", " confined, see the", "internal system data"}});
    groups.push_back({"Resist", "Hydraulic resistence", false, 3, 0, 0, TGroupSpan::InternalPolygons,
        {{"Node", "number", "Node number of internal polygon", 0}},
        {Column("Kvert", " m/day", "Vertical hydraulic conductivity of semi-confining layer", 1, N::Phreatic),
         Column("Dtop", "  m", "Depth at which the semi-confining layer starts", 2, N::Phreatic)},
        {R"(   " - " = n.a.)", "Values in the table", "are only applicable", "when the aquifer is",
         "  semi-confined,   ", " see the internal  ", " system properties "}});
    // Three porosity columns at rows 1 … 3, none with a rule, so they apply to every internal
    // polygon.
    groups.push_back({"Totpor", "Total porosity in soil strata", false, 4, 3, 3,
        TGroupSpan::InternalPolygons, {InternalNode},
        {Column("Ptr", none, "Total porosity root zone (fraction)  0.1<Ptr<0.9", 1),
         Column("Ptx", none, "Total porosity transition zone (fraction)  0.1<Ptx<0.9", 2),
         Column("Ptq", none, "Total porosity aquifer (fraction)  0.1<Ptq<0.9", 3)},
        {}});
    // Psq uses NotSemiConfined (type ≠ 1), whereas Ktop, Kvert, Dtop and Hp use Phreatic (type <
    // 1). The two differ only for an aquifer type of 2 or more. Psq also passes false for cleared.
    groups.push_back({"Effpor", "Effective porosity soil strata ", false, 5, 5, 4,
        TGroupSpan::InternalPolygons, {InternalNode},
        {Column("Per", none, "Effectve porosity root zone (fraction)  0.01<Per<Ptr<0.5", 1),
         Column("Pex", none, "Effective porosity transition zone (fraction)  0.01<Pex<Ptx<0.5", 2),
         Column("Peq", none, "Effective porosity aquifer (fraction)  0.1<Peq<Ptq<0.5", 3),
         Column("Psq", none, "Storativity of the semi-confined aquifer (fraction),  <Psq<Peq<0.5", 4,
                N::NotSemiConfined, false)},
        {R"(   " - " = n.a.)", "The storativity Psq", "is only applicable", " when the aquifer",
         " is semi-confined, ", " see the internal", "    system data"}});
    groups.push_back({"Leaching", "Leaching efficiency in strata", false, 6, 3, 3,
        TGroupSpan::InternalPolygons, {InternalNode},
        {Column("Flr", none, "Leaching efficiency root zone (ratio)  0.01<Flr<2", 1),
         Column("Flx", none, "Leaching efficiency transition zone (ratio)  0.01<Flx<2", 2),
         Column("Flq", none, "Leaching efficiency aquifer (ratio)  0.01<Flq<2", 3)},
        {}});
    // Krf is not applicable where Kf is below 1, and it passes false for cleared.
    groups.push_back({"Agricult", "Indices of agricultural practices", false, 8, 4, 4,
        TGroupSpan::InternalPolygons, {InternalNode},
        {Column("Kd", none, "Index for the presence of a horizontal subsurface drainage system:    0=No, 1=Yes", 1),
         Column("Kf", none, "Index for the siumulation of farmers responses: 0=No, 1=Yes", 2),
         Column("Kr", none, "Rotation key, Kr = 0, 1, 2, . . 7 or 10,  see \"Kr Help\"", 3),
         Column("Krf", none, "Index for inclusion of rotation type Kr  in farmers responses Kf:     0=No, 1=Yes", 4,
                N::NoFarmers, false)},
        {" The Krf index is only", " applicable when Kf=1.", "      ", " A version with MORE  ",
         " rotation (Kr) OPTIONS", " can be made available", " on request."}});
    // All three drain columns are not applicable where Kd is below 1.
    groups.push_back({"Drainage", "Subsurface drainage system", false, 9, 3, 3,
        TGroupSpan::InternalPolygons, {InternalNode},
        {Column("Dd", " (m)  ", "Drain depth (m), Dd > root zone depth", 1, N::Undrained),
         Column("QH1", " 1/day", "Q-H ratio for flow below drain level, Hooghoudt equation, see symbols list", 2, N::Undrained),
         Column("QH2", " 1/day", "Q-H ratio for flow above drain level, Hooghoudt equation, see symbols list", 3, N::Undrained)},
        {R"(    " - " = n.a.)", "The properties of the", "drain system are only", " applicable when the",
         "Kd drainage index is 1", " see the agricultural", " practices data group"}});
    groups.push_back({"Saltroot", "Initial salinity rootzone", false, 10, 3, 3,
        TGroupSpan::InternalPolygons, {InternalNode},
        {Column("CrA", salinity, "Initial soil salinity of the root zone in irrigated land under group A crops", 1),
         Column("CrB", salinity, "Initial soil salinity of the root zone in irrigated land under group B crops", 2),
         Column("CrU", salinity, "Initial soil salinity of the root zone in unirrigated (U) land ", 3)},
        {}});
    // Cxa and Cxb follow Undrained while Cx follows Drained. Exactly one of these two rules holds
    // for any polygon, so each polygon needs either the pair or Cx, never both.
    groups.push_back({"Saltdeep", "Initial salinity subsoil", false, 11, 4, 4,
        TGroupSpan::InternalPolygons, {InternalNode},
        {Column("Cxa", salinity, "Initial soil salinity of the transition zone above drain level", 1, N::Undrained),
         Column("Cxb", salinity, "Initial soil salinity of the transition zone below drain level", 2, N::Undrained),
         Column("Cx", salinity, "Initial soil salinity of the transtion zone without drainage system", 3, N::Drained),
         Column("Cq", salinity, "Initial soil salinity of the aquifer", 4)},
        {R"(   " - " = n.a.)", "The transition zone", "salinity data needed", " depend on presence",
         "of a drainage system", " See drainage index", "in Agric. Practices"}});
    groups.push_back({"Critdepth", "Critical depth capillary rise", false, 12, 3, 3,
        TGroupSpan::InternalPolygons, {InternalNode},
        {Column("Dc", " (m) ", "Critical depth of the water table for capillary rise: below this depth capillary rise is absent. Dc > rootzone depth", 2)},
        {}});
    // The only polygonal group over external polygons only.
    groups.push_back({"Extsal", "External aquifer salinity", false, 14, 1, 1, TGroupSpan::ExternalPolygons,
        {{"Node", "Number", "Node number of external polygon", 0}},
        {Column("Cq", salinity, "Salt concentration of the the ground water in the aquifer of the      external polygons", 1)},
        {}});
    // Hw applies everywhere; Hp only where the aquifer type is 1 or more.
    groups.push_back({"Hydhead", "Initial water level/pressure", false, 12, 3, 3,
        TGroupSpan::InternalPolygons, {InternalNode},
        {Column("Hw", " (m) ", "Initial water level with respect to reference level", 1),
         Column("Hp", " (m) ", "Initial water pressure in semi-confined aquifer with respect to       reference level", 3,
                N::Phreatic, false)},
        {R"(  " - " = n.a.)", " The water pressure", " data needed depend", " on the presence of",
         " a semi-confined", " aquifer, see under", " internal system"}});
    // Cinf's rule depends on the inflow value the caller passes to NotApplicableHolds, not on data
    // stored in TDataMod.
    groups.push_back({"Qinflow", "Aquifer inflow/outflow conditions ", false, 13, 3, 3,
        TGroupSpan::InternalPolygons, {InternalNode},
        {Column("Qinf", " m/year", "Constant inflow condition into the aquifer. The inflow may come       through cracks from a deeper aquifer, or a geological fault line", 1),
         Column("Cinf", salinity, "Salt concentration of the aquifer inflow Qinf", 2, N::NoInflow, false),
         Column("Qout", " m/year", "Constant outflow condition from the aquifer. The outflow may go       through cracks into, a deeper aquifer, or a geological fault line", 3)},
        {R"(  " - " = n.a.)", "", " The data on salt", " concentration are", " only needed when",
         " inflow Qi is > 0", " "}});
    return groups;
}

// Every group here begins with the node and season columns. Exthead is the only one over external
// polygons.
std::vector<TGroupDefinition> MakeSeasonalGroups()
{
    const std::string_view season = "m/season";
    std::vector<TGroupDefinition> groups;
    // The rice indices follow their own area fraction: Rice A is not applicable where area A is 0
    // or less.
    groups.push_back({"Areas", "Irrigated area fractions and rice crop", true, 18, 4, 4,
        TGroupSpan::InternalPolygons, SeasonalFixed(SeasonHintAreas),
        {Column("Area A", "fraction", "Irrigated area fraction under group A crops 0 < A < 1,  0 < A+B < 1", 1),
         Column("Area B", "fraction", "Irrigated area fraction under group B crops 0 < B < 1,  0 < A+B < 1", 2),
         Column("Rice A", "  -   ", "Rice cropping index A: whether the group A crop is submerged rice     (paddy).  1 = Yes,  0 = No", 3, N::NoAreaA),
         Column("Rice B", "  -   ", "Rice cropping index B: whether the group B crop is submerged rice     (paddy).  1 = Yes,  0 = No", 4, N::NoAreaB)},
        {R"(   " - " = n.a.)", " Rice crop indices", "are only applicable", "if the corresponding",
         " area fraction is", " greater than zero", ""}});
    // EpU uses NoUnirrigated, which looks at both Kf and the area fractions.
    groups.push_back({"Climate", "Rainfall and crop evaporation", true, 15, 4, 4,
        TGroupSpan::InternalPolygons, SeasonalFixed(SeasonHint),
        {Column("Rain", season, "Seasonal rainfall/precipitation, m/season", 1),
         Column("EpA", season, "Seasonal potential evapotranspiration from the land under group A     crops,  m3/season per m2 A area", 2, N::NoAreaA),
         Column("EpB", season, "Seasonal potential evapotranspiration from the land under group B     crops,  m3/season per m2 B land", 3, N::NoAreaB),
         Column("EpU", season, "Seasonal potential evapotranspiration from the fallow or unirrigated Uland,  m3/season per m2 U area", 4, N::NoUnirrigated)},
        {R"(   " - " = n.a.)", "The evaporation data", "are only applicable", "if the area fraction",
         "concerned is greater", " than zero, see the", "area fractions data"}});
    groups.push_back({"Surfdrain", "Surface inflow/outflow/drainage", true, 16, 4, 4,
        TGroupSpan::InternalPolygons, SeasonalFixed(SeasonHint),
        {Column("SiU", season, "Seasonal surface inflow into the fallow or unirrigated U land,        m3/season per m2 U area", 1, N::NoUnirrigated),
         Column("SoU", season, "Seasonal surface outflow (runoff) from the fallow or unirrigated U    land,  m3/season per m2 U area", 2, N::NoUnirrigated),
         Column("SdA", season, "Seasonal surface drainage from the irrigated land under group A crops, m3/season per m2 A area", 3, N::NoAreaA),
         Column("SdB", season, "Seasonal surface drainage from the irrigated land under group B crops, m3/season per m2 B area", 4, N::NoAreaB)},
        {R"(    " - " = n.a.)", "Surface runoff data", "are only applicable", "if the area fraction",
         "concerned is greater", "than zero, see the", "area fractions data"}});
    // Lc and Ci use NoIrrigation, which holds only when A + B is exactly 0. Both pass false for
    // cleared.
    groups.push_back({"Irrigation", "Irrigation and field applications", true, 19, 4, 4,
        TGroupSpan::InternalPolygons, SeasonalFixed(SeasonHint),
        {Column("Lc", season, "Deep percolation losses from the irrigation canal system (leakage) to the underground,  m3/season per m2 total area", 1, N::NoIrrigation, false),
         Column("Ci", " dS/m   ", "Salt concentration of the irrigation water", 2, N::NoIrrigation, false),
         Column("IaA", season, "Seasonal field irrigation application to the land under group A crops m3/season per m2 A area, excluding reused drain and well water", 3, N::NoAreaA),
         Column("IaB", season, "Seasonal field irrigation application to the land under group B crops m3/season per m2 B area, excluding reused drain and well water", 4, N::NoAreaB)},
        {R"(   " - " = n.a.)", "Field irrig. data", "are only applicable", "if the area fraction",
         "concerned is greater", " than zero, see the", "area fractions data"}});
    groups.push_back({"Storeff", "Storage/irrigation efficiency", true, 7, 3, 3,
        TGroupSpan::InternalPolygons, SeasonalFixed(SeasonHint),
        {Column("FsA", "fraction", "Storage efficiency of water in the root zone of the irrigated land    under A group crops, 0<FsA<1", 1, N::NoAreaA),
         Column("FsB", "fraction", "Storage efficiency of water in the root zone of the irrigated land    under B group crops, 0<FsB<1", 2, N::NoAreaB),
         Column("FsU", "fraction", "Storage efficiency of water in the root zone of unirrigated or fallow U land,  0<FsU<1", 3, N::NoUnirrigated)},
        {R"(   " - " = n.a.)", "Storage effic. data", "are only applicable", "if the area fraction",
         "concerned is greater", " than zero, see the", "area fractions data"}});
    // Gw has no rule, so it applies to drained and undrained polygons alike; Frd only to drained
    // ones.
    groups.push_back({"Welldis", "Well discharge, drainage control", true, 17, 2, 2,
        TGroupSpan::InternalPolygons, SeasonalFixed(SeasonHint),
        {Column("Gw", season, "Pumpage from wells tapping the aquifer, m3/season per m2 total area", 1),
         Column("Frd", "fraction", "Drainage reduction factor to check excessive drainage (0<Frd<1).      Frd=0 : no reduction,  Frd=1 : 100% restricted", 2, N::Undrained)},
        {R"(   " - " = n.a.)", "The drainage control", " is only applicable", "if a drainage system",
         "is present, see agr.", "  practices on the", " polygonal tabsheet"}});
    // Fw's rule reads the stored pumping Gw of the same season, not area fractions.
    groups.push_back({"Reuse", "Re-use of drain and well water", true, 20, 2, 2,
        TGroupSpan::InternalPolygons, SeasonalFixed(SeasonHint),
        {Column("Gu", season, "Gu: Subsurface drainage water used for irrigation (m3/season per m2 total area).  At first, use first Gu=0 to judge the the amount available.", 1, N::Undrained),
         Column("Fw", "fraction", "Fw: Seasonal fraction of pumped well water (Gw) used for irrigation.  (0 < Fw < 1).  Only applicable to nodes with Gw > 0", 2, N::NoPumping)},
        {R"(   " - " = n.a.)", "The re-use data are", "required when well", " pumping>0 resp. a",
         "dr. syst. is present", "See data previously ", "    provided"}});
    std::vector<TGroupColumn> externalFixed = SeasonalFixed(SeasonHintAreas);
    // Its file number 14 is also Extsal's, but SeasonalGroupOfFile skips external spans, so it
    // never returns this group.
    groups.push_back({"Exthead", "External boundary conditions", true, 14, 1, 1,
        TGroupSpan::ExternalPolygons, externalFixed,
        {Column("Hw", "  m", "Level of the water table in the external polygons, boundary condition (m above reference level)", 2)},
        {}});
    return groups;
}

// A bounds-checked read: an index past the end, including any index into an empty vector, gives
// `fallback`. Example: with AquiferType of size 3, polygon 5 reads 0.
template <typename T>
T At(const std::vector<T>& values, size_t i, T fallback)
{
    return i < values.size() ? values[i] : fallback;
}

} // namespace

// Built on the first call; later calls return the same vector.
const std::vector<TGroupDefinition>& PolygonalGroups()
{
    static const std::vector<TGroupDefinition> groups = MakePolygonalGroups();
    return groups;
}

const std::vector<TGroupDefinition>& SeasonalGroups()
{
    static const std::vector<TGroupDefinition> groups = MakeSeasonalGroups();
    return groups;
}

// Polygonal groups are searched first. All keys in both lists are distinct, so the order does not
// change the result. The match is exact and case-sensitive; an unknown key gives nullptr.
const TGroupDefinition* FindGroup(std::string_view key)
{
    for (const auto* list : {&PolygonalGroups(), &SeasonalGroups()})
        for (const TGroupDefinition& group : *list)
            if (group.Key == key)
                return &group;
    return nullptr;
}

// The internal-polygon seasonal groups have distinct file numbers, so the first match is the only
// one. File 14 and any number outside the seasonal list give nullptr.
const TGroupDefinition* SeasonalGroupOfFile(int fileNumber)
{
    for (const TGroupDefinition& group : SeasonalGroups())
        if (group.FileNumber == fileNumber && group.Span == TGroupSpan::InternalPolygons)
            return &group;
    return nullptr;
}

// Evaluates one column rule for one polygon and season. Data vectors that are missing or too short
// count as 0.
bool NotApplicableHolds(const TDataMod& data, TNotApplicable rule, size_t polygon, size_t season,
                        double inflow)
{
    // An index past the last season slot reads that last slot instead of going out of range.
    season = std::min(season, static_cast<size_t>(MaxSeasons - 1));
    // Read before the switch even for rules that do not use them; a missing entry gives 0.
    const double a = At(data.SavedA[season], polygon, 0.0);
    const double b = At(data.SavedB[season], polygon, 0.0);
    switch (rule) {
    case N::Never:
        return false;
    case N::Phreatic:
        // A missing aquifer type reads as 0, so it counts as phreatic.
        return At(data.AquiferType, polygon, 0) < 1;
    case N::NotSemiConfined:
        return At(data.AquiferType, polygon, 0) != 1;
    case N::NoFarmers:
        // Kf and Kd entries that are missing read as 0, so NoFarmers and Undrained hold, and
        // Drained does not.
        return At(data.KfIndex, polygon, 0) < 1;
    case N::Undrained:
        return At(data.KdIndex, polygon, 0) < 1;
    case N::Drained:
        return At(data.KdIndex, polygon, 0) >= 1;
    case N::NoInflow:
        // Exact comparison: any non-zero inflow, even a negative one, makes Cinf applicable.
        return inflow == 0;
    case N::NoAreaA:
        return a <= 0;
    case N::NoAreaB:
        return b <= 0;
    case N::NoUnirrigated:
        // With farmers' responses (Kf ≥ 1) the U columns always apply. Without them, they apply
        // only when UnirrigatedLandAbsent(a, b) is false.
        return At(data.KfIndex, polygon, 0) < 1 && UnirrigatedLandAbsent(a, b);
    case N::NoIrrigation:
        // Example: a = 0.3 and b = 0 make irrigation applicable; only both at 0 make it not
        // applicable.
        return a + b == 0;
    case N::NoPumping:
        // Written as a negated comparison, so a Gw that is 0, negative, NaN or missing all count
        // as no pumping.
        return !(At(data.SavedGw[season], polygon, 0.0) > 0);
    }
    // Reached only for a rule value outside the named cases.
    return false;
}

} // namespace varnelux
