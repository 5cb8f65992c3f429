/*
 * Derives named variants of an input text: with tabs, and with other line ends.
 */
#include "tests/support/TextVariants.h"

namespace varnelux::testing {

namespace {

std::string WithTabs(std::string text)
{
    // Replacement starts at the second line end, so the two title lines keep their blanks. A text
    // with fewer than two line ends comes back unchanged.
    size_t start = text.find('\n', text.find('\n') + 1);
    for (size_t i = start; i < text.size(); ++i)
        if (text[i] == ' ')
            text[i] = '\t';
    return text;
}

std::string WithLineEnds(const std::string& text, const std::string& lineEnd)
{
    std::string result;
    for (char c : text)
        if (c == '\n')
            result += lineEnd;
        else
            result += c;
    return result;
}

} // namespace

std::vector<TTextVariant> SavedElsewhere(const std::string& text)
{
    // The last variant puts in the tabs first, because WithTabs finds the title lines by '\n'.
    return {
        {"tabs", WithTabs(text)},
        {"CR LF", WithLineEnds(text, "\r\n")},
        {"CR", WithLineEnds(text, "\r")},
        {"tabs and CR", WithLineEnds(WithTabs(text), "\r")},
    };
}

} // namespace varnelux::testing
