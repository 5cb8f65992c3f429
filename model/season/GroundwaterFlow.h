// Horizontal groundwater flow between neighbouring polygons through the
// transition zone (top layer) and the aquifer, leakage through a
// semi-confining layer, and the net inflow that moves the water table.
//
// Explicit daily scheme: every polygon sees the heads of its neighbours as
// they stood after the previous step. The time loop moves each polygon's
// heads at the end of its own step (MoveHeads): Hw by Gnet over the storage
// of the layers it passes, and the head of a semi-confined aquifer by Nq; its
// neighbours see the moved heads once the day is over.
#pragma once

#include "model/season/MinMax.h"
#include "model/season/ModelState.h"

namespace varnelux {

// Horizontal flows of internal polygon p with the current heads (m/day per m²
// of p): Gti, Gto through the transition zone, Gqi, Gqo through the aquifer,
// the salt they bring in (SaltInTop, SaltInAq: flow × salinity × leaching
// efficiency of the layer it leaves, the neighbour's transition zone below its
// drains where it has drains), and SideFlow(p, k) += the
// volume through side k (m³/day, positive into p).
//
// Over side k to neighbour n, with the side conductances of PrepareWaterBalance:
//   aquifer:          Qq = (Haq(n) − Haq(p)) · Kaq'(k) · (Dq(p) + Dq(n))/2
//   transition zone:  Qt = (Hw(n)  − Hw(p))  · Ktop'(k) · (Dt(p) + Dt(n))/2
// Haq is Hq in a semi-confined polygon and Hw otherwise (external neighbours
// are phreatic). Dq is the saturated aquifer thickness (Ztop − BL, or Hw − BL
// while the water table is below the aquifer top), Dt the saturated thickness
// of the transition zone (above the semi-confining layer where there is one);
// every thickness is at least 0. Seen from n the same side gives −Qq and −Qt.
// The initial calculation multiplies the rates by the season's days itself.
// HorizontalFlows(S, p) reads the levels and salinities from the arrays and
// stores the flows in those of S.Water; the time loop reads the neighbours'
// flow records (S.Water.Heads) and keeps the flows in the step record of p.
void HorizontalFlows(TModelState& S, int p);
void HorizontalFlows(TModelState& S, int p, TPolygonStep& r);

// The water balance at the water table of internal polygon p in one daily
// step of season s (m/day per m² of polygon), after HorizontalFlows(p) and
// with Qv of SeasonSetup:
//   phreatic, or semi-confined with the water table at or below the aquifer top:
//     Gnet = Qv + Gqi + Gti + Qinf − Gqo − Gto − Gw − Qout,   Nq = 0
//   semi-confined with the water table above the aquifer top:
//     L    = (Hq − Hw)·Kvert/Dsc  (0 where Kvert = 0 or Dsc = 0)
//     Nq   = Gqi + Qinf − Gqo − L − Gw − Qout
//     Gnet = Qv + Gti + L − Gto
// Qv already holds the canal percolation that reaches the ground water, so it
// is not added again. Gw, Qinf and Qout are the daily rates of the season.
// Mu is the storage coefficient at the water table: Peq in the aquifer, Pex
// (Psq where semi-confined) in the transition zone, Per in the root zone, 1
// above the surface. The salt-in sums keep the salt of the horizontal inflows
// only, so that salt over water gives their salinity; the salt of the leaked
// water L is the salt balance's to move.
// The compact records of what the horizontal flows read of polygon q
// (S.Water.Heads): its levels and layer thicknesses, to be updated whenever
// its heads move, and the salinities of the water it sends, whenever its salt
// balance changes them (PrepareWaterBalance sizes them). UpdateFlowHeads
// updates every polygon's; UpdateFlowHeadsAround those of internal polygon p and its
// neighbours.
// Inline: the time loop updates a polygon's record after every step.
[[gnu::always_inline]] inline void UpdateFlowLevels(TModelState& S, int q);
// The levels and thicknesses of internal polygon p, as its heads now stand,
// into `head`; and the same part of one record copied into another.
[[gnu::always_inline]] inline void SetFlowLevels(TWaterBalanceState::TFlowHead& head, const TModelState& S, int p);
[[gnu::always_inline]] inline void CopyFlowLevels(TWaterBalanceState::TFlowHead& to,
                                                  const TWaterBalanceState::TFlowHead& from);
[[gnu::always_inline]] inline void UpdateFlowSalinities(TModelState& S, int q);
// The same for internal polygon p from its step record r, within the step.
[[gnu::always_inline]] inline void UpdateFlowSalinities(TModelState& S, int p, const TPolygonStep& r);
void UpdateFlowHeads(TModelState& S);
void UpdateFlowHeadsAround(TModelState& S, int p);

// NetFlow(S, p, s) works on the arrays of the model state (loading the step
// record of p and storing it back); the time loop passes the record of p,
// whose TableLayer holds the layer of the water table (TableLayer, then
// kept up to date by MoveHeads).
void NetFlow(TModelState& S, int p, int s);
void NetFlow(TModelState& S, TPolygonStep& r, int p);

// Moves the heads of internal polygon p after a step, with the Gnet and Nq
// of NetFlow, so that the water stored in the polygon changes by exactly the
// step's net inflow. The water table moves through the layers of its profile
// (aquifer Peq, transition zone Pex or Psq, root zone Per, standing water 1),
// each with its own storage. In a semi-confined polygon:
//   table above the aquifer top (confined): Hq moves by Nq through the
//     aquifer's head profile (Psq while full, Peq below its top);
//   the table falling into the aquifer in the step: the aquifer's store
//     relative to its full state, Psq·(Hq − Ztop) or Peq·(Hq − Ztop), joins
//     the water table, and the aquifer is phreatic from then on;
//   table at or below the aquifer top (phreatic): Hq = Hw, the aquifer's head
//     being the water table; once the table rises above the top, Hq starts
//     from the top, full, and the leakage brings it to the table's level.
// The stored water of a semi-confined polygon is thus the table's profile
// storage plus, while confined, the aquifer's store relative to its top.
// MoveHeads(S, p) takes Gnet and Nq from the arrays; the time loop passes
// them from the step record, with the layer of the profile that holds the
// water table, which it moves on to the layer of the moved table.
void MoveHeads(TModelState& S, int p);
void MoveHeads(TModelState& S, int p, double Gnet, double Nq, int& tableLayer);

// The layer of internal polygon p's table profile that holds its water table.
int TableLayer(const TModelState& S, int p);

// Saturated thickness of the aquifer: the whole aquifer, or down from the
// water table where that has fallen into it; never below 0.
inline double AquiferThickness(const TWaterBalanceState::TFlowLayers& l, double Hw)
{
    return Larger(0.0, Smaller(Hw, l.AquiferTop) - l.BL);
}

// Saturated thickness of the transition zone that carries horizontal flow:
// up to the water table but not above the surface; where a semi-confining
// layer lies in it, only the part above that layer (the whole zone once water
// stands on the surface). Never below 0.
inline double TopLayerThickness(const TWaterBalanceState::TFlowLayers& l, double Hw)
{
    return Larger(0.0, Hw > l.SL ? l.SL - l.AquiferTop : Hw - l.TopLayerBase);
}

// Head of the aquifer: the confined head where a semi-confining layer
// covers it, the water table where the aquifer is phreatic or where the table
// has fallen below the aquifer's top (the layer above is dry then).
inline double AquiferHead(const TWaterBalanceState::TFlowLayers& l, double Hw, double Hq)
{
    return l.SemiConfined && Hw > l.AquiferTop ? Hq : Hw;
}

inline void SetFlowLevels(TWaterBalanceState::TFlowHead& head, const TModelState& S, int p)
{
    const TWaterBalanceState::TFlowLayers& layers = S.Water.Layers[p];
    const double Hw = S.Hw[p];
    head.Hw = Hw;
    head.Haq = AquiferHead(layers, Hw, S.Hq[p]);
    head.Dt = TopLayerThickness(layers, Hw);
    head.Dq = AquiferThickness(layers, Hw);
}

inline void CopyFlowLevels(TWaterBalanceState::TFlowHead& to, const TWaterBalanceState::TFlowHead& from)
{
    to.Hw = from.Hw;
    to.Haq = from.Haq;
    to.Dt = from.Dt;
    to.Dq = from.Dq;
}

inline void UpdateFlowLevels(TModelState& S, int q)
{
    TWaterBalanceState::TFlowHead& head = S.Water.Heads[q];
    if (q > S.NrOfIntPoly) {
        // A boundary polygon is phreatic; its thicknesses depend on the side.
        head.Hw = head.Haq = S.Hw[q];
        return;
    }
    SetFlowLevels(head, S, q);
}

// The water an internal polygon sends through its transition zone comes from
// below the drains where it has drains.
inline void SetFlowSalinities(TWaterBalanceState::TFlowHead& head, bool drained, double cxb, double cxf,
                              double flx, double cqf, double flq)
{
    head.TopSalt = (drained ? cxb : cxf) * flx;
    head.AquiferSalt = cqf * flq;
}

inline void UpdateFlowSalinities(TModelState& S, int q)
{
    TWaterBalanceState::TFlowHead& head = S.Water.Heads[q];
    if (q > S.NrOfIntPoly) {
        // A boundary polygon sends its aquifer water through both layers.
        head.TopSalt = head.AquiferSalt = S.Cqf[q];
        return;
    }
    SetFlowSalinities(head, S.Kd[q] == 1, S.Cxb[q], S.Cxf[q], S.Flx[q], S.Cqf[q], S.Flq[q]);
}

inline void UpdateFlowSalinities(TModelState& S, int p, const TPolygonStep& r)
{
    SetFlowSalinities(S.Water.Heads[p], r.Kd == 1, r.Cxb, r.Cxf, r.Flx, r.Cqf, r.Flq);
}

} // namespace varnelux
