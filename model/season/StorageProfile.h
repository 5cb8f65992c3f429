// The storage of a polygon's soil profile as a level moves through it: the
// water (m³ per m² of polygon) that raises or lowers a water table or an
// aquifer head by one metre differs from layer to layer.
//
// A profile is a stack of up to four layers over the aquifer bottom BL. Layer
// k reaches from Top[k − 1] (−∞ for the lowest) up to Top[k] (+∞ for the
// highest), heights in m above BL, and stores Mu[k] m of water per m of
// level. For the water table of a polygon the layers are the aquifer (Peq),
// the transition zone (Pex, Psq where semi-confined), the root zone (Per) and
// the water standing on the surface (1); for the head of a semi-confined
// aquifer they are the aquifer drained from its top (Peq) and the confined
// aquifer (Psq).
#pragma once

#include <array>
#include <initializer_list>

namespace varnelux {

struct TStorageProfile {
    int Layers = 1;
    std::array<double, 3> Top{};   // upper ends of layers 0 … Layers − 2, rising
    std::array<double, 4> Mu{};    // storage coefficient of each layer (–)
    // Each layer's ends again, −∞ below the lowest and +∞ above the highest,
    // so that whether a level lies in layer k takes two comparisons.
    std::array<double, 4> Floor{}, Ceiling{};
};

// A profile of as many layers as `mu` has storage coefficients (one to four),
// with the upper ends `tops` of all but the highest, rising.
TStorageProfile MakeStorageProfile(std::initializer_list<double> tops, std::initializer_list<double> mu);

// The layer that holds a level at height h above BL: a level exactly at a
// boundary belongs to the layer above it.
inline int StorageLayer(const TStorageProfile& profile, double h)
{
    int k = 0;
    while (k < profile.Layers - 1 && h >= profile.Top[k])
        ++k;
    return k;
}

// The level after `water` has entered at `level` where it crosses at least
// one layer boundary (MoveLevel).
double MoveLevelAcross(const TStorageProfile& profile, double base, double level, double water);

// The level (m) after `water` (m, positive in, negative out) has entered at
// `level` in a profile over `base` (BL): the level moves through each layer
// with that layer's storage until the water is used, so that the stored
// water changes by exactly `water`. Within one layer the result is
// level + water/Mu of that layer, as a single division gives it.
// MoveLevelFrom does the same for a level known to lie in layer k;
// MoveLevelIn also leaves in k the layer that holds the moved level.
inline double MoveLevelIn(const TStorageProfile& profile, double base, double level, double water, int& k)
{
    // Nearly every day the level stays in its layer, which is then the layer
    // StorageLayer gives, the tops rising from layer to layer.
    const double moved = level + water / profile.Mu[k];
    const double h = moved - base;
    if (h >= profile.Floor[k] && h < profile.Ceiling[k])
        return moved;
    const double across = MoveLevelAcross(profile, base, level, water);
    k = StorageLayer(profile, across - base);
    return across;
}

inline double MoveLevelFrom(const TStorageProfile& profile, double base, double level, double water, int k)
{
    return MoveLevelIn(profile, base, level, water, k);
}

inline double MoveLevel(const TStorageProfile& profile, double base, double level, double water)
{
    return MoveLevelFrom(profile, base, level, water, StorageLayer(profile, level - base));
}

// The water (m) stored between the heights h0 and h1 above BL (negative where
// h1 < h0).
double StoredBetween(const TStorageProfile& profile, double h0, double h1);

} // namespace varnelux
