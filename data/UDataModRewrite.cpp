// The working files rewritten as a whole: the blank set of a new network,
// and every group file brought to new numbers of polygons after polygons
// were added or removed, keeping the values of the polygons that remain.
#include "data/GroupFiles.h"
#include "data/NumText.h"
#include "data/UDataMod.h"

#include <algorithm>
#include <numeric>

namespace varnelux {

namespace {

// Message shown when a working group file cannot be written; WriteGroupFileOrFail puts the file
// error's own text on the line below it.
const char* const CreateFailure = "A temporary file could not be created, Varnelux cannot proceed";

// Old positions of the polygons that keep their place, then −1 for the new ones.
std::vector<int> ExtendedMap(int oldCount, int newCount)
{
    // The map has one slot per new polygon, each starting at −1; a negative newCount gives an
    // empty map.
    std::vector<int> map(static_cast<size_t>(std::max(newCount, 0)), -1);
    // The first min(old, new) slots get 0, 1, 2 …; old 3 and new 5 give {0, 1, 2, −1, −1}, and old
    // 5 and new 3 give {0, 1, 2}, so the last two old polygons are dropped.
    std::iota(map.begin(), map.begin() + std::clamp(oldCount, 0, newCount), 0);
    return map;
}

// Builds result[k] = values[map[k]] when map[k] is a valid index into values, and `fresh`
// otherwise: values {a, b, c} with map {2, −1, 0} give {c, fresh, a}. Being a template, it remaps
// scalar columns and whole per-side arrays alike.
template <typename T>
std::vector<T> Remapped(const std::vector<T>& values, const std::vector<int>& map, T fresh)
{
    std::vector<T> result(map.size(), fresh);
    for (size_t k = 0; k < map.size(); ++k)
        if (map[k] >= 0 && static_cast<size_t>(map[k]) < values.size())
            result[k] = values[static_cast<size_t>(map[k])];
    return result;
}

} // namespace

// Writes the whole file atomically as scratch data; on a TFileError it returns whatever
// ReportFailure returns, and callers stop at the first false.
bool TDataMod::WriteGroupFileOrFail(int fileNumber, const std::string& text) const
{
    try {
        WriteFileAtomically(GroupFile(GroupFileName(fileNumber)), text, TDurability::Scratch);
    } catch (const TFileError& error) {
        return ReportFailure(std::string(CreateFailure) + "\n" + error.what());
    }
    return true;
}

// Reads a row group file in the shape it had on disk, remaps each line through the map of its
// polygon kind, and writes it again. Positions that map to −1 become NotApplicable.
bool TDataMod::RewriteRowFile(int fileNumber, const std::vector<int>& internalMap,
                              const std::vector<int>& externalMap)
{
    const TGroupLayout& layout = GroupLayout(fileNumber);
    const bool external = layout.Kind == TGroupKind::External;
    // The file on disk was written with the earlier number of seasons, so PrevNrOfSeasons sets the
    // line count, clamped to 1 … MaxSeasons.
    const int seasons = std::clamp(PrevNrOfSeasons, 1, MaxSeasons);
    int linesPerRow = 1;
    int rows = layout.Rows;
    // Name07 holding a single storage efficiency set keeps one line per quantity instead of one
    // per season.
    if (layout.Kind == TGroupKind::Seasonal && !(fileNumber == 7 && !SeasonalStorEff))
        linesPerRow = seasons;
    // External files hold one Cq line and one head line per season, each with one value per
    // external polygon.
    if (external)
        rows = 1 + seasons;
    const bool krfGenerated = fileNumber == 8 && !KrfPresent;
    if (krfGenerated)
        rows = 3;
    // FileNrOf… are the counts the files on disk were written with, not the new ones.
    const int oldCount = external ? FileNrOfExtPoly : FileNrOfIntPoly;
    const std::vector<int>& map = external ? externalMap : internalMap;

    if (!std::filesystem::exists(GroupFile(GroupFileName(fileNumber))))
        return ReportMissingGroupFile(fileNumber);
    std::vector<std::vector<double>> lines;
    try {
        TTextReader reader(GroupFile(GroupFileName(fileNumber)));
        for (int l = 0; l < rows * linesPerRow; ++l)
            lines.push_back(ReadValueLine(reader, oldCount));
    } catch (const TFileError& error) {
        return ReportFailure(std::string("A reading error occurred\n") + error.what());
    }
    if (krfGenerated) // the file is written with its Krf row, 1 for every polygon
        lines.emplace_back(static_cast<size_t>(oldCount), 1.0);

    std::string text;
    for (size_t l = 0; l < lines.size(); ++l) {
        // This gives the 1-based quantity of line l: with 4 lines per row, l = 5 is row 2.
        int row = static_cast<int>(l) / linesPerRow + 1;
        text += FormatGroupRow(fileNumber, row, Remapped(lines[l], map, NotApplicable));
        text += '\n';
    }
    return WriteGroupFileOrFail(fileNumber, text);
}

// Groups 2, 8 and 13 are reloaded first, and 18 before 19, because loading Name19 computes
// IrrigationTotal from the SavedA and SavedB that loading Name18 stores. The && chain stops at the
// first load that fails.
bool TDataMod::ReloadIndexArrays()
{
    const int agricultRows = KrfPresent ? 4 : 3;
    return LoadPolyGroup(2, 4) && LoadPolyGroup(8, agricultRows) && LoadPolyGroup(13, 3) &&
           LoadSeasonGroup(18, 4) && LoadSeasonGroup(17, 2) && LoadSeasonGroup(19, 4);
}

// Name03 gets one line per internal polygon: its node number, then for each side the neighbour's
// node and two blank conductivities. Two blank lines follow, for Dtop and Kvert in the order
// ReadConductivityBlock reads them. Every row group file is then filled with blank entries, sized
// by the current NrOfSeasons.
bool TDataMod::CreateBlankGroupFiles()
{
    const std::string blank(NotApplicableEntry);
    auto blankLine = [&](int count) {
        std::string line;
        for (int i = 0; i < count; ++i)
            line += blank;
        return line + '\n';
    };
    // Name03: the relations as entered, without conductivities yet.
    std::string relations;
    for (size_t i = 0; i < static_cast<size_t>(std::max(NrOfIntPoly, 0)); ++i) {
        relations += FieldInt(i < Node.size() ? Node[i] : 0, 5);
        // A polygon without a NrOfSides entry gets no sides, and the count is clamped to 0 …
        // MaxSides.
        int sides = i < NrOfSides.size() ? std::clamp(NrOfSides[i], 0, MaxSides) : 0;
        for (size_t s = 0; s < static_cast<size_t>(sides); ++s)
            relations += FieldInt(i < Neighbour.size() ? Neighbour[i][s] : 0, 5) + blank + blank;
        relations += '\n';
    }
    relations += blankLine(NrOfIntPoly) + blankLine(NrOfIntPoly);
    if (!WriteGroupFileOrFail(3, relations))
        return false;

    for (int number : RowGroupFileNumbers) {
        const TGroupLayout& layout = GroupLayout(number);
        std::string text;
        int lines = layout.Rows * (layout.Kind == TGroupKind::Seasonal ? NrOfSeasons : 1);
        if (layout.Kind == TGroupKind::External)
            lines = 1 + NrOfSeasons;
        for (int l = 0; l < lines; ++l)
            text += blankLine(layout.Kind == TGroupKind::External ? NrOfExtPoly : NrOfIntPoly);
        if (!WriteGroupFileOrFail(number, text))
            return false;
    }
    return true;
}

// The file counts change only after every file has been rewritten. RewriteRowFile reads with
// FileNrOfIntPoly and FileNrOfExtPoly, so changing them earlier would make the later files be read
// with the new counts.
bool TDataMod::ExtendGroupFiles()
{
    const std::vector<int> internalMap = ExtendedMap(FileNrOfIntPoly, NrOfIntPoly);
    const std::vector<int> externalMap = ExtendedMap(FileNrOfExtPoly, NrOfExtPoly);
    for (int number : RowGroupFileNumbers)
        if (!RewriteRowFile(number, internalMap, externalMap))
            return false;
    FileNrOfIntPoly = NrOfIntPoly;
    FileNrOfExtPoly = NrOfExtPoly;
    return ReloadIndexArrays();
}

bool TDataMod::CompactGroupFiles()
{
    // The network list still holds the polygons from before the removal,
    // old internal ones first; Ki/e now says what each one becomes: −1 gone,
    // 1 internal, 2 external. A polygon that changed kind has no values of
    // its new kind yet and gets −1, so every row has the new number of values.
    const size_t listed = std::min(Kie.size(), static_cast<size_t>(FileNrOfIntPoly + FileNrOfExtPoly));
    std::vector<int> internalMap, externalMap, internalNodes;
    for (size_t p = 0; p < listed; ++p) {
        const int position = static_cast<int>(p);
        const bool wasInternal = position < FileNrOfIntPoly;
        if (Kie[p] == 1) {
            internalMap.push_back(wasInternal ? position : -1);
            // The node numbers of the kept internal polygons, in list order, for the rewritten
            // Name03.
            internalNodes.push_back(p < Node.size() ? Node[p] : 0);
        } else if (Kie[p] == 2)
            externalMap.push_back(wasInternal ? -1 : position - FileNrOfIntPoly);
    }

    if (!ReadRelationsFile(NrRemoved < 1 ? TRelationsMode::Started : TRelationsMode::Starting))
        return false;
    // One NotApplicable per side: the fresh Kaq and Ktop row of a polygon that had no internal
    // values.
    std::array<double, MaxSides> unknown;
    unknown.fill(NotApplicable);
    NrOfSides = Remapped(NrOfSides, internalMap, MaxSides);
    Neighbour = Remapped(Neighbour, internalMap, std::array<int, NeighbourSlots>{});
    Kaq = Remapped(Kaq, internalMap, unknown);
    Ktop = Remapped(Ktop, internalMap, unknown);
    Dtop = Remapped(Dtop, internalMap, NotApplicable);
    Kvert = Remapped(Kvert, internalMap, NotApplicable);
    if (!WriteGroupFileOrFail(3, RelationsText(internalNodes)))
        return false;
    for (int number : RowGroupFileNumbers)
        if (!RewriteRowFile(number, internalMap, externalMap))
            return false;

    // The new counts are the map sizes. They are set after the rewrite for the same reason as in
    // ExtendGroupFiles.
    NrOfIntPoly = static_cast<int>(internalMap.size());
    NrOfExtPoly = static_cast<int>(externalMap.size());
    FileNrOfIntPoly = NrOfIntPoly;
    FileNrOfExtPoly = NrOfExtPoly;
    return ReloadIndexArrays();
}

} // namespace varnelux
