// Text of the spreadsheet result files (".frq", ".gwt"): the banner and the
// season header they share, and the numbers in the result files' forms.
#pragma once

#include "model/ModelState.h"
#include "model/ResultFiles.h"

#include <cstring>
#include <string_view>

namespace varnelux {

// Builds the lines of one record in a fixed buffer and hands them to the file
// in one write (in several where a record outgrows the buffer). Flush at the
// end of the record.
class TRecordText {
public:
    TRecordText(TResultFile& file, char separator) : file_(file), separator_(separator) {}
    TRecordText(const TRecordText&) = delete;
    TRecordText& operator=(const TRecordText&) = delete;

    TRecordText& operator<<(std::string_view text)
    {
        if (text.size() > static_cast<size_t>(buffer_ + Capacity - end_))
            return Append(text);
        std::memcpy(end_, text.data(), text.size());
        end_ += text.size();
        return *this;
    }
    TRecordText& Int(long long value, int width);
    // Fixed notation with the result files' decimal separator.
    TRecordText& Fixed(double value, int width, int decimals);
    // Exponent form of the result files.
    TRecordText& Number(double value, int width);
    TRecordText& Line()
    {
        *Room(1) = '\n';
        ++end_;
        return *this;
    }
    void Flush();

private:
    static constexpr int Capacity = 2048;
    // The widest field written in place; wider ones are padded first.
    static constexpr int InPlaceWidth = 64;
    static constexpr int FieldRoom = InPlaceWidth + 40;

    // `size` free characters at the end (size ≤ Capacity).
    char* Room(int size)
    {
        if (end_ + size > buffer_ + Capacity)
            Flush();
        return end_;
    }
    void Blanks(int count);
    TRecordText& Append(std::string_view text); // in pieces, flushing between them

    TResultFile& file_;
    char separator_;
    char buffer_[Capacity];
    char* end_ = buffer_;
};

// Banner of a new spreadsheet file; `blankAfter` adds the empty line that
// ends the banner of the flow file.
void WriteSpreadsheetBanner(TResultFile& file, char separator, bool blankAfter);

// The first four lines of a season's header: year, season and duration.
void SeasonHeading(TRecordText& text, const TModelState& state, int s, int year);

} // namespace varnelux
