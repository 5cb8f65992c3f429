// Working files Name01 (the network: node numbers, map coordinates, aquifer
// bottom levels, internal/external index) and Name03 (the relations: the
// neighbours of every internal polygon with the conductivities Kaq and Ktop
// at each side, then the Dtop and Kvert lines).
#include "data/GroupFiles.h"
#include "data/NumText.h"
#include "data/UDataMod.h"

#include <algorithm>
#include <cmath>

namespace varnelux {

namespace {

// First line of every relations failure message; each caller adds its own cause after a line
// break.
const char* const RelationsFailure = "A temporary file could not be opened, Varnelux cannot proceed";

// The internal line, then the external line of one quantity, as one list.
template <typename T>
void ReadBothLines(std::vector<T>& list, std::vector<T> (*readLine)(TTextReader&, int),
                   TTextReader& reader, int internal, int external, size_t size)
{
    // resize pads with T{} or truncates. For example, 3 internal and 2 external values with size 7
    // give the 5 read values followed by two zeros.
    list = readLine(reader, internal);
    std::vector<T> externalValues = readLine(reader, external);
    list.insert(list.end(), externalValues.begin(), externalValues.end());
    list.resize(size, T{});
}

} // namespace

void TDataMod::SizeRelations(int count)
{
    // A negative count sizes the arrays to zero. resize keeps the existing entries and fills only
    // the new ones.
    size_t n = static_cast<size_t>(std::max(count, 0));
    std::array<double, MaxSides> unknown;
    unknown.fill(NotApplicable);
    NrOfSides.resize(n, MaxSides);
    Neighbour.resize(n, std::array<int, NeighbourSlots>{});
    Kaq.resize(n, unknown);
    Ktop.resize(n, unknown);
    Dtop.resize(n, NotApplicable);
    Kvert.resize(n, NotApplicable);
}

bool TDataMod::ReadOverallFile(bool withGeneral)
{
    if (withGeneral && !ReadGeneralFile())
        return false;
    const int ni = NrOfIntPoly, ne = NrOfExtPoly;
    // Takes the larger of the planned total and the counts in the file, so added polygons have
    // room. For example, TotNrOfPoly 5, NrAdded 2, ni 3 and ne 2 give 7.
    const size_t size = static_cast<size_t>(std::max(TotNrOfPoly + NrAdded, ni + ne));
    std::vector<int> nodes, kie;
    std::vector<double> x, y, bl;
    // All five lines are read into locals first; the members change only once the whole file has
    // been read.
    try {
        TTextReader reader(GroupFile("Name01"));
        ReadBothLines(nodes, ReadIntegerLine, reader, ni, ne, size);
        ReadBothLines(x, ReadValueLine, reader, ni, ne, size);
        ReadBothLines(y, ReadValueLine, reader, ni, ne, size);
        ReadBothLines(bl, ReadValueLine, reader, ni, ne, size);
        ReadBothLines(kie, ReadIntegerLine, reader, ni, ne, size);
    } catch (const TFileError& error) {
        return ReportFailure(std::string("A reading error occurred. Data cannot be shown\n") +
                             error.what());
    }
    Node = std::move(nodes);
    X = std::move(x);
    Y = std::move(y);
    BL = std::move(bl);
    Kie = std::move(kie);
    return true;
}

bool TDataMod::WriteOverallFile()
{
    int examined = TotNrOfPoly;
    if (RemovalMode) {
        examined = NrBeforeRemoval;
        // In removal mode the old list is examined. The mismatch flag records whether the drop in
        // total differs from NrRemoved: 10 before, 8 now and NrRemoved 3 sets it.
        RemovalMismatch = NrBeforeRemoval - TotNrOfPoly != NrRemoved;
    }
    // count is capped by the shortest array, so no array is indexed past its end.
    size_t count = std::min({static_cast<size_t>(std::max(examined, 0)), Node.size(), X.size(),
                             Y.size(), BL.size(), Kie.size()});
    // Polygons marked −1 (to be removed) go to neither line and so leave the network.
    std::string text;
    // Each quantity becomes two lines, the internal polygons (Kie 1) first and then the external
    // ones (Kie 2).
    auto lines = [&](auto&& field) {
        for (int kind : {1, 2}) {
            for (size_t p = 0; p < count; ++p)
                if (Kie[p] == kind)
                    text += field(p);
            text += '\n';
        }
    };
    lines([&](size_t p) { return FieldInt(Node[p], 5); });
    // Coordinates and levels keep 3 decimals so that a file read and saved
    // again keeps every value it had.
    lines([&](size_t p) { return FieldFixed(X[p], 8, 3); });
    lines([&](size_t p) { return FieldFixed(Y[p], 8, 3); });
    lines([&](size_t p) { return FieldFixed(BL[p], 8, 3); });
    lines([&](size_t p) { return FieldInt(Kie[p], 3); });
    try {
        WriteFileAtomically(GroupFile("Name01"), text, TDurability::Scratch);
    } catch (const TFileError& error) {
        return ReportFailure(std::string("A file could not be opened. Data cannot be shown\n") +
                             error.what());
    }
    return true;
}

bool TDataMod::ReadRelationsFile(TRelationsMode mode)
{
    // fileCount is the number of polygons in the file: the last written count while adding or
    // removing, otherwise the current one. size is the number of slots kept: the old count while
    // removing, otherwise the current count.
    const int fileCount = RemovalMode || NrAdded > 0 ? FileNrOfIntPoly : NrOfIntPoly;
    const int size = RemovalMode ? FileNrOfIntPoly : NrOfIntPoly;
    // Protects the copy into Node and the reads of read.NrOfSides. While adding, NrOfSides is
    // first extended, so its length check is skipped.
    if (fileCount > static_cast<int>(Node.size()) ||
        (fileCount > static_cast<int>(NrOfSides.size()) && NrAdded <= 0))
        return ReportFailure(std::string(RelationsFailure) +
                             "\nThe network holds fewer polygons than the relations file.");
    TDataMod read; // the relations as read, put in place only when the whole file is read
    read.NrOfSides = NrOfSides;
    if (NrAdded > 0) // polygons being added start with 6 sides
        read.NrOfSides.resize(static_cast<size_t>(std::max(NrOfIntPoly, 0)), MaxSides);
    // Entries from FileNrOfIntPoly onward go back to 6 sides, whatever they held before.
    for (size_t i = static_cast<size_t>(std::max(FileNrOfIntPoly, 0));
         NrAdded > 0 && i < read.NrOfSides.size(); ++i)
        read.NrOfSides[i] = MaxSides;
    // Every slot gets −1 and no neighbours; only NrOfSides already carries values.
    read.SizeRelations(size);
    std::vector<int> nodes(static_cast<size_t>(fileCount));
    try {
        TTextReader reader(GroupFile("Name03"));
        for (int i = 0; i < fileCount; ++i) {
            size_t k = static_cast<size_t>(i);
            int sides = read.NrOfSides[k];
            // A line holds the node number and then the neighbour, Kaq and Ktop of each side, so 4
            // sides give 13 values.
            std::vector<double> values = ReadValueLine(reader, 1 + 3 * sides);
            nodes[k] = static_cast<int>(std::lround(values[0]));
            for (int s = 0; s < sides; ++s) {
                size_t j = static_cast<size_t>(s);
                read.Neighbour[k][j] = static_cast<int>(std::lround(values[1 + 3 * j]));
                read.Kaq[k][j] = values[2 + 3 * j];
                read.Ktop[k][j] = values[3 + 3 * j];
            }
        }
        // Slots beyond fileCount keep the −1 that SizeRelations gave them.
        std::vector<double> dtop = ReadValueLine(reader, fileCount);
        std::vector<double> kvert = ReadValueLine(reader, fileCount);
        std::copy(dtop.begin(), dtop.end(), read.Dtop.begin());
        std::copy(kvert.begin(), kvert.end(), read.Kvert.begin());
    } catch (const TFileError& error) {
        return ReportFailure(std::string(RelationsFailure) + "\n" + error.what());
    }
    // Only a plain read moves the file count to the current count; while adding or removing it
    // keeps describing what the files hold.
    if (NrAdded <= 0 && !RemovalMode)
        FileNrOfIntPoly = NrOfIntPoly;
    // Overwrites only the first fileCount node numbers.
    std::copy(nodes.begin(), nodes.end(), Node.begin());
    NrOfSides = std::move(read.NrOfSides);
    Neighbour = std::move(read.Neighbour);
    Kaq = std::move(read.Kaq);
    Ktop = std::move(read.Ktop);
    Dtop = std::move(read.Dtop);
    Kvert = std::move(read.Kvert);
    if (mode == TRelationsMode::Started)
        ClearPhreaticRelations(size);
    return true;
}

void TDataMod::ClearPhreaticRelations(int count)
{
    // Stops at the shorter of count and AquiferType, so polygons without a known type keep their
    // values.
    for (size_t i = 0; i < static_cast<size_t>(count) && i < AquiferType.size(); ++i)
        if (AquiferType[i] < 1) {
            Ktop[i].fill(NotApplicable);
            Dtop[i] = NotApplicable;
            Kvert[i] = NotApplicable;
        }
}

bool TDataMod::WriteRelationsFile(bool newNetwork)
{
    const size_t n = static_cast<size_t>(std::max(NrOfIntPoly, 0));
    SizeRelations(NrOfIntPoly);
    // Resets polygons beyond those the file held. Their aquifer type of −1 is below 1, so
    // ClearPhreaticRelations marks them phreatic.
    if (newNetwork || NrAdded > 0) {
        // Polygons new to the network have no conductivities or aquifer type yet.
        AquiferType.resize(n, -1);
        for (size_t i = static_cast<size_t>(std::max(FileNrOfIntPoly, 0)); i < n; ++i) {
            Kaq[i].fill(NotApplicable);
            Ktop[i].fill(NotApplicable);
            Dtop[i] = NotApplicable;
            Kvert[i] = NotApplicable;
            AquiferType[i] = -1;
        }
    }
    // This replaces the whole AquiferType array from Name02, not only the missing entries.
    if (AquiferType.size() < n)
        LoadAquiferTypes();
    ClearPhreaticRelations(NrOfIntPoly);

    std::vector<int> nodes(n, 0);
    // nodes stays 0 wherever Node is shorter than the internal count.
    std::copy_n(Node.begin(), std::min(n, Node.size()), nodes.begin());
    const std::string text = RelationsText(nodes);
    try {
        WriteFileAtomically(GroupFile("Name03"), text, TDurability::Scratch);
    } catch (const TFileError& error) {
        return ReportFailure(std::string(RelationsFailure) + "\n" + error.what());
    }
    return true;
}

std::string TDataMod::RelationsText(const std::vector<int>& nodes) const
{
    std::string text;
    for (size_t i = 0; i < nodes.size(); ++i) {
        text += FieldInt(nodes[i], 5);
        // The side count is clamped to 0 … 6, so a bad count cannot index past the six slots.
        for (size_t s = 0; s < static_cast<size_t>(std::clamp(NrOfSides[i], 0, MaxSides)); ++s)
            text += FieldInt(Neighbour[i][s], 5) + FieldFixed(Kaq[i][s], 8, 3) +
                    FieldFixed(Ktop[i][s], 8, 3);
        text += '\n';
    }
    // Dtop is written with 2 decimals; Kvert is written 10 wide with 4 decimals.
    for (size_t i = 0; i < nodes.size(); ++i)
        text += FieldFixed(Dtop[i], 8, 2);
    text += '\n';
    for (size_t i = 0; i < nodes.size(); ++i)
        text += FieldFixed(Kvert[i], 10, 4);
    text += '\n';
    return text;
}

void TDataMod::LoadAquiferTypes()
{
    // Row 4 of Name02, as far as it goes; a polygon it does not cover is phreatic.
    std::vector<int> types(static_cast<size_t>(std::max(NrOfIntPoly, 0)), 0);
    try {
        TTextReader reader(GroupFile("Name02"));
        // A file shorter than four lines gives an empty line, and every type stays 0.
        for (int row = 1; row < 4 && !reader.AtEnd(); ++row)
            reader.SkipLine();
        std::string line = reader.AtEnd() ? std::string() : reader.ReadLine();
        auto tokens = SplitTokens(line);
        // A token that does not parse leaves that polygon at 0.
        for (size_t i = 0; i < types.size() && i < tokens.size(); ++i)
            if (auto value = ParseReal(tokens[i]))
                types[i] = static_cast<int>(std::lround(*value));
    } catch (const TFileError&) {
        // No Name02: every polygon counts as phreatic.
    }
    AquiferType = std::move(types);
}

} // namespace varnelux
