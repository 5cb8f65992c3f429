/*
 * Turns the blocks of an output file into one category's table of values, with quantities as
 * columns and records as rows. Each public reader first picks block indices: all blocks of one
 * season, chosen polygons of one season, or every block of one polygon. Prepare then sets the
 * category, its quantity symbols and the season durations, and Fill reads those blocks' records
 * and copies the chosen quantities out of them. The category table, indexed by the enum's value,
 * supplies the radio-button names, captions and symbols.
 */
#include "data/OutputSelection.h"

#include "data/TextFile.h"
#include "data/UDataMod.h"

namespace varnelux {

namespace {

using C = TOutputCategory;

// Listed in the enum's order, so that CategoryInfo can index it by the category's value;
// reordering either one breaks that lookup.
const std::array<TCategoryInfo, NrOfOutputCategories> Categories = {{
    {C::Characteristics, "Char_RadioButton", "Polygonal characteristcs", ""},
    {C::SoilSalinity, "SoilSal_RadioButton", "Detailed soil salinities rootzone", "CrA"},
    {C::AverageSalinity, "AvSal_RadioButton", "Average soil salinity per polygon", "AvC"},
    {C::SubsoilSalinity, "SubSal_RadioButton", "Underground salinities", "Cxf"},
    {C::OtherSalinity, "OtherSal_RadioButton", "Irrigation and other salinities", "Cti"},
    {C::SaltStorage, "SaltSto_RadioButton", "Salt storage at soil surface", "Zs"},
    {C::GroundwaterFlow, "GroundWater_RadioButton", "Groundwater flows in m/season", "Gti"},
    {C::Discharge, "Discharge_RadioButton", "Drain and well discharge", "Gd"},
    {C::WaterTableDepth, "DepthWT_RadioButton", "Depth of the water table", "Dw"},
    {C::Percolation, "Percol_RadioButton", "Percolation from the root zone", "LrA"},
    {C::CapillaryRise, "Capil_RadioButton", "Capillary rise into the rootzone", "RrA"},
    {C::CanalIrrigation, "CanalIrr_RadioButton", "Canal and field irrigation, bypass", "It"},
    {C::IrrigationEfficiency, "IrrEff_RadioButton", "Irrigation efficiency/sufficiency", "FfA"},
    {C::Evaporation, "Evapo_RadioButton", "Evaporation from unirrigated land", "EaU"},
    {C::CropArea, "CropArea_RadioButton", "Irrigated/unirrigated area fractions", "A"},
    {C::Frequency, "Frequency_RadioButton", "Frequency distribution soil salinity", ""},
    {C::FlowFile, "GrwtFlows_RadioButton", "Groundwater flows in m3/season", ""},
}};

// Sets up everything except the rows; Duration gets file.Duration(s) for seasons 1 to NrOfSeasons,
// so Duration[0] belongs to season 1.
TOutputValues Prepare(TOutputCategory category, bool perSeason, const TOutputFile& file)
{
    TOutputValues values;
    values.Category = category;
    values.PerSeasonData = perSeason;
    values.Quantity = CategoryQuantities(category, perSeason);
    values.OutputValueCount = static_cast<int>(values.Quantity.size());
    for (int s = 1; s <= file.NrOfSeasons(); ++s)
        values.Duration.push_back(file.Duration(s));
    return values;
}

// Expects freshly prepared values, because Year, Season and Node are appended to. All
// MaxOutputValueCount lists are sized to the record count and filled with NotApplicable first, so
// lists past OutputValueCount hold nothing else. For a category with no quantities
// (Characteristics, Frequency, FlowFile) only the labels get filled.
void Fill(TOutputValues& values, const std::vector<TOutputRecord>& records)
{
    values.OutputRowCount = static_cast<int>(records.size());
    for (auto& list : values.OutputValues)
        list.assign(records.size(), NotApplicable);
    for (size_t r = 0; r < records.size(); ++r) {
        values.Year.push_back(records[r].Year);
        values.Season.push_back(records[r].Season);
        values.Node.push_back(records[r].Node);
        for (size_t k = 0; k < values.Quantity.size(); ++k)
            values.OutputValues[k][r] = records[r][values.Quantity[k]];
    }
    // Only the depth category flips Dw; SaltStorage reads the same quantities but keeps them as
    // read, since NegateDepths checks the category.
    if (values.Category == C::WaterTableDepth)
        values.NegateDepths(true);
}

// Returns the index of the season's entry in file.Seasons(); a negative FindSeason result becomes
// a TFileError naming the file, year and season.
int RequireSeason(const TOutputFile& file, int year, int season)
{
    const int index = file.FindSeason(year, season);
    if (index < 0)
        throw TFileError("The output file " + file.Path().string() + " holds no results of year " +
                         std::to_string(year) + ", season " + std::to_string(season) + ".");
    return index;
}

// The blocks of one season as a selection per season.
TOutputValues SeasonValues(const TOutputFile& file, TOutputCategory category, int year, int season,
                           const std::vector<int>& blocks)
{
    TOutputValues values = Prepare(category, true, file);
    values.SelectedYear = year;
    values.SelectedSeason = season;
    Fill(values, file.ReadRecords(blocks));
    return values;
}

} // namespace

const std::array<TCategoryInfo, NrOfOutputCategories>& OutputCategories() { return Categories; }

// There is no range check, so the category must be one of the enum's values.
const TCategoryInfo& CategoryInfo(TOutputCategory category)
{
    return Categories[static_cast<size_t>(category)];
}

TOutputCategory CategoryOfSymbol(std::string_view symbol)
{
    // Empty symbols are skipped, so the three categories without values never match; an unknown
    // symbol such as "Xy" falls back to Characteristics.
    for (const TCategoryInfo& info : Categories)
        if (!info.Symbol.empty() && info.Symbol == symbol)
            return info.Category;
    return C::Characteristics;
}

std::vector<int> CategoryQuantities(TOutputCategory category, bool perSeason)
{
    switch (category) {
    // Eight quantities, the most any category has, equal to MaxOutputValueCount.
    case C::SoilSalinity: return {symCrA, symCrB, symCrU, symCr4, symC0, symC1, symC2, symC3};
    case C::AverageSalinity: return {symUc, symKr, symAvC};
    case C::SubsoilSalinity: return {symCxf, symCxa, symCxb, symCqf};
    case C::OtherSalinity: return {symCti, symCqi, symCi, symCd, symCw};
    case C::SaltStorage:
    // Dw comes first because NegateDepths negates OutputValues[0].
    case C::WaterTableDepth: return {symDw, symHw, symHq, symSto, symZs};
    case C::GroundwaterFlow: return {symGti, symGto, symQv, symGqi, symGqo, symGaq, symGnt};
    case C::Discharge: return {symGd, symGa, symGb, symGw};
    case C::Percolation: return {symLrA, symLrB, symLrU, symLrT};
    case C::CapillaryRise: return {symRrA, symRrB, symRrU, symRrT};
    case C::CanalIrrigation: return {symIt, symIs, symIaA, symIaB, symIo};
    case C::IrrigationEfficiency: return {symFfA, symFfB, symFfT, symJsA, symJsB};
    case C::Evaporation: return {symFfA, symFfB, symFfT, symIo, symJsA, symJsB, symEaU};
    case C::CropArea:
        // Uc is read only per season, so time data of CropArea has three columns.
        if (perSeason)
            return {symA, symB, symU, symUc};
        return {symA, symB, symU};
    // Characteristics, Frequency and FlowFile read no quantities.
    default: return {};
    }
}

bool TOutputValues::HasPositive(int k) const
{
    // An index outside the category's quantities gives false instead of reading a list past
    // OutputValueCount.
    if (k < 0 || k >= OutputValueCount)
        return false;
    for (double v : OutputValues[static_cast<size_t>(k)])
        if (v > 0)
            return true;
    return false;
}

void TOutputValues::NegateDepths(bool negative)
{
    // Does nothing for other categories or when the sign already is as asked, so two calls with
    // true negate only once.
    if (Category != C::WaterTableDepth || DepthsNegated == negative)
        return;
    for (double& v : OutputValues[0])
        v = -v;
    DepthsNegated = negative;
}

TOutputValues ReadSeasonData(const TOutputFile& file, TOutputCategory category, int year, int season)
{
    const TOutputSeasonEntry& entry = file.Seasons()[static_cast<size_t>(RequireSeason(file, year, season))];
    std::vector<int> blocks;
    // A season's blocks are contiguous: FirstBlock 10 with BlockCount 3 reads blocks 10, 11 and
    // 12.
    for (int b = entry.FirstBlock; b < entry.FirstBlock + entry.BlockCount; ++b)
        blocks.push_back(b);
    return SeasonValues(file, category, year, season, blocks);
}

TOutputValues ReadSelectedPolygons(const TOutputFile& file, TOutputCategory category, int year,
                                   int season, const std::vector<int>& nodes)
{
    const int index = RequireSeason(file, year, season);
    std::vector<int> blocks;
    // Rows follow the order of nodes; the first node without a block in that season throws, and
    // nothing is returned.
    for (int node : nodes) {
        const int b = file.FindBlock(index, node);
        if (b < 0)
            throw TFileError("The output file " + file.Path().string() + " holds no results of polygon " +
                             std::to_string(node) + " in year " + std::to_string(year) + ", season " +
                             std::to_string(season) + ".");
        blocks.push_back(b);
    }
    return SeasonValues(file, category, year, season, blocks);
}

TOutputValues ReadTimeData(const TOutputFile& file, TOutputCategory category, int node)
{
    const std::vector<int> blocks = file.BlocksOfNode(node);
    if (blocks.empty())
        throw TFileError("The output file " + file.Path().string() + " holds no results of polygon " +
                         std::to_string(node) + ".");
    // Not per season, so SelectedYear and SelectedSeason stay 0, and each row's Year and Season
    // come from its record.
    TOutputValues values = Prepare(category, false, file);
    values.SelectedPolygon = node;
    Fill(values, file.ReadRecords(blocks));
    return values;
}

std::vector<TPolygonRow> ReadPolygonTable(const TOutputFile& file)
{
    std::vector<TPolygonRow> table;
    if (file.Seasons().empty())
        return table;
    // Node, coordinates and area are taken from the first season's blocks alone; a file with no
    // seasons gives an empty table.
    const TOutputSeasonEntry& first = file.Seasons().front();
    std::vector<int> blocks;
    for (int b = first.FirstBlock; b < first.FirstBlock + first.BlockCount; ++b)
        blocks.push_back(b);
    for (const TOutputRecord& record : file.ReadRecords(blocks))
        table.push_back({record.Node, record.X, record.Y, record.Area});
    return table;
}

} // namespace varnelux
