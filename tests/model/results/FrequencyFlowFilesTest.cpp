/*
 * Checks the result writers against exact text: frequency values and their per-polygon records,
 * groundwater flow records, long records built with TRecordText, and the staging in TResultFile
 * underneath them. Every test follows the same order of calls: Open a file set or file in a
 * temporary folder, write records, then Commit, or Discard to drop the file. The record tests
 * share the state from TwoPolygons and pass polygon position, season and year. The last two tests
 * check that staged bytes and stream writes reach the file in order and that the space reserved
 * ahead of writing is given back on Commit.
 */
#include "data/NumText.h"
#include "model/results/FlowFile.h"
#include "model/results/FrequencyFile.h"
#include "model/results/ResultNumber.h"
#include "model/results/SeasonRecordText.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace varnelux {
namespace {

using testing::ReadText;
using testing::TTempFolder;

// A record put together in place, as the writers do it.
void Stage(TResultFile& file, const std::string& text)
{
    // Room hands out space for the whole record and Written takes the end of what was filled. This
    // goes through the same reserve-then-fill path that the record writers use.
    char* at = file.Room(text.size());
    std::memcpy(at, text.data(), text.size());
    file.Written(at + text.size());
}

TEST(FrequencyFile, ValuesSpreadWithThePolygonArea)
{
    // Area 5000 falls in the class of the 10000 case (a = 0.41, b = 0.76), and the values grow
    // with the salinity 4. For example, 4 · (0.76 − 0.41 · 0.47588) ≈ 2.26 and 4 · (0.76 + 0.41 ·
    // 1.49994) ≈ 5.50.
    const auto v = FrequencyValues(5000.0, 4.0);
    EXPECT_NEAR(v[0], 2.26, 0.005);
    EXPECT_NEAR(v[3], 5.50, 0.005);
    EXPECT_LT(v[0], v[1]);
    EXPECT_LT(v[1], v[2]);
    EXPECT_LT(v[2], v[3]);

    struct Case { double area, a, b; };
    // The areas sit on both sides of the class limits. 100 and 10000 still take the lower class,
    // while 100.5 and 10000.5 take the next one, and 1000 shares the class of 100.5.
    const Case cases[] = {{100.0, 0.25, 0.84}, {100.5, 0.32, 0.81}, {1000.0, 0.32, 0.81},
                          {10000.0, 0.41, 0.76}, {10000.5, 0.52, 0.69}};
    for (const Case& c : cases) {
        const auto values = FrequencyValues(c.area, 1.0);
        // With salinity 1 the 20 % and 80 % values are b − 0.47588 · a and b + 1.49994 · a.
        EXPECT_NEAR(values[0], c.b - c.a * 0.47588, 1e-4) << c.area;
        EXPECT_NEAR(values[3], c.b + c.a * 1.49994, 1e-4) << c.area;
    }
}

// Two internal polygons, nodes 7 and 3 (positions 1 and 2), with keys 0 and 5.
TModelState TwoPolygons()
{
    // All arrays are indexed from 1 with a dummy at 0. The side flows mix large, tiny negative and
    // zero values so that sign and exponent formatting both show.
    TModelState m;
    m.NrOfIntPoly = 2;
    m.TotNrOfPoly = 5;
    m.NrOfSeasons = 1;
    m.Ts[1] = 6;
    m.Node = {0, 7, 3};
    m.Kr = {0, 0, 5};
    m.Area = {0, 5000, 5000};
    m.CrA = {0, 4.0, 1.0};
    m.CrB = {0, 2.0, 1.0};
    m.CrU = {0, 1.0, 1.0};
    m.NrOfSides = {0, 3, 3};
    m.Neighbour.assign(3, {});
    m.Neighbour[1] = {0, 3, 8, 9};
    m.Neighbour[2] = {0, 7, 9, 10};
    m.SideFlow.assign(3, {});
    m.SideFlow[1] = {0, 1234.5, -0.00456, 0};
    m.SideFlow[2] = {0, -1234.5, 2, 3};
    return m;
}

TEST(FrequencyFile, RecordNamesTheNodeAndEveryLandClassOfTheKey)
{
    TTempFolder folder;
    TModelState m = TwoPolygons();
    TResultFiles files;
    // The ',' makes commas the decimal separator. The result file names are taken from the .inp
    // path with their own extensions, .frq here.
    files.Open(folder / "run.inp", false, ',');
    WriteFrequencyBanner(files);
    // The last argument is the year, printed as "YEAR: 0". Ts[1] = 6 gives the duration "6,0
    // months".
    WriteFrequencyRecord(files, m, 1, 1, 0);
    WriteFrequencyRecord(files, m, 2, 1, 0);
    files.Commit();
    const std::string text = ReadText(folder / "run.frq");
    const auto n = [](double v, int width) { return FormatResultNumber(v, width, ','); };
    const auto line = [&](const char* type, double c) {
        const auto v = FrequencyValues(5000, c);
        return std::string("  \"") + type + " in NODE\"   7  " + n(v[0], 8) + n(v[1], 10) + n(v[2], 10)
               + n(v[3], 10) + "\n";
    };
    // Only node 7 gets salinity lines, one for each of CrA, CrB and CrU of key 0. The record for
    // position 2 (key 5) adds just the " #" that closes the season, since it is the last internal
    // polygon.
    std::string expected = "\n";
    for (const char* banner : ResultBanner)
        expected += std::string(banner) + "\n";
    expected += " This file is meant for spreadsheet use.\n\n \"Name of this file: "
                + (folder / "run.frq").string() + "\n"
                + "  YEAR:     0\n ************\n"
                + "  Season:   1 -   \"Duration:    6,0  months\"\n ************\n"
                + "- - -                \"Cumulative frequency of soil salinity\"\n"
                + "- Salinity-type/node -  20%       40%       60%       80%    \n"
                + "- " + std::string(60, '-') + "\n"
                + line("CrA", 4.0) + line("CrB", 2.0) + line("CrU", 1.0) + " #\n\n";
    EXPECT_EQ(text, expected);
    // This pins the widths: 8 characters for the 20 % value and 10 for the others, with three
    // significant digits and a comma.
    EXPECT_NE(line("CrA", 4.0).find("   7  2,26E+000 3,18E+000 4,14E+000 5,50E+000"), std::string::npos) << line("CrA", 4.0);
}

TEST(FlowFile, RecordGivesTheFlowThroughEverySide)
{
    TTempFolder folder;
    TModelState m = TwoPolygons();
    TResultFiles files;
    files.Open(folder / "run.inp", false, '.');
    WriteFlowBanner(files);
    WriteFlowRecord(files, m, 1, 1, 12);
    WriteFlowRecord(files, m, 2, 1, 12);
    files.Commit();
    std::string expected = "\n";
    for (const char* banner : ResultBanner)
        expected += std::string(banner) + "\n";
    expected += " This file is meant for spreadsheet use.\n\n \"Name of this file: "
                + (folder / "run.gwt").string() + "\n\n"
                + "  YEAR:    12\n ************\n"
                + "  Season:   1 -   \"Duration:    6.0  months\"\n ************\n"
                + "- - -                \"Flow of the groundwater (m3/season)\"\n"
                + "- - -             \"---------------------------------------\"\n"
                + "  \"from node\"   7\n"
                + "- - \"to node:\"          3          8          9\n"
                + "- - -" + std::string(13, ' ') + "  1.23E+003 -4.56E-003  0.00E+000\n"
                + "  \"from node\"   3\n"
                + "- - \"to node:\"          7          9         10\n"
                + "- - -" + std::string(13, ' ') + " -1.23E+003  2.00E+000  3.00E+000\n"
                + " #\n\n";
    EXPECT_EQ(ReadText(folder / "run.gwt"), expected);
}

TEST(FlowFile, ANodeOrNeighbourChangedBetweenRecordsShows)
{
    // The node and neighbour lines are kept between seasons; what changes
    // in the state must still show.
    TTempFolder folder;
    TModelState m = TwoPolygons();
    TResultFiles files;
    files.Open(folder / "run.inp", false, '.');
    // No banner is written here, so the file holds the three records only.
    WriteFlowRecord(files, m, 2, 1, 1);
    // Only a neighbour changes, so the second record must print 11 in its "to node" line.
    m.Neighbour[2][2] = 11;
    WriteFlowRecord(files, m, 2, 1, 1);
    // With a new node and two sides, the third record shows node 4, two neighbours and only the
    // first two flows.
    m.Node[2] = 4;
    m.NrOfSides[2] = 2;
    WriteFlowRecord(files, m, 2, 1, 1);
    files.Commit();
    // Polygon 2 is the last internal one: each record closes its season.
    const std::string flows = "- - -" + std::string(13, ' ') + " -1.23E+003  2.00E+000";
    EXPECT_EQ(ReadText(folder / "run.gwt"),
              "  \"from node\"   3\n- - \"to node:\"          7          9         10\n" + flows + "  3.00E+000\n #\n\n"
              "  \"from node\"   3\n- - \"to node:\"          7         11         10\n" + flows + "  3.00E+000\n #\n\n"
              "  \"from node\"   4\n- - \"to node:\"          7         11\n" + flows + "\n #\n\n");
}

TEST(RecordText, RecordsLongerThanTheBufferAndWideFieldsArriveWhole)
{
    // Many sides or wide fields: the record goes out in pieces, in order.
    TTempFolder folder;
    TResultFiles files;
    files.Open(folder / "long.inp", false, ',');
    std::string expected;
    {
        // 400 fields of 23 characters plus the 5000-character run and the 100-, 90- and 30-wide
        // fields add up to far more than one buffer. The inner scope ends the writer before
        // Commit.
        TRecordText text(files.Gwt, ',');
        for (int k = 0; k < 400; ++k) {
            text.Int(k, 11).Number(k * 0.5, 11) << "|";
            expected += FormatInt(k, 11) + FormatResultNumber(k * 0.5, 11, ',') + "|";
        }
        const std::string wideText(5000, 'x');
        text << wideText;
        // Fixed writes 1.25 with three decimals in 30 characters, and Line ends the record with
        // "\n".
        text.Int(-12, 100).Number(-2.5, 90).Fixed(1.25, 30, 3).Line();
        // Flush hands the text still held by the writer to the file. Without it that text would be
        // missing when the file is read back.
        text.Flush();
        expected += wideText + FormatInt(-12, 100) + FormatResultNumber(-2.5, 90, ',')
                    + FormatFixedNumber(1.25, 30, 3, ',') + "\n";
    }
    files.Commit();
    EXPECT_EQ(ReadText(folder / "long.gwt"), expected);
}

TEST(ResultFile, StagedRecordsAndStreamWritesKeepTheirOrder)
{
    TTempFolder folder;
    TResultFile file;
    file.Open(folder / "order.out", false);
    // Staged records and writes through Stream() are mixed, so staged bytes must reach the file
    // before each stream write.
    const auto stage = [&file](const std::string& text) { Stage(file, text); };
    stage("one\n");
    file.Stream() << "two\n";
    const std::string large(200000, 'x'); // more than the staging area holds
    stage(large);
    stage("three\n");
    // After CheckWritten the file is staged into again, and "four" must still follow "three".
    file.CheckWritten();
    stage("four\n");
    file.Commit();
    EXPECT_EQ(ReadText(folder / "order.out"), "one\ntwo\n" + large + "three\nfour\n");

    // A discarded file leaves nothing, and what was staged for it is not
    // written into the next one.
    file.Open(folder / "dropped.out", false);
    stage("lost\n");
    file.Discard();
    EXPECT_FALSE(std::filesystem::exists(folder / "dropped.out"));
    file.Open(folder / "next.out", false);
    stage("kept\n");
    file.Commit();
    EXPECT_EQ(ReadText(folder / "next.out"), "kept\n");
}

TEST(ResultFile, TheSpaceReservedAheadOfTheWritingIsGivenBack)
{
    TTempFolder folder;
    TResultFile file;
    file.Open(folder / "reserve.out", false);
    const std::string line(999, 'x');
    // 6 seasons of 500 lines of 1000 bytes give 3 000 000 bytes, with CheckWritten once per
    // season.
    for (int season = 0; season < 6; ++season) {
        for (int block = 0; block < 500; ++block)
            Stage(file, line + "\n");
        file.CheckWritten();
    }
    // This is taken before Commit, on the temporary path that holds the data until then.
    struct stat during {};
    ASSERT_EQ(stat(file.Temporary().c_str(), &during), 0);
    file.Commit();

    EXPECT_EQ(ReadText(folder / "reserve.out"), [&] {
        std::string all;
        for (int i = 0; i < 3000; ++i)
            all += line + "\n";
        return all;
    }());
    struct stat after {};
    ASSERT_EQ(stat((folder / "reserve.out").c_str(), &after), 0);
    EXPECT_EQ(after.st_size, 3000000);
    // The blocks of the file hold its bytes and no reserve (at least 1 MB).
    EXPECT_LT(after.st_blocks * 512, after.st_size + (256 << 10));
    // If the temporary file never held 512 KiB more than its size, no reserve was seen, and the
    // test is reported as skipped after its checks have run.
    if (during.st_blocks * 512 < during.st_size + (512 << 10))
        GTEST_SKIP() << "this file system reserves no space ahead";
}

} // namespace
} // namespace varnelux
