// A level moving through the layers of a soil profile stores exactly the
// water that moved it, however many layer boundaries it crosses.
#include "model/season/StorageProfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

using namespace varnelux;

namespace {

// Aquifer to 7 m above BL (Peq 0.15), transition zone to 9 m (0.1), root zone
// to the surface at 10 m (0.08), standing water above (1); BL at 2 m.
TStorageProfile WaterTable()
{
    return MakeStorageProfile({7.0, 9.0, 10.0}, {0.15, 0.1, 0.08, 1.0});
}

constexpr double Base = 2.0;

} // namespace

TEST(StorageProfile, WaterThatLiftsTheTableOverTheSurfaceStandsThereAtStorageOne)
{
    // 0.5 mm below the surface, 2.73 mm of water: 0.04 mm fills the root
    // zone's last half millimetre, the rest stands on the surface.
    const double level = MoveLevel(WaterTable(), Base, 11.9995, 0.00273);
    EXPECT_NEAR(level, 12.0 + 0.00273 - 0.0005 * 0.08, 1e-12);
}

TEST(StorageProfile, TheStoredWaterChangesByExactlyTheWaterMoved)
{
    struct TCase {
        const char* Name;
        double Level, Water;
    };
    const TCase cases[] = {
        {"within the root zone, up", 11.5, 0.01},
        {"within the aquifer, down", 5.0, -0.2},
        {"standing water sinks into the root zone", 12.3, -0.35},
        {"root zone through the transition zone into the aquifer", 11.8, -0.35},
        {"aquifer up to standing water", 8.0, 0.6},
        {"from exactly a boundary, down", 9.0, -0.01},
        {"from exactly a boundary, up", 11.0, 0.01},
    };
    const TStorageProfile profile = WaterTable();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const double level = MoveLevel(profile, Base, c.Level, c.Water);
        EXPECT_NEAR(StoredBetween(profile, c.Level - Base, level - Base), c.Water, 1e-13);
        EXPECT_EQ(c.Water > 0, level > c.Level);
    }
}

TEST(StorageProfile, WithinOneLayerTheLevelMovesAsOneDivisionGivesIt)
{
    // Bit for bit: results of runs that never cross a boundary stay as they were.
    const TStorageProfile profile = WaterTable();
    for (double level : {3.3, 8.7, 9.4, 11.2, 12.6}) {
        for (double water : {1e-4, -1e-4, 0.0}) {
            const double mu = profile.Mu[StorageLayer(profile, level - Base)];
            EXPECT_EQ(MoveLevel(profile, Base, level, water), level + water / mu) << level << " " << water;
        }
    }
}

TEST(StorageProfile, ALevelOnABoundaryBelongsToTheLayerAbove)
{
    const TStorageProfile profile = WaterTable();
    EXPECT_EQ(StorageLayer(profile, 6.999), 0);
    EXPECT_EQ(StorageLayer(profile, 7.0), 1);
    EXPECT_EQ(StorageLayer(profile, 10.0), 3);
    EXPECT_EQ(StorageLayer(profile, -50.0), 0);
}

TEST(StorageProfile, AMoveLeavesTheLayerOfTheMovedLevel)
{
    // The layer kept from one move to the next must be the one a search
    // would find, on boundaries and far outside the profile as well.
    const TStorageProfile profile = WaterTable();
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> height(-5.0, 15.0), water(-0.5, 0.5);
    std::vector<std::pair<double, double>> moves = {
        {9.0, 0.0}, {11.0, 0.0}, {12.0, 0.0}, {9.0, 1e-300}, {12.0, -1e-300},
        {Base + 1e300, 1.0}, {Base - 1e300, -1.0}, {11.5, 1e300}, {11.5, -1e300},
    };
    for (int i = 0; i < 10000; ++i)
        moves.emplace_back(Base + height(random), water(random));
    for (const auto& [level, moved] : moves) {
        int k = StorageLayer(profile, level - Base);
        const double result = MoveLevelIn(profile, Base, level, moved, k);
        EXPECT_EQ(result, MoveLevelAcross(profile, Base, level, moved)) << level << " " << moved;
        EXPECT_EQ(k, StorageLayer(profile, result - Base)) << level << " " << moved;
    }
}
