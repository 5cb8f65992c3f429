/*
 * Implements the refill of TRecordText's staging room, its fixed-notation path, and the banner and
 * season heading the spreadsheet files share. Both are built through TRecordText and handed to the
 * file by Flush.
 */
#include "model/results/SeasonRecordText.h"

#include "model/results/ResultNumber.h"

namespace varnelux {

void TRecordText::Reserve(size_t size)
{
    // A few records' worth at a time, so that the file is asked seldom.
    constexpr size_t Chunk = 4096;
    // Hands the text written so far to the file before asking for new room, so none of it is lost
    // when end_ moves to the new area.
    Flush();
    const size_t room = size > Chunk ? size : Chunk;
    end_ = file_.Room(room);
    limit_ = end_ + room;
}

TRecordText& TRecordText::Fixed(double value, int width, int decimals)
{
    // Only fields up to 20 wide try the quick writer; a nullptr from it falls back to the string
    // form.
    if (width <= 20)
        if (char* end = WriteFixedNumber(Room(FieldRoom(width)), value, width, decimals, separator_)) {
            end_ = end;
            return *this;
        }
    return *this << FormatFixedNumber(value, width, decimals, separator_);
}

void WriteSpreadsheetBanner(TResultFile& file, char separator, bool blankAfter)
{
    TRecordText text(file, separator);
    text.Line();
    for (const char* line : ResultBanner)
        text << line << "\n";
    text << " This file is meant for spreadsheet use.\n\n";
    text << " \"Name of this file: " << file.Target().string() << "\n";
    if (blankAfter)
        text.Line();
    text.Flush();
}

void SeasonHeading(TRecordText& text, const TModelState& state, int s, int year)
{
    text << "  YEAR:  ";
    text.Int(year, 4) << "\n ************\n  Season: ";
    text.Int(s, 3) << " -   \"Duration:  ";
    text.Fixed(state.Ts[s], 5, 1) << "  months\"\n ************\n";
}

} // namespace varnelux
