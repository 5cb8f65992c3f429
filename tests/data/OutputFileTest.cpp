// Reading output files back: the block index of one pass, the values of each
// block against what the writer wrote, and files that are not whole.
#include "data/OutputFile.h"

#include "data/GridDataset.h"
#include "data/TextFile.h"
#include "data/UInputData.h"
#include "tests/data/OutputRunSupport.h"
#include "tests/model/ModelRun.h"
#include "tests/model/OutputParse.h"
#include "tests/support/DataTestRun.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace varnelux;
using namespace varnelux::testing;

namespace {

// Indices 0 to Blocks().size() - 1, so ReadRecords reads every block in file order.
std::vector<int> AllBlocks(const TOutputFile& file)
{
    std::vector<int> all;
    for (int b = 0; b < static_cast<int>(file.Blocks().size()); ++b)
        all.push_back(b);
    return all;
}

// Every block the reader gives equals what an independent parse of the same
// text finds: year, season, node and each of the 60 values or dashes.
void ExpectSameAsWritten(const std::filesystem::path& output)
{
    // The reader's index and values are set against ParseOutput, a parser kept in the model tests.
    const TOutputFile file = TOutputFile::Open(output);
    const std::vector<TOutputBlock> written = ParseOutput(ReadText(output));
    const std::vector<TOutputRecord> read = file.ReadRecords(AllBlocks(file));
    ASSERT_EQ(read.size(), written.size());
    for (size_t b = 0; b < read.size(); ++b) {
        ASSERT_EQ(read[b].Year, written[b].Year);
        ASSERT_EQ(read[b].Season, written[b].Season);
        ASSERT_EQ(read[b].Node, written[b].Node);
        for (int s = 0; s < NrOfOutputSymbols; ++s) {
            const std::string name(OutputSymbolName(s));
            // Each symbol's shown flag must agree. Shown values must be equal exactly, since both
            // sides read the same text, and a value not shown reads as -1.0.
            ASSERT_EQ(read[b].Shown[static_cast<size_t>(s)], written[b].Shown(name)) << name << " block " << b;
            if (written[b].Shown(name))
                ASSERT_EQ(read[b][s], written[b][name]) << name << " block " << b;
            else
                ASSERT_EQ(read[b][s], -1.0) << name;
        }
    }
}

} // namespace

TEST(OutputFile, ReadsBackWhatTheRunWrote)
{
    TTempFolder folder;
    TModelRun run(Grid3x3Text());
    // Initial comes before Main; the output text is taken from the run in memory.
    run.Initial();
    ASSERT_TRUE(run.Main());
    const std::filesystem::path output = folder / "grid.out";
    // Written to disk so the reader sees exactly the text the run produced.
    WriteText(output, run.OutputText());
    ExpectSameAsWritten(output);

    // The values of the last season against the model state they came from
    // (three significant digits).
    const TOutputFile file = TOutputFile::Open(output);
    // The index of the last season held, that is the last season of the last year written.
    const int last = static_cast<int>(file.Seasons().size()) - 1;
    // The state counts internal polygons from 1. Node[p] turns p into the polygon number that
    // FindBlock looks up.
    for (int p = 1; p <= run.State.NrOfIntPoly; ++p) {
        const TOutputRecord record = file.ReadRecord(file.FindBlock(last, run.State.Node[p]));
        EXPECT_EQ(record.Year, 10);
        // Three significant digits put the error within half a unit of the third digit, so 5e-3
        // relative. A state value of zero must read exactly zero.
        EXPECT_NEAR(record[symDw], run.State.Water.Dw[p], std::abs(run.State.Water.Dw[p]) * 5e-3);
        EXPECT_NEAR(record[symCqf], run.State.Cqf[p], std::abs(run.State.Cqf[p]) * 5e-3);
        // X and Area are checked to 5e-4, half a unit in the third decimal.
        EXPECT_NEAR(record.X, run.State.X[p], 5e-4);
        EXPECT_NEAR(record.Area, run.State.Area[p], 5e-4);
        // Undrained and phreatic: no drainage and no aquifer head.
        EXPECT_FALSE(record.Shown[symGd]);
        EXPECT_EQ(record[symGd], -1.0);
        EXPECT_FALSE(record.Shown[symHq]);
    }
}

TEST(OutputFile, IndexOfTheExample)
{
    TTempFolder folder;
    const std::filesystem::path output = RunToOutput(folder, ExampleText());
    ExpectSameAsWritten(output);
    const TOutputFile file = TOutputFile::Open(output);
    // Years 0 to 10 with two seasons each give the 22 seasons counted below.
    EXPECT_EQ(file.Years(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(file.NrOfSeasons(), 2);
    EXPECT_EQ(file.Duration(1), 6.0);
    // Internal polygons in the order of the input file, not by number.
    EXPECT_EQ(file.Nodes(), (std::vector<int>{7, 8, 9, 10, 11, 14, 15, 16, 19}));
    EXPECT_EQ(file.Seasons().size(), 22u);
    // 9 banner lines, then 22 seasons × 9 polygons × 24 lines per block, which is 4761 lines.
    EXPECT_EQ(file.NrOfLines(), 9 + 22 * 9 * 24);
    EXPECT_TRUE(file.HoldsNode(14));
    EXPECT_FALSE(file.HoldsNode(1)); // external

    // FindSeason gives the season index of year 3, season 2. FindBlock gives the block of polygon
    // 15 in it, or a negative value when there is none.
    const int block = file.FindBlock(file.FindSeason(3, 2), 15);
    ASSERT_GE(block, 0);
    EXPECT_EQ(file.Blocks()[static_cast<size_t>(block)].Year, 3);
    EXPECT_EQ(file.Blocks()[static_cast<size_t>(block)].Node, 15);
    // One block per season for each polygon.
    EXPECT_EQ(file.BlocksOfNode(15).size(), 22u);

    // Any window of lines equals the file's own lines.
    const std::vector<std::string> all = Lines(ReadText(output));
    // The windows start at the first line, inside the banner, at the first block, deep inside the
    // file, and 3 lines before the end. The last one must give 3 lines, not 7.
    for (int first : {0, 5, 9, 10, 33, 1000, file.NrOfLines() - 3}) {
        const std::vector<std::string> part = file.ReadLines(first, 7);
        ASSERT_EQ(part.size(), std::min<size_t>(7, all.size() - static_cast<size_t>(first)));
        for (size_t i = 0; i < part.size(); ++i)
            EXPECT_EQ(part[i], all[static_cast<size_t>(first) + i]) << first;
    }
}

TEST(OutputFile, TimeStepThreeHoldsOnlyTheWrittenYears)
{
    TTempFolder folder;
    const TOutputFile file = TOutputFile::Open(RunToOutput(folder, WithTimeStep(Grid3x3Text(), 3)));
    // With time step 3, only year 0, year 1 and then every third year up to 9 are written; year 10
    // is not.
    EXPECT_EQ(file.Years(), (std::vector<int>{0, 1, 3, 6, 9}));
    EXPECT_EQ(file.LastYear(), 9);
    EXPECT_TRUE(file.HoldsYear(6));
    EXPECT_FALSE(file.HoldsYear(2));
    // A year that is not held gives -1 rather than a nearby season.
    EXPECT_EQ(file.FindSeason(2, 1), -1);
    std::vector<int> years;
    for (int b : file.BlocksOfNode(5))
        years.push_back(file.Blocks()[static_cast<size_t>(b)].Year);
    // Two seasons a year, so each written year appears twice, in file order.
    EXPECT_EQ(years, (std::vector<int>{0, 0, 1, 1, 3, 3, 6, 6, 9, 9}));
}

TEST(OutputFile, TheLargestNetworkWithFourSeasons)
{
    TTempFolder folder;
    // 14 × 17 = 238 internal polygons and four seasons. The 12 seasons held are three years of
    // four.
    const std::filesystem::path output = RunToOutput(folder, GridDatasetText({14, 17, 4, 2}));
    ExpectSameAsWritten(output);
    const TOutputFile file = TOutputFile::Open(output);
    EXPECT_EQ(file.Nodes().size(), 238u);
    EXPECT_EQ(file.NrOfSeasons(), 4);
    EXPECT_EQ(file.Seasons().size(), 12u);
    EXPECT_EQ(file.Duration(4), 3.0);
}

TEST(OutputFile, ValueFields)
{
    // Ok is false only for text that does not read. Applies is false for a dash, a blank field or
    // "n.a", which read but hold no value. A comma in the mantissa is accepted like a point.
    struct TCase { const char* Field; bool Ok; bool Applies; double Value; };
    const TCase cases[] = {
        {"     -    ", true, false, 0},     {"          ", true, false, 0},
        {"  n.a     ", true, false, 0},     {"  n.a.    ", true, false, 0},
        {" 1.23E+003", true, true, 1230},   {"-4.56E-003", true, true, -0.00456},
        {" 1,23E+003", true, true, 1230},   {"     0.250", true, true, 0.25},
        {"  12", true, true, 12},           {" 1.2.3E+00", false, false, 0},
        {"  abc     ", false, false, 0},
    };
    for (const TCase& c : cases) {
        bool ok = false;
        // `ok` is set through the reference. The optional carries the value only when one applies.
        std::optional<double> value = ParseResultField(c.Field, ok);
        EXPECT_EQ(ok, c.Ok) << c.Field;
        EXPECT_EQ(value.has_value(), c.Applies) << c.Field;
        if (value) {
            EXPECT_DOUBLE_EQ(*value, c.Value) << c.Field;
        }
    }
}

TEST(OutputFile, DamagedFilesAreRefusedNamingFileAndLine)
{
    TTempFolder folder;
    const std::string good = ReadText(RunToOutput(folder, Grid3x3Text()));
    const std::vector<std::string> lines = Lines(good);
    auto join = [](const std::vector<std::string>& part) {
        std::string text;
        for (const std::string& line : part)
            text += line + "\n";
        return text;
    };
    struct TCase { const char* Name; std::string Text; std::string Expected; };
    std::vector<std::string> cut(lines.begin(), lines.begin() + 9 + 24 * 5 + 10);
    std::vector<std::string> noEnd = lines;
    noEnd[9 + 24 * 2 + 23] = "";
    std::vector<std::string> shifted = lines;
    shifted.erase(shifted.begin() + 9 + 24 * 3 + 12);
    // Numbers beyond what a run writes: a season that would size a table of
    // two thousand million seasons, one that wraps round to season 1 when
    // cut to an int, a year beyond the last a run can have, a node number
    // beyond any int.
    auto withLine = [&](int index, const std::string& from, const std::string& to) {
        std::vector<std::string> changed = lines;
        // Replaces the first occurrence of `from` in that one line.
        changed[static_cast<size_t>(index)].replace(changed[static_cast<size_t>(index)].find(from), from.size(), to);
        return join(changed);
    };
    const int season = 9 + 24 + 2, year = 9 + 24, polygon = 9 + 24 + 4;
    const TCase cases[] = {
        {"cut.out", join(cut), "line 139: the file ends inside the block that begins at line 130"},
        {"foreign.out", Grid3x3Text(), "line 2: this is not a Varnelux output file"},
        {"empty.out", "", "not a Varnelux output file"},
        {"banner.out", join({lines.begin(), lines.begin() + 9}), "holds no result blocks"},
        {"noend.out", join(noEnd), "line 81: the block of line 58 should end here"},
        {"tail.out", good + "\nextra\n",
         "line " + std::to_string(lines.size() + 2) + ": a result block should begin here"},
        {"shifted.out", join(shifted), "line 105: the block of line 82 should end here"},
        {"season.out", withLine(season, "Season:    1", "Season: 2000000000"),
         "line 36: the season line of the block of line 34 does not read (a season from 1 to 4)"},
        {"wrap.out", withLine(season, "Season:    1", "Season: 4294967297"),
         "line 36: the season line of the block of line 34 does not read"},
        {"year.out", withLine(year, "YEAR:      0", "YEAR:    100"), "line 34: no year from 0 to 99"},
        {"node.out", withLine(polygon, "Polygon:   2", "Polygon: 4294967298"),
         "line 38: the polygon line of the block of line 34 does not read"},
    };
    for (const TCase& c : cases) {
        WriteText(folder / c.Name, c.Text);
        try {
            TOutputFile::Open(folder / c.Name);
            ADD_FAILURE() << c.Name << " was accepted";
        } catch (const TFileError& error) {
            // Every refusal names the file's path as well as the expected text.
            EXPECT_NE(std::string(error.what()).find((folder / c.Name).string()), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.Expected), std::string::npos) << error.what();
        }
    }
    try {
        TOutputFile::Open(folder / "absent.out");
        ADD_FAILURE();
    } catch (const TFileError& error) {
        // The message for a file that cannot be opened is checked in full.
        EXPECT_EQ(std::string(error.what()), "The file \"" + (folder / "absent.out").string() +
                                                 "\" could not be opened. It may be damaged or in use by another program.");
    }
}

// A file whose last line has no line end (cut by an editor, or copied from
// a spreadsheet) reads to its last block.
TEST(OutputFile, TheLastBlockReadsWithoutAFinalLineEnd)
{
    TTempFolder folder;
    std::string text = ReadText(RunToOutput(folder, Grid3x3Text()));
    // The run's text ends in a line end. Dropping it leaves the last line open. The CR LF copy
    // turns every LF into CR LF, so it ends without a line end too.
    ASSERT_EQ(text.back(), '\n');
    text.pop_back();
    std::string crlf;
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    for (const std::string& variant : {text, crlf}) {
        SCOPED_TRACE(variant.find('\r') == std::string::npos ? "LF" : "CR LF");
        WriteText(folder / "last.out", variant);
        const TOutputFile file = TOutputFile::Open(folder / "last.out");
        const int last = static_cast<int>(file.Blocks().size()) - 1;
        // The last block must read whole and match its index entry.
        const TOutputRecord record = file.ReadRecord(last);
        EXPECT_EQ(record.Node, file.Blocks().back().Node);
        EXPECT_EQ(record.Year, file.LastYear());
    }
}

TEST(OutputFile, ADamagedValueNamesItsLineWhenRead)
{
    TTempFolder folder;
    std::vector<std::string> lines = Lines(ReadText(RunToOutput(folder, Grid3x3Text())));
    // Block 4 (line 106 on) gets a broken Cqf in its Cxf line (its 21st line).
    std::string& line = lines[9 + 24 * 4 + 20];
    line.replace(line.size() - 10, 10, "  1.2x+00 ");
    std::string text;
    for (const std::string& l : lines)
        text += l + "\n";
    WriteText(folder / "bad.out", text);
    const TOutputFile file = TOutputFile::Open(folder / "bad.out");
    // Opening does not read the values: block 3 reads, and the broken field only throws when block
    // 4 is read.
    EXPECT_NO_THROW(file.ReadRecord(3));
    try {
        file.ReadRecord(4);
        ADD_FAILURE();
    } catch (const TFileError& error) {
        EXPECT_NE(std::string(error.what()).find("line 126: the value of Cqf, \"1.2x+00\", is not a number"),
                  std::string::npos)
            << error.what();
    }
}

TEST(OutputFile, AFileChangedAfterOpeningIsNotReadAtStalePositions)
{
    TTempFolder folder;
    const std::filesystem::path output = RunToOutput(folder, Grid3x3Text());
    const TOutputFile file = TOutputFile::Open(output);
    // One line end is appended after the index was made. Reading at the old positions must throw
    // rather than give values from shifted lines.
    WriteText(output, ReadText(output) + "\n");
    EXPECT_THROW(file.ReadRecord(0), TFileError);
}

TEST(OutputFile, NetworkOfTheInputFileBeside)
{
    TTempFolder folder;
    WriteText(folder / "example.inp", ExampleText());
    // Only the network part of the input file is read. Its arrays count from 0, so Node[0] is the
    // first internal polygon, 7.
    const TDataMod network = ReadInputNetwork(folder / "example.inp");
    EXPECT_EQ(network.NrOfIntPoly, 9);
    EXPECT_EQ(network.TotNrOfPoly, 21);
    EXPECT_EQ(network.Scale, 40000);
    EXPECT_EQ(network.Node[0], 7);
    ASSERT_EQ(network.Neighbour.size(), 9u);
    EXPECT_EQ(network.NrOfSides[0], 4);

    // A count that does not fit the data refuses the file, naming it.
    std::string text = ExampleText();
    // In the example the counts read 21, 9 and 12, with 9 + 12 = 21. Changing 12 to 13 breaks that
    // agreement.
    text.replace(text.find("21 9 12"), 7, "21 9 13");
    WriteText(folder / "bad.inp", text);
    try {
        ReadInputNetwork(folder / "bad.inp");
        ADD_FAILURE();
    } catch (const TFileError& error) {
        EXPECT_NE(std::string(error.what()).find("bad.inp"), std::string::npos) << error.what();
    }
}
