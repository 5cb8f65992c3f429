/*
 * Maps a block's quantity positions to their labels and back, and divides those positions into the
 * block's data lines.
 */
#include "data/OutputSymbols.h"

namespace varnelux {

namespace {

// Kept in the order of TOutputSymbol, so a symbol's value indexes its label.
constexpr std::array<std::string_view, NrOfOutputSymbols> Names = {
    "It",  "Is",  "IaA", "IaB", "FfA", "FfB", "FfT", "Io",  "JsA", "JsB", "EaU", "LrA",
    "LrB", "LrU", "LrT", "RrA", "RrB", "RrU", "RrT", "Gti", "Gto", "Qv",  "Gqi", "Gqo",
    "Gaq", "Gnt", "Gd",  "Ga",  "Gb",  "Gw",  "Dw",  "Hw",  "Hq",  "Sto", "Zs",  "A",
    "B",   "U",   "Uc",  "Kr",  "AvC", "CrA", "CrB", "CrU", "Cr4", "C0*", "C1*", "C2*",
    "C3*", "Cxf", "Cxa", "Cxb", "Cqf", "Cti", "Cqi", "Ci",  "Cd",  "Cw"};

} // namespace

// Each line starts where the previous one ends: symIt (0) with 4 leads to symFfA (4), and the
// last, symCi with 3, ends at NrOfOutputSymbols.
const std::array<TOutputDataLine, NrOfOutputDataLines> OutputDataLines = {{
    {symIt, 4}, {symFfA, 4}, {symJsA, 3}, {symLrA, 4}, {symRrA, 4}, {symGti, 3},
    {symGqi, 4}, {symGd, 4}, {symDw, 3}, {symSto, 2}, {symA, 3}, {symUc, 3},
    {symCrA, 4}, {symC0, 4}, {symCxf, 4}, {symCti, 2}, {symCi, 3},
}};

std::string_view OutputSymbolName(int symbol)
{
    return symbol >= 0 && symbol < NrOfOutputSymbols ? Names[static_cast<size_t>(symbol)] : "";
}

int OutputSymbolIndex(std::string_view name)
{
    // The match is exact: "C0*" finds symC0, while "C0" gives −1.
    for (size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name)
            return static_cast<int>(i);
    return -1;
}

} // namespace varnelux
