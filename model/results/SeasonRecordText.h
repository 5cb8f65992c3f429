// Text of the spreadsheet result files (".frq", ".gwt"): the banner and the
// season header they share, and the numbers in the result files' forms.
#pragma once

#include "model/season/ModelState.h"
#include "model/results/ResultFiles.h"
#include "model/results/ResultNumber.h"

#include <cstring>
#include <string_view>

namespace varnelux {

// Puts the lines of one record together in place, in the file's staging
// area (ResultFiles.h); Flush hands them to the file.
class TRecordText {
public:
    TRecordText(TResultFile& file, char separator) : file_(file), separator_(separator) {}
    TRecordText(const TRecordText&) = delete;
    TRecordText& operator=(const TRecordText&) = delete;

    TRecordText& operator<<(std::string_view text)
    {
        std::memcpy(Room(text.size()), text.data(), text.size());
        end_ += text.size();
        return *this;
    }
    TRecordText& Int(long long value, int width)
    {
        end_ = WriteInt(Room(FieldRoom(width)), value, width);
        return *this;
    }
    // Fixed notation with the result files' decimal separator.
    TRecordText& Fixed(double value, int width, int decimals);
    // Exponent form of the result files.
    TRecordText& Number(double value, int width)
    {
        end_ = WriteResultNumber(Room(FieldRoom(width)), value, width, separator_);
        return *this;
    }
    // `size` free characters at the end, for a line put together in place
    // up to `end` and taken with Advance.
    char* Free(size_t size) { return Room(size); }
    void Advance(char* end) { end_ = end; }
    char Separator() const { return separator_; }
    TRecordText& Line()
    {
        *Room(1) = '\n';
        ++end_;
        return *this;
    }
    void Flush()
    {
        if (end_ != nullptr)
            file_.Written(end_);
    }

private:
    // Room for the padding of a field `width` wide and the longest text of
    // a number in it.
    static size_t FieldRoom(int width) { return static_cast<size_t>(width > 0 ? width : 0) + 40; }
    // `size` free characters at the end (and always a place to write at,
    // even for nothing).
    char* Room(size_t size)
    {
        if (static_cast<size_t>(limit_ - end_) <= size)
            Reserve(size);
        return end_;
    }
    void Reserve(size_t size);

    TResultFile& file_;
    char separator_;
    char* end_ = nullptr;
    char* limit_ = nullptr;
};

// Banner of a new spreadsheet file; `blankAfter` adds the empty line that
// ends the banner of the flow file.
void WriteSpreadsheetBanner(TResultFile& file, char separator, bool blankAfter);

// The first four lines of a season's header: year, season and duration.
void SeasonHeading(TRecordText& text, const TModelState& state, int s, int year);

} // namespace varnelux
