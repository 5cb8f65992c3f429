// What the data test loads for the model, how it stops on a file it cannot
// read on, the year files of an annual series, and the error list's check.
#include "tests/support/DataTestRun.h"
#include "tests/support/InputFixture.h"
#include "tests/support/TextVariants.h"

#include "data/TextFile.h"

#include <gtest/gtest.h>

#include <functional>

namespace varnelux::testing {
namespace {

TEST(DataTestLoad, FillsTheOneBasedArraysOfTheModel)
{
    TInputFixture f(2);   // internal nodes 1 … 4, external 5 … 12
    for (int p = 0; p < 4; ++p) {
        f.Set("SL", p, 10 + p);
        f.Set("A", p, 1, 0.1 * (p + 1));
        f.Set("A", p, 2, 0.5);
        f.Set("Hw", p, 7 + p);
    }
    f.MakeSemiConfined(2);
    f.Set("Hp", 2, 6.5);
    f.BL[3] = 1;
    f.Values["ExtCq"][0][1] = 3.5;     // external polygon 6
    f.Values["ExtHw"][1][7] = 7.25;    // season 2, external polygon 12
    f.Kaq[1][2] = 4;                   // polygon 2, side 3
    TDataTestRun run = RunDataTestOn(f.Text());
    ASSERT_EQ(run.End, TDataTestEnd::Read);
    ASSERT_EQ(run.Problems, std::vector<std::string>{});
    const TModelState& s = run.State;

    EXPECT_EQ(s.NrOfSeasons, 2);
    EXPECT_EQ(s.TotNrOfPoly, 12);
    EXPECT_EQ(s.NrOfIntPoly, 4);
    EXPECT_EQ(s.SL, (TPolyArray{0, 10, 11, 12, 13}));
    EXPECT_DOUBLE_EQ(s.A[1][3], 0.3);
    EXPECT_DOUBLE_EQ(s.Ac[1], 0.1);            // smallest A over the seasons
    EXPECT_DOUBLE_EQ(s.Ac[4], 0.4);
    EXPECT_DOUBLE_EQ(s.Uc[4], 0.2);            // 1 − 0.5 − 0.3 in season 2
    EXPECT_DOUBLE_EQ(s.AcCopy[1], s.Ac[1]);
    EXPECT_DOUBLE_EQ(s.Cq0[6], 3.5);
    EXPECT_DOUBLE_EQ(s.ExtHw[2][12], 7.25);
    EXPECT_DOUBLE_EQ(s.H0[1], 7);              // phreatic: Hw
    EXPECT_DOUBLE_EQ(s.H0[3], 6.5);            // semi-confined: Hp
    EXPECT_DOUBLE_EQ(s.Dq[4], 13 - 1 - 1 - 3); // SL − BL − Dr − Dt
    EXPECT_EQ(s.AquiferType[3], 1);
    EXPECT_EQ(s.NrOfSides[5], 0);
    EXPECT_DOUBLE_EQ(s.KaqInput[2][3], 4);
    EXPECT_DOUBLE_EQ(s.Kaq[2][3], 4);          // square grid: L/d = 1
    for (int node = 1; node <= 12; ++node)
        EXPECT_EQ(s.NodeIndex[node], node);
    // Polygon 1 at grid (1,1): north is polygon 3, east polygon 2.
    EXPECT_EQ(s.Neighbour[1][1], 3);
    EXPECT_EQ(s.Neighbour[1][2], 2);
}

TEST(DataTestLoad, ProblemsComeInTheOrderOfTheTest)
{
    TInputFixture f;
    f.Set("Hw", -1);        // row 47
    f.Set("Ptr", 0);        // row 18 (also leaves Per above Ptr: row 19)
    f.Kie[4] = 0;           // row 8
    f.Ts = {0.4, 11.6};     // row 1
    TDataTestRun run = RunDataTestOn(f.Text());
    EXPECT_EQ(run.Problems,
              (std::vector<std::string>{
                  " The duration Ts of the season  1 must be > 0.5 (season 1, line 4)",
                  " The index Kei for internal/external nodes in polygon   5 should be 1 or 2 (node 5, line 17)",
                  " The total porosity must be >0 and <1 (node 1, line 25)",
                  " The effective porosity must be >0 and < the total porosity (node 1, line 28)",
                  " The water table in polygon in node   1 is below the aquifer bottom (node 1, line 88)",
              }));
}

// Tabs between the values and CR LF or lone CR line ends: the same problems
// at the same lines, the same model input.
TEST(DataTestLoad, TabsAndEveryKindOfLineEndReadLikeBlanksAndLF)
{
    TInputFixture f(2);
    f.Set("Flr", 2, 0);             // node 3, line 35 (after four conductivity lines)
    f.Set("Rain", 1, 2, -0.1);      // node 2, season 2, line 52
    const TDataTestRun plain = RunDataTestOn(f.Text());
    ASSERT_EQ(plain.Problems, (std::vector<std::string>{
                                  " The leaching efficiency Flr of the root zone must be >0 (node 3, line 35)",
                                  " Rainfall (Rain) cannot be negative (node 2, season 2, line 52)"}));
    for (const TTextVariant& variant : SavedElsewhere(f.Text())) {
        SCOPED_TRACE(variant.Name);
        const TDataTestRun other = RunDataTestOn(variant.Text);
        EXPECT_EQ(other.End, TDataTestEnd::Read);
        EXPECT_EQ(other.Problems, plain.Problems);
        EXPECT_EQ(other.State.Node, plain.State.Node);
        EXPECT_EQ(other.State.Flr, plain.State.Flr);
        EXPECT_EQ(other.State.ExtHw[2], plain.State.ExtHw[2]);
        EXPECT_EQ(other.State.Area, plain.State.Area);
    }
}

// A test that cannot read on lists the reason as a problem after what it
// found so far, so the list never looks clean.
TEST(DataTestLoad, StopsOnAFileItCannotReadOnAndListsWhy)
{
    struct TCase {
        std::string Name;
        std::function<std::string(std::string)> Spoil;
        std::string Reason;
    };
    const std::vector<TCase> cases = {
        {"a word for a number",
         [](std::string text) { return text.replace(text.find("   3  10.000") + 6, 6, "   ten"); },
         "\"ten\" is not a conductivity Kaq."},
        {"a file that ends early",
         [](std::string text) { return text.substr(0, text.find("Fixture") + text.size() / 2); },
         "the file ends where"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TInputFixture f;
        f.Set("Dr", 0.05);   // found before the stop
        TDataTestRun run = RunDataTestOn(c.Spoil(f.Text()));
        EXPECT_EQ(run.End, TDataTestEnd::Stopped);
        ASSERT_EQ(run.Problems.size(), 2u);
        EXPECT_EQ(run.Problems[0], " The rootzone thickness Dr in node   1 should be greater than 0.1 m (node 1, line 19)");
        EXPECT_EQ(run.Problems[1].rfind(" The data test stopped: File ", 0), 0u) << run.Problems[1];
        EXPECT_NE(run.Problems[1].find(c.Reason), std::string::npos) << run.Problems[1];
    }
}

TEST(DataTestLoad, MissingInputFileIsListed)
{
    TTempFolder folder;
    TDataMod dataMod;
    dataMod.StartFolder = folder.Path();
    dataMod.SaveFileName = (folder / "absent.inp").string();
    TModelState state;
    TErrorListCheck check;
    EXPECT_EQ(RunDataTest(dataMod, state, check), TDataTestEnd::InputUnreadable);
    EXPECT_TRUE(check.Errors);
    ASSERT_EQ(check.LineCount, 3);
    EXPECT_EQ(check.Lines[0], std::string(ErrorListHeader) + dataMod.SaveFileName);
    EXPECT_NE(check.Lines[2].find("absent.inp could not be opened"), std::string::npos);
}

// The verdict comes from the test's own lines; "error.lst" reports it only
// when there are errors, and a list about the same input goes once the input
// is mended, while another input's list stays.
TEST(DataTestLoad, TheErrorListReportsTheVerdictOnlyWhenThereAreErrors)
{
    TTempFolder folder;
    TDataMod dataMod;
    dataMod.StartFolder = folder.Path();
    dataMod.SaveFileName = (folder / "in.inp").string();
    TModelState state;
    TInputFixture f;
    auto testWithFlr = [&](double flr) {
        f.Set("Flr", flr);
        WriteText(folder / "in.inp", f.Text());
        TErrorListCheck verdict;
        RunDataTest(dataMod, state, verdict);
        return verdict;
    };

    const TErrorListCheck errors = testWithFlr(0);
    EXPECT_TRUE(errors.Errors);
    EXPECT_EQ(errors.LineCount, 3);
    ASSERT_EQ(errors.Lines.size(), 3u);
    EXPECT_EQ(errors.Lines[0], std::string(ErrorListHeader) + dataMod.SaveFileName);
    EXPECT_EQ(errors.Lines.back(), " The leaching efficiency Flr of the root zone must be >0 (node 1, line 32)");
    EXPECT_EQ(Lines(ReadText(folder / ErrorListName)), errors.Lines);
    TErrorListCheck onDisk = CheckErrorList(folder.Path());   // as the user finds it: kept
    EXPECT_TRUE(onDisk.Errors);
    EXPECT_EQ(onDisk.Lines, errors.Lines);
    EXPECT_TRUE(std::filesystem::exists(folder / ErrorListName));

    TErrorListCheck clean = testWithFlr(0.8);
    EXPECT_FALSE(clean.Errors);
    EXPECT_EQ(clean.LineCount, 2);
    EXPECT_TRUE(clean.Lines.empty());
    EXPECT_FALSE(std::filesystem::exists(folder / ErrorListName));   // the stale list of in.inp is gone

    const std::string other = std::string(ErrorListHeader) + (folder / "other.inp").string() + "\n\n x\n";
    WriteText(folder / ErrorListName, other);
    RunDataTest(dataMod, state, clean);
    EXPECT_FALSE(clean.Errors);
    EXPECT_EQ(ReadText(folder / ErrorListName), other);

    WriteText(folder / ErrorListName, other.substr(0, other.size() - 3));   // the two header lines
    EXPECT_FALSE(CheckErrorList(folder.Path()).Errors);
    EXPECT_FALSE(std::filesystem::exists(folder / ErrorListName));
    EXPECT_FALSE(CheckErrorList(folder.Path()).Errors);   // no list: no errors
    EXPECT_EQ(RunLeftovers(folder.Path()), std::vector<std::string>{});
    // Never the process's current folder by default.
    dataMod.StartFolder.clear();
    EXPECT_THROW(RunDataTest(dataMod, state), TFileError);
    EXPECT_THROW(CheckErrorList({}), TFileError);
}

// From year 2 of a series the year file is read, its initial levels and
// salinities are skipped (negative values there raise nothing) and the
// values the previous year left stay; Dc is read as always.
TEST(DataTestLoad, LaterYearOfASeriesKeepsTheCarriedInitialState)
{
    TTempFolder folder;
    TInputFixture first;
    first.Ky = 1;
    WriteText(folder / "plot.inp", first.Text());
    TInputFixture third = first;
    third.Set("Hw", 3);
    third.Set("Hp", -5);
    third.Set("CrA", -1);
    third.Set("Cxa", -1);
    third.Set("Cq", -1);
    third.Set("Dc", 1.25);
    WriteText(folder / "plot3.inp", third.Text());

    TDataMod dataMod;
    dataMod.StartFolder = folder.Path();
    dataMod.SaveFileName = dataMod.RunInputFile = (folder / "plot.inp").string();
    TModelState state;
    ASSERT_EQ(RunDataTest(dataMod, state), TDataTestEnd::Read);
    EXPECT_TRUE(state.AnnualMode);
    state.Hw[1] = 7.5;   // as the model left year 2
    state.CAo[1] = 2.5;

    dataMod.AnnualMode = true;
    dataMod.CurrentYear = 3;
    dataMod.AnnualBaseName = (folder / "plot3.inp").string();
    TErrorListCheck verdict;
    ASSERT_EQ(RunDataTest(dataMod, state, verdict), TDataTestEnd::Read);
    EXPECT_FALSE(verdict.Errors);
    EXPECT_FALSE(std::filesystem::exists(folder / ErrorListName));
    EXPECT_DOUBLE_EQ(state.Hw[1], 7.5);
    EXPECT_DOUBLE_EQ(state.CAo[1], 2.5);
    EXPECT_DOUBLE_EQ(state.Cq0[1], 2);
    EXPECT_DOUBLE_EQ(state.Dc[1], 1.25);
}

} // namespace
} // namespace varnelux::testing
