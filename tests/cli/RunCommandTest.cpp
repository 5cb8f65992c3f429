// varnelux-calc FILE.inp, run as a program from a fresh start folder: the
// result files, "error.lst", what it prints and what it tells the shell.
#ifdef VARNELUX_CALC

#include "model/datatest/UDataTest.h"
#include "tests/model/OutputParse.h"
#include "tests/cli/CalcFixtures.h"
#include "tests/support/DataTestRun.h"
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace varnelux::testing {

// Splits on runs of whitespace, so column alignment in the printed table does not matter; "  Dw
// (m)" gives {"Dw", "(m)"}, and a blank line gives an empty vector.
std::vector<std::string> Words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

TEST(RunCommand, ACompletedRunPutsTheResultsBesideTheInput)
{
    TTempFolder start;
    // The input sits in a subfolder and is named relative to the start folder, so the checks below
    // show that results go beside the input and not into the start folder.
    std::filesystem::create_directory(start / "data");
    WriteText(start / "data" / "grid.inp", Grid());
    const TProgramRun run = RunCalc(start, "data/grid.inp");
    EXPECT_EQ(run.Status, 0);
    for (const char* extension : {".out", ".frq", ".gwt"})
        EXPECT_TRUE(std::filesystem::exists(start / "data" / ("grid" + std::string(extension)))) << extension;
    EXPECT_TRUE(NoTemporaryFiles(start / "data"));
    // A completed run writes no error list into the start folder.
    EXPECT_FALSE(std::filesystem::exists(start / ErrorListName));
    EXPECT_TRUE(run.Prints("The calculations are completed. The results can be seen in the output file: grid.out"));
    EXPECT_TRUE(run.Prints("Result files in " + (start / "data").string() + ":"));
    // Each result file is listed exactly once on its own indented line; the trailing spaces keep a
    // longer name that begins with "grid.out" from counting.
    EXPECT_EQ(run.CountStarting("  grid.out  "), 1u);
    EXPECT_EQ(run.CountStarting("  grid.frq  "), 1u);
    EXPECT_EQ(run.CountStarting("  grid.gwt  "), 1u);
    // The streamed message is evaluated only when the expectation fails, and then Err has at least
    // one line for front() to show.
    EXPECT_TRUE(run.Err.empty()) << run.Err.front();   // not a terminal: no wait texts
}

// The table of the last season: units in the heading, a line on each symbol,
// and the values of the output file in plain notation.
TEST(RunCommand, TheLastSeasonIsATableWithUnitsAndPlainNumbers)
{
    TTempFolder start;
    WriteText(start / "grid.inp", Grid());
    const TProgramRun run = RunCalc(start, "grid.inp");
    ASSERT_EQ(run.Status, 0);
    // The table is found by this exact line, and every check below reaches its parts by offsets
    // from it.
    auto table = std::find(run.Out.begin(), run.Out.end(), "Last season written: year 10, season 2");
    ASSERT_NE(table, run.Out.end());
    // 1 + 1 + 9 + 4 = 15 lines from the found line onward: the line itself, the heading at
    // table[1], the nine node rows at table[2] to table[10], and the symbol lines at table[11] to
    // table[14].
    ASSERT_GE(run.Out.end() - table, 1 + 1 + 9 + 4);   // the line, the heading, nine polygons, four symbols
    EXPECT_EQ(Words(table[1]), (std::vector<std::string>{"Node", "Dw", "(m)", "Gd", "(m/season)", "AvC",
                                                         "(dS/m)", "Cqf", "(dS/m)"}));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Words(table[11 + i]).front(), (std::vector<std::string>{"Dw", "Gd", "AvC", "Cqf"}[i]));

    // The table is checked against the last nine blocks of the output file, read as the last
    // season's nine polygons in the table's row order.
    std::vector<TOutputBlock> blocks = ParseOutput(ReadText(start / "grid.out"));
    ASSERT_GE(blocks.size(), 9u);
    for (int row = 0; row < 9; ++row) {
        // With 20 blocks, for example, row 0 reads block 11 and row 8 reads block 19.
        const TOutputBlock& block = blocks[blocks.size() - 9 + static_cast<size_t>(row)];
        const std::vector<std::string> words = Words(table[2 + row]);
        // Each row has five words: the node, Dw, the Gd dash, AvC and Cqf.
        ASSERT_EQ(words.size(), 5u) << table[2 + row];
        EXPECT_EQ(words[0], std::to_string(block.Node));
        EXPECT_EQ(words[2], "-");   // undrained: no Gd
        for (int column : {1, 3, 4}) {
            const std::string& word = words[static_cast<size_t>(column)];
            EXPECT_EQ(word.find_first_of("Ee"), std::string::npos) << word;
            // Column 1 is Dw, 3 is AvC and 4 is Cqf; column 2 is the dash checked above.
            const double value = block[column == 1 ? "Dw" : column == 3 ? "AvC" : "Cqf"];
            // The absolute 1e-9 covers values near zero and the relative 1e-6 covers the rest; for
            // a value of 2.5 the allowed difference is 1e-9 + 2.5e-6.
            EXPECT_NEAR(std::stod(word), value, 1e-9 + std::fabs(value) * 1e-6) << word;
        }
    }
}

TEST(RunCommand, InputErrorsArePrintedAndNothingIsCalculated)
{
    TTempFolder start;
    std::string text = Grid();
    // Changes the first occurrence of this ten-character text so that the input is rejected; if
    // the text were missing, find would give npos and replace would throw.
    text.replace(text.find("6.0    6.0"), 10, "6.0    5.0");
    WriteText(start / "grid.inp", text);
    const TProgramRun run = RunCalc(start, "grid.inp");
    EXPECT_EQ(run.Status, 1);
    ASSERT_GE(run.Out.size(), 5u);
    // The first printed line is the error list's header followed by the full path of the input.
    EXPECT_EQ(run.Out[0], ErrorListHeader + (start / "grid.inp").string());
    EXPECT_EQ(run.Out[run.Out.size() - 2], " CALCULATIONS COULD NOT BE DONE");
    EXPECT_EQ(run.Out.back(), " Please correct the input");
    EXPECT_TRUE(std::filesystem::exists(start / ErrorListName));
    EXPECT_FALSE(std::filesystem::exists(start / "grid.out"));
    EXPECT_TRUE(NoTemporaryFiles(start.Path()));
}

TEST(RunCommand, ARunTimeErrorKeepsTheResultsOfTheRunBefore)
{
    TTempFolder start;
    WriteText(start / "grid.inp", Grid());
    // A good run first, so its grid.out can be compared after the failing run.
    ASSERT_EQ(RunCalc(start, "--quiet grid.inp").Status, 0);
    const std::string earlier = ReadText(start / "grid.out");
    WriteText(start / "grid.inp", UnstableGrid());
    const TProgramRun run = RunCalc(start, "grid.inp");
    EXPECT_EQ(run.Status, 1);
    ASSERT_GE(run.Out.size(), 3u);
    // rfind(text, 0) == 0 checks that the third line starts with the text; the distance the water
    // table moved follows it and is not compared.
    EXPECT_EQ(run.Out[2].rfind(" The calculation became unstable in year 1, season 1, node 1: the water table moved by", 0), 0u)
        << run.Out[2];
    // The failed run must leave the earlier grid.out byte for byte as it was.
    EXPECT_EQ(ReadText(start / "grid.out"), earlier);
    EXPECT_TRUE(NoTemporaryFiles(start.Path()));
}

TEST(RunCommand, UsageAndFileErrorsExitTwoWithOneLine)
{
    TTempFolder start;
    WriteText(start / "grid.inp", Grid());
    struct Case { const char* arguments; const char* line; };
    const Case cases[] = {
        {"", "varnelux-calc: no input file given (see varnelux-calc --help)"},
        {"--until-year 0 grid.inp", "varnelux-calc: --until-year needs a year from 1 to 99 (see varnelux-calc --help)"},
        {"--check grid.inp other.inp", "varnelux-calc: --check takes one input file only (see varnelux-calc --help)"},
        {"-j 0 grid.inp other.inp",
         "varnelux-calc: -j needs a whole number of runs from 1 to 1024, not \"0\" (see varnelux-calc --help)"},
        {"grid.inp -j", "varnelux-calc: -j needs a number of runs (see varnelux-calc --help)"},
        {"--fast grid.inp", "varnelux-calc: unknown option --fast (see varnelux-calc --help)"},
        {"missing.inp", "varnelux-calc: the input file missing.inp cannot be read: No such file or directory"},
    };
    // Every case must exit with status 2, print exactly one line to standard error and nothing to
    // standard output.
    for (const Case& c : cases) {
        const TProgramRun run = RunCalc(start, c.arguments);
        EXPECT_EQ(run.Status, 2) << c.arguments;
        EXPECT_EQ(run.Err, std::vector<std::string>{c.line}) << c.arguments;
        EXPECT_TRUE(run.Out.empty()) << c.arguments;
    }
    // No case, including those that name grid.inp, may produce results.
    EXPECT_FALSE(std::filesystem::exists(start / "grid.out"));
}

} // namespace varnelux::testing

#endif
