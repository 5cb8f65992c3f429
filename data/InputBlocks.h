// The body of the input file after the hydraulic-conductivity block: which
// working group file each block comes from or goes to, in file order. The
// order of the seasonal blocks and of the initial conditions after them is
// that of the file, not of the group file numbers.
#pragma once

#include "data/TextFile.h"

#include <string>

namespace varnelux {

inline constexpr int InputBodyFileOrder[] = {4, 5, 6, 7, 8, 9, 15, 19, 16, 18,
                                             20, 17, 12, 10, 11, 13, 14};

// Reads `count` tokens (line ends before a token are skipped) and gives them
// back each followed by two blanks; a token that is not a number, or the end
// of the file, throws TFileError naming the file and the line. With
// `skipRest` the rest of the line is skipped afterwards, so extra values at
// the end of a line are dropped.
std::string CopyTokens(TTextReader& reader, int count, bool skipRest);

} // namespace varnelux
