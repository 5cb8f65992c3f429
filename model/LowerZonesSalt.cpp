// Salt balances of the transition zone and the aquifer in one daily step.
// Their water contents at saturation stay fixed (m): Ptx·Dx for a transition
// zone without drains, Ptx·(Dd − Dr) above and Ptx·(Dr + Dx − Dd) below the
// drains, Ptq·D for the aquifer. Water leaving a zone takes its start
// salinity times the zone's leaching efficiency (Flx, Flq); water entering
// brings the salinity of the zone it left.
#include "model/SaltReservoir.h"
#include "model/SaltStep.h"

#include <algorithm>

namespace varnelux {

void TransitionZoneSalt(TSaltStep& st)
{
    TModelState& m = st.m;
    const TWaterBalanceState& w = st.w;
    const int p = st.p;
    const double c0 = m.Cxf[p], flx = st.in.Flx, flq = st.in.Flq, cq = m.Cqf[p];
    double dS = w.LcEff[p] * st.Ci + st.SLr + st.NetIn * flq * cq - (w.RrT[p] + st.NetOut) * flx * c0;
    if (w.Dw[p] >= st.in.Dr + st.in.Dx) // water table below the transition zone
        dS = st.SLr - w.LrT[p] * flx * c0 - (flx * c0 - flq * cq) * w.RrT[p];
    const auto x = UpdateReservoir(c0, dS, m.Salt.Reservoirs[p].Transition, true);
    m.Cxf[p] = x.C;
    st.Cv = x.Mean;
}

void DrainedZoneSalt(TSaltStep& st)
{
    TModelState& m = st.m;
    const TWaterBalanceState& w = st.w;
    const int p = st.p;
    const TSeasonInputs& in = st.in;
    const double flx = in.Flx;
    // Aquifer water rising past the drains below their level, percolation
    // passing the drains above it, and what leaves each layer.
    const double w1 = std::max(0.0, st.NetIn - w.Gb[p]);
    const double w2 = std::max(0.0, w.LrT[p] - w.Ga[p]);
    const double w3 = w.RrT[p] + w2 + w.Ga[p];
    const double w4 = w1 + st.NetOut + w.Gb[p];

    const double c0a = m.Cxa[p], c0b = m.Cxb[p];
    double dSa = w1 * flx * c0b + st.SLr - w3 * flx * c0a;
    if (w.Dw[p] >= in.Dd) // water table below the drains
        dSa = st.SLr - w.LrT[p] * flx * c0a + w.RrT[p] * flx * (c0b - c0a);
    const auto a = UpdateReservoir(c0a, dSa, m.Salt.Reservoirs[p].AboveDrains, true);
    m.Cxa[p] = a.C;
    st.MeanCxa = a.Mean;

    double dSb = w2 * flx * a.Mean + w.LcEff[p] * st.Ci + st.NetIn * in.Flq * m.Cqf[p] - w4 * flx * c0b;
    if (w.Dw[p] >= in.Dr + in.Dx) // water table below the transition zone
        dSb = w.LrT[p] * flx * (a.Mean - c0b) + (in.Flq * m.Cqf[p] - flx * c0b) * w.RrT[p];
    const auto b = UpdateReservoir(c0b, dSb, m.Salt.Reservoirs[p].BelowDrains, true);
    m.Cxb[p] = b.C;
    st.MeanCxb = b.Mean;
    st.Cv = b.Mean;
}

void AquiferSalt(TSaltStep& st)
{
    TModelState& m = st.m;
    const TWaterBalanceState& w = st.w;
    const TSeasonInputs& in = st.in;
    const int p = st.p;
    const double c0 = m.Cqf[p];
    // Lateral inflow and the inflow through the base bring their own salt;
    // lateral outflow and the outflow through cracks take the aquifer's, the
    // wells the aquifer's as the leaching efficiency lets it go.
    const double lateral = w.SaltInAq[p] + in.Qinf * in.Cinf
                           - (in.Gw * in.Flq + w.Gqo[p] + in.Qout) * c0;
    double dS = st.NetOut * in.Flx * st.Cv + lateral - st.NetIn * in.Flq * c0;
    if (w.Dw[p] > in.Dr + in.Dx) // water table in the aquifer
        dS = w.LrT[p] * in.Flx * st.Cv + lateral + w.LcEff[p] * st.Ci - w.RrT[p] * in.Flq * c0;
    m.Cqf[p] = UpdateReservoir(c0, dS, m.Salt.Reservoirs[p].Aquifer, false).C;
}

} // namespace varnelux
