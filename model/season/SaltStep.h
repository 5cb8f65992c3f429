// The working values of one polygon's salt balance in one daily step, shared
// by the balances of its root zone, transition zone and aquifer.
#pragma once

#include "model/season/ModelState.h"

namespace varnelux {

struct TSaltStep {
    TModelState& m;
    TPolygonStep& r;           // the polygon's inputs, salt state and water terms of the step
    int p;
    double A, B, U;            // area fractions of the season, U = 1 − A − B
    double Ci;                 // salinity of the water applied in the step (dS/m)
    double Cxs;                // salinity of the water rising into the root zone (dS/m)
    double IaAe, IaBe, SiUe;   // water applied to A, B, U land (m/day)
    double C0A, C0B, C0U;      // root-zone salinities at the start of the step
    double SLr = 0;            // salt leached from the root zone (m·dS/m per day)
    double NetIn = 0;          // aquifer water rising into the transition zone (m/day)
    double NetOut = 0;         // transition-zone water sinking into the aquifer (m/day)
    double Cv = 0;             // step mean of the transition layer above the aquifer
    double MeanCxa = 0, MeanCxb = 0; // step means above and below the drains
};

// The share of the soil salinity C0 that runoff takes, worked out where it
// is used rather than kept through the step.
inline double RunoffShare(double c0)
{
    return (c0 + 10.0) * 0.01;
}

void RootZoneSalt(TSaltStep& st);
void TransitionZoneSalt(TSaltStep& st);  // without drains
void DrainedZoneSalt(TSaltStep& st);     // above and below the drains
void AquiferSalt(TSaltStep& st);

} // namespace varnelux
