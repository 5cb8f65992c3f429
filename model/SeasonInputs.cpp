/*
 * Copies the season-s inputs and the constants of polygon p from the model state's arrays into
 * SeasonInputs[p], the record the daily step reads. The vector is resized to NrOfIntPoly + 1
 * entries when p does not yet fit. The record must be gathered again whenever the season or the
 * arrays change, since it holds copies that do not follow later writes.
 */
#include "model/ModelState.h"

namespace varnelux {

void GatherSeasonInputs(TModelState& S, int s, int p)
{
    if (S.SeasonInputs.size() <= static_cast<size_t>(p))
        S.SeasonInputs.resize(static_cast<size_t>(S.NrOfIntPoly) + 1);
    TSeasonInputs& in = S.SeasonInputs[p];
    in.A = S.A[s][p];
    in.B = S.B[s][p];
    in.Pp = S.Pp[s][p];
    in.IaA = S.IaA[s][p];
    in.IaB = S.IaB[s][p];
    in.SiU = S.SiU[s][p];
    in.SoA = S.SoA[s][p];
    in.SoB = S.SoB[s][p];
    in.SoU = S.SoU[s][p];
    in.EpA0 = S.EpA0[s][p];
    in.EpB0 = S.EpB0[s][p];
    in.EpU0 = S.EpU0[s][p];
    in.FsA = S.FsA[s][p];
    in.FsB = S.FsB[s][p];
    in.FsU = S.FsU[s][p];
    in.Lc = S.Lc[s][p];
    in.Frd = S.Frd[s][p];
    in.Cic = S.Cic[s][p];
    in.It = S.It[s][p];
    in.Is = S.Is[s][p];
    in.Io = S.Io[s][p];
    in.Gu = S.Gu[s][p];
    in.Gw = S.Gw[s][p];
    in.Fw = S.Fw[s][p];

    in.Kd = S.Kd[p];
    in.Kr = S.Kr[p];
    in.SL = S.SL[p];
    in.Dr = S.Dr[p];
    in.Dx = S.Dx[p];
    in.Dd = S.Dd[p];
    in.Dc = S.Dc[p];
    in.QH1 = S.QH1[p];
    in.QH2 = S.QH2[p];
    in.Kvert = S.Kvert[p];
    in.Dtop = S.Dtop[p];
    in.Flr = S.Flr[p];
    in.Flx = S.Flx[p];
    in.Flq = S.Flq[p];
    in.Qinf = S.Qinf[p];
    in.Qout = S.Qout[p];
    in.Cinf = S.Cinf[p];
    in.Ac = S.Ac[p];
    in.Bc = S.Bc[p];
    in.Uc = S.Uc[p];
}

} // namespace varnelux
