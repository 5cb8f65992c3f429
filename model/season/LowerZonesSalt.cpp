// Salt balances of the transition zone and the aquifer in one daily step.
// Their water contents at saturation stay fixed (m): Ptx·Dx for a transition
// zone without drains, Ptx·(Dd − Dr) above and Ptx·(Dr + Dx − Dd) below the
// drains, Ptq·D for the aquifer. Water leaving a zone takes its start
// salinity times the zone's leaching efficiency (Flx, Flq); water entering
// brings the salinity of the zone it left.
#include "model/season/MinMax.h"
#include "model/season/SaltReservoir.h"
#include "model/season/SaltStep.h"

namespace varnelux {

void TransitionZoneSalt(TSaltStep& st)
{
    TModelState& m = st.m;
    TPolygonStep& r = st.r;
    const int p = st.p;
    const double c0 = r.Cxf, flx = r.Flx, flq = r.Flq, cq = r.Cqf;
    double dS = r.LcEff * st.Ci + st.SLr + st.NetIn * flq * cq - (r.RrT + st.NetOut) * flx * c0;
    if (r.Dw >= r.AquiferDepth) // water table below the transition zone
        dS = st.SLr - r.LrT * flx * c0 - (flx * c0 - flq * cq) * r.RrT;
    const auto x = UpdateReservoir(c0, dS, m.Salt.Reservoirs[p].Transition, true);
    r.Cxf = x.C;
    st.Cv = x.Mean;
}

void DrainedZoneSalt(TSaltStep& st)
{
    TModelState& m = st.m;
    TPolygonStep& r = st.r;
    const int p = st.p;
    const double flx = r.Flx;
    // Aquifer water rising past the drains below their level, percolation
    // passing the drains above it, and what leaves each layer.
    const double w1 = Larger(0.0, st.NetIn - r.Gb);
    const double w2 = Larger(0.0, r.LrT - r.Ga);
    const double w3 = r.RrT + w2 + r.Ga;
    const double w4 = w1 + st.NetOut + r.Gb;

    const double c0a = r.Cxa, c0b = r.Cxb;
    double dSa = w1 * flx * c0b + st.SLr - w3 * flx * c0a;
    if (r.Dw >= r.Dd) // water table below the drains
        dSa = st.SLr - r.LrT * flx * c0a + r.RrT * flx * (c0b - c0a);
    const auto a = UpdateReservoir(c0a, dSa, m.Salt.Reservoirs[p].AboveDrains, true);
    r.Cxa = a.C;
    st.MeanCxa = a.Mean;

    double dSb = w2 * flx * a.Mean + r.LcEff * st.Ci + st.NetIn * r.Flq * r.Cqf - w4 * flx * c0b;
    if (r.Dw >= r.AquiferDepth) // water table below the transition zone
        dSb = r.LrT * flx * (a.Mean - c0b) + (r.Flq * r.Cqf - flx * c0b) * r.RrT;
    const auto b = UpdateReservoir(c0b, dSb, m.Salt.Reservoirs[p].BelowDrains, true);
    r.Cxb = b.C;
    st.MeanCxb = b.Mean;
    st.Cv = b.Mean;
}

void AquiferSalt(TSaltStep& st)
{
    TModelState& m = st.m;
    TPolygonStep& r = st.r;
    const int p = st.p;
    const double c0 = r.Cqf;
    // Lateral inflow and the inflow through the base bring their own salt;
    // lateral outflow and the outflow through cracks take the aquifer's, the
    // wells the aquifer's as the leaching efficiency lets it go.
    const double lateral = r.SaltInAq + r.ExternalSalt - (r.WellLeaching + r.Gqo + r.Qout) * c0;
    double dS = st.NetOut * r.Flx * st.Cv + lateral - st.NetIn * r.Flq * c0;
    if (r.Dw > r.AquiferDepth) // water table in the aquifer
        dS = r.LrT * r.Flx * st.Cv + lateral + r.LcEff * st.Ci - r.RrT * r.Flq * c0;
    r.Cqf = UpdateReservoir(c0, dS, m.Salt.Reservoirs[p].Aquifer, false).C;
}

} // namespace varnelux
