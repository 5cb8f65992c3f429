// Loading a polygon's step record from the model's arrays and storing its
// terms back.
#include "model/ModelState.h"

namespace varnelux {

// Copies the season's values (indexed [s][p]) and the polygon's own values into S.Steps[p] and
// returns that record by reference, so NetFlow and the other step code work on one record.
// StorePolygonStep later writes the changed terms back from the same entry.
TPolygonStep& LoadPolygonStep(TModelState& S, int s, int p)
{
    // The first call sizes Steps to NrOfIntPoly + 1 entries, so that indices up to NrOfIntPoly
    // fit. Later calls leave the vector as it is, so earlier references stay valid.
    if (S.Steps.size() <= static_cast<size_t>(p))
        S.Steps.resize(static_cast<size_t>(S.NrOfIntPoly) + 1);
    TPolygonStep& r = S.Steps[p];
    r.A = S.A[s][p];
    r.B = S.B[s][p];
    r.Pp = S.Pp[s][p];
    r.IaA = S.IaA[s][p];
    r.IaB = S.IaB[s][p];
    r.SiU = S.SiU[s][p];
    r.SoA = S.SoA[s][p];
    r.SoB = S.SoB[s][p];
    r.SoU = S.SoU[s][p];
    r.EpA0 = S.EpA0[s][p];
    r.EpB0 = S.EpB0[s][p];
    r.EpU0 = S.EpU0[s][p];
    r.FsA = S.FsA[s][p];
    r.FsB = S.FsB[s][p];
    r.FsU = S.FsU[s][p];
    r.Lc = S.Lc[s][p];
    r.Frd = S.Frd[s][p];
    r.Cic = S.Cic[s][p];
    r.It = S.It[s][p];
    r.Is = S.Is[s][p];
    r.Io = S.Io[s][p];
    r.Gu = S.Gu[s][p];
    r.Gw = S.Gw[s][p];
    r.Fw = S.Fw[s][p];

    r.Kd = S.Kd[p];
    r.Kr = S.Kr[p];
    r.SL = S.SL[p];
    r.Dr = S.Dr[p];
    r.Dx = S.Dx[p];
    r.Dd = S.Dd[p];
    r.Dc = S.Dc[p];
    r.QH1 = S.QH1[p];
    r.QH2 = S.QH2[p];
    r.Kvert = S.Kvert[p];
    r.Dtop = S.Dtop[p];
    r.Flr = S.Flr[p];
    r.Flx = S.Flx[p];
    r.Flq = S.Flq[p];
    r.Qinf = S.Qinf[p];
    r.Qout = S.Qout[p];
    r.Cinf = S.Cinf[p];
    r.Ac = S.Ac[p];
    r.Bc = S.Bc[p];
    r.Uc = S.Uc[p];
    // HorizontalFlows multiplies each side's flow by this reciprocal to turn it into a per-area
    // term. For example, an area of 2500 gives 0.0004.
    r.PerArea = 1.0 / S.Area[p];

    r.CrA = S.CrA[p];
    r.CrB = S.CrB[p];
    r.CrU = S.CrU[p];
    r.Cstar = S.Cstar[p];
    r.Cxa = S.Cxa[p];
    r.Cxb = S.Cxb[p];
    r.Cxf = S.Cxf[p];
    r.Cqf = S.Cqf[p];
    r.Zs = S.Zs[p];
    r.Csw = S.Csw[s][p];

    // From here down, every field is loaded and stored in both directions, since a step recomputes
    // these terms.
    const TWaterBalanceState& W = S.Water;
    r.U = S.U[s][p];
    r.EpAe = S.EpAe[s][p];
    r.EpBe = S.EpBe[s][p];
    r.EpUe = S.EpUe[s][p];
    r.EpA = S.EpA[s][p];
    r.EpB = S.EpB[s][p];
    r.EpU = S.EpU[s][p];
    r.SoAe = W.SoAe[s][p];
    r.SoBe = W.SoBe[s][p];
    r.SoUe = W.SoUe[s][p];
    r.Dw = W.Dw[p];
    r.Dws = W.Dws[p];
    r.fc = W.fc[p];
    r.RrA = W.RrA[p];
    r.RrB = W.RrB[p];
    r.RrU = W.RrU[p];
    r.RrT = W.RrT[p];
    r.LrA = W.LrA[p];
    r.LrB = W.LrB[p];
    r.LrU = W.LrU[p];
    r.LrT = W.LrT[p];
    r.LcEff = W.LcEff[p];
    r.Ga = W.Ga[p];
    r.Gb = W.Gb[p];
    r.Gd = W.Gd[p];
    r.Qv = W.Qv[p];
    r.Gti = W.Gti[p];
    r.Gto = W.Gto[p];
    r.Gqi = W.Gqi[p];
    r.Gqo = W.Gqo[p];
    r.SaltInTop = W.SaltInTop[p];
    r.SaltInAq = W.SaltInAq[p];
    r.Mu = W.Mu[p];
    r.L = W.L[p];
    r.Nq = W.Nq[p];
    r.Gnet = S.Gnet[p];
    r.Ci = W.Ci[p];
    r.Cti = W.Cti[p];
    r.Cqi = W.Cqi[p];
    r.Cd = W.Cd[p];
    r.Cw = W.Cw[p];
    return r;
}

// Writes only the six horizontal flow and salt terms. This lets HorizontalFlows(S, p) save its
// result without touching the rest of the polygon's record.
void StoreHorizontalFlows(TModelState& S, int p, const TPolygonStep& r)
{
    TWaterBalanceState& W = S.Water;
    W.Gti[p] = r.Gti;
    W.Gto[p] = r.Gto;
    W.Gqi[p] = r.Gqi;
    W.Gqo[p] = r.Gqo;
    W.SaltInTop[p] = r.SaltInTop;
    W.SaltInAq[p] = r.SaltInAq;
}

// Reads S.Steps[p], so LoadPolygonStep must have run for the same p first. It writes back only
// what a step can change; inputs such as Kd, Pp or Dr are not copied, so changing them in the
// record has no effect on S.
void StorePolygonStep(TModelState& S, int s, int p)
{
    const TPolygonStep& r = S.Steps[p];
    S.IaA[s][p] = r.IaA;
    S.IaB[s][p] = r.IaB;
    S.CrA[p] = r.CrA;
    S.CrB[p] = r.CrB;
    S.CrU[p] = r.CrU;
    S.Cstar[p] = r.Cstar;
    S.Cxa[p] = r.Cxa;
    S.Cxb[p] = r.Cxb;
    S.Cxf[p] = r.Cxf;
    S.Cqf[p] = r.Cqf;
    S.Zs[p] = r.Zs;
    S.Csw[s][p] = r.Csw;

    TWaterBalanceState& W = S.Water;
    S.U[s][p] = r.U;
    S.EpAe[s][p] = r.EpAe;
    S.EpBe[s][p] = r.EpBe;
    S.EpUe[s][p] = r.EpUe;
    S.EpA[s][p] = r.EpA;
    S.EpB[s][p] = r.EpB;
    S.EpU[s][p] = r.EpU;
    W.SoAe[s][p] = r.SoAe;
    W.SoBe[s][p] = r.SoBe;
    W.SoUe[s][p] = r.SoUe;
    W.Dw[p] = r.Dw;
    W.Dws[p] = r.Dws;
    W.fc[p] = r.fc;
    W.RrA[p] = r.RrA;
    W.RrB[p] = r.RrB;
    W.RrU[p] = r.RrU;
    W.RrT[p] = r.RrT;
    W.LrA[p] = r.LrA;
    W.LrB[p] = r.LrB;
    W.LrU[p] = r.LrU;
    W.LrT[p] = r.LrT;
    W.LcEff[p] = r.LcEff;
    W.Ga[p] = r.Ga;
    W.Gb[p] = r.Gb;
    W.Gd[p] = r.Gd;
    W.Qv[p] = r.Qv;
    // The horizontal flows are stored through the same routine HorizontalFlows uses, so both paths
    // write identical fields.
    StoreHorizontalFlows(S, p, r);
    W.Mu[p] = r.Mu;
    W.L[p] = r.L;
    W.Nq[p] = r.Nq;
    // Gnet lives in S rather than in S.Water, matching where LoadPolygonStep reads it.
    S.Gnet[p] = r.Gnet;
    W.Ci[p] = r.Ci;
    W.Cti[p] = r.Cti;
    W.Cqi[p] = r.Cqi;
    W.Cd[p] = r.Cd;
    W.Cw[p] = r.Cw;
}

} // namespace varnelux
