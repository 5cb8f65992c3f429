// Root-zone salt balances by rotation key. Each land class that the key keeps
// apart is a reservoir holding W = Ptr·Dr of water at saturation (m; below
// it is 1/W); its salt
// change in the step is
//   I·Ci + Rr·Flx·Cxs − f·C0·So − Flr·C0·Lr   (m·dS/m per day)
// with I the water applied, Rr the capillary rise, So the runoff and Lr the
// percolation of the class (m/day). The runoff is the effective runoff of the
// water balance for every key: salt leaves only with water that ran off. The salt leached into the transition zone
// (SLr) is the percolation of every class at the class's step mean.
#include "model/season/SaltReservoir.h"
#include "model/season/SaltStep.h"
#include "model/season/SquareRoot.h"

namespace varnelux {
namespace {

constexpr double Present = 0.001;   // a fraction above this is present
constexpr double NearlyAll = 0.999;

double ClassChange(const TSaltStep& st, double applied, double rise, double c0, double runoff,
                   double percolation)
{
    return applied * st.Ci + rise * st.r.Flx * st.Cxs
           - (RunoffShare(c0) * c0 * runoff + c0 * st.r.Flr * percolation);
}

// Saline soil takes up less salt, as its crops transpire less: above 16 dS/m
// the salt change is reduced by 4/√C0.
double SaltTolerant(double dS, double c0)
{
    return c0 > 16.0 ? dS * 4.0 / SquareRoot(c0) : dS;
}

// No rotation: A, B and U land each keep their own salinity.
void NoRotation(TSaltStep& st)
{
    TModelState& m = st.m;
    TPolygonStep& r = st.r;
    const int p = st.p;
    const double W = m.Salt.Reservoirs[p].RootZone;
    const auto a = UpdateReservoir(st.C0A, ClassChange(st, r.IaA, r.RrA, st.C0A, r.SoAe, r.LrA), W, true);
    const auto b = UpdateReservoir(st.C0B, ClassChange(st, r.IaB, r.RrB, st.C0B, r.SoBe, r.LrB), W, true);
    const auto u = UpdateReservoir(
        st.C0U, SaltTolerant(ClassChange(st, r.SiU, r.RrU, st.C0U, r.SoUe, r.LrU), st.C0U), W, true);
    r.CrA = a.C;
    r.CrB = b.C;
    r.CrU = u.C;
    st.SLr = (r.LrA * a.Mean * st.A + r.LrB * b.Mean * st.B + r.LrU * u.Mean * st.U) * r.Flr;
}

// Permanent parts of some land types with their own salinities, the rest
// rotating with the salinity C*. `rotated*` are the areas of each land type
// that lie in the rotated land (per m² of polygon); `leached*` the rotated
// areas whose percolation leaves at the rotated land's mean.
struct TRotatedShares {
    bool ownA, ownB, ownU;               // the land type keeps a salinity of its own
    double rotatedA, rotatedB, rotatedU;
    double leachedA, leachedB, leachedU;
};

// Inline at its one call: a call would make the salt step keep its working
// values in memory for every key.
[[gnu::always_inline]] inline void PartlyPermanent(TSaltStep& st, const TRotatedShares& shares)
{
    TModelState& m = st.m;
    TPolygonStep& r = st.r;
    const int p = st.p;
    const double W = m.Salt.Reservoirs[p].RootZone;
    const double soA = r.SoAe, soB = r.SoBe, soU = r.SoUe;

    // The rotated land starts from what it held at the end of the last step;
    // before it ever held anything it has the salinity of the U land.
    const double c0 = r.Cstar > 0.0 ? r.Cstar : st.C0U;
    double meanStar = c0;
    const double n = shares.rotatedA + shares.rotatedB + shares.rotatedU;
    if (n >= Present) {
        const double dS =
            ((st.SiUe * shares.rotatedU + st.IaAe * shares.rotatedA + st.IaBe * shares.rotatedB) * st.Ci
             + (r.RrU * shares.rotatedU + r.RrA * shares.rotatedA + r.RrB * shares.rotatedB) * r.Flx * st.Cxs
             - (soA * shares.rotatedA * RunoffShare(st.C0A) + soB * shares.rotatedB * RunoffShare(st.C0B)
                + soU * shares.rotatedU * RunoffShare(st.C0U)
                + (r.LrA * shares.rotatedA + r.LrB * shares.rotatedB + r.LrU * shares.rotatedU) * r.Flr) * c0)
            / n;
        const auto star = UpdateReservoir(c0, dS, W, false);
        r.Cstar = star.C;
        meanStar = star.Mean;
    } else {
        // No land rotates in this season: the rotated land keeps its salinity.
        r.Cstar = c0;
    }

    // A land type without a salinity of its own lies wholly in the rotated land.
    double meanA = meanStar, meanB = meanStar, meanU = meanStar;
    if (shares.ownA) {
        const auto a = UpdateReservoir(st.C0A, ClassChange(st, st.IaAe, r.RrA, st.C0A, soA, r.LrA), W, false);
        r.CrA = a.C;
        meanA = a.Mean;
    }
    if (shares.ownB) {
        const auto b = UpdateReservoir(st.C0B, ClassChange(st, st.IaBe, r.RrB, st.C0B, soB, r.LrB), W, false);
        r.CrB = b.C;
        meanB = b.Mean;
    }
    if (shares.ownU) {
        const auto u = UpdateReservoir(st.C0U, ClassChange(st, st.SiUe, r.RrU, st.C0U, soU, r.LrU), W, false);
        r.CrU = u.C;
        meanU = u.Mean;
    }
    st.SLr = (r.LrA * meanA * st.A + r.LrB * meanB * st.B + r.LrU * meanU * st.U
              + (r.LrA * shares.leachedA + r.LrB * shares.leachedB + r.LrU * shares.leachedU) * meanStar)
             * r.Flr;
}

// One permanent class P (fraction Pc) and one rotated class R.
struct TPermanentPair {
    double& crP;
    double& crR;
    double c0P, c0R;
    double appliedP, runoffP, riseP, percolationP;
    double Pc;
};

// Inline in the key switch: keys 1–3 take it every step, and the pair it
// works on then lives in the caller's registers, not in memory.
[[gnu::always_inline]] inline void OnePermanent(TSaltStep& st, const TPermanentPair& k)
{
    TModelState& m = st.m;
    TPolygonStep& r = st.r;
    const int p = st.p;
    const double W = m.Salt.Reservoirs[p].RootZone;
    const double flx = r.Flx, flr = r.Flr;

    double meanR = k.c0R, percolationR = 0.0;
    if (k.Pc < NearlyAll) {
        const double rest = 1.0 - k.Pc;
        const double sumIn = st.A * st.IaAe + st.B * st.IaBe + st.U * st.SiUe;
        const double sumRunoff = st.A * r.SoAe + st.B * r.SoBe + st.U * r.SoUe;
        // The runoff of the rotated land takes the rotated land's own salt.
        const double inR = ((sumIn - k.appliedP * k.Pc) * st.Ci
                            - (sumRunoff - k.runoffP * k.Pc) * RunoffShare(k.c0R) * k.c0R) / rest;
        const double riseR = (r.RrT - k.riseP * k.Pc) / rest * flx * st.Cxs;
        percolationR = (r.LrT - k.percolationP * k.Pc) / rest;
        const auto r = UpdateReservoir(k.c0R, inR - percolationR * flr * k.c0R + riseR, W, true);
        k.crR = r.C;
        meanR = r.Mean;
    }
    double meanP = k.c0P;
    if (k.Pc >= Present) {
        const double dS = k.appliedP * st.Ci - RunoffShare(k.c0P) * k.c0P * k.runoffP
                          - k.percolationP * flr * k.c0P + k.riseP * flx * st.Cxs;
        const auto r = UpdateReservoir(k.c0P, SaltTolerant(dS, k.c0P), W, true);
        k.crP = r.C;
        meanP = r.Mean;
    }
    st.SLr = (percolationR * meanR * (1.0 - k.Pc) + k.percolationP * meanP * k.Pc) * flr;
}

// Full rotation: one class, kept in CrA.
void FullRotation(TSaltStep& st)
{
    TModelState& m = st.m;
    TPolygonStep& r = st.r;
    const int p = st.p;
    const double sumIn = st.A * st.IaAe + st.B * st.IaBe + st.U * st.SiUe;
    const double sumRunoff = st.A * r.SoAe + st.B * r.SoBe + st.U * r.SoUe;
    const double dS = sumIn * st.Ci + r.RrT * r.Flx * st.Cxs - RunoffShare(st.C0A) * st.C0A * sumRunoff
                      - r.LrT * r.Flr * st.C0A;
    const auto a = UpdateReservoir(st.C0A, dS, m.Salt.Reservoirs[p].RootZone, false);
    r.CrA = a.C;
    st.SLr = r.Flr * r.LrT * a.Mean;
}

} // namespace

void RootZoneSalt(TSaltStep& st)
{
    TPolygonStep& r = st.r;
    const double dA = r.RotatedA, dB = r.RotatedB, dU = r.RotatedU;
    TRotatedShares shares;
    switch (r.Kr) {
    case 0:
        NoRotation(st);
        return;
    case 1:
        OnePermanent(st, {r.CrU, r.CrA, st.C0U, st.C0A, st.SiUe, r.SoUe, r.RrU, r.LrU, r.Uc});
        return;
    case 2:
        OnePermanent(st, {r.CrA, r.CrB, st.C0A, st.C0B, st.IaAe, r.SoAe, r.RrA, r.LrA, r.Ac});
        return;
    case 3:
        OnePermanent(st, {r.CrB, r.CrA, st.C0B, st.C0A, st.IaBe, r.SoBe, r.RrB, r.LrB, r.Bc});
        return;
    case 5:
        shares = {true, true, false, dA, dB, st.U, dA, dB, 0.0};
        break;
    case 6:
        shares = {true, false, true, dA, st.B, dU, dA, 0.0, dU};
        break;
    case 7:
        shares = {false, true, true, st.A, dB, dU, 0.0, dB, dU};
        break;
    case 10:
        // The rotated land also holds the share 1 − dA − dB − dU, which
        // behaves as U land.
        shares = {true, true, true, dA, dB, 1.0 - dA - dB, dA, dB, dU};
        break;
    default: // 4
        FullRotation(st);
        return;
    }
    PartlyPermanent(st, shares);
}

} // namespace varnelux
