#include "model/FrequencyFile.h"

#include "model/SeasonRecordText.h"

#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

namespace varnelux {

namespace {

// ln(−ln f) of the fractions 0.2, 0.4, 0.6 and 0.8, worked out once by the
// same logarithm as ever (the fractions are read at run time, so that the
// compiler does not put its own rounding of the constants in their place).
const std::array<double, 4>& SpreadOfTheFractions()
{
    static const std::array<double, 4> spread = [] {
        volatile double fractions[4] = {0.2, 0.4, 0.6, 0.8};
        std::array<double, 4> values{};
        for (int i = 0; i < 4; ++i)
            values[i] = std::log(-std::log(fractions[i]));
        return values;
    }();
    return spread;
}

} // namespace

std::array<double, 4> FrequencyValues(double area, double salinity)
{
    double a = 0.52, b = 0.69;
    if (area <= 100.0) {
        a = 0.25;
        b = 0.84;
    } else if (area <= 1000.0) {
        a = 0.32;
        b = 0.81;
    } else if (area <= 10000.0) {
        a = 0.41;
        b = 0.76;
    }
    std::array<double, 4> values{};
    const std::array<double, 4>& spread = SpreadOfTheFractions();
    for (int i = 0; i < 4; ++i)
        values[i] = (b - a * spread[i]) * salinity;
    return values;
}

void WriteFrequencyBanner(TResultFiles& files)
{
    WriteSpreadsheetBanner(files.Frq, files.DecimalSeparator, false);
}

namespace {

struct TSalinityType {
    std::string_view label;
    double salinity;
};

// A line: the type and node, then the four salinities. Put together in
// place, as it is written for every polygon and season.
void WriteType(TRecordText& text, const TModelState& state, int p, TSalinityType type)
{
    const auto values = FrequencyValues(state.Area[p], type.salinity);
    constexpr size_t LineRoom = 256; // name, node (at most 20 characters), four numbers
    char* at = text.Free(LineRoom);
    char name[] = "  \"    in NODE\"";
    std::memcpy(name + 3, type.label.data(), 3); // every type's label has three characters
    std::memcpy(at, name, sizeof name - 1);
    at = WriteInt(at + sizeof name - 1, state.Node[p], 4);
    std::memcpy(at, "  ", 2);
    at = WriteResultNumber(at + 2, values[0], 8, text.Separator());
    at = WriteResultNumbers(at, values.data() + 1, 3, 10, text.Separator());
    *at++ = '\n';
    text.Advance(at);
}

} // namespace

void WriteFrequencyRecord(TResultFiles& files, const TModelState& state, int p, int s, int year)
{
    TRecordText text(files.Frq, files.DecimalSeparator);
    if (p == 1) {
        SeasonHeading(text, state, s, year);
        text << "- - -" << std::string(16, ' ') << "\"Cumulative frequency of soil salinity\"\n"
             << "- Salinity-type/node -" << "  20%   " << "    40%   " << "    60%   " << "    80%    \n"
             << "- " << std::string(60, '-') << "\n";
    }
    const double crA = state.CrA[p], crB = state.CrB[p], crU = state.CrU[p];
    switch (state.Kr[p]) {
    case 0:
        WriteType(text, state, p, {"CrA", crA});
        WriteType(text, state, p, {"CrB", crB});
        WriteType(text, state, p, {"CrU", crU});
        break;
    case 1:
        WriteType(text, state, p, {"C1*", crA});
        WriteType(text, state, p, {"CrU", crU});
        break;
    case 2:
        WriteType(text, state, p, {"C2*", crB});
        WriteType(text, state, p, {"CrA", crA});
        break;
    case 3:
        WriteType(text, state, p, {"C3*", crA});
        WriteType(text, state, p, {"CrB", crB});
        break;
    case 4:
        WriteType(text, state, p, {"Cr4", crA});
        break;
    default: // 5, 6, 7, 10: the rotated land has no distribution of its own
        break;
    }
    if (p == state.NrOfIntPoly)
        text << " #\n\n";
    text.Flush();
}

} // namespace varnelux
