// Polygonal group files (Name02, Name04 … Name13: one line per quantity, one
// value per internal polygon) and the external-polygon file Name14 (Cq, then
// the water level Hw of every season), loaded into and stored from the work
// area, with the index arrays that derive from them.
#include "data/GroupFiles.h"
#include "data/UDataMod.h"

#include <algorithm>
#include <cmath>

namespace varnelux {

namespace {

// std::lround rounds halves away from zero: 2.5 gives 3 and −1.5 gives −2.
int Rounded(double value) { return static_cast<int>(std::lround(value)); }

std::vector<int> RoundedRow(const std::vector<double>& row)
{
    std::vector<int> result(row.size());
    std::transform(row.begin(), row.end(), result.begin(), Rounded);
    return result;
}

// An index array shorter than i gives the fallback; for example, a missing KdIndex entry counts as
// 0.
int IndexOr(const std::vector<int>& index, size_t i, int fallback)
{
    return i < index.size() ? index[i] : fallback;
}

} // namespace

bool TDataMod::ReportMissingGroupFile(int fileNumber) const
{
    return ReportFailure("The working file " + GroupFileName(fileNumber) + " is missing in " +
                         DataFolder.string() + ": its data group cannot be loaded.");
}

bool TDataMod::WriteGroupText(int fileNumber, const std::string& text) const
{
    try {
        WriteFileAtomically(GroupFile(GroupFileName(fileNumber)), text, TDurability::Scratch);
    } catch (const TFileError& error) {
        return ReportFailure(error.what());
    }
    return true;
}

bool TDataMod::LoadPolyGroup(int fileNumber, int rows)
{
    if (GroupLayout(fileNumber).Kind != TGroupKind::Polygonal)
        return ReportFailure(GroupFileName(fileNumber) + " is not a polygonal group file.");
    // Callers may ask for more rows than the file holds ("Effpor" asks 5).
    int readRows = std::min({rows, GroupLayout(fileNumber).Rows, static_cast<int>(PolyWork.size())});
    // Without Krf, only three rows of Name08 are read; RefreshAgriculturalIndices then fills the
    // fourth row with 1.
    if (fileNumber == 8 && !KrfPresent)
        readRows = std::min(readRows, 3);
    if (!std::filesystem::exists(GroupFile(GroupFileName(fileNumber))))
        return ReportMissingGroupFile(fileNumber);

    // The file holds FileNrOfIntPoly values per row, which may differ from NrOfIntPoly while
    // polygons are being added.
    const int fileCount = std::max(FileNrOfIntPoly, 0);
    std::array<std::vector<double>, 5> read;
    try {
        TTextReader reader(GroupFile(GroupFileName(fileNumber)));
        for (int r = 0; r < readRows; ++r)
            read[static_cast<size_t>(r)] = ReadValueLine(reader, fileCount);
    } catch (const TFileError& error) {
        return ReportFailure(std::string("A reading error occurred. Data cannot be shown\n") +
                             error.what());
    }
    for (size_t i = 0; i < static_cast<size_t>(fileCount); ++i) {
        // A drained polygon whose transition-zone salinity reads 0 has none given.
        if (fileNumber == 11 && readRows >= 2 && IndexOr(KdIndex, i, 0) == 1)
            for (size_t r : {0u, 1u})
                if (read[r][i] == 0)
                    read[r][i] = NotApplicable;
        // Without inflow Qinf its salinity Cinf does not matter.
        if (fileNumber == 13 && readRows >= 2 && read[0][i] == 0)
            read[1][i] = 0;
    }
    // Pads each row to the current count. A file with 5 polygons and 7 now gives two trailing
    // entries of −1; rows beyond readRows keep their old contents.
    const size_t size = static_cast<size_t>(std::max(fileCount, NrOfIntPoly));
    for (int r = 0; r < readRows; ++r) {
        read[static_cast<size_t>(r)].resize(size, NotApplicable); // added polygons
        PolyWork[static_cast<size_t>(r)] = std::move(read[static_cast<size_t>(r)]);
    }

    switch (fileNumber) {
    case 2:
        if (readRows < 4)
            break;
        MapLevel.resize(size);
        // The factor 1.001 lifts values just below a half: 2.4995 becomes 2.502, which rounds to 3
        // rather than 2.
        for (size_t i = 0; i < size; ++i)
            MapLevel[i] = Rounded(PolyWork[0][i] * 1.001);
        // Row 4 replaces whatever aquifer types were there before.
        AquiferType = RoundedRow(PolyWork[3]);
        break;
    case 8:
        RefreshAgriculturalIndices();
        break;
    case 9:
        // For a polygon whose Kd index is below 1, or missing, every row read from Name09 becomes
        // −1.
        for (size_t i = 0; i < size; ++i)
            if (IndexOr(KdIndex, i, 0) < 1)
                for (int r = 0; r < readRows; ++r)
                    PolyWork[static_cast<size_t>(r)][i] = NotApplicable;
        break;
    case 13:
        if (readRows < 1)
            break;
        // Keeps the inflows from the file; entries for added polygons are −1.
        SavedQinf = PolyWork[0];
        std::fill(SavedQinf.begin() + fileCount, SavedQinf.end(), NotApplicable);
        break;
    default:
        break;
    }
    return true;
}

void TDataMod::RefreshAgriculturalIndices()
{
    // A data set without Krf values takes Krf = 1 for every polygon.
    if (!KrfPresent)
        PolyWork[3].assign(PolyWork[0].size(), 1.0);
    KdIndex = RoundedRow(PolyWork[0]);
    KfIndex = RoundedRow(PolyWork[1]);
    KrIndex = RoundedRow(PolyWork[2]);
    KrfIndex = RoundedRow(PolyWork[3]);
}

bool TDataMod::StorePolyGroup(int fileNumber, int rows)
{
    if (GroupLayout(fileNumber).Kind != TGroupKind::Polygonal)
        return ReportFailure(GroupFileName(fileNumber) + " is not a polygonal group file.");
    int writeRows = std::min({rows, GroupLayout(fileNumber).Rows, static_cast<int>(PolyWork.size())});
    const size_t n = static_cast<size_t>(std::max(NrOfIntPoly, 0));
    if (fileNumber == 8) {
        // Ignores rows, so four rows are always written.
        writeRows = 4; // Krf always has its row in the file
        if (!KrfPresent)
            PolyWork[3].assign(std::max(n, PolyWork[0].size()), 1.0);
    }
    std::string text;
    for (int r = 0; r < writeRows; ++r) {
        const std::vector<double>& row = PolyWork[static_cast<size_t>(r)];
        // Nothing is written unless every row covers all internal polygons, because the text is
        // stored only after the loop.
        if (row.size() < n)
            return ReportFailure("The data group of " + GroupFileName(fileNumber) +
                                 " holds fewer values than internal polygons; it was not stored.");
        // Only the first n values are stored; padding beyond the current count is dropped.
        text += FormatGroupRow(fileNumber, r + 1, std::vector<double>(row.begin(), row.begin() + static_cast<long>(n)));
        text += '\n';
    }
    if (!WriteGroupText(fileNumber, text))
        return false;
    // The index arrays are refreshed only after a successful write, so they match the stored
    // values.
    if (fileNumber == 8)
        RefreshAgriculturalIndices();
    return true;
}

bool TDataMod::LoadExtGroup()
{
    if (!std::filesystem::exists(GroupFile("Name14")))
        return ReportMissingGroupFile(14);
    const int fileCount = std::max(FileNrOfExtPoly, 0);
    // The file holds the levels of the seasons it was written with; seasons
    // added since then have none yet.
    const int storedSeasons = std::min(NrOfSeasons, PrevNrOfSeasons);
    std::vector<std::vector<double>> read(static_cast<size_t>(1 + NrOfSeasons));
    try {
        TTextReader reader(GroupFile("Name14"));
        for (int r = 0; r <= storedSeasons; ++r)
            read[static_cast<size_t>(r)] = ReadValueLine(reader, fileCount);
    } catch (const TFileError& error) {
        return ReportFailure(std::string("A reading error occurred. Data cannot be shown\n") +
                             error.what());
    }
    const size_t size = static_cast<size_t>(std::max(fileCount, NrOfExtPoly));
    for (std::vector<double>& row : read)
        row.resize(size, NotApplicable);
    ExtWork = std::move(read);
    return true;
}

bool TDataMod::StoreExtGroup()
{
    const size_t n = static_cast<size_t>(std::max(NrOfExtPoly, 0));
    // Needs the Cq row plus one row for each season; missing rows stop the store before anything
    // is written.
    if (ExtWork.size() < static_cast<size_t>(1 + NrOfSeasons))
        return ReportFailure("The external boundary data hold fewer seasons than the data set; Name14 was not stored.");
    std::string text;
    for (int r = 0; r <= NrOfSeasons; ++r) {
        const std::vector<double>& row = ExtWork[static_cast<size_t>(r)];
        if (row.size() < n)
            return ReportFailure("The external boundary data hold fewer values than external polygons; Name14 was not stored.");
        text += FormatGroupRow(14, r + 1, std::vector<double>(row.begin(), row.begin() + static_cast<long>(n)));
        text += '\n';
    }
    return WriteGroupText(14, text);
}

} // namespace varnelux
