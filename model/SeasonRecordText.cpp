#include "model/SeasonRecordText.h"

#include "data/NumText.h"
#include "model/ResultNumber.h"

namespace varnelux {

TRecordText& TRecordText::Int(long long value, int width)
{
    text_ += FormatInt(value, width);
    return *this;
}

TRecordText& TRecordText::Fixed(double value, int width, int decimals)
{
    text_ += FormatFixedNumber(value, width, decimals, separator_);
    return *this;
}

TRecordText& TRecordText::Number(double value, int width)
{
    char field[64];
    text_.append(field, WriteResultNumber(field, value, width, separator_));
    return *this;
}

void TRecordText::WriteTo(TResultFile& file) const
{
    file.Stream().write(text_.data(), static_cast<std::streamsize>(text_.size()));
}

void WriteSpreadsheetBanner(TResultFile& file, char separator, bool blankAfter)
{
    TRecordText text(separator);
    text.Line();
    for (const char* line : ResultBanner)
        text << line << "\n";
    text << " This file is meant for spreadsheet use.\n\n";
    text << " \"Name of this file: " << file.Target().string() << "\n";
    if (blankAfter)
        text.Line();
    text.WriteTo(file);
}

void SeasonHeading(TRecordText& text, const TModelState& state, int s, int year)
{
    text << "  YEAR:  ";
    text.Int(year, 4) << "\n ************\n  Season: ";
    text.Int(s, 3) << " -   \"Duration:  ";
    text.Fixed(state.Ts[s], 5, 1) << "  months\"\n ************\n";
}

} // namespace varnelux
