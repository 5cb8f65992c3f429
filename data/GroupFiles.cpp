/*
 * Knows the row layout of each working group file, writes stored values into fixed-width fields,
 * and reads lines of values back with errors that name the file and line. GroupLayout looks a file
 * number up in a fixed table. FormatGroupRow passes each value to FormatGroupValue, which takes
 * width and decimals from ValueFormat and pads through FieldFixed. ReadValueLine and
 * ReadIntegerLine take the next line from the reader, cut it with SplitTokens and parse the first
 * count tokens.
 */
#include "data/GroupFiles.h"

#include "data/NumText.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace varnelux {

namespace {

// Each entry gives file number, row count and kind. GroupLayout searches the entries in order, so
// the first entry with a number wins.
constexpr TGroupLayout Layouts[] = {
    {2, 4, TGroupKind::Polygonal},  {4, 3, TGroupKind::Polygonal},
    {5, 4, TGroupKind::Polygonal},  {6, 3, TGroupKind::Polygonal},
    {7, 3, TGroupKind::Seasonal},   {8, 4, TGroupKind::Polygonal},
    {9, 3, TGroupKind::Polygonal},  {10, 3, TGroupKind::Polygonal},
    {11, 4, TGroupKind::Polygonal}, {12, 3, TGroupKind::Polygonal},
    {13, 3, TGroupKind::Polygonal}, {14, 1, TGroupKind::External},
    {15, 4, TGroupKind::Seasonal},  {16, 4, TGroupKind::Seasonal},
    {17, 2, TGroupKind::Seasonal},  {18, 4, TGroupKind::Seasonal},
    {19, 4, TGroupKind::Seasonal},  {20, 2, TGroupKind::Seasonal},
};

struct TValueFormat {
    int Width;
    int Decimals;
};

// A case that breaks out of the switch, such as a Name02 row other than 4, gets the default. The
// default widens the field to 10 when the value's size exceeds 1000: 1234.5 gives "  1234.500",
// while 12.5 gives "  12.500".
TValueFormat ValueFormat(int number, int row, double value)
{
    switch (number) {
    case 2:
        if (row == 4)
            return {8, 0}; // aquifer type
        break;
    case 5:
        if (row == 4)
            return {8, 5}; // Psq
        break;
    case 8:
        return {8, 0};
    case 9:
        if (row >= 2)
            return {8, 5}; // QH1, QH2
        break;
    case 14:
        return row == 1 ? TValueFormat{10, 3} : TValueFormat{8, 3};
    case 7: case 15: case 16: case 18: case 19:
        return {10, 3};
    case 17: case 20:
        return {8, 3};
    default:
        break;
    }
    return {std::fabs(value) > 1000 ? 10 : 8, 3};
}

// The end of the file is reported through the reader's Fail instead of a line being read past it.
std::string NextLine(TTextReader& reader)
{
    if (reader.AtEnd())
        reader.Fail("the file ends where a line of values was expected.");
    return reader.ReadLine();
}

[[noreturn]] void FailShortLine(const TTextReader& reader, int line, size_t found, int count)
{
    throw TFileError("File " + reader.Name() + ", line " + std::to_string(line) + ": " +
                     std::to_string(found) + " values where " + std::to_string(count) +
                     " were expected.");
}

[[noreturn]] void FailToken(const TTextReader& reader, int line, std::string_view token,
                            std::string_view what)
{
    throw TFileError("File " + reader.Name() + ", line " + std::to_string(line) + ": \"" +
                     std::string(token) + "\" is not " + std::string(what) + ".");
}

} // namespace

const TGroupLayout& GroupLayout(int number)
{
    for (const TGroupLayout& layout : Layouts)
        if (layout.Number == number)
            return layout;
    // Numbers absent from the table, such as 0, 1, 3 or 21, end here.
    throw std::out_of_range("Name" + std::to_string(number) + " has no row layout");
}

std::string FormatGroupValue(int number, int row, double value)
{
    TValueFormat format = ValueFormat(number, row, value);
    return FieldFixed(value, format.Width, format.Decimals);
}

std::string FormatGroupRow(int number, int row, const std::vector<double>& values)
{
    std::string line;
    line.reserve(values.size() * 10);
    for (size_t i = 0; i < values.size(); ++i) {
        // The indices of Name08 start in a field of 3 at the line start.
        if (number == 8 && i == 0)
            line += FieldFixed(values[i], 3, 0);
        else
            line += FormatGroupValue(number, row, values[i]);
    }
    return line;
}

// The tokens are views into `line` and are valid only while that text lives, which is why the
// readers keep their line in a local string until parsing ends. A run of separators and line-end
// characters counts as one gap, so a blank line gives no tokens.
std::vector<std::string_view> SplitTokens(std::string_view line)
{
    std::vector<std::string_view> tokens;
    size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && (IsValueSeparator(line[pos]) || IsLineEnd(line[pos])))
            ++pos;
        size_t start = pos;
        while (pos < line.size() && !IsValueSeparator(line[pos]) && !IsLineEnd(line[pos]))
            ++pos;
        if (pos > start)
            tokens.push_back(line.substr(start, pos - start));
    }
    return tokens;
}

std::vector<double> ReadValueLine(TTextReader& reader, int count)
{
    // Taken before NextLine advances the reader; both error messages use this number.
    int line = reader.LineNumber();
    std::string text = NextLine(reader);
    auto tokens = SplitTokens(text);
    if (static_cast<int>(tokens.size()) < count)
        FailShortLine(reader, line, tokens.size(), count);
    std::vector<double> values(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto value = ParseReal(tokens[static_cast<size_t>(i)]);
        if (!value)
            FailToken(reader, line, tokens[static_cast<size_t>(i)], "a number");
        values[static_cast<size_t>(i)] = *value;
    }
    return values;
}

std::vector<int> ReadIntegerLine(TTextReader& reader, int count)
{
    int line = reader.LineNumber();
    std::string text = NextLine(reader);
    auto tokens = SplitTokens(text);
    if (static_cast<int>(tokens.size()) < count)
        FailShortLine(reader, line, tokens.size(), count);
    std::vector<int> values(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto value = ParseInteger(tokens[static_cast<size_t>(i)]);
        // ParseInteger gives a long long, so values outside int are refused before the narrowing
        // cast. For example, 3000000000 fails as "not a whole number" instead of wrapping.
        if (!value || *value < INT32_MIN || *value > INT32_MAX)
            FailToken(reader, line, tokens[static_cast<size_t>(i)], "a whole number");
        values[static_cast<size_t>(i)] = static_cast<int>(*value);
    }
    return values;
}

} // namespace varnelux
