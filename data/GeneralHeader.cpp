/*
 * Reads the seven general lines that open an input or working file into a TGeneralHeader, checks
 * the counts that size the rest of the file, copies the header into a TDataMod, and writes those
 * lines back as text. ReadGeneralHeader comes first; ApplyGeneralHeader then copies everything but
 * the two format markers, which the caller handles. Each marker is whatever follows the leading
 * integers on its line, with blanks removed. FormatGeneralHeader always writes both markers, so
 * text it writes reads back with both set.
 */
#include "data/GeneralHeader.h"

#include "data/GroupFiles.h"
#include "data/NumText.h"

#include <algorithm>

namespace varnelux {

namespace {

// The integers at the start of a line and the text after them with every
// blank removed (the format marker).
struct TMarkedLine {
    std::vector<int> Numbers;
    std::string Marker;
};

// Reads one whole line and parses its first `count` blank-separated tokens as integers within ±1
// 000 000. The marker is the rest of the line after the last of those tokens, with blanks and
// carriage returns dropped. Example: "10 2 0  99" with count 3 gives Numbers {10, 2, 0} and Marker
// "99". Every caller here passes count 3.
TMarkedLine ReadMarkedLine(TTextReader& reader, int count, std::string_view what)
{
    // Taken before ReadLine advances the reader, so the error message names the line that was just
    // read.
    int line = reader.LineNumber();
    if (reader.AtEnd())
        reader.Fail("the file ends where " + std::string(what) + " were expected.");
    std::string text = reader.ReadLine();
    auto tokens = SplitTokens(text);
    TMarkedLine result;
    for (int i = 0; i < count; ++i) {
        auto value = i < static_cast<int>(tokens.size())
                         ? ParseInteger(tokens[static_cast<size_t>(i)])
                         : std::nullopt;
        // A missing token and an out-of-range value give the same message. The bound keeps the
        // following cast to int within range.
        if (!value || *value < -1000000 || *value > 1000000)
            throw TFileError("File " + reader.Name() + ", line " + std::to_string(line) +
                             ": the line must start with " + std::string(what) + ".");
        result.Numbers.push_back(static_cast<int>(*value));
    }
    const std::string_view last = tokens[static_cast<size_t>(count - 1)];
    // The offset of the end of the last parsed token within `text`. Only blanks and '\r' are
    // dropped from what follows, so other characters such as tabs stay in the marker.
    size_t restStart = static_cast<size_t>(last.data() + last.size() - text.data());
    for (char c : std::string_view(text).substr(restStart))
        if (c != ' ' && c != '\r')
            result.Marker += c;
    return result;
}

// Takes the line number explicitly because these checks run after the line has been read. The
// callers capture the number first so the message points at the line the values came from.
void Require(const TTextReader& reader, int line, bool condition, const std::string& rule)
{
    if (!condition)
        throw TFileError("File " + reader.Name() + ", line " + std::to_string(line) + ": " + rule);
}

} // namespace

TGeneralHeader ReadGeneralHeader(TTextReader& reader)
{
    TGeneralHeader header;
    if (reader.AtEnd())
        reader.Fail("the file is empty.");
    header.Title1 = reader.ReadLine();
    header.Title2 = reader.ReadLine();

    int line = reader.LineNumber();
    TMarkedLine years = ReadMarkedLine(reader, 3, "the numbers of years and seasons and the key Ky");
    header.NrOfYears = years.Numbers[0];
    header.NrOfSeasons = years.Numbers[1];
    header.Ky = years.Numbers[2];
    // The match is exact after blanks are removed, so "9 9" also counts as "99", while "99x" does
    // not.
    header.SeasonalMarker = years.Marker == "99";
    Require(reader, line, header.NrOfSeasons >= 1 && header.NrOfSeasons <= MaxSeasons,
            "the number of seasons is " + std::to_string(header.NrOfSeasons) +
                "; it must lie between 1 and 4.");

    // Only the first NrOfSeasons durations are set. The others keep the 0 of the value-initialised
    // array.
    for (int s = 0; s < header.NrOfSeasons; ++s)
        header.Duration[static_cast<size_t>(s)] = reader.ReadReal("a season duration");
    reader.SkipLine();

    line = reader.LineNumber();
    TMarkedLine counts = ReadMarkedLine(reader, 3, "the total, internal and external numbers of polygons");
    header.TotNrOfPoly = counts.Numbers[0];
    header.NrOfIntPoly = counts.Numbers[1];
    header.NrOfExtPoly = counts.Numbers[2];
    header.KrfMarker = counts.Marker == "1";
    Require(reader, line, header.NrOfIntPoly >= 0 && header.NrOfExtPoly >= 0,
            "the numbers of internal and external polygons cannot be negative.");
    // Example: "12 10 2" passes, "12 10 3" fails.
    Require(reader, line,
            header.TotNrOfPoly == static_cast<long long>(header.NrOfIntPoly) + header.NrOfExtPoly,
            "the total number of polygons " + std::to_string(header.TotNrOfPoly) +
                " differs from the internal " + std::to_string(header.NrOfIntPoly) +
                " plus the external " + std::to_string(header.NrOfExtPoly) + ".");
    Require(reader, line, header.TotNrOfPoly <= MaxPolygons,
            "the total number of polygons " + std::to_string(header.TotNrOfPoly) +
                " is above the limit of " + std::to_string(MaxPolygons) + ".");

    // Only internal polygons have a number of sides; each is checked to lie in 0 … MaxSides.
    header.NrOfSides.resize(static_cast<size_t>(header.NrOfIntPoly));
    for (int& sides : header.NrOfSides) {
        sides = static_cast<int>(reader.ReadInteger("a number of sides"));
        if (sides < 0 || sides > MaxSides)
            reader.Fail("a polygon has " + std::to_string(sides) +
                        " sides; a polygon has at most 6.");
    }
    // Scale, time step and accuracy are narrowed to int with no range check.
    header.Scale = static_cast<int>(reader.ReadInteger("the map scale"));
    header.TimeStep = static_cast<int>(reader.ReadInteger("the time step"));
    header.Accuracy = static_cast<int>(reader.ReadInteger("the accuracy level"));
    reader.SkipLine();
    return header;
}

// Called after ReadGeneralHeader. AnnualMode is true only when Ky is 1. PrevNrOfSeasons starts
// equal to NrOfSeasons, so the two season counts match right after loading.
void ApplyGeneralHeader(TDataMod& data, const TGeneralHeader& header)
{
    data.Title1 = header.Title1;
    data.Title2 = header.Title2;
    data.NrOfYears = header.NrOfYears;
    data.NrOfSeasons = header.NrOfSeasons;
    data.Ky = header.Ky;
    data.AnnualMode = header.Ky == 1;
    data.Duration = header.Duration; // seasons above NrOfSeasons hold 0
    data.TotNrOfPoly = header.TotNrOfPoly;
    data.NrOfIntPoly = header.NrOfIntPoly;
    data.NrOfExtPoly = header.NrOfExtPoly;
    data.NrOfSides = header.NrOfSides;
    data.Scale = header.Scale;
    data.TimeStep = header.TimeStep;
    data.Accuracy = header.Accuracy;
    data.PrevNrOfSeasons = header.NrOfSeasons;
}

// Writes the markers as the fixed "99" and "1", whatever the data holds, and each duration in a
// field 7 wide with one decimal.
std::string FormatGeneralHeader(const TDataMod& data)
{
    std::string text = data.Title1 + '\n' + data.Title2 + '\n';
    text += std::to_string(data.NrOfYears) + ' ' + std::to_string(data.NrOfSeasons) + ' ' +
            std::to_string(data.Ky) + "  99\n";
    for (int s = 0; s < data.NrOfSeasons; ++s)
        text += FieldFixed(data.Duration[static_cast<size_t>(s)], 7, 1);
    text += '\n';
    text += std::to_string(data.TotNrOfPoly) + ' ' + std::to_string(data.NrOfIntPoly) + ' ' +
            std::to_string(data.NrOfExtPoly) + "   1\n";
    for (int i = 0; i < data.NrOfIntPoly; ++i) {
        // A polygon being added has no relations yet: it starts with 6 sides.
        size_t k = static_cast<size_t>(i);
        text += std::to_string(k < data.NrOfSides.size() ? data.NrOfSides[k] : MaxSides) + ' ';
    }
    text += '\n';
    text += std::to_string(data.Scale) + ' ' + std::to_string(data.TimeStep) + ' ' +
            std::to_string(data.Accuracy) + '\n';
    return text;
}

} // namespace varnelux
