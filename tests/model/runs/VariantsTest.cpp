// Scenario variants of the 3 × 3 grid: what each kind of change writes, read
// back by the data test, what it leaves alone, the table of the changes, and
// a variant that breaks a rule.
#include "model/runs/Variants.h"
#include "tests/model/ModelRun.h"
#include "tests/support/DataTestRun.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>

using namespace varnelux;
using namespace varnelux::testing;

namespace {

// A value of the loaded model input: polygon p (1-based), season s.
using TValue = std::function<double(const TModelState&, int p, int s)>;

// One variant text with the file name it should get, the loaded quantity it changes and the value
// expected after it; the Name also heads the variant's row in variants.csv.
struct TCase {
    const char* Variant;
    const char* Name;            // the file name it gets
    TValue Value;                // the quantity it changes
    // Maps the base data set's value, the polygon index (passed as node) and the season to the
    // expected value. For IaA*0.5:nodes=5,7-9, polygons 5, 7, 8 and 9 get half the base, and the
    // other five keep it.
    std::function<double(double base, int node, int season)> Expected;
};

// Flr and Kaq take no season, so their Value ignores s; Kaq is read from KaqInput at side 2 of
// each polygon.
const TCase Cases[] = {
    {"Flr=0.6", "grid_Flr=0.6", [](const TModelState& st, int p, int) { return st.Flr[p]; },
     [](double, int, int) { return 0.6; }},
    {"IaA*1.5", "grid_IaAx1.5", [](const TModelState& st, int p, int s) { return st.IaA[s][p]; },
     [](double base, int, int) { return base * 1.5; }},
    {"IaA*0.5:nodes=5,7-9", "grid_IaAx0.5-n5.7-9",
     [](const TModelState& st, int p, int s) { return st.IaA[s][p]; },
     [](double base, int node, int) { return node == 5 || node >= 7 ? base * 0.5 : base; }},
    {"EpA=0.9:seasons=2", "grid_EpA=0.9-s2", [](const TModelState& st, int p, int s) { return st.EpA[s][p]; },
     [](double base, int, int season) { return season == 2 ? 0.9 : base; }},
    {"Kaq*3:nodes=1", "grid_Kaqx3-n1", [](const TModelState& st, int p, int) { return st.KaqInput[p][2]; },
     [](double base, int node, int) { return node == 1 ? base * 3 : base; }},
};

} // namespace

TEST(Variants, EachChangeWritesWhatItSaysAndNothingElse)
{
    TTempFolder folder;
    WriteText(folder / "grid.inp", Grid3x3Text());
    // The unchanged grid run through the data test, the reference both for Expected and for the
    // quantities no variant may touch.
    const TDataTestRun base = RunDataTestOn(Grid3x3Text());
    std::vector<TVariant> variants;
    for (const TCase& c : Cases) {
        std::string error;
        auto variant = ParseVariant(c.Variant, error);
        ASSERT_TRUE(variant) << c.Variant << ": " << error;
        variants.push_back(*variant);
    }
    // One outcome per variant, in the order given, so outcomes[i] pairs with Cases[i]; each
    // written file lands in the variants folder under its name plus .inp.
    const std::vector<TVariantOutcome> outcomes = WriteVariants(folder / "grid.inp", folder / "variants", variants);
    ASSERT_EQ(outcomes.size(), std::size(Cases));
    for (size_t i = 0; i < outcomes.size(); ++i) {
        const TCase& c = Cases[i];
        SCOPED_TRACE(c.Variant);
        ASSERT_TRUE(outcomes[i].Written) << (outcomes[i].Problems.empty() ? "" : outcomes[i].Problems[0]);
        EXPECT_EQ(outcomes[i].File, folder / "variants" / (std::string(c.Name) + ".inp"));
        const TDataTestRun variant = RunDataTestOn(ReadText(outcomes[i].File));
        // A variant must pass the same data test as its source; Problems[0] is only read when the
        // assertion fails, which is when the list is not empty.
        ASSERT_TRUE(variant.Problems.empty()) << variant.Problems[0];
        for (int p = 1; p <= 9; ++p)
            for (int s = 1; s <= 2; ++s)
                EXPECT_NEAR(c.Value(variant.State, p, s), c.Expected(c.Value(base.State, p, s), p, s), 0.0005)
                    << "node " << p << " season " << s;
        // What the variant does not name stays as it was.
        for (int p = 1; p <= 9; ++p) {
            // Flx, Hw and season 1's Lc are named by no case, so they must match the base exactly,
            // not just within the tolerance.
            EXPECT_EQ(variant.State.Flx[p], base.State.Flx[p]);
            EXPECT_EQ(variant.State.Hw[p], base.State.Hw[p]);
            EXPECT_EQ(variant.State.Lc[1][p], base.State.Lc[1][p]);
        }
    }
    // One heading and one row per written variant, in the given order. A nodes list of 5,7-9 is
    // written as 5 7-9, and a missing nodes= or seasons= as all.
    EXPECT_EQ(Lines(ReadText(folder / "variants" / "variants.csv")),
              (std::vector<std::string>{
                  "variant,file,symbol,change,value,nodes,seasons",
                  "grid_Flr=0.6,grid_Flr=0.6.inp,Flr,set,0.6,all,all",
                  "grid_IaAx1.5,grid_IaAx1.5.inp,IaA,scale,1.5,all,all",
                  "grid_IaAx0.5-n5.7-9,grid_IaAx0.5-n5.7-9.inp,IaA,scale,0.5,5 7-9,all",
                  "grid_EpA=0.9-s2,grid_EpA=0.9-s2.inp,EpA,set,0.9,all,2",
                  "grid_Kaqx3-n1,grid_Kaqx3-n1.inp,Kaq,scale,3,1,all",
              }));
}

TEST(Variants, AVariantOutsideALimitIsRefusedWithTheRule)
{
    TTempFolder folder;
    WriteText(folder / "grid.inp", Grid3x3Text());
    std::vector<TVariant> variants;
    // A variant joined with + whose Flr=0 breaks a limit, a valid one, and one naming node 12,
    // which is not among the grid's internal polygons.
    for (const char* text : {"Flr=0+Lc=0.05", "Lc=0.05", "Flx*2:nodes=12"}) {
        std::string error;
        // Dereferenced without a check: all three texts parse, and the limits are only found when
        // writing.
        variants.push_back(*ParseVariant(text, error));
    }
    const std::vector<TVariantOutcome> outcomes = WriteVariants(folder / "grid.inp", folder / "out", variants);
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_FALSE(outcomes[0].Written);
    // The rule's own words, once for every polygon whose value breaks it.
    ASSERT_EQ(outcomes[0].Problems.size(), 9u);
    EXPECT_EQ(outcomes[0].Problems[0], "The leaching efficiency Flr of the root zone must be >0 (node 1, line 40)");
    for (const std::string& problem : outcomes[0].Problems)
        EXPECT_EQ(problem.rfind("The leaching efficiency Flr of the root zone must be >0 (node ", 0), 0u);
    // A refused variant leaves no file, and its refusal does not keep the next variant from being
    // written.
    EXPECT_FALSE(std::filesystem::exists(folder / "out" / "grid_Flr=0_Lc=0.05.inp"));
    EXPECT_TRUE(outcomes[1].Written);
    EXPECT_FALSE(outcomes[2].Written);
    EXPECT_EQ(outcomes[2].Problems, std::vector<std::string>{"node 12 is not an internal polygon"});
    EXPECT_EQ(Lines(ReadText(folder / "out" / "variants.csv")).size(), 2u);   // the heading and Lc
}

TEST(Variants, AMistakenVariantIsNamed)
{
    // Each mistaken text with the exact message ParseVariant puts into error; a failed parse is
    // told by a false result.
    const char* const mistakes[][2] = {
        {"Flr", "\"Flr\" needs SYMBOL=VALUE or SYMBOL*FACTOR"},
        {"Kr=2", "\"Kr\" is not a quantity a variant can change"},
        {"Flr=high", "\"high\" in \"Flr=high\" is not a number"},
        {"Flr=0.5:seasons=1", "Flr is the same in every season: seasons= does not apply"},
        {"IaA*2:nodes=3-1", "\"nodes=3-1\" in \"IaA*2:nodes=3-1\" is not nodes=LIST or seasons=LIST"},
        {"IaA*2:seasons=5", "a year has at most 4 seasons"},
    };
    for (const auto& [text, message] : mistakes) {
        std::string error;
        EXPECT_FALSE(ParseVariant(text, error)) << text;
        EXPECT_EQ(error, message);
    }
}
