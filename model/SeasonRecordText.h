// Text of the spreadsheet result files (".frq", ".gwt"): the banner and the
// season header they share, and the numbers in the result files' forms.
#pragma once

#include "model/ModelState.h"
#include "model/ResultFiles.h"

#include <string>
#include <string_view>

namespace varnelux {

// Builds the lines of one record and hands them to the file in one write.
class TRecordText {
public:
    explicit TRecordText(char separator) : separator_(separator) { text_.reserve(1024); }
    TRecordText& operator<<(std::string_view text) { text_ += text; return *this; }
    TRecordText& Int(long long value, int width);
    // Fixed notation with the result files' decimal separator.
    TRecordText& Fixed(double value, int width, int decimals);
    // Exponent form of the result files.
    TRecordText& Number(double value, int width);
    TRecordText& Line() { text_ += '\n'; return *this; }
    void WriteTo(TResultFile& file) const;

private:
    std::string text_;
    char separator_;
};

// Banner of a new spreadsheet file; `blankAfter` adds the empty line that
// ends the banner of the flow file.
void WriteSpreadsheetBanner(TResultFile& file, char separator, bool blankAfter);

// The first four lines of a season's header: year, season and duration.
void SeasonHeading(TRecordText& text, const TModelState& state, int s, int year);

} // namespace varnelux
