/*
 * Writes group tables to ".prn" files and reads them back. WriteGroupFile writes a "Filename:_"
 * line first and puts a blank before each table line, except in a characteristics table.
 * ReadGroupFile takes the titles, strips that blank, and passes the rest to ReadValues. ReadValues
 * expects the layout ValuesTable writes: the header at table index 5, rows from index 7 up to a
 * closing dash line, and, per polygon, a durations line. TTableReader carries the file name and a
 * line offset, so every reading error names a file line.
 */
#include "output/GroupFile.h"

#include "data/NumText.h"
#include "data/OutputCompanions.h"
#include "data/TextFile.h"

#include <climits>
#include <sstream>

namespace varnelux {

namespace {

std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> words;
    std::istringstream in{std::string(text)};
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

bool IsDashLine(const std::string& line)
{
    std::string compact;
    for (char c : line)
        if (c != ' ')
            compact += c;
    // Spaces are removed first, so a dash line spaced as "- - -" still matches after its opening
    // quote, with or without a closing quote.
    return compact.rfind("\"---", 0) == 0;
}

struct TTableReader {
    // Name is a reference, so the string must outlive the reader; the local name in ReadGroupFile
    // does.
    const std::string& Name;
    int FirstLine; // file line number of table line 1

    [[noreturn]] void Fail(int tableLine, const std::string& message) const
    {
        throw TFileError("File " + Name + ", line " + std::to_string(FirstLine + tableLine) + ": " + message);
    }

    double Cell(const std::string& word, int tableLine) const
    {
        bool ok = false;
        std::optional<double> value = ParseResultField(word, ok);
        if (!ok)
            Fail(tableLine, "\"" + word + "\" is not a number.");
        // A field that parses but holds no value becomes −1, the same value used for cells that
        // are absent from the table.
        return value.value_or(NotApplicableCell);
    }
    static constexpr double NotApplicableCell = -1.0;

    // The whole number after `key` in table line `tableLine` (the year,
    // season or polygon a table is of); 0 when the line has no `key`.
    int NumberAfter(const std::string& line, const std::string& key, int tableLine) const
    {
        const size_t at = line.find(key);
        if (at == std::string::npos)
            return 0;
        const std::vector<std::string> words = Words(line.substr(at + key.size()));
        const std::optional<long long> number = words.empty() ? std::nullopt : ParseInteger(words.front());
        // Numbers outside the range of int are refused before the cast.
        if (!number || *number < INT_MIN || *number > INT_MAX)
            Fail(tableLine, "no whole number after \"" + key + "\".");
        return static_cast<int>(*number);
    }
};

// The table of values in `lines` (already without the file name line and the
// leading blanks), or nothing when it is none.
std::optional<TOutputValues> ReadValues(const std::vector<std::string>& lines, const TTableReader& reader)
{
    // Eight lines is the least that can hold the two selection lines, two titles, a blank, the
    // header, a dash line and one more line.
    if (lines.size() < 8)
        return std::nullopt;
    const bool perSeason = lines[0].rfind(" YEA", 0) == 0;
    if (!perSeason && lines[0].rfind("POLY", 0) != 0)
        return std::nullopt;
    const std::vector<std::string> header = Words(lines[5]);
    // The category symbol is the first word after the label columns: after "Polygon" in a
    // per-season table, and after "Year Season" in a per-polygon table.
    const size_t symbolAt = perSeason ? 1 : 2;
    if (header.size() <= symbolAt)
        return std::nullopt;
    const TOutputCategory category = CategoryOfSymbol(header[symbolAt]);
    if (category == TOutputCategory::Characteristics)
        return std::nullopt;

    TOutputValues values;
    values.Category = category;
    values.PerSeasonData = perSeason;
    values.Quantity = CategoryQuantities(category, perSeason);
    values.OutputValueCount = static_cast<int>(values.Quantity.size());
    values.DepthsNegated = category == TOutputCategory::WaterTableDepth;
    if (perSeason) {
        values.SelectedYear = reader.NumberAfter(lines[0], "YEAR-", 0);
        values.SelectedSeason = reader.NumberAfter(lines[1], "SEASON-", 1);
    } else {
        values.SelectedPolygon = reader.NumberAfter(lines[0], "POLYGON_Nr_", 0);
    }
    const std::vector<int> columns = TableColumns(category, perSeason);
    size_t l = 7;
    for (; l < lines.size() && !IsDashLine(lines[l]); ++l) {
        const std::string& line = lines[l];
        // These label widths match the rows ValuesTable writes. A per-season label is a node
        // right-aligned in 3 characters plus 7 blanks; a per-polygon label is a year, 7 blanks,
        // the season and 3 blanks.
        const size_t labelWidth = perSeason ? 10 : 14;
        const std::vector<std::string> label = Words(line.substr(0, std::min(labelWidth, line.size())));
        const std::vector<std::string> cells = Words(line.size() > labelWidth ? line.substr(labelWidth) : "");
        if (label.size() != (perSeason ? 1u : 2u))
            reader.Fail(static_cast<int>(l), perSeason ? "the row should begin with a node number."
                                                        : "the row should begin with a year and a season.");
        if (cells.size() != columns.size())
            reader.Fail(static_cast<int>(l), "the row has " + std::to_string(cells.size()) + " values; the table " +
                                                 std::to_string(columns.size()) + " columns.");
        std::vector<long long> numbers;
        for (const std::string& word : label) {
            std::optional<long long> number = ParseInteger(word);
            if (!number || *number < INT_MIN || *number > INT_MAX)
                reader.Fail(static_cast<int>(l), "\"" + word + "\" is not a whole number.");
            numbers.push_back(*number);
        }
        // Every quantity list first gets a −1, so all lists keep one entry per row; only the
        // table's own columns are then overwritten.
        for (auto& list : values.OutputValues)
            list.push_back(TTableReader::NotApplicableCell);
        for (size_t c = 0; c < columns.size(); ++c)
            values.OutputValues[static_cast<size_t>(columns[c])].back() = reader.Cell(cells[c], static_cast<int>(l));
        if (perSeason) {
            values.Node.push_back(static_cast<int>(numbers[0]));
            values.Year.push_back(values.SelectedYear);
            values.Season.push_back(values.SelectedSeason);
        } else {
            values.Year.push_back(static_cast<int>(numbers[0]));
            values.Season.push_back(static_cast<int>(numbers[1]));
            values.Node.push_back(values.SelectedPolygon);
        }
        ++values.OutputRowCount;
    }
    // Reaching the end without a dash line is an error, reported at the last line.
    if (l == lines.size())
        reader.Fail(static_cast<int>(l) - 1, "the table has no closing dash line.");
    if (!perSeason && l + 1 < lines.size()) {
        // Only words that parse to a value are kept as season durations.
        for (const std::string& word : Words(lines[l + 1])) {
            bool ok = false;
            std::optional<double> duration = ParseResultField(word, ok);
            if (ok && duration)
                values.Duration.push_back(*duration);
        }
    }
    return values;
}

} // namespace

void WriteGroupFile(const std::filesystem::path& file, const TGroupTable& table)
{
    TAtomicWriter writer(file);
    writer << "Filename:_" << file.string();
    writer.EndLine();
    const bool asTheyAre = table.Kind == TGroupTableKind::Characteristics;
    // A whole-file table is written from its second held line on, so the new "Filename:_" line
    // comes first.
    const size_t first = table.Kind == TGroupTableKind::WholeFile ? 1 : 0;
    for (size_t i = first; i < table.GroupLines.size(); ++i) {
        // Value tables get the blank that ReadGroupFile strips again; characteristics lines are
        // written unchanged.
        if (!asTheyAre)
            writer << ' ';
        writer << table.GroupLines[i];
        writer.EndLine();
    }
    writer.Commit();
}

TGroupFile ReadGroupFile(const std::filesystem::path& file)
{
    TGroupFile group;
    group.Lines = ReadResultLines(file);
    // The file's second line is not a title, so Titles[1] stays empty.
    for (size_t i : {0, 2, 3})
        if (i < group.Lines.size())
            group.Titles[i] = group.Lines[i];

    // The table behind the "Filename:_" line, without the blank that leads
    // each of its lines in a saved file.
    size_t start = !group.Lines.empty() && group.Lines[0].rfind("Filename:", 0) == 0 ? 1 : 0;
    if (start >= group.Lines.size())
        return group;
    const std::string& first = group.Lines[start];
    // Blanks are stripped only when the first table line starts with the written blank, so a table
    // saved without them still reads.
    const bool indented = first.rfind("  YEA", 0) == 0 || first.rfind(" POLY", 0) == 0;
    std::vector<std::string> table;
    for (size_t i = start; i < group.Lines.size(); ++i) {
        const std::string& line = group.Lines[i];
        table.push_back(indented && !line.empty() && line[0] == ' ' ? line.substr(1) : line);
    }
    const std::string name = file.string();
    // start + 1 is the 1-based file line of table index 0, which error messages count from.
    group.Values = ReadValues(table, TTableReader{name, static_cast<int>(start) + 1});
    return group;
}

} // namespace varnelux
