// One broken fixture per rule of the data test, each with the exact lines it
// must add to "error.lst" (the rule, then the node, season and line of the
// value); the sound fixture adds none. The fixture has one internal polygon
// (node 1) and two seasons, so a seasonal value set for every season breaks a
// rule twice. Its lines: 1–7 header, 8–17 overall geometry (internal line,
// then external, per quantity), 18–21 internal geometry, 22 conductivities,
// 23–34 Dtop … Flq, 35–40 FsA, FsB, FsU, 41–47 Kd … QH2, 48–87 the seasonal
// blocks (two lines each: Rain 48, EpA 50, EpB 52, EpU 54, Lc 56, Ci 58,
// IaA 60, IaB 62, SiU 64, SoU 66, SdA 68, SdB 70, A 72, B 74, RiceA 76,
// RiceB 78, Gu 80, Fw 82, Gw 84, Frd 86), 88–100 Hw … Qout, 101 ExtCq.
#include "tests/support/DataTestRun.h"
#include "tests/support/InputFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace varnelux::testing {
namespace {

// One case of the data test: a label, an edit to the sound fixture, and the exact problem lines
// that must follow, in order. An empty list means the edited input must pass without a single
// line, which is how the table pins down values that the test must treat as not applicable (Psq of
// a phreatic polygon, Gu without drains, Fw without wells).
struct TRuleCase {
    // Only handed to SCOPED_TRACE, so a failing comparison names the case; the data test never
    // sees it.
    std::string Rule;
    // Gets the fixture by reference and changes it in place. A case may also replace the fixture
    // whole, as the three-season case does with TInputFixture(1, 3), so a rule that needs another
    // season count or grid still fits the table.
    std::function<void(TInputFixture&)> Break;
    // Compared verbatim, so leading blanks count: both rotation-type lines start without the blank
    // that the other messages have. Rotation key 8 breaks one rule, while 11 also breaks the rule
    // that keys be 0 or 1, so it expects two lines in that order. A rule on two values is reported
    // at the later one: A + B above 1 in season 2 names B's season-2 line, 75, not A's.
    std::vector<std::string> Expected;
};

// Grid of one internal polygon (node 1 at (1,1)) and four external ones: node
// 2 south (1,0), 3 north (1,2), 4 west (0,1), 5 east (2,1); sides N, E, S, W.
const std::vector<TRuleCase>& RuleCases()
{
    // Built once, on the first call, and handed out by reference. In these cases a seasonal value
    // set without a season breaks both seasons, so its rule gives two lines one file line apart
    // (IaA at 60 and 61). The structural cases (five seasons, a wrong node total, 401 nodes) end
    // with the stop line. Worked sums: Ts {6.0, 5.9} adds to 11.9 and gives one line, while {0.6,
    // 9.7, 1.7} reaches 12 only within rounding and gives none. External indexes count on from
    // node 2, so ExtCq index 2 reports node 4.
    static const std::vector<TRuleCase> cases = {
        {"sound input (phreatic: Ktop, Dtop, Kvert, Hp and Cinf not applicable)",
         [](TInputFixture&) {}, {}},
        {"durations adding up to 12 only within rounding",
         [](TInputFixture& f) { f = TInputFixture(1, 3); f.Ts = {0.6, 9.7, 1.7}; },
         {}},
        {"season shorter than half a month",
         [](TInputFixture& f) { f.Ts = {0.4, 11.6}; },
         {" The duration Ts of the season  1 must be > 0.5 (season 1, line 4)"}},
        {"season of exactly half a month", [](TInputFixture& f) { f.Ts = {0.5, 11.5}; }, {}},
        {"durations not adding up to 12",
         [](TInputFixture& f) { f.Ts = {6.0, 5.9}; },
         {" The annual sum of season durations Ts must be 12 months (line 4)"}},
        {"five seasons",
         [](TInputFixture& f) { f.Ns = 5; },
         {" The number of seasons must be 1, 2, 3 or 4 (line 3)",
          " The data test stopped here: the rest of the file cannot be read with these numbers."}},
        {"total not internal plus external",
         [](TInputFixture& f) { f.N = 6; },
         {" The total number of nodes must be the number of internal plus external nodes (line 5)",
          " The data test stopped here: the rest of the file cannot be read with these numbers."}},
        {"more nodes than the program holds",
         [](TInputFixture& f) { f.N = 401; f.Ne = 400; },
         {" The total number of nodes must not be more than 300 (line 5)",
          " The data test stopped here: the rest of the file cannot be read with these numbers."}},
        {"small scale", [](TInputFixture& f) { f.Scale = 199; },
         {" The scale should be at least 200 (line 7)"}},
        {"time step beyond the years", [](TInputFixture& f) { f.TimeStep = 11; },
         {" The time step should be at least 1 and less than the number of years (line 7)"}},
        {"Ki/e neither 1 nor 2", [](TInputFixture& f) { f.Kie[1] = 3; },
         {" The index Kei for internal/external nodes in polygon   2 should be 1 or 2 (node 2, line 17)"}},
        {"seven sides",
         [](TInputFixture& f) { f.Sides[0] = 7; for (int k : {2, 3, 4}) { f.Neighbours[0].push_back(k); f.Kaq[0].push_back(10); f.Ktop[0].push_back(-1); } },
         {" The number of sides of polygon  1 should not be more than 6 (node 1, line 6)"}},
        {"two sides",
         [](TInputFixture& f) { f.Sides[0] = 2; f.Neighbours[0].resize(2); f.Kaq[0].resize(2); f.Ktop[0].resize(2); },
         {" The number of sides of polygon  1 should be at least 3 (node 1, line 6)"}},
        {"node number beyond the polygons",
         [](TInputFixture& f) { f.Node[4] = 99; },
         {" The node number  99 of polygon 5 should be from 1 to 5 (node 99, line 9)",
          " The number of neighbouring nodes of node   1 is inconsistent. (node 1, line 22)",
          " The configuration of neighbour nodes around node   1 is inconsistent (node 1, line 22)"}},
        {"node number given twice",
         [](TInputFixture& f) { f.Node[2] = 2; },
         {" The node number   2 is given to more than one polygon (node 2, line 9)"}},
        {"thin root zone", [](TInputFixture& f) { f.Set("Dr", 0.05); },
         {" The rootzone thickness Dr in node   1 should be greater than 0.1 m (node 1, line 19)"}},
        {"thin transition zone", [](TInputFixture& f) { f.Set("Dt", 0.05); f.Set("Dd", 1.02); },
         {" The transition zone thickness Tra in node   1 should be greater than 0.1 m (node 1, line 20)"}},
        {"aquifer bottom at the transition zone's bottom",
         [](TInputFixture& f) { f.BL[0] = 6; },
         {" The bottom level in node   1 is too high, take care that SL-Dr-Tra>BL (node 1, line 14)",
          " The thickness of the aquifer in node   1 is less than 0.1 m (node 1, line 14)"}},
        {"aquifer type 2", [](TInputFixture& f) { f.Set("AquiferType", 2); },
         {" The aquifer type in node   1 should only be 0 or 1 (node 1, line 21)"}},
        {"neighbour number 0",
         [](TInputFixture& f) { f.Neighbours[0][1] = 0; },
         {" A neighbouring node number of node   1 is inconsistent. (node 1, line 22)",
          " The number of neighbouring nodes of node   1 is inconsistent. (node 1, line 22)",
          " The configuration of neighbour nodes around node   1 is inconsistent (node 1, line 22)"}},
        {"neighbour naming no polygon",
         [](TInputFixture& f) { f.Neighbours[0][3] = 77; },
         {" The number of neighbouring nodes of node   1 is inconsistent. (node 1, line 22)",
          " The configuration of neighbour nodes around node   1 is inconsistent (node 1, line 22)"}},
        {"same neighbour on two sides",
         [](TInputFixture& f) { f.Neighbours[0][2] = 3; },
         // N, E, N, W: the sides next to the doubled neighbour no longer turn
         // around the node.
         {" Duplicate neighbor nodes of node   1 should be avoided. (node 1, line 22)",
          " The coordinates of polygon   1 and/or   5 are incorrect, or the nodal network relations are"
          " wrong here. (node 1, line 22)",
          " The coordinates of polygon   1 and/or   4 are incorrect, or the nodal network relations are"
          " wrong here. (node 1, line 22)"}},
        {"negative Kaq", [](TInputFixture& f) { f.Kaq[0][1] = -1; },
         {" The conductivity Khor from node   1 to   5 should be >0. (node 1, line 22)"}},
        {"negative Ktop of a semi-confined polygon",
         [](TInputFixture& f) { f.MakeSemiConfined(0); f.Ktop[0][0] = -1; },
         {" The conductivity TopCond from node   1 to   3 should be >0. (node 1, line 22)"}},
        {"collinear neighbours",
         [](TInputFixture& f) { f.X[3] = 1; f.Y[3] = 3; },   // west node moved onto the line P–N
         {" The coordinates of polygon   1 and/or   3 are incorrect, or the nodal network relations are"
          " wrong here. (node 1, line 22)",
          " The coordinates of polygon   1 and/or   2 are incorrect, or the nodal network relations are"
          " wrong here. (node 1, line 22)",
          " The coordinates of polygon   1 and/or   4 are incorrect, or the nodal network relations are"
          " wrong here. (node 1, line 22)"}},
        {"negative Kvert", [](TInputFixture& f) { f.MakeSemiConfined(0); f.Set("Kvert", -0.1); },
         {" The hydr. cond. Kver of node   1 should not be negative (node 1, line 24)"}},
        {"negative Dtop", [](TInputFixture& f) { f.MakeSemiConfined(0); f.Set("Dtop", -0.5); },
         {" The depth Dtop of the semi-conf. layer in node   1 should not be negative (node 1, line 23)"}},
        {"Dtop below the transition zone",
         [](TInputFixture& f) { f.MakeSemiConfined(0); f.Set("Dtop", 4.5); },
         {" The depth Dtop of the semi-conf. layer in node   1 cannot be greater than its bottom depth Dr+Dx. (node 1, line 23)"}},
        {"total porosity 1", [](TInputFixture& f) { f.Set("Ptq", 1); },
         {" The total porosity must be >0 and <1 (node 1, line 27)"}},
        {"effective porosity equal to the total",
         [](TInputFixture& f) { f.Set("Per", 0.4); },
         {" The effective porosity must be >0 and < the total porosity (node 1, line 28)"}},
        {"storativity 0 of a semi-confined polygon",
         [](TInputFixture& f) { f.MakeSemiConfined(0); f.Set("Psq", 0); },
         {" The storativity Psq of the semi confining layer must be >0 and < the total porosity (node 1, line 31)"}},
        {"storativity not applicable where phreatic", [](TInputFixture& f) { f.Set("Psq", -1); }, {}},
        {"Flr 0", [](TInputFixture& f) { f.Set("Flr", 0); },
         {" The leaching efficiency Flr of the root zone must be >0 (node 1, line 32)"}},
        {"Flq 0", [](TInputFixture& f) { f.Set("Flq", 0); },
         {" Leaching efficiencies Flx and/or Flq should be >0 (node 1, line 34)"}},
        {"rotation key 8", [](TInputFixture& f) { f.Set("Kr", 8); },
         {"The rotation type Kr in polygon 1 is not valid. (node 1, line 43)"}},
        {"rotation key 11", [](TInputFixture& f) { f.Set("Kr", 11); },
         {"The rotation type Kr in polygon 1 is not valid. (node 1, line 43)",
          " Keys for agr. pract. (Kd, Kf, Kr, Kw) have irregular values (not 0 or 1) (node 1, line 43)"}},
        {"drain key 2", [](TInputFixture& f) { f.Set("Kd", 2); },
         {" Keys for agr. pract. (Kd, Kf, Kr, Kw) have irregular values (not 0 or 1) (node 1, line 41)"}},
        {"responses key 2", [](TInputFixture& f) { f.Set("Kf", 2); },
         {" Keys for agr. pract. (Kd, Kf, Kr, Kw) have irregular values (not 0 or 1) (node 1, line 42)"}},
        {"responses key 2 in the annual mode", [](TInputFixture& f) { f.Ky = 1; f.Set("Kf", 2); }, {}},
        {"drains at the transition zone's bottom", [](TInputFixture& f) { f.Set("Dd", 4); },
         {" The drains should be in the transition zone: Dr < Dd < Dr+Dx (node 1, line 45)"}},
        {"negative QH1", [](TInputFixture& f) { f.Set("QH1", -0.001); },
         {" Drainage reaction factors QH1 and QH2 cannot be negative (node 1, line 46)"}},
        {"negative rainfall", [](TInputFixture& f) { f.Set("Rain", 0, 2, -0.1); },
         {" Rainfall (Rain) cannot be negative (node 1, season 2, line 49)"}},
        {"A + B above 1 in season 2",
         [](TInputFixture& f) { f.Set("A", 0, 2, 0.6); f.Set("B", 0, 2, 0.5); },
         {" The sum of the irrigated area fractions A and B of node  1 and in season  2 must be >=0 and =<1"
          " (node 1, season 2, line 75)"}},
        {"negative area fraction", [](TInputFixture& f) { f.Set("A", 0, 1, -0.1); },
         {" Area fractions must be >=0 and =<1 (node 1, season 1, line 72)"}},
        {"negative irrigation of group A land", [](TInputFixture& f) { f.Set("IaA", -1); },
         {" Field irrigation should be >=0 (node 1, season 1, line 60)",
          " Field irrigation should be >=0 (node 1, season 2, line 61)"}},
        {"irrigation not applicable without group A land",
         [](TInputFixture& f) { f.Set("A", 0); f.Set("IaA", -1); f.Set("EpA", -1); f.Set("FsA", -1); }, {}},
        {"negative drain water re-use where drained", [](TInputFixture& f) { f.Set("Gu", -1); },
         {" Drain water re-use Gu cannot be negative (node 1, season 1, line 80)",
          " Drain water re-use Gu cannot be negative (node 1, season 2, line 81)"}},
        {"drain water re-use not applicable without drains",
         [](TInputFixture& f) { f.Set("Kd", 0); f.Set("Cx", 2); f.Set("Gu", -1); }, {}},
        {"negative well discharge", [](TInputFixture& f) { f.Set("Gw", -0.1); },
         {" The well discharge Gw cannot be negative (node 1, season 1, line 84)",
          " The well discharge Gw cannot be negative (node 1, season 2, line 85)"}},
        {"well water re-use fraction above 1",
         [](TInputFixture& f) { f.Set("Gw", 0.1); f.Set("Fw", 1.2); },
         {" Re-use fraction Fw of well water must be >=0 and =<1 (node 1, season 1, line 82)",
          " Re-use fraction Fw of well water must be >=0 and =<1 (node 1, season 2, line 83)"}},
        {"any Fw without wells", [](TInputFixture& f) { f.Set("Fw", 1.2); }, {}},
        {"drainage reduction factor above 1", [](TInputFixture& f) { f.Set("Frd", 1.5); },
         {" The drainage control factor Fcd must be >=0 and =<1 (node 1, season 1, line 86)",
          " The drainage control factor Fcd must be >=0 and =<1 (node 1, season 2, line 87)"}},
        {"critical depth 0", [](TInputFixture& f) { f.Set("Dc", 0); },
         {" The critical depth Dc of the water table must be >0 (node 1, line 89)"}},
        {"negative aquifer inflow", [](TInputFixture& f) { f.Set("Qinf", -0.1); f.Set("Cinf", 1); },
         {" The aquifer inflow/outflow conditions in node   1 cannot be negative (node 1, line 98)"}},
        {"inflow salinity not applicable with inflow",
         [](TInputFixture& f) { f.Set("Qinf", 0.1); },
         {" The aquifer inflow salinity in node   1 cannot be negative (node 1, line 99)"}},
        {"negative inflow salinity other than -1 without inflow",
         [](TInputFixture& f) { f.Set("Cinf", -2); },
         {" The aquifer inflow salinity in node   1 cannot be negative (node 1, line 99)"}},
        {"negative external aquifer salinity", [](TInputFixture& f) { f.Values["ExtCq"][0][2] = -1; },
         {" Aquifer salinities of the external nodes should be >0 (node 4, line 101)"}},
        {"negative root zone salinity of group A land", [](TInputFixture& f) { f.Set("CrA", -1); },
         {" The initial root zone salinity in node   1 cannot be negative (node 1, line 91)"}},
        {"negative root zone salinity of land that is never non-irrigated",
         [](TInputFixture& f) { f.Set("A", 0.7); f.Set("B", 0.3); f.Set("CrU", -1); f.Set("FsU", -1); f.Set("EpU", -1); },
         {}},
        {"negative transition zone salinity above the drains", [](TInputFixture& f) { f.Set("Cxa", -1); },
         {" The initial transition zone salinity in node   1 cannot be negative (node 1, line 94)"}},
        {"negative initial aquifer salinity", [](TInputFixture& f) { f.Set("Cq", -1); },
         {" The initial aquifer salinity SCa in node   1 cannot be negative (node 1, line 97)"}},
        {"storage efficiency 0 of group A land", [](TInputFixture& f) { f.Set("FsA", 0); },
         {" Storage efficiencies FsA, FsB and/or FsU must be >0 and <1 (node 1, season 1, line 35)",
          " Storage efficiencies FsA, FsB and/or FsU must be >0 and <1 (node 1, season 2, line 36)"}},
        {"negative evapotranspiration of group B land", [](TInputFixture& f) { f.Set("EpB", -0.1); },
         {" Evaporation EPa, EPb and/or EPu must be >0 (node 1, season 1, line 52)",
          " Evaporation EPa, EPb and/or EPu must be >0 (node 1, season 2, line 53)"}},
        {"EpU 0 with farmers' responses", [](TInputFixture& f) { f.Set("Kf", 1); f.Set("EpU", 0); },
         {" Evaporation EPa, EPb and/or EPu must be >0 (node 1, season 1, line 54)",
          " Evaporation EPa, EPb and/or EPu must be >0 (node 1, season 2, line 55)"}},
        {"negative canal losses", [](TInputFixture& f) { f.Set("Lc", -0.1); },
         {" Irrigation canal losses Lc must be >0 (node 1, season 1, line 56)",
          " Irrigation canal losses Lc must be >0 (node 1, season 2, line 57)"}},
        {"negative irrigation water salinity", [](TInputFixture& f) { f.Set("Ci", -1); },
         {" The salinity of the irrigation water must be >0 (node 1, season 1, line 58)",
          " The salinity of the irrigation water must be >0 (node 1, season 2, line 59)"}},
        {"negative surface inflow", [](TInputFixture& f) { f.Set("SiU", -0.1); },
         {" Surface flows SiU and SoU cannot be negative (node 1, season 1, line 64)",
          " Surface flows SiU and SoU cannot be negative (node 1, season 2, line 65)"}},
        {"excessive runoff in season 2", [](TInputFixture& f) { f.Set("SoU", 0, 2, 0.5); },
         {" Surface runoff SoU poly  1 season  2 is excessive (node 1, season 2, line 67)"}},
        {"negative surface drainage", [](TInputFixture& f) { f.Set("SdB", -0.1); },
         {" Surface drainage SoA and/or SoB cannot be negative (node 1, season 1, line 70)",
          " Surface drainage SoA and/or SoB cannot be negative (node 1, season 2, line 71)"}},
        {"rice index 0.5", [](TInputFixture& f) { f.Set("RiceA", 0.5); },
         {" Rice crop indices RcA and RcB can only be 0 or 1 (node 1, season 1, line 76)",
          " Rice crop indices RcA and RcB can only be 0 or 1 (node 1, season 2, line 77)"}},
        {"water table below the aquifer bottom", [](TInputFixture& f) { f.Set("Hw", -1); },
         {" The water table in polygon in node   1 is below the aquifer bottom (node 1, line 88)"}},
        {"aquifer bottom just below the surface",
         [](TInputFixture& f) { f.BL[0] = 9.95; f.Set("Hw", 9.96); f.Set("Dr", 0.02); f.Set("Dt", 0.02); f.Set("Dd", 0.03); },
         {" The rootzone thickness Dr in node   1 should be greater than 0.1 m (node 1, line 19)",
          " The transition zone thickness Tra in node   1 should be greater than 0.1 m (node 1, line 20)",
          " The thickness of the aquifer in node   1 is less than 0.1 m (node 1, line 14)",
          " The aquifer bottom in node   1 is less than 0.1 m below the soil surface (node 1, line 14)"}},
    };
    // The lambdas capture nothing, so the one shared table carries no state from one run into the
    // next.
    return cases;
}

// Most checks are EXPECT_*, so one failing case does not hide the rest; only the header size check
// below can end the run.
TEST(DataTestRules, EachBrokenFixtureAddsExactlyItsLines)
{
    // The cases run in table order, which decides which cases a failed ASSERT leaves unchecked.
    for (const TRuleCase& rule : RuleCases()) {
        // The trace stays active until the end of this iteration, so every failure below carries
        // the case's label.
        SCOPED_TRACE(rule.Rule);
        // Built anew for each case, so each Break starts from the sound input and not from the
        // edits of the case before it.
        TInputFixture fixture;
        rule.Break(fixture);
        // The header lines come back in Header, apart from Problems, so the expected lists hold
        // only the rule lines and the stop line.
        TDataTestRun run = RunDataTestOn(fixture.Text());
        EXPECT_EQ(run.Problems, rule.Expected);
        // Checked for every case, clean ones included, because it comes before the early continue.
        EXPECT_TRUE(run.ReportMatches);
        // Clean cases stop here, so the header checks below apply only to inputs that have
        // problems.
        if (rule.Expected.empty())
            continue;
        // ASSERT returns from the whole test body, so a wrong header size ends the loop and leaves
        // the later cases unchecked.
        ASSERT_EQ(run.Header.size(), 2u);
        // The second header line must be blank; the first is not compared here.
        EXPECT_EQ(run.Header[1], "");
    }
}

// On a 3 × 3 grid (nodes 1–9 internal, 10–21 external; two seasons) every
// value is found by its node, season and line: 22–30 are the conductivity
// lines, 33–42 Ptr … Flq, 56–95 the seasonal blocks (Rain 56, SoU 74, B 82,
// Fw 90, Gw 92), 96–108 Hw … Qout, 109 the external Cq.
TEST(DataTestRules, EveryValueIsFoundByNodeSeasonAndLine)
{
    const std::vector<TRuleCase> cases = {
        {"well discharge of node 6 in season 2", [](TInputFixture& f) { f.Set("Gw", 5, 2, -0.1); },
         {" The well discharge Gw cannot be negative (node 6, season 2, line 93)"}},
        {"total porosity Ptx of node 9", [](TInputFixture& f) { f.Set("Ptx", 8, 1.2); },
         {" The total porosity must be >0 and <1 (node 9, line 34)"}},
        {"conductivity of node 5 towards node 6", [](TInputFixture& f) { f.Kaq[4][1] = -1; },
         {" The conductivity Khor from node   5 to   6 should be >0. (node 5, line 26)"}},
        {"areas of node 3 in season 1",
         [](TInputFixture& f) { f.Set("A", 2, 1, 0.8); f.Set("B", 2, 1, 0.3); },
         {" The sum of the irrigated area fractions A and B of node  3 and in season  1 must be >=0 and =<1"
          " (node 3, season 1, line 82)"}},
        {"critical depth of node 8", [](TInputFixture& f) { f.Set("Dc", 7, 0); },
         {" The critical depth Dc of the water table must be >0 (node 8, line 97)"}},
        {"aquifer salinity of external node 21", [](TInputFixture& f) { f.Values["ExtCq"][0][11] = -1; },
         {" Aquifer salinities of the external nodes should be >0 (node 21, line 109)"}},
        {"runoff of node 4 in season 1", [](TInputFixture& f) { f.Set("SoU", 3, 1, 0.9); },
         {" Surface runoff SoU poly  4 season  1 is excessive (node 4, season 1, line 74)"}},
        // The geometry's message names the polygon by its position (1), its
        // place by the node number (9, the numbers of nodes 1 and 9 swapped).
        {"neighbours of node 9 out of order",
         [](TInputFixture& f) {
             // Gives the first polygon node number 9 and the ninth polygon node number 1, so the
             // message's polygon position (1) and its node (9) differ.
             std::swap(f.Node[0], f.Node[8]);
             // Renames 1 and 9 the same way in every neighbour list (1 becomes 9, 9 becomes 1, the
             // rest stay), so the renumbering by itself raises no problem line.
             for (std::vector<int>& sides : f.Neighbours)
                 for (int& node : sides)
                     node = node == 1 ? 9 : node == 9 ? 1 : node;
             std::swap(f.Neighbours[0][1], f.Neighbours[0][2]);
         },
         [] {
             // The four lines differ only in the neighbour number, in the order 4, 10, 2, 12.
             std::vector<std::string> lines;
             // Each neighbour number is padded to three characters, as the messages print it: "
             // 4", " 10".
             for (const char* neighbour : {"  4", " 10", "  2", " 12"})
                 lines.push_back(std::string(" The coordinates of polygon   1 and/or ") + neighbour +
                                 " are incorrect, or the nodal network relations are wrong here. (node 9, line 22)");
             return lines;
         }()},
        // The tenth line of a rule is its last; the rest are counted.
        {"well water re-use of every node and season",
         [](TInputFixture& f) { f.Set("Gw", 0.1); f.Set("Fw", 1.2); },
         [] {
             std::vector<std::string> lines;
             for (int node = 1; node <= 9; ++node)
                 lines.push_back(" Re-use fraction Fw of well water must be >=0 and =<1 (node " +
                                 std::to_string(node) + ", season 1, line 90)");
             // The tenth line, node 1 in season 2, is the last one written in full.
             lines.push_back(" Re-use fraction Fw of well water must be >=0 and =<1 (node 1, season 2, line 91)");
             // The 8 values left over are nodes 2 to 9 in season 2: 18 − 10 = 8.
             lines.push_back("   ... and 8 more values that break the same rule");
             return lines;
         }()},
    };
    for (const TRuleCase& rule : cases) {
        SCOPED_TRACE(rule.Rule);
        // Each case starts from its own 3 × 3 fixture, so the swapped node numbers of one case
        // never reach another.
        TInputFixture fixture(3);
        rule.Break(fixture);
        // Only the problem lines are compared here; the header and the report flag are checked
        // only by the table test.
        EXPECT_EQ(RunDataTestOn(fixture.Text()).Problems, rule.Expected);
    }
}

} // namespace
} // namespace varnelux::testing
