// The quantities of an output block, in the order the block writes them:
// line 7 (It …) to line 23 (… Cw), 60 in all. A block's values are kept in
// an array indexed by these positions.
#pragma once

#include <array>
#include <string_view>

namespace varnelux {

enum TOutputSymbol : int {
    symIt, symIs, symIaA, symIaB,
    symFfA, symFfB, symFfT, symIo,
    symJsA, symJsB, symEaU,
    symLrA, symLrB, symLrU, symLrT,
    symRrA, symRrB, symRrU, symRrT,
    symGti, symGto, symQv,
    symGqi, symGqo, symGaq, symGnt,
    symGd, symGa, symGb, symGw,
    symDw, symHw, symHq,
    symSto, symZs,
    symA, symB, symU,
    symUc, symKr, symAvC,
    symCrA, symCrB, symCrU, symCr4,
    symC0, symC1, symC2, symC3,
    symCxf, symCxa, symCxb, symCqf,
    symCti, symCqi,
    symCi, symCd, symCw,
    NrOfOutputSymbols
};

// The symbol as the block labels it ("It", "C0*" …).
std::string_view OutputSymbolName(int symbol);

// The position of a symbol by its label, or −1.
int OutputSymbolIndex(std::string_view name);

// The data lines 7 … 23 of a block: the first symbol of each line and how
// many the line holds.
struct TOutputDataLine {
    int First;
    int Count;
};
inline constexpr int NrOfOutputDataLines = 17;
extern const std::array<TOutputDataLine, NrOfOutputDataLines> OutputDataLines;

} // namespace varnelux
