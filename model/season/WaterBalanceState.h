// The water side of the seasonal model: the terms of the surface and root-zone
// balances, the drain discharge, the horizontal groundwater flows between
// polygons and the net inflow that moves the water table.
//
// Arrays are indexed from 1 like the rest of the model state ([p] per internal
// polygon, [s][p] per season and internal polygon, [p][k] per side). Element 0
// is unused. PrepareWaterBalance (WaterBalance.h) sizes them for a run.
//
// Units: inside the time loop every water term is a rate in m/day (per m² of
// the land it refers to: LrA per m² of A land, LrT, Qv, Gd … per m² of
// polygon); after the season totals, and in the initial calculation, the same
// arrays hold amounts in m/season. Depths and levels in m, salinities in dS/m,
// salt fluxes in m/day × dS/m.
#pragma once

#include "data/UDataMod.h"
#include "model/season/StorageProfile.h"

#include <array>
#include <vector>

namespace varnelux {

struct TWaterBalanceState {
    using TPolyValues = std::vector<double>;                                // [p]
    using TSeasonValues = std::array<std::vector<double>, MaxSeasons + 1>;  // [s][p]

    // ---- Depth of the water table (m, positive downward) --------------------
    TPolyValues Dw;     // SL − Hw at the start of the step, raised by the runoff of
                        // standing water for the rest of the step; season average after the totals
    TPolyValues Dws;    // SL − Hw at the start of the step, before the runoff adjustment

    // ---- Surface and root zone ---------------------------------------------------
    TSeasonValues SoAe, SoBe, SoUe;         // effective surface runoff of A, B, U land
    TPolyValues fc;                         // capillary factor of the step (0 … 1)
    TPolyValues RrA, RrB, RrU, RrT;         // capillary rise into the root zone
    TPolyValues LrA, LrB, LrU, LrT;         // percolation out of the root zone
    TPolyValues LcEff;                      // canal percolation that reaches the ground water
                                            // (the season's input Lc stays untouched)

    // ---- Subsurface drains ---------------------------------------------------------
    TPolyValues Ga, Gb, Gd;                 // discharge from above, from below drain level, Ga + Gb

    // ---- Recharge from above -----------------------------------------------------
    TPolyValues Qv;                         // LcEff + LrT − RrT − Gd

    // ---- Horizontal flows (HorizontalFlows), per m² of the polygon ----------------
    TPolyValues Gti, Gto;                   // in and out through the transition zone
    TPolyValues Gqi, Gqo;                   // in and out through the aquifer
    TPolyValues SaltInTop, SaltInAq;        // salt carried in by Gti and Gqi (m/day × dS/m)

    // ---- Vertical balance at the water table (NetFlow) ----------------------------
    TPolyValues Mu;                         // storage coefficient at the water table (–)
    TPolyValues L;                          // leakage through the semi-confining layer, upward positive
    TPolyValues Nq;                         // net inflow to a semi-confined aquifer
                                            // (the net inflow to the water table is TModelState::Gnet)

    // ---- Irrigation indicators of the season (output and farmers' responses) --
    TPolyValues FfA, FfB, FfT;              // field irrigation efficiencies (0 … 1)
    TPolyValues JsA, JsB;                   // irrigation sufficiencies (0 … 1)

    // ---- Salinities of the water the step moves (dS/m) -----------------------------
    // Defaults set by the season setup; the time loop and the salt balance refine them.
    TPolyValues Ci;                         // irrigation water
    TPolyValues Cti, Cqi;                   // ground water entering through transition zone, aquifer
    TPolyValues Cd, Cw;                     // drain water, well water

    // ---- Network as the flows see it, built once per run (PrepareWaterBalance) ----
    struct TFlowSide {
        int Neighbour = 0;                  // position of the neighbour (0 when none)
        int Head = 0;                       // its flow record in Heads as this side sees it
        double TopConductance = 0;          // of the transition zone over the side (m/day)
        double AquiferConductance = 0;      // of the aquifer over the side (m/day)
        double BoundaryAquiferTop = 0;      // external neighbour: its BL + this polygon's
                                            // aquifer thickness (m)
    };
    struct TFlowLayers {
        double SL = 0, BL = 0;              // soil surface, aquifer bottom (m)
        double AquiferTop = 0;              // SL − Dr − Dx (m)
        double TopLayerBase = 0;            // base of the transition zone's flowing part: the
                                            // top of a semi-confining layer, else AquiferTop (m)
        bool SemiConfined = false;
        TStorageProfile Table;              // the profile the water table moves through
        TStorageProfile AquiferHead;        // a semi-confined aquifer's head: drained below
                                            // its top (Peq), confined above it (Psq)
    };
    std::vector<std::array<TFlowSide, NeighbourSlots + 1>> Sides;   // [p][k], internal polygons
    std::vector<TFlowLayers> Layers;                                // [p], internal polygons

    // The sides that have a neighbour, of every internal polygon in turn and
    // in side order (those of p from FirstLink[p] up to FirstLink[p + 1]):
    // the daily flows run through these without looking at empty sides. The
    // side and the record are kept as byte offsets into SideFlow[p] and Heads,
    // which the daily loop adds to the arrays' starts as they stand.
    struct TFlowLink {
        int SideAt = 0;                     // k · sizeof(double)
        int HeadAt = 0;                     // the neighbour's flow record in Heads, · sizeof(TFlowHead)
        alignas(16) double TopConductance = 0;
        double AquiferConductance = 0;
    };
    std::vector<TFlowLink> Links;
    std::vector<int> FirstLink;                                     // [p], internal polygons, and one more

    // ---- What the horizontal flows read of a neighbour, one compact record per
    // polygon (all polygons), kept up to date by UpdateFlowLevels and
    // UpdateFlowSalinities (GroundwaterFlow.h) whenever the levels or the
    // salinities they come from change. The saturated thicknesses of a
    // boundary polygon depend on the internal polygon it borders, so every
    // side with a boundary neighbour has a record of its own after those of
    // the polygons, filled whenever the boundary levels are set ----------------
    struct TFlowHead {
        alignas(16) double Hw = 0;          // water table (m)
        double Haq = 0;                     // head of the aquifer (m)
        double Dt = 0, Dq = 0;              // saturated thickness of the transition zone's
                                            // flowing part and of the aquifer (m; internal polygons)
        double TopSalt = 0, AquiferSalt = 0; // salinity × leaching efficiency of the water it
                                            // sends through either layer (dS/m)
    };
    std::vector<TFlowHead> Heads;                                   // [q], all polygons; then the boundary sides
};

} // namespace varnelux
