// The header of the input file: the general data and the counts of seasons
// and polygons that size every array and every later line, with their tests.
#include "model/datatest/DataTest.h"

#include "data/UDataMod.h"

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
    const int yearsLine = in_.LineNumber();
    in_.SkipLine();   // the format marker
    s_.AnnualMode = ky == 1;
    // The time loop runs every year and the output file grows with each:
    // the years are bounded as the program documents.
    AddAtLine(s_.NrOfYears < 1 || s_.NrOfYears > MaxYears,
              " The number of years Ny must be at least 1 and not more than " + std::to_string(MaxYears),
              yearsLine);
    if (Ns_ < 1 || Ns_ > MaxSeasons) {
        AddAtLine(true, " The number of seasons must be 1, 2, 3 or 4", yearsLine);
        return false;
    }
    s_.NrOfSeasons = Ns_;

    s_.Ts.fill(0.0);
    double sum = 0;
    for (int season = 1; season <= Ns_; ++season) {
        s_.Ts[season] = in_.ReadReal("a season duration");
        durationsLine_ = in_.LineNumber();
        sum += s_.Ts[season];
    }
    in_.SkipLine();
    for (int season = 1; season <= Ns_; ++season)
        AddAtLine(s_.Ts[season] < 0.5,
                  " The duration Ts of the season " + FormatInt(season, 2) + " must be > 0.5",
                  durationsLine_, season);
    AddAtLine(!NearlyEqual(sum, 12.0), " The annual sum of season durations Ts must be 12 months",
              durationsLine_);

    s_.TotNrOfPoly = ReadInt("the total number of polygons");
    s_.NrOfIntPoly = ReadInt("the number of internal polygons");
    s_.NrOfExtPoly = ReadInt("the number of external polygons");
    countsLine_ = in_.LineNumber();
    in_.SkipLine();   // the format marker
    AddAtLine(s_.TotNrOfPoly < 4, " The total number of nodes must be at least 4", countsLine_);
    AddAtLine(s_.NrOfIntPoly < 1, " The number of internal nodes must be > 0", countsLine_);
    AddAtLine(s_.NrOfExtPoly < 3, " There must be at least 3 external nodes", countsLine_);
    if (!CountsAreUsable())
        return false;
    N_ = s_.TotNrOfPoly;
    Ni_ = s_.NrOfIntPoly;
    SizeArrays();

    for (int p = 1; p <= Ni_; ++p) {
        s_.NrOfSides[p] = ReadInt("a number of sides");
        NoteLine(&s_.NrOfSides, p);
    }
    s_.Scale = ReadInt("the scale");
    s_.TimeStep = ReadInt("the time step");
    scaleLine_ = in_.LineNumber();
    in_.SkipLine();   // Accuracy is the data set's own
    AddAtLine(s_.Scale < 200, " The scale should be at least 200", scaleLine_);
    AddAtLine(s_.TimeStep < 1 || s_.TimeStep > s_.NrOfYears,
              " The time step should be at least 1 and less than the number of years", scaleLine_);
    return true;
}

// Every later line holds as many values as these counts say, and the arrays
// are sized by them: counts that contradict each other or exceed the limits
// leave the rest of the file unreadable.
bool TDataTest::CountsAreUsable()
{
    bool usable = true;
    if (s_.NrOfIntPoly < 0 || s_.NrOfExtPoly < 0 ||
        s_.TotNrOfPoly != static_cast<long long>(s_.NrOfIntPoly) + s_.NrOfExtPoly) {
        AddAtLine(true, " The total number of nodes must be the number of internal plus external nodes",
                  countsLine_);
        usable = false;
    }
    if (s_.TotNrOfPoly > MaxPolygons) {
        AddAtLine(true, " The total number of nodes must not be more than " + std::to_string(MaxPolygons),
                  countsLine_);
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

} // namespace varnelux
