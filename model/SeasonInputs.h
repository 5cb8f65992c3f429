// The inputs of one internal polygon's daily step, gathered into one record
// when a season starts: the season's quantities (daily rates inside the time
// loop) and the polygon's own constants. The stages of the step read this
// record rather than some forty arrays indexed [s][p] or [p], each of which
// costs a load of its start before the load of the value, and none of which
// the compiler may keep in a register across a store into another array.
// The season arrays stay what the writers, the season totals and the
// farmers' responses read; the step writes the one input it changes (the
// field irrigation of a land type that is absent) into both.
#pragma once

namespace varnelux {

struct TSeasonInputs {
    // ---- The season's quantities -------------------------------------------
    double A = 0, B = 0;                    // area fractions
    double Pp = 0, IaA = 0, IaB = 0, SiU = 0;
    double SoA = 0, SoB = 0, SoU = 0;       // surface runoff as put in
    double EpA0 = 0, EpB0 = 0, EpU0 = 0;    // potential evapotranspiration
    double FsA = 0, FsB = 0, FsU = 0;       // storage efficiencies
    double Lc = 0, Frd = 0, Cic = 0;
    double It = 0, Is = 0, Io = 0, Gu = 0, Gw = 0, Fw = 0;

    // ---- The polygon's constants (Qinf, Qout as daily rates in the loop) ----
    int Kd = 0, Kr = 0;
    double SL = 0, Dr = 0, Dx = 0, Dd = 0, Dc = 0, QH1 = 0, QH2 = 0;
    double Kvert = 0, Dtop = 0;
    double Flr = 0, Flx = 0, Flq = 0;
    double Qinf = 0, Qout = 0, Cinf = 0;
    double Ac = 0, Bc = 0, Uc = 0;          // permanent area fractions of the rotation key
};

} // namespace varnelux
