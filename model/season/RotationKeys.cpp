/*
 * Settles the rotation key of each internal polygon from the permanent area fractions and mixes
 * the root-zone salinities to suit the key. RotationKeyCheck takes the smallest A, B and U
 * fraction over the seasons as Ac, Bc and Uc. In annual mode it restores the first year's input
 * key, derives Kr through SettledRotationKey, and reports changed keys through the front end. It
 * then calls InitialRootZoneMix. That function mixes polygons with Kf 0 before the first year and,
 * for Kf 1, blends land that joins a permanent class. It weighs this against the fractions of the
 * previous check kept in AcCopy, BcCopy and UcCopy, and then refreshes them. StartRootZoneMix
 * mixes keys 1–4 not yet marked in RootZoneMixed.
 */
#include "model/season/RotationKeys.h"

#include <string>

namespace varnelux {

namespace {

// A fraction exactly equal to Limit is neither Present nor Absent, so it fails every pair and
// single test below.
constexpr double Limit = 0.001;       // a fraction above it is present, below it absent
constexpr double NearlyAll = 0.999;

bool Present(double f) { return f > Limit; }
bool Absent(double f) { return f < Limit; }
// Strictly smaller than both others.
bool Smallest(double f, double g, double h) { return f < g && f < h; }

// Area-weighted mean of two salinities; the old one stays where there is no
// area to mix.
double Blend(double newWeight, double newSalinity, double oldWeight, double oldSalinity)
{
    // Example: weights 0.1 at 4 dS/m and 0.3 at 2 dS/m give (0.4 + 0.6)/0.4 = 2.5. A total of 0 or
    // below keeps the old salinity.
    double total = newWeight + oldWeight;
    return total > 0 ? (newWeight * newSalinity + oldWeight * oldSalinity) / total : oldSalinity;
}

// Keys 5, 6 and 7 when their own pair does not hold: the key of two present
// fractions, ties going to the first of the pair rule, or of the one present.
int PairOrSingleKey(double ac, double bc, double uc)
{
    // Ties go to the first key of each rule: ac = uc = 0.2 with bc = 0 gives 1. When all three
    // fractions are present, or none is, the function falls through to 4.
    if (Present(ac) && Present(uc) && Absent(bc))
        return ac <= uc ? 1 : 2;
    if (Present(bc) && Present(uc) && Absent(ac))
        return bc <= uc ? 1 : 3;
    if (Present(ac) && Present(bc) && Absent(uc))
        return ac <= bc ? 3 : 2;
    if (Present(bc) && Absent(ac) && Absent(uc))
        return 3;
    if (Present(ac) && Absent(bc) && Absent(uc))
        return 2;
    if (Present(uc) && Absent(ac) && Absent(bc))
        return 1;
    return 4;
}

bool AllPresent(double ac, double bc, double uc) { return Present(ac) && Present(bc) && Present(uc); }

} // namespace

// largeA means ac is above 0.333. Any key not listed is treated as 4 and stays 4.
int SettledRotationKey(int krInit, double ac, double bc, double uc)
{
    const double sum = ac + bc + uc;
    const bool largeA = 3 * ac > NearlyAll;
    int kr = 4;
    switch (krInit) {
    case 0:
        // A sum of exactly 0.999 meets neither test, so key 0 then becomes 4.
        if (sum > NearlyAll)
            return 0;
        if (sum < NearlyAll) {
            // When all three fractions are present the key is 10, unless ac is large and one
            // fraction is strictly the smallest. Example: ac = 0.4, bc = 0.2, uc = 0.1 gives 5. A
            // tie for the smallest keeps 10.
            if (AllPresent(ac, bc, uc)) {
                kr = 10;
                if (largeA) {
                    if (Smallest(uc, ac, bc)) kr = 5;
                    else if (Smallest(bc, ac, uc)) kr = 6;
                    else if (Smallest(ac, bc, uc)) kr = 7;
                }
            }
            // Unlike PairOrSingleKey, ties here go to the second key of each rule: ac = bc = 0.2
            // with uc absent gives 2. B alone needs only bc > 0, not bc above Limit.
            if (kr == 4) {
                if (Present(ac) && Present(bc) && Absent(uc)) kr = ac < bc ? 3 : 2;
                else if (Present(ac) && Present(uc) && Absent(bc)) kr = ac < uc ? 1 : 2;
                else if (Present(bc) && Present(uc) && Absent(ac)) kr = bc < uc ? 1 : 3;
                else if (Present(ac) && Absent(bc) && Absent(uc)) kr = 2;
                else if (bc > 0 && Absent(ac) && Absent(uc)) kr = 3;
                else if (Present(uc) && Absent(ac) && Absent(bc)) kr = 1;
            }
        }
        return kr;
    case 5:
    case 6:
    case 7: {
        // Each key has its own pair: 5 needs A and B present, 6 needs A and U, and 7 needs B and
        // U. The key stays only while ac is below 0.333.
        bool own = krInit == 5 ? Present(ac) && Present(bc)
                 : krInit == 6 ? Present(ac) && Present(uc)
                               : Present(bc) && Present(uc);
        if (own && 3 * ac < NearlyAll)
            return krInit;
        // The check only moves to a different key among 5, 6 and 7. Example: key 5 with ac = 0.4,
        // bc = 0.1, uc = 0.2 fails its own test because 3·0.4 = 1.2, and bc is strictly the
        // smallest, so the result is 6.
        if (AllPresent(ac, bc, uc) && largeA) {
            if (krInit != 5 && Smallest(uc, ac, bc)) kr = 5;
            else if (krInit != 6 && Smallest(bc, ac, uc)) kr = 6;
            else if (krInit != 7 && Smallest(ac, bc, uc)) kr = 7;
        }
        return kr == 4 ? PairOrSingleKey(ac, bc, uc) : kr;
    }
    case 10:
        // Key 10 stays whenever all three are present and the sum is below 0.999, however large ac
        // is.
        if (AllPresent(ac, bc, uc) && sum < NearlyAll)
            return 10;
        if (AllPresent(ac, bc, uc) && largeA) {
            if (Smallest(uc, ac, bc)) return 5;
            if (Smallest(bc, ac, uc)) return 6;
            if (Smallest(ac, bc, uc)) return 7;
        }
        // Here ties go the other way from PairOrSingleKey: uc = bc gives 3.
        if (Present(bc) && Present(uc) && Absent(ac)) return uc <= bc ? 3 : 1;
        if (Present(ac) && Present(bc) && Absent(uc)) return bc <= ac ? 2 : 3;
        if (Present(ac) && Present(uc) && Absent(bc)) return uc <= ac ? 2 : 1;
        if (Present(bc) && Absent(ac) && Absent(uc)) return 3;
        if (Present(ac) && Absent(bc) && Absent(uc)) return 2;
        if (Present(uc) && Absent(ac) && Absent(bc)) return 1;
        return 4;
    case 1:
        // Key 1 stays while uc > 0, even when uc is below Limit. Only an absent uc lets A or B
        // take over, and the B test runs last so it wins. Example: uc = 0.0005, ac = 0.2, bc = 0.1
        // gives 2. When all three are 0 the result is 4.
        if (uc > 0) kr = 1;
        if (Absent(uc)) {
            if (ac > 0 && bc <= ac) kr = 2;
            if (bc > 0 && ac < bc) kr = 3;
        }
        return kr;
    case 2:
        if (ac > 0) kr = 2;
        if (Absent(ac)) {
            if (uc > 0 && bc <= uc) kr = 1;
            if (bc > 0 && uc < bc) kr = 3;
        }
        return kr;
    case 3:
        if (bc > 0) kr = 3;
        if (Absent(bc)) {
            if (uc > 0 && ac <= uc) kr = 1;
            if (ac > 0 && uc < ac) kr = 2;
        }
        return kr;
    default: // 4: full rotation stays
        return 4;
    }
}

void RotationKeyCheck(TModelState& st, const TDataMod& data)
{
    const int n = st.NrOfIntPoly;
    for (int p = 1; p <= n; ++p) {
        // U is taken as 1 − A − B in each season. Example: seasons (A 0.5, B 0.3) and (A 0.4, B
        // 0.4) give Ac 0.4, Bc 0.3 and Uc 0.2.
        double ac = st.A[1][p], bc = st.B[1][p], uc = 1 - st.A[1][p] - st.B[1][p];
        for (int s = 2; s <= st.NrOfSeasons; ++s) {
            double u = 1 - st.A[s][p] - st.B[s][p];
            if (st.A[s][p] < ac) ac = st.A[s][p];
            if (st.B[s][p] < bc) bc = st.B[s][p];
            if (u < uc) uc = u;
        }
        st.Ac[p] = ac;
        st.Bc[p] = bc;
        st.Uc[p] = uc;
    }
    // A series keeps the keys of its first year; the input key stays the
    // reference, so every year settles the key as an uninterrupted run would.
    if (st.AnnualMode) {
        for (int p = 1; p <= n; ++p) {
            // The first year of a series saves the input keys; every later year restores them
            // before the key is settled.
            if (data.CurrentYear < 2)
                st.KrIn[p] = st.KrInit[p];
            else
                st.KrInit[p] = st.KrIn[p];
        }
    }
    for (int p = 1; p <= n; ++p)
        st.Kr[p] = SettledRotationKey(st.KrInit[p], st.Ac[p], st.Bc[p], st.Uc[p]);

    // In the response state the flag is cleared first, so it tells only of this check. Otherwise,
    // once set it stays set.
    if (st.ResponseState)
        st.KrChanged = false;
    // Once messages are closed, a changed key no longer sets KrChanged or WarningsPresent.
    if (!st.KrMessagesClosed) {
        for (int p = 1; p <= n; ++p) {
            if (st.Kr[p] == st.KrInit[p])
                continue;
            st.KrChanged = true;
            st.WarningsPresent = true;
            data.FrontEnd.Comment("");
            data.FrontEnd.Comment("The initial rotation key Kr =" + std::to_string(st.KrInit[p])
                                  + " in polygon " + std::to_string(st.Node[p])
                                  + " is changed into Kr = " + std::to_string(st.Kr[p]));
        }
    }
    // This must follow the loop over Kr, because both mixes switch on the new key.
    InitialRootZoneMix(st, data);
}

namespace {

// Mixes the root zone of one polygon for its key from the areas of season 1.
void MixForKey(TModelState& st, int p)
{
    // The weights are the areas of season 1, not the permanent fractions.
    const double a1 = st.A[1][p], b1 = st.B[1][p], u1 = 1 - a1 - b1;
    double& crA = st.CrA[p];
    double& crB = st.CrB[p];
    double& crU = st.CrU[p];
    double& cStar = st.Cstar[p];
    switch (st.Kr[p]) {
    case 1:
        // Example: a1 = 0.3, b1 = 0.2, u1 = 0.5, crA = 2, crB = 4 gives (0.6 + 0.8)/0.5 = 2.8.
        // When U covers nearly all the land, CrA takes CrU.
        crA = u1 <= NearlyAll ? (b1 * crB + a1 * crA) / (1 - u1) : crU;
        break;
    case 2:
        crB = a1 <= NearlyAll ? (u1 * crU + b1 * crB) / (1 - a1) : crA;
        break;
    case 3:
        crA = b1 <= NearlyAll ? (u1 * crU + a1 * crA) / (1 - b1) : crB;
        break;
    case 4:
        // The three weights add up to 1, so this is the area-weighted mean of all three
        // salinities.
        crA = u1 * crU + b1 * crB + a1 * crA;
        break;
    case 5:
        if (u1 <= NearlyAll) {
            crA = Blend(u1, crU, a1, crA);
            crB = Blend(u1, crU, b1, crB);
        } else {
            crA = crU;
            crB = crU;
        }
        break;
    case 6:
        if (b1 <= NearlyAll) {
            // cStar is computed from the CrA set on the line just above it.
            if (a1 + u1 > 0) {
                crA = (u1 * crB + a1 * crA) / (a1 + u1);
                cStar = (u1 * crU + a1 * crA) / (a1 + u1);
            }
        } else {
            crA = crB;
            crU = crB;
        }
        break;
    case 7:
        if (b1 <= NearlyAll) {
            crB = Blend(u1, crA, b1, crB);
            if (u1 > 0)
                crU = (crA + crU) / 2;
            if (b1 + u1 > 0)
                cStar = (b1 * crB + u1 * crU) / (b1 + u1);
        } else {
            crU = crA;
        }
        break;
    case 10:
        // Only Cstar changes here; the three class salinities stay as they are.
        cStar = u1 * crU + b1 * crB + a1 * crA;
        break;
    default:
        break;
    }
}

bool KeyOfRotatedLand(int kr) { return kr >= 1 && kr <= 4; }

} // namespace

void InitialRootZoneMix(TModelState& st, const TDataMod& data)
{
    const int n = st.NrOfIntPoly;
    // Only polygons with Kf 0 are mixed, and only before the first year. Just keys 1–4 are marked,
    // so StartRootZoneMix skips them later; it never mixes other keys.
    if (data.CurrentYear < 1) {
        for (int p = 1; p <= n; ++p) {
            if (st.Kf[p] != 0)
                continue;
            MixForKey(st, p);
            if (KeyOfRotatedLand(st.Kr[p]))
                st.RootZoneMixed[p] = 1;
        }
    }
    // Land that joins a permanent class brings the salinity of the class it
    // leaves; the permanent fractions of the previous check are the weights.
    for (int p = 1; p <= n; ++p) {
        if (st.Kf[p] != 1)
            continue;
        // These are the growth of each permanent fraction since the previous check; a shrinking
        // fraction gives no blend except in key 6.
        const double dA = st.Ac[p] - st.AcCopy[p];
        const double dB = st.Bc[p] - st.BcCopy[p];
        const double dU = st.Uc[p] - st.UcCopy[p];
        const double ac0 = st.AcCopy[p], bc0 = st.BcCopy[p], uc0 = st.UcCopy[p];
        double& crA = st.CrA[p];
        double& crB = st.CrB[p];
        double& crU = st.CrU[p];
        switch (st.Kr[p]) {
        case 1:
            // Order matters: CrA blends with the CrU just updated. Example: dU = 0.1, uc0 = 0.3,
            // crA = 2, crU = 4 gives crU = (0.2 + 1.2)/0.4 = 3.5.
            if (dU > 0) crU = Blend(dU, crA, uc0, crU);
            if (dA > 0) crA = Blend(dA, crU, ac0, crA);
            break;
        case 2:
            if (dA > 0) crA = Blend(dA, crB, ac0, crA);
            if (dB > 0) crB = Blend(dB, crA, bc0, crB);
            break;
        case 3:
            if (dB > 0) crB = Blend(dB, crA, bc0, crB);
            if (dA > 0) crA = Blend(dA, crB, ac0, crA);
            break;
        case 5:
            // U land that grows takes the mean of the A and B salinities.
            if (dU > 0 && uc0 > 0) crU = Blend(dU, 0.5 * (crA + crB), uc0, crU);
            if (dA > 0) crA = Blend(dA, crB, ac0, crA);
            if (dB > 0) crB = Blend(dB, crA, bc0, crB);
            break;
        case 6:
            // Weighted with the change of B land, which may shrink: the
            // blend keeps CrU where the weights leave no area.
            if (dU > 0 && uc0 > 0) crU = Blend(dB, crB, uc0, crU);
            if (dA > 0) crA = Blend(dA, crB, ac0, crA);
            if (dB > 0 && bc0 > 0) crB = Blend(dB, 0.5 * (crA + crU), bc0, crB);
            break;
        case 7:
            if (dB > 0) crB = Blend(dB, crA, bc0, crB);
            if (dU > 0 && uc0 > 0) crU = Blend(dU, crA, uc0, crU);
            if (dA > 0 && ac0 > 0) crA = Blend(dA, 0.5 * (crB + crU), ac0, crA);
            break;
        default:
            break;
        }
    }
    // The fractions are saved after the blend, so the next check measures growth from this one.
    for (int p = 1; p <= n; ++p) {
        st.AcCopy[p] = st.Ac[p];
        st.BcCopy[p] = st.Bc[p];
        st.UcCopy[p] = st.Uc[p];
    }
}

void StartRootZoneMix(TModelState& st)
{
    for (int p = 1; p <= st.NrOfIntPoly; ++p) {
        // Each polygon is mixed once at most, with its current key and the areas of season 1. The
        // mark keeps later calls from mixing it again.
        if (st.RootZoneMixed[p] || !KeyOfRotatedLand(st.Kr[p]))
            continue;
        MixForKey(st, p);
        st.RootZoneMixed[p] = 1;
    }
}

} // namespace varnelux
