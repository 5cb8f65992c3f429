// The water and salt balance report of whole runs of the 3 × 3 grid: the
// water of every polygon and season closes, and the salt that a leaching
// efficiency below 1 keeps back from the aquifer's outflow is shown as the
// residual it is.
#include "model/results/BalanceReport.h"
#include "tests/model/ModelRun.h"
#include "tests/support/DataTestRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

using namespace varnelux;
using namespace varnelux::testing;

namespace {

// One row of the report by column name.
using TRow = std::map<std::string, double>;

std::vector<TRow> ReportRows(const std::filesystem::path& file)
{
    const std::vector<std::string> lines = Lines(ReadText(file));
    std::vector<TRow> rows;
    if (lines.empty())
        return rows;
    std::vector<std::string> header;
    std::istringstream names(lines[0]);
    for (std::string name; std::getline(names, name, ',');)
        header.push_back(name);
    EXPECT_EQ(header, BalanceColumns);
    for (size_t i = 1; i < lines.size(); ++i) {
        std::istringstream cells(lines[i]);
        TRow row;
        size_t column = 0;
        for (std::string cell; std::getline(cells, cell, ',') && column < header.size(); ++column)
            row[header[column]] = std::stod(cell);
        EXPECT_EQ(column, header.size()) << lines[i];
        rows.push_back(row);
    }
    return rows;
}

// Runs the grid with a balance report and returns its rows.
std::vector<TRow> BalanceOf(const TModelRun::TConfigure& configure, TBalanceSummary* summary = nullptr)
{
    TModelRun run(Grid3x3Text(), configure);
    TBalanceReport report;
    report.Open(run.Data.SaveFileName, false);
    run.Files.Balance = &report;
    run.Initial();
    EXPECT_TRUE(run.Main());
    report.Commit();
    if (summary)
        *summary = report.Summary();
    return ReportRows(BalanceFileName(run.Data.SaveFileName));
}

double Sum(const TRow& row, const std::string& prefix)
{
    double sum = 0;
    for (const auto& [name, value] : row)
        if (name.rfind(prefix, 0) == 0)
            sum += std::fabs(value);
    return sum;
}

struct TConfiguration {
    const char* Name;
    TModelRun::TConfigure Configure;
};

const TConfiguration Configurations[] = {
    {"phreatic, undrained", [](TModelState& st) { st.NrOfYears = 2; }},
    {"drained, wells and re-use", [](TModelState& st) {
         st.NrOfYears = 2;
         for (int p = 1; p <= 9; ++p)
             Drained(st, p);
         st.Gw[1][2] = 0.3;
         st.Fw[1][2] = 0.5;
         st.Gu[1][4] = 0.05;
     }},
    {"semi-confined centre and corner", [](TModelState& st) {
         st.NrOfYears = 2;
         SemiConfined(st, 5);
         SemiConfined(st, 1);
     }},
    {"inflow and outflow through the aquifer base", [](TModelState& st) {
         st.NrOfYears = 2;
         st.Qinf[3] = 0.2;
         st.Cinf[3] = 4;
         st.Qout[7] = 0.1;
     }},
};

} // namespace

TEST(BalanceReport, TheWaterOfEveryPolygonAndSeasonCloses)
{
    for (const TConfiguration& c : Configurations) {
        SCOPED_TRACE(c.Name);
        TBalanceSummary summary;
        const std::vector<TRow> rows = BalanceOf(c.Configure, &summary);
        ASSERT_EQ(rows.size(), 9u * 2 * 2);
        for (const TRow& row : rows) {
            SCOPED_TRACE("year " + std::to_string(row.at("year")) + " season " + std::to_string(row.at("season"))
                         + " node " + std::to_string(row.at("node")));
            // The terms are printed with nine digits.
            const double terms = Sum(row, "water_in") + Sum(row, "water_out") + std::fabs(row.at("water_storage_change"));
            EXPECT_GT(terms, 0.1);
            EXPECT_NEAR(row.at("water_residual"), 0.0, 1e-8 * terms);
        }
        EXPECT_TRUE(summary.Water.Found);
        EXPECT_LT(std::fabs(summary.Water.Residual), 1e-6);
    }
}

TEST(BalanceReport, ASaltResidualShowsWhatTheLeachingEfficiencyKeepsBack)
{
    // The aquifer gives up its salt with every outflow at its full salinity,
    // while the neighbours receive only Flq of it: the difference leaves no
    // term behind. With Flq = 1 nothing is kept back.
    auto outflowKeptBack = [](double flq) {
        const std::vector<TRow> rows = BalanceOf([flq](TModelState& st) {
            st.NrOfYears = 1;
            for (int p = 1; p <= st.TotNrOfPoly; ++p)
                st.Flq[p] = flq;
            st.Cq0[5] = 20;     // a saline centre with a raised water table
            st.Hw[5] += 0.3;
        });
        const TRow& centre = rows.at(4);   // year 1, season 1, node 5
        EXPECT_EQ(centre.at("node"), 5);
        return std::make_pair(centre.at("salt_residual"), centre.at("salt_out_aquifer_outflow"));
    };
    const auto [residualFull, outflowFull] = outflowKeptBack(1.0);
    const auto [residualHalf, outflowHalf] = outflowKeptBack(0.5);
    EXPECT_GT(outflowFull, 0.01);
    // The outflow at Flq = 0.5 carries half the salinity; the aquifer loses
    // as much as it carries out again, and the residual is that half.
    EXPECT_NEAR(residualHalf - residualFull, outflowHalf, 0.05 * outflowHalf);
    EXPECT_LT(std::fabs(residualFull), 0.2 * std::fabs(residualHalf));
}

// Rotated land moves salt by rules of its own that no term accounts for;
// each row names the polygon's rotation key, so those rows can be told apart.
TEST(BalanceReport, EachRowNamesThePolygonsRotationKey)
{
    int otherKey = -1;
    const std::vector<TRow> rows = BalanceOf([&otherKey](TModelState& st) {
        st.NrOfYears = 1;
        otherKey = st.Kr[1];
        st.Kr[5] = otherKey == 4 ? 0 : 4;
    });
    ASSERT_EQ(rows.size(), 9u * 2);
    for (const TRow& row : rows)
        EXPECT_EQ(row.at("rotation_key"), row.at("node") == 5 ? (otherKey == 4 ? 0 : 4) : otherKey) << row.at("node");
}
