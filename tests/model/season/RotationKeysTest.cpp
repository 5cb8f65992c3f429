#include "model/season/RotationKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace varnelux;

TEST(RotationKeys, SettledKeyFromInputKeyAndPermanentFractions)
{
    struct Case { int krInit; double ac, bc, uc; int kr; };
    const Case cases[] = {
        {0, 0.5, 0.3, 0.2, 0},     // nothing rotates
        {0, 0.2, 0.1, 0.3, 10},
        {0, 0.4, 0.1, 0.3, 6},     // 3·Ac > 0.999 and Bc smallest
        {0, 0.4, 0.3, 0.1, 5},
        {0, 0.5, 0.0, 0.2, 2},     // Ac ≥ Uc: not 1
        {0, 0.1, 0.0, 0.2, 1},
        {0, 0.0, 0.0, 0.0, 4},
        {0, 0.001, 0.5, 0.0, 4},   // 0.001 is neither present nor absent
        {1, 0.3, 0.3, 0.0, 2},     // tie goes to A
        {1, 0.2, 0.3, 0.0, 3},
        {1, 0.2, 0.3, 0.1, 1},
        {2, 0.0, 0.2, 0.2, 1},
        {3, 0.3, 0.0, 0.1, 2},
        {4, 0.5, 0.3, 0.2, 4},     // full rotation never changes
        {5, 0.2, 0.2, 0.1, 5},
        {5, 0.4, 0.1, 0.3, 6},
        {5, 0.0, 0.3, 0.3, 1},     // Bc ≤ Uc
        {6, 0.2, 0.0, 0.1, 6},
        {7, 0.0, 0.2, 0.1, 7},
        {10, 0.2, 0.1, 0.3, 10},
        {10, 0.5, 0.3, 0.2, 5},     // nothing rotates, yet 3·Ac > 0.999 and Uc smallest
        {10, 0.0, 0.2, 0.2, 3},    // Uc ≤ Bc
    };
    for (const Case& c : cases)
        EXPECT_EQ(SettledRotationKey(c.krInit, c.ac, c.bc, c.uc), c.kr)
            << "KrInit " << c.krInit << " Ac " << c.ac << " Bc " << c.bc << " Uc " << c.uc;
}

namespace {

// Three polygons, two seasons, the areas given per polygon for both seasons.
TModelState ThreePolygons(const std::vector<std::pair<double, double>>& areas, const std::vector<int>& keys)
{
    TModelState st;
    const int n = static_cast<int>(areas.size());
    st.NrOfIntPoly = n;
    st.TotNrOfPoly = n;
    st.NrOfSeasons = 2;
    auto size = [n](auto& v) { v.assign(n + 1, {}); };
    for (auto* v : {&st.Ac, &st.Bc, &st.Uc, &st.AcCopy, &st.BcCopy, &st.UcCopy, &st.CrA, &st.CrB, &st.CrU, &st.Cstar})
        size(*v);
    for (auto* v : {&st.Kr, &st.KrInit, &st.KrIn, &st.Kf, &st.Node, &st.RootZoneMixed})
        size(*v);
    for (int s = 1; s <= 2; ++s) {
        size(st.A[s]);
        size(st.B[s]);
    }
    for (int p = 1; p <= n; ++p) {
        st.A[1][p] = st.A[2][p] = areas[p - 1].first;
        st.B[1][p] = st.B[2][p] = areas[p - 1].second;
        st.KrInit[p] = keys[p - 1];
        st.Node[p] = 10 + p;
        st.CrA[p] = 2;
        st.CrB[p] = 4;
        st.CrU[p] = 8;
    }
    return st;
}

} // namespace

TEST(RotationKeys, EveryChangedKeyIsReportedOncePerPolygonByNodeNumber)
{
    TModelState st = ThreePolygons({{0.5, 0.3}, {0.5, 0.0}, {0.1, 0.0}}, {0, 0, 4});
    st.A[2][2] = 0.8;   // Ac 0.5, Bc 0, Uc 0.2
    std::vector<std::string> comments;
    TDataMod data;
    data.FrontEnd.RuntimeComment = [&](const std::string& line) { comments.push_back(line); };
    RotationKeyCheck(st, data);
    EXPECT_EQ(st.Kr[1], 0);
    EXPECT_EQ(st.Kr[2], 2);
    EXPECT_EQ(st.Kr[3], 4);
    ASSERT_EQ(comments.size(), 2u);
    EXPECT_EQ(comments[0], "");
    EXPECT_EQ(comments[1], "The initial rotation key Kr =0 in polygon 12 is changed into Kr = 2");
    EXPECT_TRUE(st.KrChanged);
    EXPECT_TRUE(st.WarningsPresent);

    st.KrMessagesClosed = true;
    comments.clear();
    RotationKeyCheck(st, data);
    EXPECT_TRUE(comments.empty());
}

TEST(RotationKeys, TheRootZoneIsMixedOncePerRunAndConservesSalt)
{
    // Full rotation over A 0.5, B 0.3, U 0.2: the rotated land gets the
    // area-weighted mean, once, however often the mixes are called.
    TModelState st = ThreePolygons({{0.5, 0.3}, {0.5, 0.3}}, {4, 4});
    st.Kf[2] = 1;   // with farmers' responses: mixed at the start of the loop
    TDataMod data;
    RotationKeyCheck(st, data);
    const double mean = 0.5 * 2 + 0.3 * 4 + 0.2 * 8;
    EXPECT_DOUBLE_EQ(st.CrA[1], mean);
    EXPECT_DOUBLE_EQ(st.CrA[2], 2);
    StartRootZoneMix(st);
    StartRootZoneMix(st);
    EXPECT_DOUBLE_EQ(st.CrA[1], mean);
    EXPECT_DOUBLE_EQ(st.CrA[2], mean);
}

TEST(RotationKeys, GrowthMixWithoutAreaKeepsTheSalinity)
{
    // Key 6 weighs the growth of U land with the change of B land; when the
    // weights leave no area the salinity stays as it is.
    TModelState st = ThreePolygons({{0.3, 0.0}}, {6});
    st.Kf[1] = 1;
    st.AcCopy[1] = 0.3;
    st.BcCopy[1] = 0.3;
    st.UcCopy[1] = 0.1;   // Uc grows to 0.6 while B shrinks by 0.3
    TDataMod data;
    data.CurrentYear = 1;
    st.Kr[1] = 6;
    st.KrInit[1] = 6;
    RotationKeyCheck(st, data);
    ASSERT_EQ(st.Kr[1], 6);
    EXPECT_DOUBLE_EQ(st.CrU[1], 8);
    EXPECT_DOUBLE_EQ(st.AcCopy[1], 0.3);
    EXPECT_DOUBLE_EQ(st.UcCopy[1], 0.7);
}
