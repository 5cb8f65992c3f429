// Exports of a real run of the 3 × 3 grid and of the shipped example: the
// CSV and the GeoJSON against the values the output reader reads, the
// polygons' rings against the areas the model uses, and a folder of runs
// collected into one table.
#include "output/ResultExport.h"

#include "data/UDataMod.h"
#include "model/season/ModelState.h"
#include "model/datatest/UDataTest.h"
#include "output/ColourMap.h"
#include "tests/data/OutputRunSupport.h"
#include "tests/support/CsvCells.h"
#include "tests/support/DataTestRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>

using namespace varnelux;
using namespace varnelux::testing;

namespace {

// Reads the 3 × 3 grid fixture from the source tree; each test runs this text afresh in its own
// temporary folder, so no test depends on another's output.
std::string GridText()
{
    return ReadText(std::filesystem::path(VARNELUX_SOURCE_DIR) / "tests/fixtures/grid3x3.inp");
}

} // namespace

TEST(ResultExport, TheCsvHoldsEveryValueTheReaderReadsOneARow)
{
    TTempFolder folder;
    const TOutputFile file = TOutputFile::Open(RunToOutput(folder, GridText()));
    TExportChoice choice;
    std::string error;
    ASSERT_TRUE(ParseSymbolList("Cqf,IaB,Dw", choice.Symbols, error));
    // Only the year is set and the season is left at its default. The export still covers both
    // seasons of year 10, which is why the rows below are counted as 2 × 9 × 3 = 54 after the
    // heading.
    choice.Year = 10;
    std::ostringstream csv;
    ExportCsv(file, choice, csv);
    const std::vector<std::string> lines = Lines(csv.str());
    ASSERT_EQ(lines.size(), 1 + 2 * 9 * 3u);   // two seasons, nine nodes, three symbols
    EXPECT_EQ(lines[0], "year,season,node,symbol,value");
    // Row 0 is the heading. The rows must come season by season, then node by node, then symbol by
    // symbol in the order the list was parsed (Cqf, IaB, Dw). A different order in ExportCsv would
    // fail the cell checks.
    size_t row = 1;
    for (int s = 1; s <= 2; ++s) {
        const int seasonIndex = file.FindSeason(10, s);
        for (int node = 1; node <= 9; ++node) {
            const TOutputRecord record = file.ReadRecord(file.FindBlock(seasonIndex, node));
            for (int symbol : {symCqf, symIaB, symDw}) {
                const std::vector<std::string> cells = CsvCells(lines[row++]);
                ASSERT_EQ(cells.size(), 5u) << lines[row - 1];
                EXPECT_EQ(cells[0] + "," + cells[1] + "," + cells[2] + "," + cells[3],
                          "10," + std::to_string(s) + "," + std::to_string(node) + ","
                              + std::string(OutputSymbolName(symbol)));
                // The record's Shown flag decides between a number and an empty cell. The value is
                // compared exactly after reading it back with stod, so the CSV must keep every
                // digit.
                if (record.Shown[static_cast<size_t>(symbol)])
                    EXPECT_EQ(std::stod(cells[4]), record[symbol]) << lines[row - 1];
                else
                    EXPECT_EQ(cells[4], "") << "a value that does not apply is an empty cell";
            }
        }
    }
    // Without a choice: every symbol of every block.
    std::ostringstream all;
    // An empty choice exports every block and every symbol. Here that means the heading plus
    // Blocks().size() × NrOfOutputSymbols rows.
    ExportCsv(file, {}, all);
    EXPECT_EQ(Lines(all.str()).size(), 1 + file.Blocks().size() * NrOfOutputSymbols);
}

TEST(ResultExport, GeoJsonPolygonsAreClosedCounterClockwiseAndHoldTheModelsAreas)
{
    struct TData { const char* Name; std::string Text; };
    // The same checks run on the small grid and on the shipped example, so the ring geometry is
    // tested on more than square polygons.
    for (const TData& data : {TData{"grid", GridText()}, TData{"example", ExampleText()}}) {
        SCOPED_TRACE(data.Name);
        TTempFolder folder;
        const std::filesystem::path outputFile = RunToOutput(folder, data.Text);
        const TOutputFile file = TOutputFile::Open(outputFile);
        const TDataMod network = MapNetwork(outputFile);
        TExportChoice choice;
        std::string error;
        ASSERT_TRUE(ParseSymbolList("Cqf,Hw", choice.Symbols, error));
        choice.Year = file.LastYear();
        choice.Season = 2;
        const nlohmann::json layer = nlohmann::json::parse(ExportGeoJson(file, network, choice));
        EXPECT_EQ(layer["type"], "FeatureCollection");
        const TDataTestRun loaded = RunDataTestOn(data.Text);
        const int seasonIndex = file.FindSeason(choice.Year, 2);
        // One feature per internal polygon of the model state read from the same input text.
        ASSERT_EQ(layer["features"].size(), static_cast<size_t>(loaded.State.NrOfIntPoly));
        for (const nlohmann::json& feature : layer["features"]) {
            const int node = feature["properties"]["node"];
            SCOPED_TRACE("node " + std::to_string(node));
            EXPECT_EQ(feature["geometry"]["type"], "Polygon");
            const nlohmann::json& ring = feature["geometry"]["coordinates"][0];
            ASSERT_GE(ring.size(), 4u);
            EXPECT_EQ(ring.front(), ring.back()) << "closed";
            // Shoelace sum: each edge adds x_i·y_(i+1) − x_(i+1)·y_i, giving twice the signed
            // area. For the unit square (0,0),(1,0),(1,1),(0,1),(0,0) the terms are 0, 1, 1, 0, so
            // twiceArea = 2 (area 1), positive for counter-clockwise.
            double twiceArea = 0;
            for (size_t i = 0; i + 1 < ring.size(); ++i)
                twiceArea += ring[i][0].get<double>() * ring[i + 1][1].get<double>()
                             - ring[i + 1][0].get<double>() * ring[i][1].get<double>();
            EXPECT_GT(twiceArea, 0) << "counter-clockwise";
            // NodeIndex turns the node number from the feature into the position of its polygon in
            // Area.
            const double modelArea = loaded.State.Area[static_cast<size_t>(loaded.State.NodeIndex[node])];
            // A relative tolerance of one millionth of the model's area, so large and small
            // polygons are held to the same standard.
            EXPECT_NEAR(twiceArea / 2, modelArea, 1e-6 * modelArea);
            const TOutputRecord record = file.ReadRecord(file.FindBlock(seasonIndex, node));
            EXPECT_EQ(feature["properties"]["Cqf"].get<double>(), record[symCqf]);
            EXPECT_EQ(feature["properties"]["Hw"].get<double>(), record[symHw]);
            EXPECT_EQ(feature["properties"]["area_m2"].get<double>(), record.Area);
        }
    }
}

TEST(ResultExport, EverySeasonBecomesPropertiesOfTheirOwnWithNullWhereNothingApplies)
{
    TTempFolder folder;
    const std::filesystem::path outputFile = RunToOutput(folder, WithTimeStep(GridText(), 5));
    const TOutputFile file = TOutputFile::Open(outputFile);
    TExportChoice choice;
    std::string error;
    ASSERT_TRUE(ParseSymbolList("IaB,Cqf", choice.Symbols, error));
    const nlohmann::json layer = nlohmann::json::parse(ExportGeoJson(file, MapNetwork(outputFile), choice));
    const nlohmann::json& properties = layer["features"][0]["properties"];
    // Years 0, 1, 5 and 10, two seasons each, two symbols, node and area.
    EXPECT_EQ(properties.size(), 4 * 2 * 2 + 2u);
    EXPECT_TRUE(properties["IaB_y5_s2"].is_null());
    const int node = properties["node"];
    EXPECT_EQ(properties["Cqf_y5_s2"].get<double>(),
              file.ReadRecord(file.FindBlock(file.FindSeason(5, 2), node))[symCqf]);
}

TEST(ResultExport, CollectGathersOneResultOfEveryOutputFile)
{
    TTempFolder folder;
    // Each run names its output after its input, giving base.out and steps.out. The broken file
    // has the .out ending but no output content.
    RunToOutput(folder, GridText(), "base.inp");
    RunToOutput(folder, WithTimeStep(GridText(), 3), "steps.inp");
    WriteText(folder / "broken.out", "not an output file\n");
    std::ostringstream table;
    std::vector<std::string> problems;
    // "LAST" takes each file's own last year, then season 2. The table gets one row per node of
    // every readable file; the broken file is only reported in problems.
    CollectResults(folder.Path(), symCqf, "LAST", 2, table, problems);
    const std::vector<std::string> lines = Lines(table.str());
    ASSERT_EQ(lines.size(), 1 + 2 * 9u);
    EXPECT_EQ(lines[0], "variant,node,Cqf");
    const TOutputFile base = TOutputFile::Open(folder / "base.out");
    const TOutputRecord first = base.ReadRecord(base.FindBlock(base.FindSeason(10, 2), 1));
    // Rows 1–9 hold base and rows 10–18 hold steps. The first base row must match node 1 of year
    // 10, season 2.
    EXPECT_EQ(CsvCells(lines[1])[0], "base");
    EXPECT_EQ(std::stod(CsvCells(lines[1])[2]), first[symCqf]);
    EXPECT_EQ(CsvCells(lines[10])[0], "steps");   // last year 9 with a time step of 3
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("broken.out"), std::string::npos);

    problems.clear();
    std::ostringstream year8;
    // Year 8, season 1 exists only in base, so only its nine rows appear. The broken file is
    // reported first and the missing season of steps second.
    CollectResults(folder.Path(), symCqf, "8", 1, year8, problems);
    EXPECT_EQ(Lines(year8.str()).size(), 1 + 9u);   // a time step of 3 writes no year 8
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[1].find("steps.out holds no results of year 8, season 1"), std::string::npos) << problems[1];
}
