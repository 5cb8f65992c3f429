/*
 * Copies a given number of tokens from the input file into one text line, each checked as a real
 * but kept in its own spelling.
 */
#include "data/InputBlocks.h"

#include "data/NumText.h"

namespace varnelux {

std::string CopyTokens(TTextReader& reader, int count, bool skipRest)
{
    std::string line;
    for (int i = 0; i < count; ++i) {
        std::string token = reader.ReadToken();
        if (token == " ")
            reader.Fail("the file ends where " + std::to_string(count) + " values were expected.");
        // Only checked, never converted, so "1.50" stays "1.50" in the line.
        if (!ParseReal(token))
            reader.Fail("\"" + token + "\" is not a number.");
        line += token;
        line += "  ";
    }
    if (skipRest)
        reader.SkipLine();
    return line;
}

} // namespace varnelux
