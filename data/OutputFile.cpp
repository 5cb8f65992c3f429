/*
 * Reads a result file once, in large chunks, to index its 24-line blocks, and later parses only
 * the blocks a caller asks for. Open runs each line through a small state machine that checks the
 * banner and each block's year, season, polygon and closing lines, stores every block's position,
 * then groups consecutive blocks into seasons, years, durations and the first season's node order.
 * ReadRecords and ReadLines first confirm the file is unchanged since Open, then seek to stored
 * offsets.
 */
#include "data/OutputFile.h"

#include "data/FastDecimal.h"
#include "data/NumText.h"
#include "data/TextFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>

namespace varnelux {

namespace {

// Open requires the closing line to equal BlockEnd exactly; ParseOutputBlock, like every other
// marker check, only tests the prefix.
constexpr std::string_view YearStart = "  YEAR:";
constexpr std::string_view SeasonStart = "  Season:";
constexpr std::string_view PolygonStart = "  Polygon:";
constexpr std::string_view BlockEnd = " #";
constexpr std::string_view BannerStart = " VARNELUX";

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

bool StartsWith(std::string_view line, std::string_view start)
{
    return line.substr(0, start.size()) == start;
}

// The first blank-separated word after `key` in `line`, or "" when `key` is
// not there.
std::string_view WordAfter(std::string_view line, std::string_view key)
{
    // The key's first occurrence anywhere in the line counts and only spaces are skipped: key
    // "Duration:" in "  Season: 2   Duration:  3.000" gives "3.000".
    size_t at = line.find(key);
    if (at == std::string_view::npos)
        return {};
    std::string_view rest = line.substr(at + key.size());
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    return rest.substr(0, rest.find(' '));
}

// Whether a label field reads "NAME=", blanks anywhere aside.
bool LabelReads(std::string_view label, std::string_view name)
{
    // k counts matched non-blank characters: the name, then '=', then nothing more. For name "AB",
    // " A B = " reads; "AB", "ABC=" and an empty label do not.
    size_t k = 0;
    for (char c : label) {
        if (c == ' ')
            continue;
        if (k > name.size() || c != (k < name.size() ? name[k] : '='))
            return false;
        ++k;
    }
    return k == name.size() + 1;
}

[[noreturn]] void FailAt(const std::string& file, int line, const std::string& message)
{
    throw TFileError("File " + file + ", line " + std::to_string(line) + ": " + message);
}

std::optional<long long> IntegerAfter(std::string_view line, std::string_view key)
{
    return ParseInteger(WordAfter(line, key));
}

// A number of the block's head lines (X, Y, area, duration), in either
// decimal separator.
double NumberAfter(std::string_view line, std::string_view key, const std::string& file, int lineNumber)
{
    // A missing key gives an empty word, read as not applicable; that fails here too, so these
    // head numbers must be present.
    bool ok = false;
    std::optional<double> value = ParseResultField(WordAfter(line, key), ok);
    if (!ok || !value)
        FailAt(file, lineNumber,
               "the number after \"" + std::string(key) + "\" does not read (\"" +
                   std::string(TrimBlanks(line)) + "\").");
    return *value;
}

// Paired by index: text k is shown when line WaitLinesAt[k] is reached, each at most once.
const char* const WaitTexts[] = {" Still loading .....", " Many data .........",
                                 " Very big file .....", " Enormous file .....",
                                 " Have patience .....", " Still running ....."};
constexpr int WaitLinesAt[] = {20000, 50000, 100000, 150000, 200000, 250000};

} // namespace

std::optional<double> ParseResultField(std::string_view field, bool& ok)
{
    field = TrimBlanks(field);
    ok = true;
    if (field.empty() || field == "-" || field == "n.a" || field == "n.a.")
        return std::nullopt;
    char text[40];
    // Fields of 40 or more characters are refused with ok false so the copy below fits the buffer.
    if (field.size() >= sizeof text) {
        ok = false;
        return std::nullopt;
    }
    double quick = 0;
    if (ParseDecimalQuickly(field, quick, true))
        return quick;
    size_t n = 0;
    // Every comma becomes a point, so "1,5" reaches ParseReal as "1.5".
    for (char c : field)
        text[n++] = c == ',' ? '.' : c;
    std::optional<double> value = ParseReal(std::string_view(text, n));
    ok = value.has_value();
    return value;
}

TOutputRecord ParseOutputBlock(const std::array<std::string_view, OutputBlockLines>& lines,
                               const std::string& fileName, int firstLine)
{
    TOutputRecord record;
    // Errors report line firstLine + k, the numbering Open stored for the block.
    auto head = [&](int k, std::string_view start) {
        if (!StartsWith(lines[static_cast<size_t>(k)], start))
            FailAt(fileName, firstLine + k,
                   "this line of a result block should begin with \"" + std::string(start) +
                       "\"; the file is damaged.");
        return lines[static_cast<size_t>(k)];
    };
    auto integer = [&](int k, std::string_view start) {
        std::optional<long long> value = IntegerAfter(head(k, start), start);
        if (!value)
            FailAt(fileName, firstLine + k, "no whole number after \"" + std::string(start) + "\".");
        return static_cast<int>(*value);
    };
    record.Year = integer(0, YearStart);
    record.Season = integer(2, SeasonStart);
    record.Duration = NumberAfter(lines[2], "Duration:", fileName, firstLine + 2);
    record.Node = integer(4, PolygonStart);
    record.X = NumberAfter(lines[4], "X (cm):", fileName, firstLine + 4);
    record.Y = NumberAfter(lines[4], "Y (cm):", fileName, firstLine + 4);
    record.Area = NumberAfter(lines[5], "Area (m2):", fileName, firstLine + 5);
    head(OutputBlockLines - 1, BlockEnd);

    for (int l = 0; l < NrOfOutputDataLines; ++l) {
        const TOutputDataLine& data = OutputDataLines[static_cast<size_t>(l)];
        const std::string_view line = lines[static_cast<size_t>(6 + l)];
        const int lineNumber = firstLine + 6 + l;
        // An 8-character label, then a value in the next 12 characters
        // (ten for the number and the first two blanks of the next label).
        for (int j = 0; j < data.Count; ++j) {
            const int symbol = data.First + j;
            // Each pair takes 20 characters: for j = 2 the label is characters 40 … 47 and the
            // value 48 … 59, 0-based; messages give 41 … 48.
            const size_t at = static_cast<size_t>(j) * 20;
            std::string_view label = at < line.size() ? line.substr(at, 8) : std::string_view();
            if (!LabelReads(label, OutputSymbolName(symbol)))
                FailAt(fileName, lineNumber,
                       "the label of " + std::string(OutputSymbolName(symbol)) +
                           " should stand in characters " + std::to_string(at + 1) + " … " +
                           std::to_string(at + 8) + "; the file is damaged.");
            // A line ending right after the label gives an empty field, which reads as not
            // applicable, not as an error.
            std::string_view field = at + 8 < line.size() ? line.substr(at + 8, 12) : std::string_view();
            bool ok = false;
            std::optional<double> value = ParseResultField(field, ok);
            if (!ok)
                FailAt(fileName, lineNumber,
                       "the value of " + std::string(OutputSymbolName(symbol)) + ", \"" +
                           std::string(TrimBlanks(field)) + "\", is not a number.");
            record.Value[static_cast<size_t>(symbol)] = value.value_or(-1.0);
            record.Shown[static_cast<size_t>(symbol)] = value.has_value();
        }
    }
    return record;
}

TOutputFile TOutputFile::Open(const std::filesystem::path& path, const TFrontEnd* frontEnd)
{
    TOutputFile file;
    file.path_ = path;
    const std::string name = path.string();
    std::error_code ec;
    // ec catches a missing file; it or a failed fopen becomes one TFileError.
    file.size_ = std::filesystem::file_size(path, ec);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(name.c_str(), "rb"), &std::fclose);
    if (ec || !in)
        throw TFileError("The file \"" + name +
                         "\" could not be opened. It may be damaged or in use by another program.");
    // Size and write time are kept so CheckUnchanged can later detect a rewritten file.
    file.modified_ = std::filesystem::last_write_time(path, ec);

    // State of the one pass: the line number, where the current block began
    // and which of its 24 lines comes next (−1 before the first block).
    int lineNumber = 0;
    int inBlock = -1;
    // Set by a blank line where a block should begin; afterwards only blank lines may follow, so
    // blocks lie back to back, which ReadLines relies on.
    bool trailingBlank = false;
    size_t nextWait = 0;
    TOutputBlockEntry block;
    std::uint64_t blocksEnd = 0;

    // Called per line without its '\n', with the file position of its first byte. inBlock numbers
    // a block's lines: 0 year, 2 season, 4 polygon, 23 closing; the others are only counted here
    // and checked when the block is parsed.
    auto handle = [&](std::string_view line, std::uint64_t offset) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (frontEnd && nextWait < std::size(WaitLinesAt) && lineNumber == WaitLinesAt[nextWait])
            frontEnd->Wait(WaitTexts[nextWait++]);
        if (inBlock < 0) {
            if (lineNumber == 2 && !StartsWith(line, BannerStart))
                FailAt(name, 2, "this is not a Varnelux output file (its second line should begin with \"" +
                                    std::string(BannerStart) + "\").");
            if (lineNumber > 2 && StartsWith(line, YearStart))
                inBlock = 0;
            else
                return;
        }
        if (inBlock == 0) {
            // A blank line here does not advance inBlock, so blank lines after the last block are
            // accepted.
            if (TrimBlanks(line).empty()) {
                trailingBlank = true;
                return;
            }
            if (trailingBlank || !StartsWith(line, YearStart))
                FailAt(name, lineNumber, "a result block should begin here with \"" +
                                             std::string(YearStart) + "\"; the file is damaged.");
            std::optional<long long> year = IntegerAfter(line, YearStart);
            if (!year)
                FailAt(name, lineNumber, "no year after \"" + std::string(YearStart) + "\".");
            // Offset points at the year line, where ReadRecords and ReadLines start reading.
            block = TOutputBlockEntry{};
            block.Year = static_cast<int>(*year);
            block.Line = lineNumber;
            block.Offset = offset;
        } else if (inBlock == 2) {
            std::optional<long long> season = IntegerAfter(line, SeasonStart);
            if (!StartsWith(line, SeasonStart) || !season || *season < 1)
                FailAt(name, lineNumber, "the season line of the block of line " +
                                             std::to_string(block.Line) + " does not read.");
            block.Season = static_cast<int>(*season);
            // durations_ has one slot per season number, -1 while unknown, and only the first
            // block of each season number fills it. Meeting season 3 when only season 1 was seen
            // grows it to three slots and fills slot 2, leaving slot 1 at -1.
            if (file.durations_.size() < static_cast<size_t>(block.Season))
                file.durations_.resize(static_cast<size_t>(block.Season), -1);
            double& duration = file.durations_[static_cast<size_t>(block.Season - 1)];
            if (duration < 0)
                duration = NumberAfter(line, "Duration:", name, lineNumber);
        } else if (inBlock == 4) {
            std::optional<long long> node = IntegerAfter(line, PolygonStart);
            if (!StartsWith(line, PolygonStart) || !node)
                FailAt(name, lineNumber, "the polygon line of the block of line " +
                                             std::to_string(block.Line) + " does not read.");
            block.Node = static_cast<int>(*node);
        } else if (inBlock == OutputBlockLines - 1) {
            // Must be exactly " #" once a carriage return is gone; trailing blanks fail.
            if (line != BlockEnd)
                FailAt(name, lineNumber, "the block of line " + std::to_string(block.Line) +
                                             " should end here with \"" + std::string(BlockEnd) +
                                             "\"; the file is damaged.");
            file.blocks_.push_back(block);
            blocksEnd = offset + line.size() + 1;
            // Skips the increment below, so the next line must be a year line or a blank.
            inBlock = 0;
            return;
        }
        ++inBlock;
    };

    // Large chunks; a line cut by a chunk's end is carried into the next.
    // The buffer is not cleared before a read fills it.
    constexpr size_t Chunk = 1 << 22;
    // Holds kept carried bytes plus up to Chunk new ones; it grows, keeping them, whenever kept +
    // Chunk exceeds its capacity, so an overlong line only enlarges it.
    std::unique_ptr<char[]> buffer;
    size_t capacity = 0, kept = 0;
    std::uint64_t base = 0; // file position of buffer[0]
    for (;;) {
        if (kept + Chunk > capacity) {
            std::unique_ptr<char[]> larger(new char[kept + Chunk]);
            std::copy(buffer.get(), buffer.get() + kept, larger.get());
            buffer = std::move(larger);
            capacity = kept + Chunk;
        }
        char* data = buffer.get();
        const size_t got = std::fread(data + kept, 1, Chunk, in.get());
        const size_t size = kept + got;
        if (std::ferror(in.get()))
            throw TFileError("The file \"" + name +
                             "\" could not be opened. It may be damaged or in use by another program.");
        size_t pos = 0;
        while (const void* found = std::memchr(data + pos, '\n', size - pos)) {
            const size_t end = static_cast<size_t>(static_cast<const char*>(found) - data);
            handle(std::string_view(data + pos, end - pos), base + pos);
            pos = end + 1;
        }
        // A last line without '\n' is still handled.
        if (got == 0) {
            if (pos < size)
                handle(std::string_view(data + pos, size - pos), base + pos);
            break;
        }
        // If 100 bytes follow the last '\n', they move to the front, kept becomes 100, base
        // advances by pos, and the next read appends after them.
        std::copy(data + pos, data + size, data);
        kept = size - pos;
        base += pos;
    }
    in.reset();

    // Above 0 the last block never reached its closing line; 0 means the file ended between
    // blocks.
    if (inBlock > 0)
        FailAt(name, lineNumber, "the file ends inside the block that begins at line " +
                                     std::to_string(block.Line) + "; it is cut short.");
    // Fewer than two lines means the banner check never ran, so the file counts as empty.
    if (file.blocks_.empty()) {
        if (lineNumber < 2)
            throw TFileError("File " + name + ": this is not a Varnelux output file (it is empty).");
        throw TFileError("File " + name + ": the file holds no result blocks.");
    }
    file.nrOfLines_ = lineNumber;
    file.blocksEnd_ = blocksEnd;

    // A new season entry starts whenever year or season differs from the previous block's, so a
    // season written again later becomes a second entry; years_ keeps each year once in the order
    // first seen, and nrOfSeasons_ is the largest season number.
    for (int b = 0; b < static_cast<int>(file.blocks_.size()); ++b) {
        const TOutputBlockEntry& entry = file.blocks_[static_cast<size_t>(b)];
        if (file.seasons_.empty() || file.seasons_.back().Year != entry.Year ||
            file.seasons_.back().Season != entry.Season) {
            file.seasons_.push_back({entry.Year, entry.Season, b, 0});
            if (std::find(file.years_.begin(), file.years_.end(), entry.Year) == file.years_.end())
                file.years_.push_back(entry.Year);
        }
        ++file.seasons_.back().BlockCount;
        file.nrOfSeasons_ = std::max(file.nrOfSeasons_, entry.Season);
    }
    // nodes_ is the first season entry's polygon order, which FindBlock uses as a guess for every
    // season.
    const TOutputSeasonEntry& first = file.seasons_.front();
    for (int b = first.FirstBlock; b < first.FirstBlock + first.BlockCount; ++b)
        file.nodes_.push_back(file.blocks_[static_cast<size_t>(b)].Node);
    return file;
}

bool TOutputFile::HoldsYear(int year) const
{
    return std::find(years_.begin(), years_.end(), year) != years_.end();
}

bool TOutputFile::HoldsNode(int node) const
{
    return std::find(nodes_.begin(), nodes_.end(), node) != nodes_.end();
}

double TOutputFile::Duration(int season) const
{
    // Numbers outside the slots give 0, and max turns a slot still at -1, a season number never
    // written, into 0 too.
    if (season < 1 || season > static_cast<int>(durations_.size()))
        return 0;
    return std::max(0.0, durations_[static_cast<size_t>(season - 1)]);
}

int TOutputFile::FindSeason(int year, int season) const
{
    // A season written twice (a year of a series run again) counts by its last writing.
    for (int i = static_cast<int>(seasons_.size()) - 1; i >= 0; --i)
        if (seasons_[static_cast<size_t>(i)].Year == year && seasons_[static_cast<size_t>(i)].Season == season)
            return i;
    return -1;
}

int TOutputFile::FindBlock(int seasonIndex, int node) const
{
    if (seasonIndex < 0 || seasonIndex >= static_cast<int>(seasons_.size()))
        return -1;
    const TOutputSeasonEntry& season = seasons_[static_cast<size_t>(seasonIndex)];
    // Every season lists the polygons in the same order: try the node's
    // place in the first season before searching.
    auto place = std::find(nodes_.begin(), nodes_.end(), node);
    if (place != nodes_.end()) {
        // A node at place 5 of nodes_ in a season with FirstBlock 40 guesses block 45, used only
        // if it lies in the season and holds the node; otherwise the season is scanned.
        const int guess = season.FirstBlock + static_cast<int>(place - nodes_.begin());
        if (guess < season.FirstBlock + season.BlockCount && blocks_[static_cast<size_t>(guess)].Node == node)
            return guess;
    }
    for (int b = season.FirstBlock; b < season.FirstBlock + season.BlockCount; ++b)
        if (blocks_[static_cast<size_t>(b)].Node == node)
            return b;
    return -1;
}

std::vector<int> TOutputFile::BlocksOfNode(int node) const
{
    std::vector<int> result;
    // Season entries are in file order, so the result is too; only the last writing of each season
    // contributes.
    for (int i = 0; i < static_cast<int>(seasons_.size()); ++i) {
        const TOutputSeasonEntry& season = seasons_[static_cast<size_t>(i)];
        if (FindSeason(season.Year, season.Season) != i)
            continue; // superseded by a later writing of the same season
        const int b = FindBlock(i, node);
        if (b >= 0)
            result.push_back(b);
    }
    return result;
}

void TOutputFile::CheckUnchanged() const
{
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path_, ec);
    // The write time is read only when the size was, so one error_code covers both calls and
    // either failure throws.
    const auto modified = ec ? std::filesystem::file_time_type{} : std::filesystem::last_write_time(path_, ec);
    if (ec)
        throw TFileError("The file \"" + path_.string() +
                         "\" could not be opened. It may be damaged or in use by another program.");
    // A different size or write time means the stored offsets may no longer point at blocks.
    if (size != size_ || modified != modified_)
        throw TFileError("The output file " + path_.string() +
                         " has changed since it was opened; open it again to see its present results.");
}

std::string_view TOutputFile::ReadRange(std::ifstream& in, std::uint64_t from, std::uint64_t to,
                                        std::unique_ptr<char[]>& storage) const
{
    // Not cleared first: the read fills it, and a whole season is megabytes.
    const size_t size = static_cast<size_t>(to - from);
    storage.reset(new char[size]);
    in.seekg(static_cast<std::streamoff>(from));
    in.read(storage.get(), static_cast<std::streamsize>(size));
    // A short read, such as of a file cut since Open, fails the stream and throws.
    if (!in)
        throw TFileError("The file \"" + path_.string() +
                         "\" could not be opened. It may be damaged or in use by another program.");
    return {storage.get(), size};
}

std::vector<TOutputRecord> TOutputFile::ReadRecords(const std::vector<int>& blockIndices) const
{
    CheckUnchanged();
    std::vector<TOutputRecord> records(blockIndices.size());
    // order holds positions in blockIndices sorted by block index, so the file is read forward
    // while each record still lands where it was asked for.
    std::vector<size_t> order(blockIndices.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return blockIndices[a] < blockIndices[b]; });
    const std::string name = path_.string();
    std::ifstream in(path_, std::ios::binary);
    std::unique_ptr<char[]> storage;
    // Runs of neighbouring blocks are read in one piece.
    for (size_t i = 0; i < order.size();) {
        size_t j = i + 1;
        // A run grows while the next sorted index equals or directly follows the previous one: for
        // {7, 3, 4, 4, 9} the runs are 3, 4, 4, then 7, then 9, and the first reads from block 3's
        // offset to block 5's.
        while (j < order.size() && blockIndices[order[j]] <= blockIndices[order[j - 1]] + 1)
            ++j;
        const int firstBlock = blockIndices[order[i]];
        const int lastBlock = blockIndices[order[j - 1]];
        if (firstBlock < 0 || lastBlock >= static_cast<int>(blocks_.size()))
            throw TFileError("File " + name + ": no block " + std::to_string(lastBlock) + ".");
        // A run ends at the next block's offset, or at blocksEnd_ after the last block, so bytes
        // after the blocks are never parsed.
        const std::uint64_t end = lastBlock + 1 < static_cast<int>(blocks_.size())
                                      ? blocks_[static_cast<size_t>(lastBlock + 1)].Offset
                                      : blocksEnd_;
        std::string_view rest = ReadRange(in, blocks_[static_cast<size_t>(firstBlock)].Offset, end, storage);
        size_t next = i;
        for (int b = firstBlock; b <= lastBlock; ++b) {
            std::array<std::string_view, OutputBlockLines> lines;
            // Splits off exactly 24 lines, dropping carriage returns; a line missing at the end of
            // the range becomes empty.
            for (std::string_view& line : lines) {
                const size_t newline = rest.find('\n');
                line = rest.substr(0, newline);
                if (!line.empty() && line.back() == '\r')
                    line.remove_suffix(1);
                rest.remove_prefix(newline == std::string_view::npos ? rest.size() : newline + 1);
            }
            // The blocks asked for in this run, in file order: every place
            // that asked for block b gets it.
            const size_t first = next;
            while (next < j && blockIndices[order[next]] == b)
                ++next;
            if (next == first)
                continue;
            // A block asked for several times is parsed once and copied; messages use its stored
            // line number.
            records[order[first]] = ParseOutputBlock(lines, name, blocks_[static_cast<size_t>(b)].Line);
            for (size_t k = first + 1; k < next; ++k)
                records[order[k]] = records[order[first]];
        }
        i = j;
    }
    return records;
}

TOutputRecord TOutputFile::ReadRecord(int blockIndex) const
{
    // An out-of-range index throws in ReadRecords, so front() always has an element here.
    return ReadRecords({blockIndex}).front();
}

std::vector<std::string> TOutputFile::ReadLines(int first, int count) const
{
    std::vector<std::string> lines;
    // Nothing is returned for an unopened file, a first line past the end or a non-positive count,
    // and the file is then not checked for changes.
    if (blocks_.empty() || first >= nrOfLines_ || count <= 0)
        return lines;
    CheckUnchanged();
    // Blocks follow each other without gaps: line n of the file lies in a
    // known block at a known line of it.
    const int bannerLines = blocks_.front().Line - 1;
    std::uint64_t start = 0;
    int skip = first;
    if (first >= bannerLines) {
        const int b = std::min((first - bannerLines) / OutputBlockLines, static_cast<int>(blocks_.size()) - 1);
        start = blocks_[static_cast<size_t>(b)].Offset;
        skip = first - bannerLines - b * OutputBlockLines;
    }
    std::ifstream in(path_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(start));
    std::string line;
    // Lines before first are read and dropped; running out of file ends the skip early and then
    // yields no lines.
    for (int i = 0; i < skip && std::getline(in, line); ++i) {
    }
    while (static_cast<int>(lines.size()) < count && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

} // namespace varnelux
