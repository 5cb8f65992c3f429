// The nodal network and the polygons' vertical layout from the input file:
// node numbers, coordinates and indices, the internal geometry, the
// neighbours and side conductivities, and the semi-confining layer, each
// tested as read; the polygon geometry runs between the neighbour tests and
// those of the semi-confining layer.
#include "model/datatest/DataTest.h"

#include "data/UDataMod.h"
#include "model/datatest/UDataTest.h"

namespace varnelux {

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
                    " should be 1 or 2",
                &s_.Kie, p);
    // The k-th number of sides belongs to the k-th polygon marked internal.
    int k = 0;
    for (int p = 1; p <= N_; ++p) {
        if (s_.Kie[p] != 1 || ++k > Ni_)
            continue;
        const std::string place = PlaceAt(p, LineOf(&s_.NrOfSides, k), 0);
        if (s_.NrOfSides[k] < 3)
            Add(" The number of sides of polygon" + NodeText(p) + " should be at least 3" + place);
        else if (s_.NrOfSides[k] > MaxSides)
            Add(" The number of sides of polygon" + NodeText(p) + " should not be more than 6" +
                place);
    }
    // Node numbers index the table that maps them to positions.
    std::vector<bool> used(static_cast<size_t>(N_) + 1, false);
    for (int p = 1; p <= N_; ++p) {
        int node = s_.Node[p];
        if (node < 1 || node > N_)
            Add(" The node number " + NodeText(p) + " of polygon " + std::to_string(p) +
                    " should be from 1 to " + std::to_string(N_),
                &s_.Node, p);
        else if (used[node])
            Add(" The node number " + NodeText(p) + " is given to more than one polygon", &s_.Node, p);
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
                    " should be greater than 0.1 m",
                &s_.Dr, p);
        if (s_.Dx[p] < 0.1)
            Add(" The transition zone thickness Tra in node " + NodeText(p) +
                    " should be greater than 0.1 m",
                &s_.Dx, p);
        if (!IsAbove(s_.SL[p] - s_.Dr[p] - s_.Dx[p], s_.BL[p]))
            Add(" The bottom level in node " + NodeText(p) +
                    " is too high, take care that SL-Dr-Tra>BL",
                &s_.BL, p);
        if (s_.AquiferType[p] != 0 && s_.AquiferType[p] != 1)
            Add(" The aquifer type in node " + NodeText(p) + " should only be 0 or 1",
                &s_.AquiferType, p);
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
        NoteLine(&s_.Neighbour, p);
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
    // A side of impossible coordinates is found on the polygon's conductivity
    // line, where its neighbours stand in their order around the node.
    for (const TGeometryFault& fault : ComputePolygonGeometry(s_))
        Add(" The coordinates of polygon " + FormatInt(fault.P, 3) + " and/or " +
                FormatInt(s_.Neighbour[fault.P][fault.Side], 3) +
                " are incorrect, or the nodal network relations are wrong here.",
            &s_.Neighbour, fault.P);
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
            const void* line = &s_.Neighbour;   // the polygon's conductivity line
            if (neighbour < 1)
                Add(" A neighbouring node number of node " + NodeText(p) + " is inconsistent.",
                    line, p);
            for (int other = j + 1; other <= s_.NrOfSides[p]; ++other)
                if (s_.Neighbour[p][other] == neighbour)
                    Add(" Duplicate neighbor nodes of node " + NodeText(p) + " should be avoided.",
                        line, p);
            if (s_.KaqInput[p][j] < 0)
                Add(" The conductivity Khor from node " + NodeText(p) + " to " +
                        FormatInt(neighbour, 3) + " should be >0.",
                    line, p);
            if (s_.KtopInput[p][j] < 0 && s_.AquiferType[p] == 1)
                Add(" The conductivity TopCond from node " + NodeText(p) + " to " +
                        FormatInt(neighbour, 3) + " should be >0.",
                    line, p);
        }
        if (matches(p) != s_.NrOfSides[p])
            Add(" The number of neighbouring nodes of node " + NodeText(p) + " is inconsistent.",
                &s_.Neighbour, p);
    }
    // The neighbour table is the table just read, so the second count agrees
    // with the first; it is kept as the check of the table the geometry uses.
    for (int p = 1; p <= Ni_; ++p)
        if (SidesAreValid(p) && matches(p) != s_.NrOfSides[p])
            Add(" The configuration of neighbour nodes around node " + NodeText(p) +
                    " is inconsistent",
                &s_.Neighbour, p);
}

void TDataTest::CheckSemiConfiningLayer()
{
    for (int p = 1; p <= Ni_; ++p) {
        if (s_.AquiferType[p] != 1)
            continue;
        if (s_.Kvert[p] < 0)
            Add(" The hydr. cond. Kver of node " + NodeText(p) + " should not be negative",
                &s_.Kvert, p);
        if (s_.Dtop[p] < 0)
            Add(" The depth Dtop of the semi-conf. layer in node " + NodeText(p) +
                    " should not be negative",
                &s_.Dtop, p);
        if (IsAbove(s_.Dtop[p], s_.Dr[p] + s_.Dx[p]))
            Add(" The depth Dtop of the semi-conf. layer in node " + NodeText(p) +
                    " cannot be greater than its bottom depth Dr+Dx.",
                &s_.Dtop, p);
    }
}

} // namespace varnelux
