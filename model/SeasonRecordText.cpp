/*
 * Builds the spreadsheet files' records in TRecordText's fixed buffer, which reaches the file's
 * stream only through Flush, when a field would not fit or the record ends; unflushed text is
 * lost. Banner and season heading are written through it.
 */
#include "model/SeasonRecordText.h"

#include "model/ResultNumber.h"

namespace varnelux {

TRecordText& TRecordText::Append(std::string_view text)
{
    while (!text.empty()) {
        // Copies as much as fits, flushes a full buffer and goes on, so text longer than Capacity
        // arrives in several writes.
        const size_t room = static_cast<size_t>(buffer_ + Capacity - end_);
        if (room == 0) {
            Flush();
            continue;
        }
        const size_t part = text.size() < room ? text.size() : room;
        std::memcpy(end_, text.data(), part);
        end_ += part;
        text.remove_prefix(part);
    }
    return *this;
}

void TRecordText::Blanks(int count)
{
    for (; count > 0; --count)
        *this << " ";
}

TRecordText& TRecordText::Int(long long value, int width)
{
    // A wider field could overrun FieldRoom, so the digits are written unpadded into a local array
    // and the blanks go first: width 70 with 3 digits gives 67 blanks.
    if (width > InPlaceWidth) {
        char digits[24];
        const int length = static_cast<int>(WriteInt(digits, value, 0) - digits);
        Blanks(width - length);
        return *this << std::string_view(digits, static_cast<size_t>(length));
    }
    end_ = WriteInt(Room(FieldRoom), value, width);
    return *this;
}

TRecordText& TRecordText::Fixed(double value, int width, int decimals)
{
    // Falls back to the string form when the width exceeds 20 or WriteFixedNumber returns null.
    if (width <= 20)
        if (char* end = WriteFixedNumber(Room(FieldRoom), value, width, decimals, separator_)) {
            end_ = end;
            return *this;
        }
    return *this << FormatFixedNumber(value, width, decimals, separator_);
}

TRecordText& TRecordText::Number(double value, int width)
{
    if (width > InPlaceWidth) {
        char digits[ResultNumberMaxLength];
        const int length = static_cast<int>(WriteResultNumber(digits, value, 0, separator_) - digits);
        Blanks(width - length);
        return *this << std::string_view(digits, static_cast<size_t>(length));
    }
    end_ = WriteResultNumber(Room(FieldRoom), value, width, separator_);
    return *this;
}

void TRecordText::Flush()
{
    file_.Stream().write(buffer_, end_ - buffer_);
    end_ = buffer_;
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
    // The banner is a record of its own, so it ends with its own flush.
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
