// Opening and saving input files: round trips, the older form, and the
// refusal of files whose counts do not hold together.
#include "tests/data/DataSetTestSupport.h"

#include "data/GridDataset.h"
#include "data/UInputData.h"
#include "tests/support/TextVariants.h"

namespace varnelux::test {
namespace {

const std::string Fixture = ReadText(FixturePath("four-polygons.inp"));

// Returns a fresh copy of the fixture lines for each test to edit.
std::vector<std::string> FixtureLines() { return SplitLines(Fixture); }

// Zero-based line numbers of the fixture's blocks (7 header lines, 10 of the
// overall geometry, 4 internal, 4 + 2 conductivity lines, 3 + 4 porosity,
// 3 leaching, 6 storage efficiency, 4 agricultural indices …).
constexpr size_t Line3 = 2, Line5 = 4, Line6 = 5, Line7 = 6;
// Tests overwrite or erase these indices in a copy of the fixture, so any change to its block
// sizes shifts them all.
constexpr size_t OverallNodes = 7, ConductivityFirst = 21, StorEffFirst = 37, KrfLine = 46;
constexpr size_t BoundaryHwSeason1 = 104;

TEST(InputFile, OpenThenSaveKeepsEveryNumberAndSavingAgainChangesNothing)
{
    TTempFolder folder;
    TTestDataSet set(folder.Path());
    ASSERT_TRUE(OpenInputText(set, Fixture)) << set.LastMessage();
    // The open message names the file the text was opened as.
    EXPECT_EQ(set.LastMessage(), "The file run.inp is opened.");
    EXPECT_EQ(set.Data.NrOfIntPoly, 4);
    EXPECT_EQ(set.Data.NrOfExtPoly, 4);
    EXPECT_EQ(set.Data.FileNrOfIntPoly, 4);

    std::string saved = SaveInput(set, "first.inp");
    auto lines = SplitLines(saved);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Four polygons in a row between four boundary polygons");
    // Saving writes the markers, 99 here and 1 on the fifth line, which the older form lacks.
    EXPECT_EQ(lines[Line3], "5 2 0  99");
    EXPECT_EQ(lines[Line5], "8 4 4   1");
    EXPECT_EQ(NumbersAfterTitles(saved), NumbersAfterTitles(Fixture));

    ASSERT_TRUE(OpenInputText(set, saved, "first.inp")) << set.LastMessage();
    // A second open and save must give the same text byte for byte, not just the same numbers.
    EXPECT_EQ(SaveInput(set, "second.inp"), saved);
}

TEST(InputFile, ShippedDataSetsRoundTrip)
{
    for (const char* shipped : {"examples/example.inp", "tests/fixtures/grid3x3.inp"}) {
        const std::string text = ReadText(std::filesystem::path(VARNELUX_SOURCE_DIR) / shipped);
        ASSERT_FALSE(text.empty()) << shipped;
        TTempFolder folder;
        TTestDataSet set(folder.Path());
        // Each shipped file gets a fresh folder and data set, so no working files carry over from
        // the previous one.
        ASSERT_TRUE(OpenInputText(set, text)) << shipped << ": " << set.LastMessage();
        const std::string saved = SaveInput(set, "first.inp");
        EXPECT_EQ(NumbersAfterTitles(saved), NumbersAfterTitles(text)) << shipped;
        ASSERT_TRUE(OpenInputText(set, saved, "first.inp")) << set.LastMessage();
        EXPECT_EQ(SaveInput(set, "second.inp"), saved) << shipped;
    }
}

// A file saved from a spreadsheet or on another platform opens to the same
// data set: saved again, it is the file its blank-separated LF twin gives.
TEST(InputFile, TabsAndEveryKindOfLineEndReadLikeBlanksAndLF)
{
    TTempFolder folder;
    TTestDataSet set(folder.Path());
    ASSERT_TRUE(OpenInputText(set, Fixture)) << set.LastMessage();
    const std::string expected = SaveInput(set, "plain.inp");
    for (const varnelux::testing::TTextVariant& variant : varnelux::testing::SavedElsewhere(Fixture)) {
        SCOPED_TRACE(variant.Name);
        // Each variant opens into a new data set, so nothing carries over from the plain file.
        TTestDataSet other(folder.Path());
        ASSERT_TRUE(OpenInputText(other, variant.Text, "other.inp")) << other.LastMessage();
        // The titles are compared separately because they are not among the numbers compared by
        // the save.
        EXPECT_EQ(other.Data.Title2, set.Data.Title2);
        EXPECT_EQ(SaveInput(other, "other-saved.inp"), expected);
    }
}

TEST(InputFile, LargeNumbersOfThousandsStaySeparateValues)
{
    // A level of 1000.000 fills a field of 8, conductivities of 1000 and more
    // a field of 8 with 3 decimals: they must not run into their neighbours.
    auto lines = FixtureLines();
    lines[ConductivityFirst] = "1   5  1000.500  -1.000   2  12.500  -1.000   6  1234.250  -1.000";
    lines[BoundaryHwSeason1] = "1000.000  1234.500  8.400  8.300  ";
    TTempFolder folder;
    TTestDataSet set(folder.Path());
    ASSERT_TRUE(OpenInputText(set, JoinLines(lines))) << set.LastMessage();
    // Loading and storing the external group sends the boundary values through a working file,
    // where the field width matters.
    ASSERT_TRUE(set.Data.LoadExtGroup());
    ASSERT_TRUE(set.Data.StoreExtGroup());
    std::string saved = SaveInput(set);
    EXPECT_EQ(NumbersAfterTitles(saved), NumbersAfterTitles(JoinLines(lines)));
}

TEST(InputFile, WorkingFilesKeepTheDecimalsOfTheInputFile)
{
    // Kaq and Ktop with 3 decimals, Psq of 0.0004 and 0.00125, QH1 and QH2 with
    // 4 decimals, all through a load and store of their groups.
    auto lines = FixtureLines();
    lines[ConductivityFirst + 1] = "2   1  12.345   0.805   5  10.001   0.755   3  11.000   0.600   6   9.500   0.500";
    TTempFolder folder;
    TTestDataSet set(folder.Path());
    ASSERT_TRUE(OpenInputText(set, JoinLines(lines))) << set.LastMessage();
    // Each pair is a group file number with its row count: 5 rows of Name05, 3 of Name09, 4 of
    // Name02 and 3 of Name12.
    for (auto [file, rows] : {std::pair{5, 5}, {9, 3}, {2, 4}, {12, 3}}) {
        ASSERT_TRUE(set.Data.LoadPolyGroup(8, 4));
        ASSERT_TRUE(set.Data.LoadPolyGroup(file, rows)) << set.LastMessage();
        if (file == 9) { // the loader marks undrained polygons n.a., as the file does
            EXPECT_EQ(set.Data.PolyWork[1][1], NotApplicable);
        }
        ASSERT_TRUE(set.Data.StorePolyGroup(file, rows)) << set.LastMessage();
    }
    // The relations file is rewritten too, so that every working file has been written before the
    // save.
    ASSERT_TRUE(set.Data.WriteRelationsFile(false));
    EXPECT_EQ(NumbersAfterTitles(SaveInput(set)), NumbersAfterTitles(JoinLines(lines)));
}

TEST(InputFile, PhreaticPolygonsLoseTheirTopLayerValuesSemiConfinedOnesKeepThem)
{
    auto lines = FixtureLines();
    // Polygon 1 gets a Ktop of 2.000 and a Dtop of 5.00, values that a phreatic polygon drops.
    lines[ConductivityFirst] = "1   5  10.000   2.000   2  12.500   2.000   6   8.250   2.000";
    lines[ConductivityFirst + 4] = "    5.00    3.50   -1.00    4.25";
    TTempFolder folder;
    TTestDataSet set(folder.Path());
    ASSERT_TRUE(OpenInputText(set, JoinLines(lines))) << set.LastMessage();
    EXPECT_EQ(set.Data.Ktop[0][0], NotApplicable);
    EXPECT_EQ(set.Data.Dtop[0], NotApplicable);
    EXPECT_EQ(set.Data.Ktop[1][0], 0.8);
    EXPECT_EQ(set.Data.Dtop[1], 3.5);
    // The save equals the fixture, so the dropped values of phreatic polygons are not written
    // back.
    EXPECT_EQ(NumbersAfterTitles(SaveInput(set)), NumbersAfterTitles(Fixture));
}

TEST(InputFile, OlderFormIsConvertedWhenOpenedAndSavedInTheCurrentForm)
{
    // The older form: no markers, one storage-efficiency line per quantity,
    // no Krf line.
    auto old = FixtureLines();
    old[Line3] = "5 2 0";
    old[Line5] = "8 4 4";
    old.erase(old.begin() + KrfLine);
    // The lines are erased from the last one back, so the indices of the lines still to erase do
    // not shift.
    for (size_t q = 3; q-- > 0;) // drop the season-2 lines of FsU, FsB, FsA
        old.erase(old.begin() + static_cast<long>(StorEffFirst + 2 * q + 1));

    auto expected = FixtureLines();
    for (size_t q = 0; q < 3; ++q)
        expected[StorEffFirst + 2 * q + 1] = expected[StorEffFirst + 2 * q];
    expected[KrfLine] = "1  1  1  1  ";

    TTempFolder folder;
    TTestDataSet set(folder.Path());
    ASSERT_TRUE(OpenInputText(set, JoinLines(old))) << set.LastMessage();
    EXPECT_FALSE(set.Data.KrfPresent);
    EXPECT_TRUE(set.Data.SeasonalStorEff);
    ASSERT_TRUE(set.Data.LoadPolyGroup(8, 4));
    EXPECT_EQ(set.Data.KrfIndex, (std::vector<int>{1, 1, 1, 1}));
    ASSERT_TRUE(set.Data.LoadSeasonGroup(7, 3));
    EXPECT_EQ(set.Data.SeasonWork[1][1][3], 0.8); // FsB, season 2, polygon 4

    std::string saved = SaveInput(set);
    // Only the numbers are compared, so differences in field layout between the forms do not
    // count.
    EXPECT_EQ(NumbersAfterTitles(saved), NumbersAfterTitles(JoinLines(expected)));
    // The saved file reads as the current form and saves unchanged.
    ASSERT_TRUE(OpenInputText(set, saved, "saved.inp")) << set.LastMessage();
    EXPECT_TRUE(set.Data.KrfPresent);
    EXPECT_EQ(SaveInput(set, "again.inp"), saved);
}

TEST(InputFile, MarkersAreReadWithTheirBlanksRemoved)
{
    // Blanks inside the marker are removed, so "9 9" reads as 99; "099" and a missing marker read
    // as the older form.
    for (auto [line3, seasonal] : {std::pair{"5 2 0   99 ", true}, {"5 2 0  9 9", true},
                                   {"5 2 0  099", false}, {"5 2 0", false}}) {
        auto lines = FixtureLines();
        lines[Line3] = line3;
        if (!seasonal) // an older form: one storage-efficiency line per quantity
            for (size_t q = 3; q-- > 0;)
                lines.erase(lines.begin() + static_cast<long>(StorEffFirst + 2 * q + 1));
        TTempFolder folder;
        TTestDataSet set(folder.Path());
        ASSERT_TRUE(OpenInputText(set, JoinLines(lines))) << line3 << ": " << set.LastMessage();
        // Name07 has six lines in every case, read directly when seasonal and spread over the
        // seasons otherwise.
        EXPECT_EQ(SplitLines(ReadText(folder.Path() / "Name07")).size(), 6u) << line3;
        // Only the count is compared, since the spread lines of the older form may differ in value
        // from the fixture's.
        EXPECT_EQ(NumbersAfterTitles(SaveInput(set)).size(), NumbersAfterTitles(Fixture).size()) << line3;
    }
}

TEST(InputFile, ExtraValuesAtTheEndOfALineAreDropped)
{
    auto lines = FixtureLines();
    lines[StorEffFirst] += "  0.999  0.998";
    TTempFolder folder;
    TTestDataSet set(folder.Path());
    ASSERT_TRUE(OpenInputText(set, JoinLines(lines))) << set.LastMessage();
    EXPECT_EQ(NumbersAfterTitles(SaveInput(set)), NumbersAfterTitles(Fixture));
}

// Line is a zero-based index into the fixture; Problem is a fragment that the one error message
// must contain.
struct TBadFile {
    size_t Line;
    std::string Text; // replaces the line; empty: the line is removed with all after it
    std::string Problem;
};

TEST(InputFile, FileWithCountsThatDoNotHoldIsRefusedAndNothingChanges)
{
    const TBadFile cases[] = {
        {Line3, "5 5 0  99", "number of seasons is 5"},
        {Line3, "5 0 0  99", "number of seasons is 0"},
        {Line3, "5 two 0  99", "must start with the numbers of years"},
        {Line5, "9 4 4   1", "differs from the internal 4 plus the external 4"},
        {Line5, "0 -2 2   1", "cannot be negative"},
        {Line5, "301 297 4   1", "above the limit of 300"},
        {Line6, "3 7 4 3 ", "has 7 sides"},
        {Line6, "3 -1 4 3 ", "has -1 sides"},
        {Line7, "10000 0 2", "time step"},
        {Line7, "10000 1 4", "accuracy"},
        {OverallNodes, "1  2  3  9  ", "node number 9 lies outside 1"},
        {OverallNodes, "1  2  3  0  ", "node number 0 lies outside 1"},
        {OverallNodes + 1, "5  6  7  3  ", "node number 3 is given twice"},
        {OverallNodes + 8, "1  1  2  1  ", "internal/external index of polygon 3 is 2"},
        {ConductivityFirst, "1   12  10.000  -1.000   2  12.500  -1.000   6   8.250  -1.000",
         "neighbour 12, which is no polygon"},
        {ConductivityFirst, "1   -5  10.000  -1.000   2  12.500  -1.000   6   8.250  -1.000",
         "neighbour -5, which is no polygon"},
        {ConductivityFirst, "4   5  10.000  -1.000   2  12.500  -1.000   6   8.250  -1.000",
         "names node 4, the overall geometry node 1"},
        {StorEffFirst, "0.700  abc  0.700  0.700", "\"abc\" is not a number"},
        {BoundaryHwSeason1, "", "the file ends"},
    };
    for (const TBadFile& bad : cases) {
        TTempFolder folder;
        TTestDataSet set(folder.Path());
        // A good file is opened first, and its working files are kept as a snapshot to check that
        // a refused file leaves them alone.
        ASSERT_TRUE(OpenInputText(set, Fixture, "good.inp"));
        ASSERT_TRUE(set.Data.LoadPolyGroup(2, 4));
        const std::string name02 = ReadText(folder.Path() / "Name02");
        const std::string name0 = ReadText(folder.Path() / "Name0");

        auto lines = FixtureLines();
        if (bad.Text.empty())
            lines.resize(bad.Line);
        else
            lines[bad.Line] = bad.Text;
        set.Messages.clear();
        EXPECT_FALSE(OpenInputText(set, JoinLines(lines), "bad.inp")) << bad.Problem;
        // A refused file yields exactly one message, which names the file and the problem and
        // never says "is opened".
        ASSERT_EQ(set.Messages.size(), 1u) << bad.Problem;
        const std::string& message = set.Messages[0];
        EXPECT_NE(message.find("bad.inp"), std::string::npos) << message;
        EXPECT_NE(message.find(bad.Problem), std::string::npos) << message;
        EXPECT_EQ(message.find("is opened"), std::string::npos) << message;
        // The data set and the working files are those of the file opened before.
        EXPECT_EQ(set.Data.Title1, "Four polygons in a row between four boundary polygons");
        EXPECT_EQ(set.Data.TotNrOfPoly, 8);
        EXPECT_EQ(set.Data.NrOfSeasons, 2);
        EXPECT_EQ(set.Data.Node.size(), 8u);
        EXPECT_EQ(ReadText(folder.Path() / "Name02"), name02);
        EXPECT_EQ(ReadText(folder.Path() / "Name0"), name0);
        size_t entries = 0;
        // Only counting the entries, the loop shows that a refused open leaves no stray file
        // behind.
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            ++entries;
        EXPECT_EQ(entries, 21u + 2u) << "21 working files and the two input files, nothing else";
    }
}

TEST(InputFile, InASeriesTheFileOfTheYearIsReadWhereItExists)
{
    TTempFolder folder;
    TTestDataSet set(folder.Path());
    auto first = FixtureLines();
    // The copy for year 3 differs only in its title, so the title shows which file was read.
    first[Line3] = "5 2 1  99"; // Ky = 1: year by year with input changes
    auto changed = first;
    changed[0] = "Year 3 with changed input";
    WriteText(folder.Path() / "plot.inp", JoinLines(first));
    WriteText(folder.Path() / "plot3.inp", JoinLines(changed));
    set.Data.InputFileName = set.Data.RunInputFile = (folder.Path() / "plot.inp").string();
    set.Data.AnnualBaseName = (folder.Path() / "plot2.inp").string(); // year 2 was not changed
    set.Data.AnnualMode = true;
    set.Data.CurrentYear = 3;
    // With CurrentYear 3, plot3.inp beside plot.inp is read in place of the base file.
    ASSERT_TRUE(ReadInputFile(set.Data, false)) << set.LastMessage();
    EXPECT_EQ(set.LastMessage(), "The file plot3.inp is opened.");
    EXPECT_EQ(set.Data.Title1, "Year 3 with changed input");
    EXPECT_EQ(set.Data.CurrentYear, 3);

    set.Data.CurrentYear = 4; // no plot4.inp, no file of year 3 by its base name
    set.Data.AnnualBaseName = (folder.Path() / "plot3.inp").string();
    ASSERT_TRUE(ReadInputFile(set.Data, false)) << set.LastMessage();
    EXPECT_EQ(set.LastMessage(), "The file plot3.inp is opened.");
}

TEST(InputFile, MissingFileIsReportedByName)
{
    TTempFolder folder;
    TTestDataSet set(folder.Path());
    set.Data.InputFileName = (folder.Path() / "absent.inp").string();
    // The open fails and the message names the absent file.
    EXPECT_FALSE(ReadInputFile(set.Data, false));
    EXPECT_NE(set.LastMessage().find("absent.inp"), std::string::npos);
}

TEST(InputFile, FailedSaveKeepsThePreviousFileAndSaysSo)
{
    TTempFolder folder;
    TTestDataSet set(folder.Path());
    ASSERT_TRUE(OpenInputText(set, Fixture));
    const std::string previous = SaveInput(set, "kept.inp");
    // Without Name15 the save cannot be completed, so the failure is reported and kept.inp keeps
    // its earlier text.
    std::filesystem::remove(folder.Path() / "Name15");
    set.Messages.clear();
    EXPECT_FALSE(WriteInputFile(set.Data));
    EXPECT_NE(set.LastMessage().find("kept.inp was not saved"), std::string::npos) << set.LastMessage();
    EXPECT_EQ(ReadText(folder.Path() / "kept.inp"), previous);

    // A target inside a folder that does not exist fails, and the message names the target.
    set.Data.SaveFileName = (folder.Path() / "no-such-folder" / "x.inp").string();
    EXPECT_FALSE(WriteInputFile(set.Data));
    EXPECT_NE(set.LastMessage().find("x.inp"), std::string::npos);
}

TEST(InputFile, GeneratedDataSetOfThreeHundredPolygonsRoundTrips)
{
    // 14 × 17 polygons with four seasons and ten years gives 300 polygons, exactly the limit.
    const std::string text = GridDatasetText({14, 17, 4, 10});
    TTempFolder folder;
    TTestDataSet set(folder.Path());
    ASSERT_TRUE(OpenInputText(set, text)) << set.LastMessage();
    EXPECT_EQ(set.Data.TotNrOfPoly, 300);
    std::string saved = SaveInput(set);
    EXPECT_EQ(NumbersAfterTitles(saved), NumbersAfterTitles(text));
}

} // namespace
} // namespace varnelux::test
