#include "model/results/FrequencyFile.h"

#include "model/results/SeasonRecordText.h"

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

// The land classes of polygon p that its rotation key keeps apart, with
// their salinities; returns their number.
int SalinityTypes(const TModelState& state, int p, TSalinityType (&types)[3])
{
    const double crA = state.CrA[p], crB = state.CrB[p], crU = state.CrU[p];
    switch (state.Kr[p]) {
    case 0:
        types[0] = {"CrA", crA}, types[1] = {"CrB", crB}, types[2] = {"CrU", crU};
        return 3;
    case 1:
        types[0] = {"C1*", crA}, types[1] = {"CrU", crU};
        return 2;
    case 2:
        types[0] = {"C2*", crB}, types[1] = {"CrA", crA};
        return 2;
    case 3:
        types[0] = {"C3*", crA}, types[1] = {"CrB", crB};
        return 2;
    case 4:
        types[0] = {"Cr4", crA};
        return 1;
    default: // 5, 6, 7, 10: the rotated land has no distribution of its own
        return 0;
    }
}

// The lines of the types, each the type and node, then the four
// salinities. Put together in place, as they are written for every polygon
// and season; the node's text is made once for all of them.
void WriteTypes(TRecordText& text, const TModelState& state, int p, const TSalinityType* types, int count)
{
    char node[32]; // at most 20 characters, copied as 24
    const auto nodeSize = static_cast<size_t>(WriteInt(node, state.Node[p], 4) - node);
    std::memcpy(node + nodeSize, "  ", 2);
    constexpr size_t LineRoom = 256; // name, node, four numbers
    char* at = text.Free(LineRoom * static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const auto values = FrequencyValues(state.Area[p], types[i].salinity);
        char name[] = "  \"    in NODE\"";
        std::memcpy(name + 3, types[i].label.data(), 3); // every type's label has three characters
        std::memcpy(at, name, sizeof name - 1);
        std::memcpy(at + sizeof name - 1, node, 24);
        at = WriteResultNumber(at + sizeof name - 1 + nodeSize + 2, values[0], 8, text.Separator());
        at = WriteResultNumbers(at, values.data() + 1, 3, 10, text.Separator());
        *at++ = '\n';
    }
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
    TSalinityType types[3];
    WriteTypes(text, state, p, types, SalinityTypes(state, p, types));
    if (p == state.NrOfIntPoly)
        text << " #\n\n";
    text.Flush();
}

} // namespace varnelux
