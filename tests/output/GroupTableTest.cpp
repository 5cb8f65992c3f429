// Group tables and group files: the layout of the tables, the cell rules,
// and the round trip of every kind of table through a saved group file.
#include "output/GroupFile.h"

#include "data/TextFile.h"
#include "tests/data/OutputRunSupport.h"
#include "tests/support/DataTestRun.h"

#include <gtest/gtest.h>

using namespace varnelux;
using namespace varnelux::testing;

namespace {

// Fixture that supplies the example's output file through File() and a scratch folder through
// Folder().
class GroupTable : public TExampleOutputTest {};

// The values a table shows: its columns, the others −1.
void ExpectSameShownValues(const TOutputValues& read, const TOutputValues& original)
{
    ASSERT_EQ(read.Category, original.Category);
    ASSERT_EQ(read.PerSeasonData, original.PerSeasonData);
    ASSERT_EQ(read.OutputValueCount, original.OutputValueCount);
    ASSERT_EQ(read.OutputRowCount, original.OutputRowCount);
    EXPECT_EQ(read.Year, original.Year);
    EXPECT_EQ(read.Season, original.Season);
    EXPECT_EQ(read.Node, original.Node);
    EXPECT_EQ(read.DepthsNegated, original.DepthsNegated);
    const std::vector<int> columns = TableColumns(original.Category, original.PerSeasonData);
    for (int k = 0; k < original.OutputValueCount; ++k) {
        const bool shown = std::find(columns.begin(), columns.end(), k) != columns.end();
        for (int r = 0; r < original.OutputRowCount; ++r)
            ASSERT_EQ(read.Value(k, r), shown ? original.Value(k, r) : -1.0)
                << CategoryInfo(original.Category).Symbol << " k " << k << " r " << r;
    }
}

} // namespace

TEST_F(GroupTable, EveryKindOfTableReadsBackFromItsFile)
{
    int notApplicableCells = 0;
    // Every category with a symbol is written and read back with both decimal separators. Season
    // tables use year 7, season 2, and time tables use polygon 16. Categories with an empty symbol
    // are skipped.
    for (const TCategoryInfo& info : OutputCategories()) {
        if (info.Symbol.empty())
            continue;
        for (bool perSeason : {true, false}) {
            for (char separator : {'.', ','}) {
                const TOutputValues values = perSeason ? ReadSeasonData(File(), info.Category, 7, 2)
                                                       : ReadTimeData(File(), info.Category, 16);
                const TGroupTable table = ValuesTable(values, File().Path().string(), separator);
                // The same group.prn is overwritten on each pass, so each read sees only the table
                // just written.
                const std::filesystem::path prn = Folder() / "group.prn";
                WriteGroupFile(prn, table);
                const TGroupFile group = ReadGroupFile(prn);
                ASSERT_TRUE(group.Values) << info.Symbol;
                ExpectSameShownValues(*group.Values, values);
                // Only time tables are checked for the season durations line that the layout test
                // shows at their end.
                if (!perSeason) {
                    EXPECT_EQ(group.Values->Duration, values.Duration);
                }
                for (int k = 0; k < values.OutputValueCount; ++k)
                    for (double v : values.OutputValues[static_cast<size_t>(k)])
                        notApplicableCells += v == -1.0;
            }
        }
    }
    // Counting -1 cells shows that the round trip covered not-applicable cells.
    EXPECT_GT(notApplicableCells, 0); // the example has cells that do not apply
}

TEST_F(GroupTable, LayoutOfTheTables)
{
    const TOutputValues season = ReadSeasonData(File(), TOutputCategory::SoilSalinity, 9, 2);
    const TGroupTable perSeason = ValuesTable(season, "x.out", '.');
    // The season table for year 9, season 2 is expected to have 17 lines, with data rows from
    // index 7, the first for node 7. The dash line at index 6 is repeated as the last line.
    ASSERT_EQ(perSeason.GroupLines.size(), 9u + 8u);
    EXPECT_EQ(perSeason.GroupLines[0], " YEAR-9");
    EXPECT_EQ(perSeason.GroupLines[1], " SEASON-2");
    EXPECT_EQ(perSeason.GroupLines[2],
              "\"Soil salinities of the root zone CrA (irr. A crops), CrB (irr. B crops),\"");
    EXPECT_EQ(perSeason.GroupLines[7].substr(0, 10), "  7       ");
    EXPECT_EQ(perSeason.GroupLines[6], perSeason.GroupLines.back());
    EXPECT_EQ(perSeason.MemoHeader, "Data_from:_x.out");
    EXPECT_EQ(perSeason.Titles[0], " YEAR-9");

    const TOutputValues time = ReadTimeData(File(), TOutputCategory::CropArea, 7);
    const TGroupTable perPolygon = ValuesTable(time, "x.out", '.');
    // Polygon 7's time table starts its rows at index 7. Row 19 is year 9, season 2 and row 20 is
    // year 10, season 1, following the two records per year.
    ASSERT_EQ(perPolygon.GroupLines.size(), 22u + 9u);
    EXPECT_EQ(perPolygon.GroupLines[0], "POLYGON_Nr_7");
    EXPECT_EQ(perPolygon.GroupLines[3], ""); // crop areas per polygon have one title line
    EXPECT_EQ(perPolygon.GroupLines[6].back(), '-'); // and a dash line without its closing quote
    EXPECT_EQ(perPolygon.GroupLines[7 + 19].substr(0, 14), "  9       2   ");
    EXPECT_EQ(perPolygon.GroupLines[7 + 20].substr(0, 14), " 10       1   ");
    EXPECT_EQ(perPolygon.GroupLines.back(), "Season_durations   6  6  months");

    const TGroupTable characteristics = CharacteristicsTable({{7, 3, 4, 250000}, {123, 10.5, 12, 1.5}}, "x.out", '.');
    ASSERT_EQ(characteristics.GroupLines.size(), 2u + 6u);
    EXPECT_EQ(characteristics.GroupLines[0], "\"Polygonal_coordinates\"");
    EXPECT_EQ(characteristics.GroupLines[5], "    7            3              4           250000");
    EXPECT_EQ(characteristics.GroupLines[6], "  123         10.5             12           1.5");
    EXPECT_EQ(characteristics.GroupLines[4].size(), 53u);
}

TEST(GroupCells, RulesOfTheCategories)
{
    using C = TOutputCategory;
    struct TCase { C Category; bool PerSeason; double Value; bool Positive; const char* Cell; };
    // Per-season and time cells differ in width and placement. A -1 reads "n.a." when not positive
    // and "-" when positive. Flows and depths keep their sign, and 0.00045 keeps its digits.
    const TCase cases[] = {
        {C::Discharge, true, -1, false, "  n.a.   "},
        {C::Discharge, true, -1, true, "   -     "},
        {C::Discharge, false, -1, true, "    -    "},
        {C::Discharge, true, 0.125, true, "  0.125  "},
        {C::Discharge, false, 0.5, true, "   0.5   "},
        {C::Discharge, false, 0.00045, true, " 0.00045 "}, // kept, not shown as 0.0
        {C::SoilSalinity, true, 0, false, "   0    "},
        {C::SoilSalinity, true, 2.5, true, "  2.5   "},
        {C::SoilSalinity, true, -1, true, "   -    "},
        {C::SoilSalinity, false, -1, false, "  n.a.  "},
        {C::GroundwaterFlow, true, -0.0123, false, "  -0.0123 "},
        {C::GroundwaterFlow, true, 1, false, "     1    "},
        {C::WaterTableDepth, true, -1.25, true, "  -1.25  "},
        {C::AverageSalinity, false, 3.5, true, "   3.5   "},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(GroupCell(c.Category, c.PerSeason, c.Value, c.Positive, '.'), c.Cell)
            << CategoryInfo(c.Category).Symbol << " " << c.Value;
    // The separator replaces only the decimal point, so the whole number 1230 is unchanged.
    EXPECT_EQ(GroupNumber(1230, ','), "1230");
    EXPECT_EQ(GroupNumber(-0.00456, ','), "-0,00456");
}

TEST(GroupFileOpen, OtherFilesAreShownButNotGraphed)
{
    TTempFolder folder;
    WriteGroupFile(folder / "char.prn", CharacteristicsTable({{7, 3, 4, 250000}}, "x.out", '.'));
    // Files that are not value tables yield only their lines, with "Filename:_" and the path read
    // placed first. A missing file throws TFileError.
    const TGroupFile characteristics = ReadGroupFile(folder / "char.prn");
    EXPECT_FALSE(characteristics.Values);
    EXPECT_EQ(characteristics.Lines[0], "Filename:_" + (folder / "char.prn").string());
    EXPECT_EQ(characteristics.Lines[1], "\"Polygonal_coordinates\"");

    WriteText(folder / "notes.prn", "a b c\n");
    EXPECT_FALSE(ReadGroupFile(folder / "notes.prn").Values);
    EXPECT_THROW(ReadGroupFile(folder / "absent.prn"), TFileError);
}

TEST(GroupFileOpen, ADamagedRowNamesItsLine)
{
    TTempFolder folder;
    const std::string text =
        "Filename:_x.prn\n  YEAR-3\n  SEASON-1\n \"t1\"\n \"t2\"\n\n  Polygon    Gd       Ga        Gb       Gw \n"
        " \"- - -\"\n   7       0.1      0.2      n.a.     -\n   8       0.1      0.2x     n.a.     -\n \"- - -\"\n";
    WriteText(folder / "bad.prn", text);
    try {
        ReadGroupFile(folder / "bad.prn");
        ADD_FAILURE();
    } catch (const TFileError& error) {
        EXPECT_NE(std::string(error.what()).find("bad.prn, line 10: \"0.2x\" is not a number"), std::string::npos)
            << error.what();
    }
    // A table's year, season or polygon that does not read names its line.
    const std::pair<std::string, std::string> heads[] = {
        {"  YEAR-\n", "line 2: no whole number after \"YEAR-\""},
        {"  YEAR-3x\n", "line 2: no whole number after \"YEAR-\""},
        {"  YEAR-99999999999\n", "line 2: no whole number after \"YEAR-\""},
    };
    for (const auto& [head, expected] : heads) {
        std::string damaged = text;
        // The 9 characters replaced are exactly "  YEAR-3\n". An empty number, trailing letters
        // and a number too big for an int must all give the same line-2 message.
        damaged.replace(damaged.find("  YEAR-3\n"), 9, head);
        WriteText(folder / "head.prn", damaged);
        try {
            ReadGroupFile(folder / "head.prn");
            ADD_FAILURE() << head;
        } catch (const TFileError& error) {
            EXPECT_NE(std::string(error.what()).find("head.prn, " + expected), std::string::npos) << error.what();
        }
    }
    WriteText(folder / "polygon.prn", "Filename:_p.prn\n POLYGON_Nr_\n \n \"t1\"\n \"t2\"\n \n  Year Season    Dw\n"
                                      " \"- - -\"\n   0       1      -2\n \"- - -\"\n");
    try {
        ReadGroupFile(folder / "polygon.prn");
        ADD_FAILURE();
    } catch (const TFileError& error) {
        EXPECT_NE(std::string(error.what()).find("polygon.prn, line 2: no whole number after \"POLYGON_Nr_\""),
                  std::string::npos)
            << error.what();
    }

    // Without the damaged row the table reads, "n.a." and "-" as −1.
    std::string good = text;
    // Erases from the row of polygon 8 up to the closing dash line, removing only the damaged row.
    good.erase(good.find("   8 "), good.find(" \"- - -\"\n", good.find("   8 ")) - good.find("   8 "));
    WriteText(folder / "good.prn", good);
    const TGroupFile group = ReadGroupFile(folder / "good.prn");
    ASSERT_TRUE(group.Values);
    EXPECT_EQ(group.Values->Category, TOutputCategory::Discharge);
    EXPECT_EQ(group.Values->SelectedYear, 3);
    EXPECT_EQ(group.Values->Node, std::vector<int>{7});
    // Column 1 is Ga, read as 0.2. Gb's "n.a." and Gw's "-" both read back as -1.
    EXPECT_EQ(group.Values->Value(1, 0), 0.2);
    EXPECT_EQ(group.Values->Value(2, 0), -1.0);
    EXPECT_EQ(group.Values->Value(3, 0), -1.0);
}
