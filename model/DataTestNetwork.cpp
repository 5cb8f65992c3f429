// The header, the overall and internal geometry and the hydraulic
// conductivities of the input file: the counts that size everything else, the
// nodal network and the side conductivities, with their tests.
#include "model/DataTest.h"

#include "data/UDataMod.h"
#include "model/UDataTest.h"

namespace varnelux {

namespace {

void Fresh(TPolyArray& values, int size) { values.assign(static_cast<size_t>(size), 0.0); }
void Fresh(TIntArray& values, int size) { values.assign(static_cast<size_t>(size), 0); }
template <typename TRow>
void Fresh(std::vector<TRow>& values, int size) { values.assign(static_cast<size_t>(size), TRow{}); }

void FreshSeasons(TSeasonArray& values, int seasons, int size)
{
    for (int season = 0; season <= MaxSeasons; ++season)
        if (season >= 1 && season <= seasons)
            values[season].assign(static_cast<size_t>(size), 0.0);
        else
            values[season].clear();
}

} // namespace

bool TDataTest::ReadHeader()
{
    in_.SkipLine();   // the two titles
    in_.SkipLine();
    s_.NrOfYears = ReadInt("the number of years");
    Ns_ = ReadInt("the number of seasons");
    int ky = ReadInt("the key Ky");
    in_.SkipLine();   // the format marker
    s_.AnnualMode = ky == 1;
    if (Ns_ < 1 || Ns_ > MaxSeasons) {
        Add(" The number of seasons must be 1, 2, 3 or 4");
        return false;
    }
    s_.NrOfSeasons = Ns_;

    s_.Ts.fill(0.0);
    double sum = 0;
    for (int season = 1; season <= Ns_; ++season) {
        s_.Ts[season] = in_.ReadReal("a season duration");
        sum += s_.Ts[season];
    }
    in_.SkipLine();
    for (int season = 1; season <= Ns_; ++season)
        if (s_.Ts[season] < 0.5)
            Add(" The duration Ts of the season " + FormatInt(season, 2) + " must be > 0.5");
    AddOnce(!NearlyEqual(sum, 12.0), " The annual sum of season durations Ts must be 12 months");

    s_.TotNrOfPoly = ReadInt("the total number of polygons");
    s_.NrOfIntPoly = ReadInt("the number of internal polygons");
    s_.NrOfExtPoly = ReadInt("the number of external polygons");
    in_.SkipLine();   // the format marker
    AddOnce(s_.TotNrOfPoly < 4, " The total number of nodes must be at least 4");
    AddOnce(s_.NrOfIntPoly < 1, " The number of internal nodes must be > 0");
    AddOnce(s_.NrOfExtPoly < 3, " There must be at least 3 external nodes");
    if (!CountsAreUsable())
        return false;
    N_ = s_.TotNrOfPoly;
    Ni_ = s_.NrOfIntPoly;
    SizeArrays();

    for (int p = 1; p <= Ni_; ++p)
        s_.NrOfSides[p] = ReadInt("a number of sides");
    s_.Scale = ReadInt("the scale");
    s_.TimeStep = ReadInt("the time step");
    in_.SkipLine();   // Accuracy is the data set's own
    AddOnce(s_.Scale < 200, " The scale should be at least 200");
    AddOnce(s_.TimeStep < 1 || s_.TimeStep > s_.NrOfYears,
            " The time step should be at least 1 and less than the number of years");
    return true;
}

// Every later line holds as many values as these counts say, and the arrays
// are sized by them: counts that contradict each other or exceed the limits
// leave the rest of the file unreadable.
bool TDataTest::CountsAreUsable()
{
    bool usable = true;
    if (s_.NrOfIntPoly < 0 || s_.NrOfExtPoly < 0 ||
        s_.TotNrOfPoly != s_.NrOfIntPoly + s_.NrOfExtPoly) {
        Add(" The total number of nodes must be the number of internal plus external nodes");
        usable = false;
    }
    if (s_.TotNrOfPoly > MaxPolygons) {
        Add(" The total number of nodes must not be more than " + std::to_string(MaxPolygons));
        usable = false;
    }
    return usable;
}

// Sizes the input arrays afresh, 1-based. The initial levels and salinities
// keep what the previous year left when they are carried over.
void TDataTest::SizeArrays()
{
    const int all = N_ + 1, internal = Ni_ + 1;
    for (TIntArray* v : {&s_.Node, &s_.NodeIndex, &s_.Kie, &s_.NrOfSides, &s_.AquiferType})
        Fresh(*v, all);
    for (TPolyArray* v : {&s_.X, &s_.Y, &s_.BL, &s_.Flq})
        Fresh(*v, all);
    Fresh(s_.Neighbour, all);
    for (TSideArray* v : {&s_.KaqInput, &s_.KtopInput, &s_.Kaq, &s_.Ktop})
        Fresh(*v, internal);
    for (TIntArray* v : {&s_.Kd, &s_.Kf, &s_.Kr, &s_.Krf})
        Fresh(*v, internal);
    for (TPolyArray* v : {&s_.Area, &s_.SL, &s_.Dr, &s_.Dx, &s_.Ptr, &s_.Ptx, &s_.Ptq,
                          &s_.Per, &s_.Pex, &s_.Peq, &s_.Psq, &s_.Flr, &s_.Flx, &s_.Dd,
                          &s_.QH1, &s_.QH2, &s_.Dc, &s_.Qinf, &s_.Cinf, &s_.Qout, &s_.H0,
                          &s_.Kvert, &s_.Dtop, &s_.Dq, &s_.Ac, &s_.Bc, &s_.Uc, &s_.AcCopy,
                          &s_.BcCopy, &s_.UcCopy})
        Fresh(*v, internal);
    for (TPolyArray* v : {&s_.Hw, &s_.Cq0})
        carry_ ? v->resize(static_cast<size_t>(all)) : Fresh(*v, all);
    for (TPolyArray* v : {&s_.Hp, &s_.CAo, &s_.CBo, &s_.CUo, &s_.Cxa0, &s_.Cxb0, &s_.Cx0})
        carry_ ? v->resize(static_cast<size_t>(internal)) : Fresh(*v, internal);
    for (TSeasonArray* v : {&s_.A, &s_.B, &s_.RiceA, &s_.RiceB, &s_.Pp, &s_.EpA, &s_.EpB,
                            &s_.EpU, &s_.SiU, &s_.SoU, &s_.SoA, &s_.SoB, &s_.Lc, &s_.Cic,
                            &s_.IaA, &s_.IaB, &s_.Gu, &s_.Fw, &s_.Gw, &s_.Frd, &s_.FsA,
                            &s_.FsB, &s_.FsU})
        FreshSeasons(*v, Ns_, internal);
    FreshSeasons(s_.ExtHw, Ns_, all);
}

void TDataTest::ReadOverallGeometry()
{
    // Each quantity: a line of the internal polygons, then one of the external.
    auto readIntegers = [&](TIntArray& values, std::string_view what) {
        ReadIntLine(values, 1, Ni_, what);
        ReadIntLine(values, Ni_ + 1, N_ - Ni_, what);
    };
    auto readReals = [&](TPolyArray& values, std::string_view what) {
        ReadRealLine(values, 1, Ni_, what);
        ReadRealLine(values, Ni_ + 1, N_ - Ni_, what);
    };
    readIntegers(s_.Node, "a node number");
    readReals(s_.X, "an X coordinate");
    readReals(s_.Y, "a Y coordinate");
    readReals(s_.BL, "a bottom level BL");
    readIntegers(s_.Kie, "an index Ki/e");

    for (int p = 1; p <= N_; ++p)
        if (s_.Kie[p] != 1 && s_.Kie[p] != 2)
            Add(" The index Kei for internal/external nodes in polygon " + NodeText(p) +
                " should be 1 or 2");
    // The k-th number of sides belongs to the k-th polygon marked internal.
    int k = 0;
    for (int p = 1; p <= N_; ++p) {
        if (s_.Kie[p] != 1 || ++k > Ni_)
            continue;
        if (s_.NrOfSides[k] < 3)
            Add(" The number of sides of polygon" + NodeText(p) + " should be at least 3");
        else if (s_.NrOfSides[k] > MaxSides)
            Add(" The number of sides of polygon" + NodeText(p) + " should not be more than 6");
    }
    // Node numbers index the table that maps them to positions.
    std::vector<bool> used(static_cast<size_t>(N_) + 1, false);
    for (int p = 1; p <= N_; ++p) {
        int node = s_.Node[p];
        if (node < 1 || node > N_)
            Add(" The node number " + NodeText(p) + " of polygon " + std::to_string(p) +
                " should be from 1 to " + std::to_string(N_));
        else if (used[node])
            Add(" The node number " + NodeText(p) + " is given to more than one polygon");
        else
            used[node] = true;
    }
}

void TDataTest::ReadInternalGeometry()
{
    ReadRealLine(s_.SL, 1, Ni_, "a soil surface level SL");
    ReadRealLine(s_.Dr, 1, Ni_, "a root zone thickness Dr");
    ReadRealLine(s_.Dx, 1, Ni_, "a transition zone thickness Dt");
    ReadKeyLine(s_.AquiferType, "an aquifer type");
    for (int p = 1; p <= Ni_; ++p) {
        if (s_.Dr[p] < 0.1)
            Add(" The rootzone thickness Dr in node " + NodeText(p) +
                " should be greater than 0.1 m");
        if (s_.Dx[p] < 0.1)
            Add(" The transition zone thickness Tra in node " + NodeText(p) +
                " should be greater than 0.1 m");
        if (!IsAbove(s_.SL[p] - s_.Dr[p] - s_.Dx[p], s_.BL[p]))
            Add(" The bottom level in node " + NodeText(p) +
                " is too high, take care that SL-Dr-Tra>BL");
        if (s_.AquiferType[p] != 0 && s_.AquiferType[p] != 1)
            Add(" The aquifer type in node " + NodeText(p) + " should only be 0 or 1");
    }
}

bool TDataTest::SidesAreValid(int p) const
{
    return s_.NrOfSides[p] >= 3 && s_.NrOfSides[p] <= MaxSides;
}

void TDataTest::ReadConductivities()
{
    // One line per internal polygon: its node number (not used), then per side
    // the neighbour's node number, Kaq and Ktop. All sides are read so that the
    // file stays in step; a count beyond 6 (already listed) keeps only 6.
    for (int p = 1; p <= Ni_; ++p) {
        ReadInt("a node number");
        for (int j = 1; j <= s_.NrOfSides[p]; ++j) {
            int neighbour = ReadInt("a neighbour node number");
            double kaq = in_.ReadReal("a conductivity Kaq");
            double ktop = in_.ReadReal("a conductivity Ktop");
            if (j <= MaxSides) {
                s_.Neighbour[p][j] = neighbour;
                s_.KaqInput[p][j] = kaq;
                s_.KtopInput[p][j] = ktop;
            }
        }
        in_.SkipLine();
    }
    CheckNeighbours();
    ComputePolygonGeometry(s_, lines_);
    ReadRealLine(s_.Dtop, 1, Ni_, "a depth Dtop");
    ReadRealLine(s_.Kvert, 1, Ni_, "a conductivity Kvert");
    CheckSemiConfiningLayer();
}

// Polygons whose number of sides is out of range are already listed; their
// sides are not tested further.
void TDataTest::CheckNeighbours()
{
    auto matches = [&](int p) {
        int count = 0;
        for (int j = 1; j <= s_.NrOfSides[p]; ++j)
            for (int q = 1; q <= N_; ++q)
                count += s_.Neighbour[p][j] == s_.Node[q];
        return count;
    };
    for (int p = 1; p <= Ni_; ++p) {
        if (!SidesAreValid(p))
            continue;
        for (int j = 1; j <= s_.NrOfSides[p]; ++j) {
            int neighbour = s_.Neighbour[p][j];
            if (neighbour < 1)
                Add(" A neighbouring node number of node " + NodeText(p) + " is inconsistent.");
            for (int other = j + 1; other <= s_.NrOfSides[p]; ++other)
                if (s_.Neighbour[p][other] == neighbour)
                    Add(" Duplicate neighbor nodes of node " + NodeText(p) +
                        " should be avoided.");
            if (s_.KaqInput[p][j] < 0)
                Add(" The conductivity Khor from node " + NodeText(p) + " to " +
                    FormatInt(neighbour, 3) + " should be >0.");
            if (s_.KtopInput[p][j] < 0 && s_.AquiferType[p] == 1)
                Add(" The conductivity TopCond from node " + NodeText(p) + " to " +
                    FormatInt(neighbour, 3) + " should be >0.");
        }
        if (matches(p) != s_.NrOfSides[p])
            Add(" The number of neighbouring nodes of node " + NodeText(p) + " is inconsistent.");
    }
    // The neighbour table is the table just read, so the second count agrees
    // with the first; it is kept as the check of the table the geometry uses.
    for (int p = 1; p <= Ni_; ++p)
        if (SidesAreValid(p) && matches(p) != s_.NrOfSides[p])
            Add(" The configuration of neighbour nodes around node " + NodeText(p) +
                " is inconsistent");
}

void TDataTest::CheckSemiConfiningLayer()
{
    for (int p = 1; p <= Ni_; ++p) {
        if (s_.AquiferType[p] != 1)
            continue;
        if (s_.Kvert[p] < 0)
            Add(" The hydr. cond. Kver of node " + NodeText(p) + " should not be negative");
        if (s_.Dtop[p] < 0)
            Add(" The depth Dtop of the semi-conf. layer in node " + NodeText(p) +
                " should not be negative");
        if (IsAbove(s_.Dtop[p], s_.Dr[p] + s_.Dx[p])) {
            Add(" The depth Dtop of the semi-conf. layer in node " + NodeText(p));
            Add(" cannot be greater than its bottom depth Dr+Dx.");
        }
    }
}

} // namespace varnelux
