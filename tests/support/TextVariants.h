// An input text as other programs save it: a spreadsheet with tabs between
// the values (an empty cell giving two tabs in a row), and the line ends of
// other platforms (CR LF, a lone CR).
#pragma once

#include <string>
#include <vector>

namespace varnelux::testing {

struct TTextVariant {
    std::string Name;
    std::string Text;
};

// The variants of `text`; the two title lines keep their blanks, which are
// part of the titles.
std::vector<TTextVariant> SavedElsewhere(const std::string& text);

} // namespace varnelux::testing
