#include "cli/ResultTable.h"

#include "data/NumText.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <ostream>
#include <vector>

namespace varnelux::cli {

namespace fs = std::filesystem;

namespace {

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The value fields of a data line of the output file: an 8-character label,
// then values of 10 characters 20 apart.
std::string Field(const std::string& line, int index)
{
    const size_t start = 8 + static_cast<size_t>(index) * 20;
    if (line.size() < start + 10)
        return "";
    return line.substr(start, 10);
}

struct TColumn {
    const char* Symbol;
    const char* Unit;
    const char* Meaning;
};

constexpr TColumn Columns[] = {
    {"Dw", "m", "depth of the water table below the soil surface, season average"},
    {"Gd", "m/season", "subsurface drainage (\"-\": the polygon has no drains)"},
    {"AvC", "dS/m", "average root-zone salinity of the polygon, over its land types"},
    {"Cqf", "dS/m", "salinity of the aquifer water"},
};
constexpr int ColumnWidth = 14;

std::string RightAligned(const std::string& text, int width)
{
    return std::string(static_cast<size_t>(std::max(0, width - static_cast<int>(text.size()))), ' ') +
           text;
}

} // namespace

std::string PlainNumber(const std::string& field)
{
    const std::string text = Trimmed(field);
    auto value = ParseTypedReal(text, '.');
    if (!value)
        return text;
    if (*value == 0)
        return "0";
    // Three significant digits, as the output file holds them.
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(*value))));
    return Trimmed(FormatFixed(*value, 1, std::max(0, 2 - magnitude)));
}

// The last season's blocks are the file's last `polygons` blocks of 24
// lines, so only that tail is read (a full run's file is over a hundred
// megabytes), from its first block on.
void PrintLastSeason(const fs::path& outputFile, int polygons, std::ostream& out)
{
    struct TRow { std::string Node, Values[4]; };
    std::ifstream in(outputFile, std::ios::binary);
    // A block line is at most about 100 characters; its first also names the file.
    const std::streamoff tail =
        static_cast<std::streamoff>(polygons) * (24 * 100 + outputFile.string().size());
    in.seekg(0, std::ios::end);
    in.seekg(std::max<std::streamoff>(0, in.tellg() - tail));
    std::vector<TRow> rows;
    std::string year, season, lastYear, lastSeason;
    int offset = -1; // line of the current block, 0 at "  YEAR:"
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("  YEAR:", 0) == 0) {
            offset = 0;
            year = Trimmed(line.substr(7, 7));
            continue;
        }
        if (offset < 0)
            continue;
        ++offset;
        switch (offset) {
        case 2:
            season = Trimmed(line.substr(10, 4));
            if (year != lastYear || season != lastSeason) {
                rows.clear();
                lastYear = year;
                lastSeason = season;
            }
            rows.emplace_back();
            break;
        case 4: rows.back().Node = Trimmed(line.substr(11, 3)); break;
        case 13: rows.back().Values[1] = PlainNumber(Field(line, 0)); break;
        case 14: rows.back().Values[0] = PlainNumber(Field(line, 0)); break;
        case 17: // "  Uc  = … Kr  =   0           AvC =  5.90E+000"
            if (size_t at = line.find("AvC ="); at != std::string::npos)
                rows.back().Values[2] = PlainNumber(line.substr(at + 5));
            break;
        case 20: rows.back().Values[3] = PlainNumber(Field(line, 3)); break;
        default: break;
        }
    }
    if (rows.empty())
        return;
    out << "Last season written: year " << lastYear << ", season " << lastSeason << "\n";
    out << "  Node";
    for (const TColumn& column : Columns)
        out << RightAligned(std::string(column.Symbol) + " (" + column.Unit + ")", ColumnWidth);
    out << "\n";
    for (const TRow& row : rows) {
        out << RightAligned(row.Node, 6);
        for (const std::string& value : row.Values)
            out << RightAligned(value, ColumnWidth);
        out << "\n";
    }
    for (const TColumn& column : Columns)
        out << "  " << column.Symbol << std::string(5 - std::string(column.Symbol).size(), ' ')
            << column.Meaning << "\n";
}

} // namespace varnelux::cli
