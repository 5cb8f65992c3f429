// Reading an output file (".out") back. Opening it reads the file once from
// start to end and keeps an index of its blocks (year, season, node and where
// the block starts); every later selection reads only the blocks it needs at
// their positions, never the whole file again. A block is 24 lines: the year,
// season and polygon lines, the area line, the data lines 7 … 23 of
// label/value fields and the closing " #".
#pragma once

#include "data/FrontEnd.h"
#include "data/OutputSymbols.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace varnelux {

inline constexpr int OutputBlockLines = 24;
inline constexpr int OutputBannerLines = 9;

// Where one block of the file lies.
struct TOutputBlockEntry {
    int Year = 0;
    int Season = 0;
    int Node = 0;
    int Line = 0;            // 1-based line number of its "  YEAR:" line
    std::uint64_t Offset = 0; // byte position of that line
};

// The blocks of one written season of one year, consecutive in the file.
struct TOutputSeasonEntry {
    int Year = 0;
    int Season = 0;
    int FirstBlock = 0; // index into Blocks()
    int BlockCount = 0;
};

// All values of one block. A value that does not apply (the dash of the
// file) is NotApplicable (−1) with its Shown bit cleared, so a real −1 and
// a dash stay apart for those who need to tell them.
struct TOutputRecord {
    int Year = 0, Season = 0, Node = 0;
    double Duration = 0;      // months
    double X = 0, Y = 0;      // cm on the map
    double Area = 0;          // m²
    std::array<double, NrOfOutputSymbols> Value{};
    std::bitset<NrOfOutputSymbols> Shown;

    double operator[](int symbol) const { return Value[static_cast<size_t>(symbol)]; }
};

class TOutputFile {
public:
    TOutputFile() = default;

    // Reads and indexes `path`. The front end hears the wait texts of a long
    // reading. Throws TFileError naming the file (and the line) when the file
    // cannot be read, is not an output file, or has a damaged or cut-short
    // block; nothing is kept of it then.
    static TOutputFile Open(const std::filesystem::path& path, const TFrontEnd* frontEnd = nullptr);

    bool IsOpen() const { return !blocks_.empty(); }
    const std::filesystem::path& Path() const { return path_; }

    const std::vector<TOutputBlockEntry>& Blocks() const { return blocks_; }
    const std::vector<TOutputSeasonEntry>& Seasons() const { return seasons_; }
    // The years the file holds, in the order written (0, 1, 2 … or, with a
    // time step of 3, 0, 1, 3, 6 …).
    const std::vector<int>& Years() const { return years_; }
    int LastYear() const { return years_.empty() ? 0 : years_.back(); }
    bool HoldsYear(int year) const;
    // The largest season number found.
    int NrOfSeasons() const { return nrOfSeasons_; }
    // Duration in months of season s (1-based), as the first block of that
    // season states it.
    double Duration(int season) const;
    // The node numbers of the internal polygons in the order of the first
    // written season.
    const std::vector<int>& Nodes() const { return nodes_; }
    bool HoldsNode(int node) const;
    int NrOfLines() const { return nrOfLines_; }

    // Index into Seasons() of year y, season s, or −1.
    int FindSeason(int year, int season) const;
    // Index into Blocks() of the block of `node` in season entry `seasonIndex`, or −1.
    int FindBlock(int seasonIndex, int node) const;
    // Indices into Blocks() of every block of `node`, in file order.
    std::vector<int> BlocksOfNode(int node) const;

    // The values of the blocks `blockIndices` (in the order given). Throws
    // TFileError naming the file and line of a value that does not read, or
    // when the file changed since it was opened.
    std::vector<TOutputRecord> ReadRecords(const std::vector<int>& blockIndices) const;
    TOutputRecord ReadRecord(int blockIndex) const;

    // `count` lines of the file from 0-based line `first` on, for a view that
    // shows only what is on screen.
    std::vector<std::string> ReadLines(int first, int count) const;

private:
    void CheckUnchanged() const;
    // Bytes `from` … `to` of the file into `storage` (made for them).
    std::string_view ReadRange(std::ifstream& in, std::uint64_t from, std::uint64_t to,
                               std::unique_ptr<char[]>& storage) const;

    std::filesystem::path path_;
    std::uintmax_t size_ = 0;
    std::uint64_t blocksEnd_ = 0; // byte position after the last block
    std::filesystem::file_time_type modified_{};
    std::vector<TOutputBlockEntry> blocks_;
    std::vector<TOutputSeasonEntry> seasons_;
    std::vector<int> years_;
    std::vector<int> nodes_;
    std::vector<double> durations_;
    int nrOfSeasons_ = 0;
    int nrOfLines_ = 0;
};

// Parses the 24 lines of a block whose first line is line `firstLine` of
// file `fileName` (for messages); throws TFileError naming both.
TOutputRecord ParseOutputBlock(const std::array<std::string_view, OutputBlockLines>& lines,
                               const std::string& fileName, int firstLine);

// A value field of a result file: blanks removed; empty, "-" or "n.a" is
// not applicable (nullopt, with `ok` true); otherwise a number with either
// decimal separator, "," or "." (`ok` false when it is none).
std::optional<double> ParseResultField(std::string_view field, bool& ok);

} // namespace varnelux
