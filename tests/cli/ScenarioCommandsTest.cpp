// The commands around the runs, as a user calls them: the balance beside a
// run that leaves the results untouched, variants run by GNU parallel and
// collected into one table, exports of a run, and their usage errors.
#ifdef VARNELUX_CALC

#include "tests/cli/CalcFixtures.h"
#include "tests/support/DataTestRun.h"
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace varnelux::testing {

namespace fs = std::filesystem;

// --balance adds grid.bal.csv but must leave the three result files exactly as a run without it
// writes them.
TEST(ScenarioCommands, TheBalanceLeavesTheResultFilesAsTheyWere)
{
    TTempFolder start;
    WriteText(start / "grid.inp", Grid());
    ASSERT_EQ(RunCalc(start, "--quiet grid.inp").Status, 0);
    std::vector<std::string> without;
    for (const char* extension : {".out", ".frq", ".gwt"})
        without.push_back(ReadText(start / (std::string("grid") + extension)));
    // A run without --balance writes no balance file.
    EXPECT_FALSE(fs::exists(start / "grid.bal.csv"));

    const TProgramRun run = RunCalc(start, "--quiet --balance grid.inp");
    ASSERT_EQ(run.Status, 0);
    std::vector<std::string> with;
    for (const char* extension : {".out", ".frq", ".gwt"})
        with.push_back(ReadText(start / (std::string("grid") + extension)));
    EXPECT_EQ(with, without);
    const std::vector<std::string> balance = Lines(ReadText(start / "grid.bal.csv"));
    // 1 + 10 × 2 × 9 = 181 lines.
    EXPECT_EQ(balance.size(), 1 + 10 * 2 * 9u);   // heading, ten years of two seasons of nine polygons
    EXPECT_TRUE(run.Prints("Balance file: " + (start / "grid.bal.csv").string()));
    ASSERT_GE(run.Out.size(), 2u);
    // The two residual lines are the last two lines printed.
    EXPECT_EQ(run.Out[run.Out.size() - 2].rfind("Largest water residual: ", 0), 0u);
    EXPECT_EQ(run.Out.back().rfind("Largest salt residual: ", 0), 0u);
}

TEST(ScenarioCommands, VariantsRunByGnuParallelAreCollectedIntoOneTable)
{
    // std::system gives a nonzero status when `command -v` finds no parallel, and the test is
    // skipped instead of failing.
    if (std::system("command -v parallel >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "GNU parallel is not installed (scripts/install-deps.sh installs it)";
    TTempFolder start;
    WriteText(start / "grid.inp", Grid());
    // vary writes one input per variant into the variants folder; the collected rows show these
    // names start with the input's stem, as in "grid_Flr=0.6".
    const TProgramRun vary = RunCalc(start, "vary grid.inp variants 'Flr=0.6' 'IaA*1.2:seasons=1' 'Lc=0.05:nodes=5'");
    ASSERT_EQ(vary.Status, 0) << (vary.Out.empty() ? "" : vary.Out[0]);
    // One run per job, each keeping its errors beside its input: no job
    // shares a file with another, whatever folder they start in.
    const std::string command = "cd '" + start.Path().string() + "' && parallel --will-cite --halt never '"
                                VARNELUX_CALC "' --quiet -j 1 ::: variants/*.inp >parallel.txt 2>&1";
    // On failure, parallel's captured output explains why.
    EXPECT_EQ(std::system(command.c_str()), 0) << ReadText(start / "parallel.txt");
    const TProgramRun collect = RunCalc(start, "collect variants --symbol Cqf --year LAST --season 1");
    EXPECT_EQ(collect.Status, 0);
    // One heading plus three variants of nine nodes each gives 28 lines.
    ASSERT_EQ(collect.Out.size(), 1 + 3 * 9u);
    EXPECT_EQ(collect.Out[0], "variant,node,Cqf");
    // The first data row is the first variant's node 1; only its beginning is compared, because
    // the value follows it.
    EXPECT_EQ(collect.Out[1].rfind("grid_Flr=0.6,1,", 0), 0u) << collect.Out[1];
    // Each job keeps its errors beside its own input, so neither the start folder nor the variants
    // folder may hold an error list.
    EXPECT_FALSE(fs::exists(start / "error.lst"));
    for (const auto& entry : fs::directory_iterator(start / "variants"))
        EXPECT_NE(entry.path().extension(), ".lst") << entry.path();
}

TEST(ScenarioCommands, ExportWritesBesideTheOutputFile)
{
    TTempFolder start;
    WriteText(start / "grid.inp", Grid());
    ASSERT_EQ(RunCalc(start, "--quiet grid.inp").Status, 0);
    // Without --output, the CSV is written beside grid.out with the same stem.
    const TProgramRun csv = RunCalc(start, "export grid.out --csv --symbols Cqf --year LAST --season 2");
    EXPECT_EQ(csv.Status, 0);
    EXPECT_EQ(csv.Out, std::vector<std::string>{"Written: " + (start / "grid.csv").string()});
    // A heading and the nine polygons of the chosen season.
    EXPECT_EQ(Lines(ReadText(start / "grid.csv")).size(), 1 + 9u);
    // --output names the file, and only the start of the GeoJSON text is compared.
    const TProgramRun json = RunCalc(start, "export grid.out --geojson --every-season --output layer.json");
    EXPECT_EQ(json.Status, 0);
    EXPECT_EQ(ReadText(start / "layer.json").rfind("{\"features\":[", 0), 0u);
}

TEST(ScenarioCommands, MistakesOfTheCommandsAreNamed)
{
    TTempFolder start;
    WriteText(start / "grid.inp", Grid());
    ASSERT_EQ(RunCalc(start, "--quiet grid.inp").Status, 0);
    // line is a std::string because one expected message is built from the start folder's path.
    struct Case { const char* arguments; std::string line; };
    const Case cases[] = {
        {"export grid.out", "varnelux-calc: export: give --csv or --geojson (see varnelux-calc --help)"},
        {"export grid.out --csv --symbols Cqf,Xyz",
         "varnelux-calc: export: \"Xyz\" is not a symbol of the output file (see varnelux-calc --help)"},
        {"export grid.out --csv --year 11", "varnelux-calc: " + (start / "grid.out").string()
                                                + " holds no results of year 11."},
        {"collect . --season 1", "varnelux-calc: collect: --symbol is needed (see varnelux-calc --help)"},
        {"collect missing --symbol Cqf", "varnelux-calc: missing is not a folder."},
        {"vary grid.inp out", "varnelux-calc: vary needs an input file, a folder and at least one variant"
                              " (see varnelux-calc --help)"},
        {"vary grid.inp out Kd=1", "varnelux-calc: variant Kd=1: \"Kd\" is not a quantity a variant can change"
                                   " (see varnelux-calc --help)"},
    };
    // Every mistake must exit with status 2 and print exactly one line to standard error.
    for (const Case& c : cases) {
        const TProgramRun run = RunCalc(start, c.arguments);
        EXPECT_EQ(run.Status, 2) << c.arguments;
        EXPECT_EQ(run.Err, std::vector<std::string>{c.line}) << c.arguments;
    }
}

} // namespace varnelux::testing

#endif
