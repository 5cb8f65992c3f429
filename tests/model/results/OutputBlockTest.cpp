/*
 * Checks the text block that WriteOutputBlock writes for one polygon and season. Each test builds
 * the 3 × 3 grid's initial state with TModelRun and alters a copy of it. It then opens a
 * TResultFiles on an ".inp" path, writes, commits, and reads the ".out" file of the same name
 * back. ParseOutput and TOutputBlock show which symbols carry numbers and which a dash, while
 * checks on single lines pin the 24-line layout, its columns and the data set's decimal separator.
 * The order is always Open, any number of WriteOutputBlock calls, then Commit, and only then is
 * the file read; blocks written within one open TResultFiles carry the polygon and season texts
 * from one block to the next.
 */
#include "model/results/OutputBlock.h"
#include "model/results/ResultNumber.h"

#include "tests/model/ModelRun.h"
#include "tests/model/OutputParse.h"
#include "tests/support/DataTestRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

using namespace varnelux;
using namespace varnelux::testing;

namespace {

// The block of polygon 5, season 1, after the initial calculation of the
// 3 × 3 grid, with `change` applied to the state first.
struct TBlockCase {
    // Passed to SCOPED_TRACE, so a failed expectation names the case it came from.
    const char* Name;
    // Applied to a copy of the initial state; only polygon 5, season 1 of that copy is written.
    std::function<void(TModelState&)> Change;
    std::vector<std::string> Dashes;   // symbols written as "     -    "
    std::vector<std::string> Values;   // symbols written as numbers
};

// Opens a new TResultFiles on "block.inp" with '.' as separator and writes a single block, so the
// text returned is a whole file holding just that block.
std::string WriteBlock(TModelRun& run, const TModelState& st, int year = 1)
{
    TResultFiles files;
    files.Open(run.Folder / "block.inp", false, '.');
    WriteOutputBlock(files, st, 5, 1, year);
    files.Commit();
    return ReadText(run.Folder / "block.out");
}

} // namespace

TEST(OutputBlock, DashesFollowTheLandUseKeysAndFractions)
{
    // Each case pairs a change with the symbols it must turn into dashes and those that must still
    // show numbers; symbols not listed are not checked. In the first case, with B at 0 as its name
    // says, every symbol tied to land B (IaB, FfB, JsB, LrB, RrB, B) must be a dash while the A
    // and U ones show.
    const TBlockCase cases[] = {
        {"A 0.6, B 0, U 0.4", [](TModelState& st) { st.A[1][5] = 0.6; st.U[1][5] = 0.4; },
         {"IaB", "FfB", "JsB", "LrB", "RrB", "B", "Gd", "Ga", "Gb", "Cxa", "Cxb", "Cd", "Hq", "Sto", "Zs"},
         {"It", "Is", "IaA", "FfA", "FfT", "EaU", "LrU", "RrU", "U", "Gw", "Cxf", "Ci"}},
        {"no irrigated land", [](TModelState& st) { st.A[1][5] = 0; st.B[1][5] = 0; st.U[1][5] = 1; },
         {"It", "Is", "IaA", "IaB", "FfA", "FfB", "FfT", "JsA", "JsB", "Ci"},
         {"EaU", "LrU", "U", "Io"}},
        {"drained, semi-confined, salt on the surface",
         [](TModelState& st) { st.Kd[5] = 1; st.AquiferType[5] = 1; st.Zs[5] = 0.2; st.Gw[1][5] = 0.3; },
         {"Cxf"}, {"Gd", "Ga", "Gb", "Gw", "Hq", "Sto", "Zs", "Cxa", "Cxb", "Cd", "Cw"}},
        {"key 0 with nothing permanent",
         [](TModelState& st) { st.Kr[5] = 0; st.Ac[5] = st.Bc[5] = st.Uc[5] = 0; },
         {"CrA", "CrB", "CrU", "Cr4", "C0*", "C1*", "C2*", "C3*", "Uc"}, {"AvC"}},
        {"full rotation", [](TModelState& st) { st.Kr[5] = 4; },
         {"CrA", "CrB", "CrU", "C0*", "C1*", "C2*", "C3*"}, {"Cr4"}},
        {"key 1 with rotated land", [](TModelState& st) { st.Kr[5] = 1; st.Uc[5] = 0.2; },
         {"CrA", "CrB", "Cr4", "C0*", "C2*", "C3*"}, {"CrU", "C1*", "Uc"}},
        {"key 7", [](TModelState& st) { st.Kr[5] = 7; st.Bc[5] = 0.2; st.Uc[5] = 0.3; st.Cstar[5] = 4; },
         {"CrA", "Cr4", "C0*", "C1*", "C2*"}, {"CrB", "CrU", "C3*"}},
    };
    // A new TModelRun per case, so no case starts from another case's state or files.
    for (const TBlockCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TModelRun run(Grid3x3Text());
        run.Initial();
        TModelState st = run.State;
        c.Change(st);
        std::vector<TOutputBlock> blocks = ParseOutput(WriteBlock(run, st));
        // One WriteOutputBlock call gives exactly one block.
        ASSERT_EQ(blocks.size(), 1u);
        const TOutputBlock& b = blocks[0];
        // The block keeps its 24 lines however many dashes it holds, so a dash takes a value's
        // place instead of dropping a line.
        EXPECT_EQ(b.Lines.size(), 24u);
        for (const std::string& symbol : c.Dashes)
            EXPECT_FALSE(b.Shown(symbol)) << symbol << " shown";
        for (const std::string& symbol : c.Values)
            EXPECT_TRUE(b.Shown(symbol)) << symbol << " not shown";
    }
}

TEST(OutputBlock, FixedLayoutOfTheHeadAndTheDataLines)
{
    TModelRun run(Grid3x3Text());
    run.Initial();
    TModelState st = run.State;
    // Node 42 differs from the polygon index 5, so the head must print the node number. LrT and
    // RrT give one large and one small value in exponent form.
    st.Node[5] = 42;
    st.Water.LrT[5] = 1234.5;
    st.Water.RrT[5] = -0.00456;
    const std::vector<std::string> lines = Lines(WriteBlock(run, st, 7));
    ASSERT_EQ(lines.size(), 24u);
    // The year passed in (7) and the full path of the output file make up the head line.
    EXPECT_EQ(lines[0], "  YEAR:      7    Name of output file:   " + (run.Folder / "block.out").string());
    EXPECT_EQ(lines[1], "  ************");
    EXPECT_EQ(lines[2], "  Season:    1    Duration:    6.0  months.");
    EXPECT_EQ(lines[4], "  Polygon:  42    X (cm):    3.000      Y (cm):    3.000");
    EXPECT_EQ(lines[5], std::string(36, ' ') + " Area (m2):  10000.000");
    // 1234.5 keeps three significant digits, 1.23E+003, in a 10-character field after "    LrT =
    // ", which starts at column 58.
    EXPECT_EQ(lines[9].substr(58, 20), "    LrT =  1.23E+003");
    EXPECT_EQ(lines[10].substr(58, 20), "    RrT = -4.56E-003");
    EXPECT_EQ(lines[17].substr(0, 48), "  Uc  =      0.200    Kr  =   0           AvC = ");
    EXPECT_EQ(lines[23], " #");
    // Each data line is an 18-character head followed by whole 20-character fields. For example,
    // 18 + 3 × 20 = 78 characters passes, and so does a line whose last field is the LrT one at
    // columns 58 to 77.
    for (size_t i = 6; i < 23; ++i)
        EXPECT_EQ((lines[i].size() - 18) % 20, 0u) << lines[i];
}

TEST(OutputBlock, TheWriterChangesOnlyWhatItPrints)
{
    TModelRun run(Grid3x3Text());
    run.Initial();
    TModelState st = run.State;
    st.A[1][5] = 0.0005;       // printed as absent
    st.U[1][5] = 0.005;        // printed as 0
    st.IaA[1][5] = 0.0001;     // It and Is printed as 0
    st.Kr[5] = 0;              // CrB, CrU of absent land printed as 0
    // A snapshot taken before writing. Each value above is printed rounded or as a dash, yet none
    // of them may be changed in the state.
    const TModelState before = st;
    WriteBlock(run, st);
    EXPECT_EQ(st.A[1][5], before.A[1][5]);
    EXPECT_EQ(st.U[1][5], before.U[1][5]);
    EXPECT_EQ(st.It[1][5], before.It[1][5]);
    EXPECT_EQ(st.Is[1][5], before.Is[1][5]);
    // CrB and CrU are compared whole, not only at polygon 5.
    EXPECT_EQ(st.CrB, before.CrB);
    EXPECT_EQ(st.CrU, before.CrU);
}

TEST(OutputBlock, TheDecimalSeparatorOfTheDataSet)
{
    TModelRun run(Grid3x3Text());
    run.Initial();
    TResultFiles files;
    // The ',' given to Open is the separator for every number the file gets, in the head ("6,0")
    // as well as in the data fields.
    files.Open(run.Folder / "comma.inp", false, ',');
    WriteOutputBlock(files, run.State, 5, 1, 1);
    files.Commit();
    const std::vector<std::string> lines = Lines(ReadText(run.Folder / "comma.out"));
    EXPECT_EQ(lines[2], "  Season:    1    Duration:    6,0  months.");
    // Columns 28 to 37 of this line are one 10-character field, here 8 in exponent form.
    EXPECT_EQ(lines[14].substr(28, 10), " 8,00E+000") << lines[14];
}

TEST(OutputBlock, ThePolygonLinesFollowTheStateTheyAreWrittenFrom)
{
    // The polygon's lines are kept between blocks: a changed node, position
    // or area must still show in the next block, in the file's separator.
    TModelRun run(Grid3x3Text());
    run.Initial();
    TModelState st = run.State;
    TResultFiles files;
    files.Open(run.Folder / "kept.inp", false, '.');
    // Each year's block is written after one more change to the same state, so each block must
    // show everything changed before it.
    WriteOutputBlock(files, st, 5, 1, 1);
    st.Node[5] = 77;
    WriteOutputBlock(files, st, 5, 1, 2);
    st.X[5] = -12.5;
    WriteOutputBlock(files, st, 5, 1, 3);
    st.Area[5] = 2.25;
    WriteOutputBlock(files, st, 5, 1, 4);
    files.Commit();
    // The same TResultFiles is reopened on another file with ',' while st already holds all four
    // changes; that block must show the latest values in the new separator.
    files.Open(run.Folder / "comma.inp", false, ',');
    WriteOutputBlock(files, st, 5, 1, 5);
    files.Commit();
    const std::vector<std::string> lines = Lines(ReadText(run.Folder / "kept.out"));
    // Four blocks of 24 lines, so the block of year k starts at 24 × (k − 1).
    ASSERT_EQ(lines.size(), 4 * 24u);
    EXPECT_EQ(lines[4], "  Polygon:   5    X (cm):    3.000      Y (cm):    3.000");
    EXPECT_EQ(lines[24 + 4], "  Polygon:  77    X (cm):    3.000      Y (cm):    3.000");
    EXPECT_EQ(lines[48 + 4], "  Polygon:  77    X (cm):  -12.500      Y (cm):    3.000");
    // The year 3 block still shows the old area, because Area changes only before year 4.
    EXPECT_EQ(lines[48 + 5], std::string(36, ' ') + " Area (m2):  10000.000");
    EXPECT_EQ(lines[72 + 5], std::string(36, ' ') + " Area (m2):      2.250");
    const std::vector<std::string> comma = Lines(ReadText(run.Folder / "comma.out"));
    ASSERT_EQ(comma.size(), 24u);
    EXPECT_EQ(comma[4], "  Polygon:  77    X (cm):  -12,500      Y (cm):    3,000");
    EXPECT_EQ(comma[5], std::string(36, ' ') + " Area (m2):      2,250");
}

TEST(OutputBlock, AnOutputFileNameOfAnyLengthIsWrittenWhole)
{
    // Every block names its output file; a deep folder gives a name longer
    // than a block's own text.
    TModelRun run(Grid3x3Text());
    run.Initial();
    std::filesystem::path folder = run.Folder.Path();
    // Twelve folder names of 240 characters each make a path of over 2900 characters.
    for (int i = 0; i < 12; ++i)
        folder /= std::string(240, static_cast<char>('a' + i));
    std::filesystem::create_directories(folder);
    TResultFiles files;
    files.Open(folder / "deep.inp", false, '.');
    ASSERT_GT(files.OutputFileName.size(), 2900u);
    WriteOutputBlock(files, run.State, 5, 1, 1);
    // A second polygon, so the long name must come out whole in a later block too.
    WriteOutputBlock(files, run.State, 6, 1, 1);
    files.Commit();
    const std::vector<TOutputBlock> blocks = ParseOutput(ReadText(folder / "deep.out"));
    ASSERT_EQ(blocks.size(), 2u);
    for (const TOutputBlock& b : blocks)
        EXPECT_EQ(b.Lines[0], "  YEAR:      1    Name of output file:   " + files.OutputFileName);
}

TEST(OutputBlock, APermanentFractionOrKeyWiderThanItsPlaceShiftsOnlyItsLine)
{
    // The data lines are copied whole and filled in place; a value wider than
    // its place must push the rest of its own line along, as a text written
    // field by field would, and leave the other lines where they are.
    struct Case { double Uc; int Kr; const char* Line; };
    // In the second case, 12345678.000 is two characters wider than 0.200, so Kr and AvC move two
    // columns right. A negative Uc is printed as the dash, and Kr −1234 widens its own place.
    const Case cases[] = {
        {0.2, 0, "  Uc  =      0.200    Kr  =   0           AvC = "},
        {12345678.0, 0, "  Uc  = 12345678.000    Kr  =   0           AvC = "},
        {0.2, 12345, "  Uc  =      0.200    Kr  = 12345           AvC = "},
        {-5.0, -1234, "  Uc  =      -        Kr  = -1234           AvC = "},
        {1e12, 123456, "  Uc  = 1000000000000.000    Kr  = 123456           AvC = "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Line);
        TModelRun run(Grid3x3Text());
        run.Initial();
        TModelState st = run.State;
        st.Uc[5] = c.Uc;
        st.Kr[5] = c.Kr;
        const std::vector<std::string> lines = Lines(WriteBlock(run, st));
        ASSERT_EQ(lines.size(), 24u);
        const std::string line(c.Line);
        EXPECT_EQ(lines[17].substr(0, line.size()), line);
        // The line is the expected text plus one 10-character AvC field, with nothing after it.
        EXPECT_EQ(lines[17].size(), line.size() + 10);
        EXPECT_EQ(lines[17].substr(line.size()), FormatResultNumber(st.AvC[5], 10, '.'));
        EXPECT_EQ(lines[18].substr(0, 8), "  CrA = ");
        EXPECT_EQ(lines[23], " #");
    }
}

TEST(OutputBlock, SeasonInputsFollowTheStateFromYearToYear)
{
    // The texts of a polygon's season inputs are kept from one year to the
    // next: a value changed by the farmers' responses, land that appears or
    // goes, and another file's separator must all show in the next block.
    struct Step { const char* Name; std::function<void(TModelState&)> Change; std::map<std::string, double> Shown;
                  std::vector<std::string> Dashes; };
    // The changes build up on one state that is never reset. For example, the "land B back" block
    // must still show the A of 0.5 set a year earlier.
    const Step steps[] = {
        {"as read", [](TModelState&) {}, {{"Io", 0.0}}, {}},
        {"irrigation and outflow changed",
         [](TModelState& st) { st.IaA[1][5] = 0.75; st.It[1][5] = 0.625; st.Io[1][5] = 0.125; },
         {{"IaA", 0.75}, {"It", 0.625}, {"Io", 0.125}}, {}},
        {"no rotated land B, then some", [](TModelState& st) { st.B[1][5] = 0; st.A[1][5] = 0.5; },
         {{"A", 0.5}}, {"B", "IaB"}},
        {"land B back", [](TModelState& st) { st.B[1][5] = 0.25; st.IaB[1][5] = 0.375; },
         {{"B", 0.25}, {"IaB", 0.375}, {"A", 0.5}}, {}},
        {"another key and permanent fraction", [](TModelState& st) { st.Kr[5] = 1; st.Uc[5] = 0.3; },
         {{"Uc", 0.3}}, {}},
        {"nothing permanent", [](TModelState& st) { st.Kr[5] = 0; st.Uc[5] = 0; }, {}, {"Uc"}},
    };
    TModelRun run(Grid3x3Text());
    run.Initial();
    TModelState st = run.State;
    TResultFiles files;
    files.Open(run.Folder / "years.inp", false, '.');
    // One year per step, written in step order.
    const int years = static_cast<int>(std::size(steps));
    for (int year = 1; year <= years; ++year) {
        steps[year - 1].Change(st);
        WriteOutputBlock(files, st, 5, 1, year);
    }
    files.Commit();
    const std::vector<TOutputBlock> blocks = ParseOutput(ReadText(run.Folder / "years.out"));
    ASSERT_EQ(blocks.size(), std::size(steps));
    // The fifth step's key 1 and permanent fraction 0.3.
    EXPECT_EQ(blocks[4].Lines[17].substr(0, 31), "  Uc  =      0.300    Kr  =   1");
    // With nothing permanent (Uc 0, key 0), Uc is printed as a dash.
    EXPECT_EQ(blocks[5].Lines[17].substr(0, 31), "  Uc  =      -        Kr  =   0");
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(steps[i].Name);
        for (const auto& [symbol, value] : steps[i].Shown) {
            EXPECT_TRUE(blocks[i].Shown(symbol)) << symbol;
            // Compared with the parsed three-digit text. Values such as 0.625 and 0.375 have at
            // most three significant digits, so they read back exactly.
            EXPECT_DOUBLE_EQ(blocks[i][symbol], value) << symbol;
        }
        for (const std::string& symbol : steps[i].Dashes)
            EXPECT_FALSE(blocks[i].Shown(symbol)) << symbol;
    }
    // Reopened with ',' after Commit; the block must show the state as it stands after all six
    // steps.
    files.Open(run.Folder / "comma.inp", false, ',');
    WriteOutputBlock(files, st, 5, 1, 5);
    files.Commit();
    const std::vector<std::string> comma = Lines(ReadText(run.Folder / "comma.out"));
    ASSERT_EQ(comma.size(), 24u);
    // It 0.625 from the second step is still in place, now as 6,25E-001.
    EXPECT_EQ(comma[6].substr(0, 18), "  It  =  6,25E-001") << comma[6];
    EXPECT_EQ(comma[16].substr(0, 18), "  A   =  5,00E-001") << comma[16];
}
