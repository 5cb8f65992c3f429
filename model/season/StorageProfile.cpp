// Levels moving through the layers of a soil profile.
#include "model/season/StorageProfile.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace varnelux {

// Builds a profile of n layers from n − 1 layer tops (ordered from the bottom up) and n storage
// coefficients Mu. The lowest layer has no floor and the highest has no ceiling, so a level can go
// any distance past the outer tops.
TStorageProfile MakeStorageProfile(std::initializer_list<double> tops, std::initializer_list<double> mu)
{
    assert(mu.size() >= 1 && mu.size() <= 4 && tops.size() + 1 == mu.size());
    TStorageProfile profile;
    profile.Layers = static_cast<int>(mu.size());
    std::copy(tops.begin(), tops.end(), profile.Top.begin());
    std::copy(mu.begin(), mu.end(), profile.Mu.begin());
    const double infinity = std::numeric_limits<double>::infinity();
    for (int k = 0; k < profile.Layers; ++k) {
        profile.Floor[k] = k == 0 ? -infinity : profile.Top[k - 1];
        profile.Ceiling[k] = k == profile.Layers - 1 ? infinity : profile.Top[k];
    }
    return profile;
}

// Moves a level by the water per unit area (positive up, negative down), filling or draining whole
// layers at their own Mu. For example, with tops {1} and Mu {0.1, 0.2}, h = 0.5 and water 0.07:
// 0.05 fills layer 0, and the remaining 0.02 raises the level 0.1, so the result is base + 1.1.
double MoveLevelAcross(const TStorageProfile& profile, double base, double level, double water)
{
    double h = level - base;
    int k = StorageLayer(profile, h);
    bool crossed = false;
    if (water > 0.0) {
        // Fill each layer up to its top while the water lasts.
        while (k < profile.Layers - 1) {
            const double room = (profile.Top[k] - h) * profile.Mu[k];
            if (water < room) break;
            water -= room;
            h = profile.Top[k];
            ++k;
            crossed = true;
        }
    } else if (water < 0.0) {
        // Drain each layer down to its bottom while the deficit lasts.
        while (k > 0) {
            const double held = (h - profile.Top[k - 1]) * profile.Mu[k];
            if (-water <= held) break;
            water += held;
            h = profile.Top[k - 1];
            --k;
            crossed = true;
        }
    }
    // Without a crossing h still equals level − base, so this gives the same level as the line
    // below.
    if (!crossed)
        return level + water / profile.Mu[k];
    return base + h + water / profile.Mu[k];
}

// Gives the water stored between heights h0 and h1, counted layer by layer. The result is negative
// when h1 lies below h0. With tops {1} and Mu {0.1, 0.2}, moving from 0.5 to 1.1 stores 0.07,
// which is the inverse of MoveLevelAcross.
double StoredBetween(const TStorageProfile& profile, double h0, double h1)
{
    const double sign = h1 < h0 ? -1.0 : 1.0;
    const double low = std::min(h0, h1), high = std::max(h0, h1);
    double stored = 0.0;
    for (int k = 0; k < profile.Layers; ++k) {
        const double bottom = k == 0 ? low : std::max(low, profile.Top[k - 1]);
        const double top = k == profile.Layers - 1 ? high : std::min(high, profile.Top[k]);
        if (top > bottom)
            stored += (top - bottom) * profile.Mu[k];
    }
    return sign * stored;
}

} // namespace varnelux
