// The arrays of the seasonal model: the input loaded by the data test, the
// geometry derived from the map, and the state that the initial calculation
// completes and the time loop advances. Everything is indexed from 1 (polygon
// position 1 … TotNrOfPoly, internal polygons first; season 1 … NrOfSeasons;
// side 1 … number of sides); element 0 is unused.
//
// Units: lengths, depths and levels in m; water quantities in m per season
// outside the time loop and m per day inside it; salinities in dS/m; salt
// amounts in m·dS/m; Qinf and Qout in m per year; conductivities in m/day.
#pragma once

#include "data/UDataMod.h"
#include "model/results/BalanceSums.h"
#include "model/season/SaltState.h"
#include "model/season/PolygonStep.h"
#include "model/season/SeasonSums.h"
#include "model/season/WaterBalanceState.h"

#include <array>
#include <string>
#include <vector>

namespace varnelux {

using TPolyArray = std::vector<double>;                        // [p]
using TIntArray = std::vector<int>;                            // [p]
using TSeasonArray = std::array<std::vector<double>, MaxSeasons + 1>; // [s][p]
using TSideArray = std::vector<std::array<double, NeighbourSlots + 1>>; // [p][j]
using TSideIntArray = std::vector<std::array<int, NeighbourSlots + 1>>; // [p][j]

struct TModelState {
    // ---- General data as the data test read them -------------------------
    int NrOfYears = 0;
    int NrOfSeasons = 0;
    bool AnnualMode = false;
    std::array<double, MaxSeasons + 1> Ts{};    // season durations, months
    int TotNrOfPoly = 0;
    int NrOfIntPoly = 0;
    int NrOfExtPoly = 0;
    int Scale = 0;
    int TimeStep = 1;

    // ---- Network (all polygons) --------------------------------------------
    TIntArray Node;                 // node number of position p
    TIntArray NodeIndex;            // node number → position (0 where none)
    TPolyArray X, Y;                // cm on the map
    TPolyArray BL;                  // m
    TIntArray Kie;                  // 1 internal, 2 external
    TIntArray NrOfSides;            // 0 for external polygons
    TSideIntArray Neighbour;        // node number of the neighbour at side j
    TSideArray KaqInput, KtopInput; // side conductivities as read from the input file, m/day
    TSideArray Kaq, Ktop;           // conductances after the geometry: K × L/d, m/day,
                                    // always derived afresh from KaqInput and KtopInput
    TPolyArray Area;                // m², internal polygons

    // ---- Per internal polygon ----------------------------------------------
    TPolyArray SL, Dr, Dx;          // m
    TIntArray AquiferType;          // 0 phreatic, 1 semi-confined (0 for external)
    TPolyArray Ptr, Ptx, Ptq, Per, Pex, Peq, Psq;
    TPolyArray Flr, Flx, Flq;       // Flq for all polygons
    TIntArray Kd, Kf, Kr, Krf, KrInit;
    TPolyArray Dd, QH1, QH2, Dc;
    TPolyArray CAo, CBo, CUo, Cxa0, Cxb0, Cx0, Cq0; // Cq0 for all polygons
    TPolyArray Qinf, Cinf, Qout;    // m/year, dS/m, m/year
    TPolyArray Hp, H0;              // m
    TPolyArray Kvert, Dtop;         // m/day, m
    TPolyArray Dq;                  // m, aquifer thickness SL − BL − Dr − Dx
    TPolyArray Ac, Bc, Uc;          // permanent area fractions (smallest over the seasons)
    TPolyArray AcCopy, BcCopy, UcCopy; // Ac0, Bc0, Uc0: the fractions of the previous key check
    TIntArray KrIn;                 // key of the first year of an annual series

    // ---- Per season and internal polygon (input, then working values) --------
    TSeasonArray A, B, U, RiceA, RiceB;
    TSeasonArray Pp, EpA, EpB, EpU, SiU, SoU, SoA, SoB;
    TSeasonArray Lc, Cic, IaA, IaB, Gu, Fw, Gw, Frd;
    TSeasonArray FsA, FsB, FsU;
    TSeasonArray Io, It, Is;
    TSeasonArray A0, B0, IaA0, IaB0, EpA0, EpB0, EpU0, EpAe, EpBe, EpUe, Csw;
    TSeasonArray ExtHw;             // [s][p] boundary level of external polygon p

    // ---- State carried between steps, seasons and years -------------------------
    TPolyArray Hw;                  // all polygons, m
    TPolyArray Hq;                  // m
    TPolyArray CrA, CrB, CrU, Cstar;
    TPolyArray Cxa, Cxb, Cxf;
    TPolyArray Cqf;                 // all polygons
    TPolyArray Zs;                  // m·dS/m
    TPolyArray Gnet;                // m/day, last daily step
    TPolyArray AvC;                 // dS/m, for output
    TSideArray SideFlow;            // per side, summed over the season
    TIntArray RootZoneMixed;        // 1 once the root zone of keys 1–4 is mixed for its key

    std::vector<TPolygonStep> Steps; // [p] the daily step of the running season (PolygonStep.h)
    std::vector<TSeasonSums> Sums;  // daily steps of the running season added up
    std::vector<TBalanceSums> BalanceSums; // the same for a balance report; empty without one

    // ---- Water balances and groundwater flow (WaterBalance.h, GroundwaterFlow.h)
    TWaterBalanceState Water;

    // ---- Farmers' responses and the carry-over of a series (SaltState.h) -------------
    TSaltState Salt;

    // ---- Run flags ---------------------------------------------------------------
    bool InitialWarningsHeaderWritten = false;
    bool KrChanged = false;
    bool KrMessagesClosed = false;
    bool ResponseState = false;
    bool WarningsPresent = false;
    bool WellWarningsClosed = false;       // for the lifetime of the program, like KrMessagesClosed
    bool ReuseAdjustmentsClosed = false;
};

// Loads the step record of internal polygon p, Steps[p], with the inputs of
// season s, the salt state and the terms the arrays hold (sizing Steps when
// needed), and stores its salt state and terms back into the arrays (with IaA
// and IaB, which the step sets to 0 for a land type that is absent). StoreHorizontalFlows stores
// only Gti, Gto, Gqi, Gqo, SaltInTop and SaltInAq. The load also works out
// what the loaded inputs fix for every step of the season.
TPolygonStep& LoadPolygonStep(TModelState& S, int s, int p);
void StorePolygonStep(TModelState& S, int s, int p);
void StoreHorizontalFlows(TModelState& S, int p, const TPolygonStep& r);

} // namespace varnelux
