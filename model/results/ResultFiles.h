// The result files of a run (".out", ".frq", ".gwt" beside the input file).
// They stay open from the initial calculation to the end of the time loop and
// are written under temporary names of the run's own in the same folder; only
// a run that succeeds flushes them to disk and renames them into place, a
// failed or interrupted one removes them, so a failed run never destroys the
// results of an earlier one, and no run ever renames another's half-written
// file.
#pragma once

#include "data/TemporaryFiles.h"

#include <array>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace varnelux {

class TBalanceReport;

class TResultFile {
public:
    // Opens the temporary file beside `target`; with `append` it starts as a
    // copy of the existing target (year 2 and later of an annual series).
    void Open(const std::filesystem::path& target, bool append);
    bool IsOpen() const { return stream_.is_open(); }
    // The stream, with every record put together in place before it.
    std::ofstream& Stream()
    {
        WriteStaged();
        return stream_;
    }

    // Records are put together in place, at the end of a staging area that
    // goes to the stream in large pieces: Room gives `size` free characters
    // there, Written takes what was put up to `end`.
    char* Room(size_t size)
    {
        if (static_cast<size_t>(staging_.data() + staging_.size() - staged_) < size)
            MakeRoom(size);
        return staged_;
    }
    void Written(char* end) { staged_ = end; }

    const std::filesystem::path& Target() const { return target_; }
    const std::filesystem::path& Temporary() const { return temporary_.Path(); }
    // Throws TFileError naming the file when a write has failed. Every few
    // megabytes it also hands what was written to the disk, so that the flush
    // of Commit has little left to wait for.
    void CheckWritten();
    void Commit();   // close, flush to disk and rename into place (the folder is flushed by the caller)
    void Discard();  // close and remove the temporary file

private:
    void WriteStaged();
    void MakeRoom(size_t size);

    std::filesystem::path target_;
    TTemporaryFile temporary_;
    std::unique_ptr<char[]> buffer_;
    std::ofstream stream_;
    std::streamoff writtenBack_ = 0;   // the bytes already handed to the disk
    std::streamoff reserved_ = 0;      // the disk space reserved ahead of the writing
    std::vector<char> staging_;
    char* staged_ = nullptr;           // the end of what is staged
};

// Text of a polygon's records that stays the same through a run (its node,
// position, area, neighbours), made once and kept with the values it was
// made from.
struct TKeptText {
    std::vector<double> Key;
    std::string Text;
};

// The text kept for polygon p where it was made from exactly (bit for bit)
// the values of `key`, else nullptr. Looked up for every record, so inline.
inline const std::string* FindKept(const std::vector<TKeptText>& kept, int p, std::span<const double> key)
{
    if (static_cast<size_t>(p) >= kept.size())
        return nullptr;
    const TKeptText& entry = kept[static_cast<size_t>(p)];
    if (entry.Key.size() != key.size())
        return nullptr;
    for (size_t i = 0; i < key.size(); ++i)
        if (std::bit_cast<std::uint64_t>(entry.Key[i]) != std::bit_cast<std::uint64_t>(key[i]))
            return nullptr;
    return &entry.Text;
}
// Keeps `text` for polygon p with the values it was made from.
const std::string& Keep(std::vector<TKeptText>& kept, int p, std::span<const double> key, std::string text);

// Texts of an output block that mostly repeat from one year to the next,
// each kept with the value it was written from (bit for bit) in the file's
// separator: ten-character number fields, and the permanent fraction and
// rotation key where their texts fill their places exactly.
struct TKeptBlockTexts {
    static constexpr int Count = 8;
    char Separator = 0; // none before the first block
    std::array<double, Count> Value{};
    std::array<std::array<char, 10>, Count> Text{};
    bool FractionAndKeyKept = false;
    double Fraction = 0;
    int Key = 0;
    std::array<char, 10> FractionText{};
    std::array<char, 3> KeyText{};
};

struct TResultFiles {
    TResultFile Out;   // output file
    TResultFile Frq;   // frequency file
    TResultFile Gwt;   // groundwater-flow file
    TResultFile Frs;   // farmers'-responses file, opened by the first response
    char DecimalSeparator = '.';
    std::string OutputFileName; // full name printed in every block
    TBalanceReport* Balance = nullptr; // the water and salt balance, when asked for
    std::vector<TKeptText> SeasonHeads;  // the output block's year, file and season lines, by season
    std::vector<TKeptText> PolygonHeads; // the output block's node, position and area lines
    std::vector<std::vector<TKeptBlockTexts>> BlockTexts; // the output block's repeated texts, by season and polygon
    std::vector<TKeptText> FlowHeads;    // the flow record's node and neighbour lines

    // Opens the three files named after `inputFile` with their own extensions.
    void Open(const std::filesystem::path& inputFile, bool append, char separator);
    void CheckWritten();
    void Commit();
    void Discard();
    bool IsOpen() const { return Out.IsOpen(); }
};

// The banner lines 2 to 8 shared by the three files.
extern const char* const ResultBanner[7];

} // namespace varnelux
