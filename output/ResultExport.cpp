/*
 * Writes the results of an output file in three forms: a long CSV table, a GeoJSON layer that
 * joins values to the outlines of the network map, and one symbol gathered across every output
 * file of a folder. All three choose their symbols and seasons through the same helpers. Each
 * reads the records of a season through its run of consecutive blocks, so rows come in the order
 * of the chosen seasons and of ReadRecords.
 */
#include "output/ResultExport.h"

#include "data/FastDecimal.h"
#include "data/NumText.h"
#include "data/TextFile.h"
#include "data/UDataMod.h"
#include "network/NetworkMap.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <ostream>

namespace varnelux {

namespace fs = std::filesystem;

namespace {

std::vector<int> AllSymbols()
{
    // Every symbol index from 0 to NrOfOutputSymbols − 1, which is what an empty choice stands
    // for.
    std::vector<int> symbols(NrOfOutputSymbols);
    for (int i = 0; i < NrOfOutputSymbols; ++i)
        symbols[static_cast<size_t>(i)] = i;
    return symbols;
}

std::vector<int> ChosenSymbols(const TExportChoice& choice)
{
    return choice.Symbols.empty() ? AllSymbols() : choice.Symbols;
}

// Indices into file.Seasons() of the chosen year and season.
std::vector<int> ChosenSeasons(const TOutputFile& file, const TExportChoice& choice)
{
    std::vector<int> chosen;
    const auto& seasons = file.Seasons();
    // A zero in either field matches every value: Year 0 with Season 2 picks season 2 of each year
    // held.
    for (size_t i = 0; i < seasons.size(); ++i)
        if ((choice.Year == 0 || seasons[i].Year == choice.Year)
            && (choice.Season == 0 || seasons[i].Season == choice.Season))
            chosen.push_back(static_cast<int>(i));
    return chosen;
}

std::vector<int> BlocksOf(const TOutputSeasonEntry& season)
{
    // Blocks FirstBlock … FirstBlock + BlockCount − 1; a count of 0 reads nothing.
    std::vector<int> blocks(static_cast<size_t>(season.BlockCount));
    for (int b = 0; b < season.BlockCount; ++b)
        blocks[static_cast<size_t>(b)] = season.FirstBlock + b;
    return blocks;
}

// Twice the signed area of a ring (shoelace), positive counter-clockwise.
double TwiceSignedArea(const std::vector<TMapPoint>& ring)
{
    // An empty ring gives 0; the modulo pairs the last corner with the first, which closes the
    // ring.
    double sum = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const TMapPoint& a = ring[i];
        const TMapPoint& b = ring[(i + 1) % ring.size()];
        sum += a.X * b.Y - b.X * a.Y;
    }
    return sum;
}

} // namespace

bool ParseSymbolList(const std::string& text, std::vector<int>& symbols, std::string& error)
{
    // Cleared first, so that "all" returns an empty list, which ChosenSymbols reads as every
    // symbol.
    symbols.clear();
    if (text == "all")
        return true;
    // Names are cut at commas without trimming, so "Cqf, Dw" looks up " Dw". An empty text or a
    // trailing comma hands an empty name to OutputSymbolIndex.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(',', start), text.size());
        const std::string name = text.substr(start, end - start);
        const int symbol = OutputSymbolIndex(name);
        if (symbol < 0) {
            error = "\"" + name + "\" is not a symbol of the output file";
            return false;
        }
        symbols.push_back(symbol);
        start = end + 1;
    }
    return true;
}

int ResolveYear(const TOutputFile& file, const std::string& text)
{
    // Only these two spellings are taken as the last year.
    if (text == "LAST" || text == "last")
        return file.LastYear();
    const auto year = ParseInteger(text);
    // A valid number that the file does not hold also gives −1.
    return year && file.HoldsYear(static_cast<int>(*year)) ? static_cast<int>(*year) : -1;
}

void ExportCsv(const TOutputFile& file, const TExportChoice& choice, std::ostream& out)
{
    const std::vector<int> symbols = ChosenSymbols(choice);
    const std::string_view header = "year,season,node,symbol,value\n";
    // One buffer for a season's rows, the numbers written straight into it: a
    // whole output file holds millions of values, and a string of its own for
    // each would cost more than reading them. A row is at most three numbers
    // of 11 characters, a symbol of 4 and a value.
    constexpr size_t MaxRow = 3 * 12 + 5 + MaxGeneralLength + 1;
    std::unique_ptr<char[]> buffer;
    size_t capacity = 0;
    bool first = true;
    for (int seasonIndex : ChosenSeasons(file, choice)) {
        const TOutputSeasonEntry& season = file.Seasons()[static_cast<size_t>(seasonIndex)];
        // Sized for the worst case of this season. The buffer only grows, so later seasons reuse
        // it.
        const size_t needed = header.size() + static_cast<size_t>(season.BlockCount) * symbols.size() * MaxRow;
        if (needed > capacity) {
            buffer.reset(new char[needed]);
            capacity = needed;
        }
        char* at = buffer.get();
        // The header goes before the rows of the first chosen season only; with no season chosen
        // nothing is written, not even the header.
        if (first)
            at = std::copy(header.begin(), header.end(), at);
        first = false;
        for (const TOutputRecord& record : file.ReadRecords(BlocksOf(season))) {
            // "year,season,node," of every row of the record.
            char key[3 * 12];
            char* keyEnd = key;
            for (int number : {record.Year, record.Season, record.Node}) {
                // The limit keeps one character free in `key` for the comma that follows each
                // number.
                keyEnd = std::to_chars(keyEnd, key + sizeof key - 1, number).ptr;
                *keyEnd++ = ',';
            }
            for (int symbol : symbols) {
                at = std::copy(key, keyEnd, at);
                const std::string_view name = OutputSymbolName(symbol);
                at = std::copy(name.begin(), name.end(), at);
                *at++ = ',';
                // A value that is not shown leaves the cell empty between the comma and the
                // newline.
                if (record.Shown[static_cast<size_t>(symbol)])
                    at = WriteGeneral(at, record[symbol], 6);
                *at++ = '\n';
            }
        }
        // One write per season.
        out.write(buffer.get(), static_cast<std::streamsize>(at - buffer.get()));
    }
}

std::string ExportGeoJson(const TOutputFile& file, const TDataMod& network, const TExportChoice& choice)
{
    const std::vector<int> symbols = ChosenSymbols(choice);
    const std::vector<int> seasons = ChosenSeasons(file, choice);
    // Only when both a year and a season are given do properties keep the bare symbol names.
    // Otherwise year 3, season 2 of Dw becomes "Dw_y3_s2".
    const bool oneSeason = choice.Year != 0 && choice.Season != 0;
    // The chosen values of every node, by property name.
    std::map<int, nlohmann::json> properties;
    // One area per node; a later season read overwrites an earlier one.
    std::map<int, double> area;
    for (int seasonIndex : seasons) {
        const TOutputSeasonEntry& season = file.Seasons()[static_cast<size_t>(seasonIndex)];
        const std::string suffix =
            oneSeason ? "" : "_y" + std::to_string(season.Year) + "_s" + std::to_string(season.Season);
        for (const TOutputRecord& record : file.ReadRecords(BlocksOf(season))) {
            // `operator[]` creates the node's object on its first record.
            nlohmann::json& node = properties[record.Node];
            area[record.Node] = record.Area;
            for (int symbol : symbols) {
                const std::string name = std::string(OutputSymbolName(symbol)) + suffix;
                if (record.Shown[static_cast<size_t>(symbol)])
                    node[name] = record[symbol];
                else
                    node[name] = nullptr;
            }
        }
    }
    // Map centimetres times Scale ÷ 100 give metres.
    const double metresPerCm = network.Scale / 100.0;
    nlohmann::json features = nlohmann::json::array();
    for (const TPolygonOutline& outline : NetworkOutlines(network)) {
        std::vector<TMapPoint> ring = outline.Corners;
        for (TMapPoint& corner : ring) {
            corner.X *= metresPerCm;
            corner.Y *= metresPerCm;
        }
        // A negative area means the corners run clockwise, so they are reversed to run
        // counter-clockwise.
        if (TwiceSignedArea(ring) < 0)
            std::reverse(ring.begin(), ring.end());
        nlohmann::json coordinates = nlohmann::json::array();
        for (const TMapPoint& corner : ring)
            coordinates.push_back({corner.X, corner.Y});
        // The first corner is repeated at the end, because a GeoJSON ring must be closed.
        if (!ring.empty())
            coordinates.push_back({ring.front().X, ring.front().Y});
        nlohmann::json feature = {
            {"type", "Feature"},
            {"geometry", {{"type", "Polygon"}, {"coordinates", nlohmann::json::array({coordinates})}}},
        };
        nlohmann::json props = {{"node", outline.Node}};
        // An outline without records gets only "node"; records of nodes that have no outline are
        // left out.
        if (area.count(outline.Node))
            props["area_m2"] = area[outline.Node];
        if (properties.count(outline.Node))
            props.update(properties[outline.Node]);
        feature["properties"] = props;
        features.push_back(feature);
    }
    nlohmann::json collection = {{"type", "FeatureCollection"}, {"features", features}};
    return collection.dump() + "\n";
}

void CollectResults(const fs::path& folder, int symbol, const std::string& year, int season, std::ostream& out,
                    std::vector<std::string>& problems)
{
    std::vector<fs::path> files;
    // Only regular files with the extension ".out" are taken. Sorting the paths puts the variants
    // in the order of their names.
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".out" && entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    out << "variant,node," << OutputSymbolName(symbol) << "\n";
    for (const fs::path& path : files) {
        try {
            const TOutputFile file = TOutputFile::Open(path);
            const int y = ResolveYear(file, year);
            // A year of −1 skips the season search and reports the file as holding no such
            // results.
            const int seasonIndex = y < 0 ? -1 : file.FindSeason(y, season);
            if (seasonIndex < 0) {
                problems.push_back(path.string() + " holds no results of year " + year + ", season "
                                   + std::to_string(season));
                continue;
            }
            const std::string variant = path.stem().string();
            for (const TOutputRecord& record :
                 file.ReadRecords(BlocksOf(file.Seasons()[static_cast<size_t>(seasonIndex)]))) {
                out << variant << "," << record.Node << ",";
                // A value that is not shown leaves the last cell empty.
                if (record.Shown[static_cast<size_t>(symbol)])
                    out << FormatGeneral(record[symbol], 6);
                out << "\n";
            }
        } catch (const TFileError& error) {
            problems.push_back(error.what());
        }
    }
}

} // namespace varnelux
