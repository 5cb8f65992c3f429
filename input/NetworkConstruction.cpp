/*
 * Carries out the two saves of a network construction on a copy of the data set, and commits the
 * checked copy only when every file write succeeds. The snapshot taken by BeginNetworkConstruction
 * is what Undone restores after any failed write or failed network check. The old internal and
 * external node lists let relations and row files follow each polygon by its node number, not by
 * its position. The "Overall" save must come first: it sizes the relations that the "Network" grid
 * then fills.
 */
#include "input/NetworkConstruction.h"

#include "data/GroupFiles.h"

#include <algorithm>

namespace varnelux {

namespace {

// The key must name a defined group, because the result of FindGroup is dereferenced without a
// check.
const TGroupDefinition& Group(std::string_view key) { return *FindGroup(key); }

// Negative counts become zero, so an unset polygon count yields empty loops.
size_t Count(int n) { return static_cast<size_t>(std::max(n, 0)); }

std::vector<int> NodesOfKind(const TDataMod& data, int kind)
{
    std::vector<int> nodes;
    // The loop is bounded by the polygon count and by both arrays, so a shorter Node or Kie array
    // ends the list early.
    for (size_t p = 0; p < Count(data.TotNrOfPoly) && p < data.Node.size() && p < data.Kie.size(); ++p)
        if (data.Kie[p] == kind)
            nodes.push_back(data.Node[p]);
    return nodes;
}

// Position of `node` in `nodes`, or −1 when it is absent. For example, node 7 in {4, 7, 9} gives
// 1, and node 5 gives −1.
int IndexOf(const std::vector<int>& nodes, int node)
{
    auto found = std::find(nodes.begin(), nodes.end(), node);
    return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
}

// The relations of the internal polygons now listed, taken by node number
// from the network before; a polygon that was not internal gets six empty
// sides and no conductivities yet.
void CarryRelationsByNode(TDataMod& data, const TDataMod& before, const std::vector<int>& oldInternal)
{
    const size_t n = Count(data.NrOfIntPoly);
    // The new arrays are built in a scratch data set sized for the new internal count. Rows that
    // find no old node keep the empty defaults of SizeRelations, with aquifer type −1.
    TDataMod fresh;
    fresh.SizeRelations(data.NrOfIntPoly);
    fresh.AquiferType.assign(n, -1);
    for (size_t p = 0; p < n; ++p) {
        const int o = IndexOf(oldInternal, data.Node[p]);
        const size_t k = static_cast<size_t>(o);
        // The test on o comes first, because casting −1 to size_t would otherwise pass as a huge
        // index.
        if (o < 0 || k >= before.NrOfSides.size())
            continue;
        fresh.NrOfSides[p] = before.NrOfSides[k];
        fresh.Neighbour[p] = before.Neighbour[k];
        fresh.Kaq[p] = before.Kaq[k];
        fresh.Ktop[p] = before.Ktop[k];
        fresh.Dtop[p] = before.Dtop[k];
        fresh.Kvert[p] = before.Kvert[k];
        if (k < before.AquiferType.size())
            fresh.AquiferType[p] = before.AquiferType[k];
    }
    // Only the relation arrays are moved over; every other field of `data` stays as it was.
    data.NrOfSides = std::move(fresh.NrOfSides);
    data.Neighbour = std::move(fresh.Neighbour);
    data.Kaq = std::move(fresh.Kaq);
    data.Ktop = std::move(fresh.Ktop);
    data.Dtop = std::move(fresh.Dtop);
    data.Kvert = std::move(fresh.Kvert);
    data.AquiferType = std::move(fresh.AquiferType);
}

// A failed write: everything as before the construction, the user back at
// the "Overall" grid with what was typed.
TGroupOutcome Undone(TDataMod& data, TNetworkConstruction& construction, TGroupOutcome out)
{
    // The saved grid contents stay in the construction, so after RestartChecking the "Overall"
    // grid shows what was typed.
    construction.Before->Restore(data);
    construction.RestartChecking = true;
    construction.OverallSaved = false;
    out.Failed = true;
    out.Stored = false;
    out.Next = "Overall";
    return out;
}

} // namespace

TNetworkConstruction BeginNetworkConstruction(const TDataMod& data)
{
    TNetworkConstruction construction;
    // NrAdded takes precedence over RemovalMode. With neither set, the default NewFromMap workflow
    // remains.
    if (data.NrAdded > 0)
        construction.Workflow = TNetworkWorkflow::Adding;
    else if (data.RemovalMode)
        construction.Workflow = TNetworkWorkflow::Removing;
    // A new network has no old nodes to match, so the node lists stay empty.
    if (construction.Workflow != TNetworkWorkflow::NewFromMap) {
        construction.OldInternalNodes = NodesOfKind(data, 1);
        construction.OldExternalNodes = NodesOfKind(data, 2);
    }
    // The snapshot is taken before any change, so both Undone and AbandonNetworkConstruction
    // return to this state.
    construction.Before = std::make_shared<const TWorkingSnapshot>(data);
    return construction;
}

TCellMatrix ConstructionOverallCells(const TDataMod& data, const TNetworkConstruction& construction)
{
    // Only after a failed check, and only when something was typed, is the earlier grid shown
    // again.
    if (construction.RestartChecking && !construction.EnteredOverall.empty())
        return construction.EnteredOverall;
    const TGroupDefinition& group = Group("Overall");
    const size_t columns = group.Fixed.size() + group.Quantities.size();
    TCellMatrix cells;
    int emptyRows = data.NrAdded;
    if (construction.Workflow == TNetworkWorkflow::NewFromMap) {
        // A copy with no polygons yields only the fixed rows. Then one empty row is added per
        // polygon of the new network.
        TDataMod none = data;
        none.TotNrOfPoly = 0;
        cells = GroupCells(none, group);
        emptyRows = data.TotNrOfPoly;
    } else {
        cells = GroupCells(data, group);
        // While adding, NrAdded empty rows follow the existing ones. For example, 10 polygons with
        // NrAdded 3 give the fixed rows, 10 filled rows and 3 empty rows. Removing adds no rows,
        // since rows are deleted from the grid.
        if (construction.Workflow == TNetworkWorkflow::Removing)
            emptyRows = 0;
    }
    for (int r = 0; r < emptyRows; ++r)
        cells.emplace_back(columns);
    return cells;
}

TCellMatrix ConstructionRelationsCells(const TDataMod& data, const TNetworkConstruction& construction)
{
    TCellMatrix cells;
    // One row per internal polygon: the node number, then MaxSides empty side cells.
    for (size_t p = 0; p < Count(data.NrOfIntPoly) && p < data.Node.size(); ++p) {
        std::vector<std::string> row(1 + MaxSides);
        row[0] = std::to_string(data.Node[p]);
        if (construction.RestartChecking)
            for (const std::vector<std::string>& entered : construction.EnteredRelations)
                if (!entered.empty() && entered[0] == row[0]) {
                    std::copy_n(entered.begin(), std::min(entered.size(), row.size()), row.begin());
                    break;
                }
        cells.push_back(std::move(row));
    }
    return cells;
}

TGroupOutcome SaveConstructionOverall(TDataMod& data, TNetworkConstruction& construction,
                                      const TCellMatrix& cells)
{
    TGroupOutcome out;
    const TGroupDefinition& group = Group("Overall");
    const TNetworkWorkflow workflow = construction.Workflow;
    // The cells are kept before checking, so a later restart can show them even when this check
    // fails.
    construction.EnteredOverall = cells;
    // The relations are typed again after this save, so only the geometry is
    // checked here; in a new network every node number is new.
    TDataMod copy = data;
    // With the relations cleared, the check looks only at the geometry of the grid.
    copy.NrOfSides.clear();
    copy.Neighbour.clear();
    if (workflow == TNetworkWorkflow::NewFromMap)
        copy.NrAdded = std::max<int>(1, static_cast<int>(cells.size()));
    if (workflow == TNetworkWorkflow::Removing)
        copy.NrBeforeRemoval = static_cast<int>(cells.size()) - 1;
    TGroupCheck check = CheckGroupCells(copy, group, cells);
    if (check.Problem.Failed()) {
        out.Messages.push_back(ProblemText(check.Problem, cells, group));
        // For a new network, only the problem text is shown.
        if (workflow != TNetworkWorkflow::NewFromMap)
            out.Messages.emplace_back("The overall data were not saved due to errors");
        out.Failed = true;
        out.Next = "Overall";
        return out;
    }
    // `before` keeps the old relations and counts for carrying and restoring. NrAdded and FrontEnd
    // are not taken from the check result.
    const TDataMod before = data;
    data = std::move(check.Data);
    data.NrAdded = before.NrAdded;
    data.FrontEnd = before.FrontEnd;
    switch (workflow) {
    case TNetworkWorkflow::NewFromMap:
        // No relations are written with the overall file. They are sized afterwards for the
        // internal polygons that were just read back.
        data.SizeRelations(0);
        if (!data.WriteOverallFile() || !data.ReadOverallFile(false))
            return Undone(data, construction, out);
        data.SizeRelations(data.NrOfIntPoly);
        out.Messages.emplace_back("The overall data were saved.  Please enter the nodal network relations");
        break;
    case TNetworkWorkflow::Adding:
        if (!data.WriteGeneralFile() || !data.WriteOverallFile() || !data.ReadOverallFile(false))
            return Undone(data, construction, out);
        // The old relations are matched to the new internal polygons by node number.
        CarryRelationsByNode(data, before, construction.OldInternalNodes);
        out.Messages.emplace_back("The overall data were checked and saved.  Please enter the nodal network relations");
        break;
    case TNetworkWorkflow::Removing:
        // The old side counts are put back before the files are compacted and the relations reread
        // in Starting mode.
        data.NrOfSides = before.NrOfSides;
        if (!data.CompactGroupFiles() || !data.WriteGeneralFile() || !data.WriteOverallFile() ||
            !data.ReadOverallFile(false) || !data.ReadRelationsFile(TRelationsMode::Starting))
            return Undone(data, construction, out);
        out.Messages.emplace_back(
            data.RemovalMismatch
                ? "Warning.  The number of nodes removed do not correspond to the number given in the general data "
                  "group.  Yet the overall data were checked and saved.  Polygons were removed.  Please adjust the "
                  "nodal network relations in the following table"
                : "The overall data were checked and saved.  Polygons were removed.  Please adjust the nodal "
                  "network relations in the following table");
        // The mismatch flag is cleared once its warning has been queued.
        data.RemovalMismatch = false;
        break;
    }
    data.GroupColumns = 7;
    construction.OverallSaved = true;
    out.Stored = true;
    out.Next = "Network";
    return out;
}

TGroupOutcome SaveConstructionRelations(TDataMod& data, TNetworkConstruction& construction,
                                        const TCellMatrix& cells)
{
    TGroupOutcome out;
    const TGroupDefinition& group = Group("Network");
    construction.EnteredRelations = cells;
    construction.RestartChecking = false;
    // The relations are checked against the data set as the "Overall" save left it.
    TGroupCheck check = CheckGroupCells(data, group, cells);
    if (check.Problem.Failed()) {
        // A problem with a row index belongs to a grid cell. Otherwise it comes from the network
        // check as a whole, and the construction is undone.
        if (check.Problem.Row >= 0) { // a cell of the grid: corrected in the grid
            out.Messages.push_back(ProblemText(check.Problem, cells, group));
            out.Failed = true;
            out.Next = "Network";
            return out;
        }
        // The network check failed: the geometry is entered again from the
        // "Overall" grid, with everything as it was before the construction.
        out.Messages.push_back(check.Problem.Message);
        out.Messages.emplace_back("Restart checking first the overall data group");
        return Undone(data, construction, out);
    }
    // The checked data replace the data set, except for the front end.
    const TFrontEnd frontEnd = data.FrontEnd;
    data = std::move(check.Data);
    data.FrontEnd = frontEnd;
    out.Messages.emplace_back("The nodal network relations were saved. A graphic check will follow.");
    switch (construction.Workflow) {
    case TNetworkWorkflow::NewFromMap:
        data.NrAdded = 0;
        data.FileNrOfIntPoly = data.NrOfIntPoly;
        data.FileNrOfExtPoly = data.NrOfExtPoly;
        // The blank group files created next hold no aquifer types, so the list in memory is
        // cleared to match.
        data.AquiferType.clear(); // the blank groups make every polygon's type unknown
        if (!data.WriteGeneralFile() || !data.CreateBlankGroupFiles() || !data.WriteRelationsFile(true))
            return Undone(data, construction, out);
        // The new files hold the current number of seasons, so the previous count is made equal to
        // it.
        data.PrevNrOfSeasons = data.NrOfSeasons;
        break;
    case TNetworkWorkflow::Adding:
        // The relations are written first. The row files are then moved to the new polygons while
        // NrAdded is still set, and the general file is written only after that.
        if (!data.WriteRelationsFile(false) ||
            !RewriteGroupFilesByNode(data, construction.OldInternalNodes, construction.OldExternalNodes))
            return Undone(data, construction, out);
        data.NrAdded = 0;
        if (!data.WriteGeneralFile())
            return Undone(data, construction, out);
        out.Messages.emplace_back("The polgygons were added.  Their properties must be entered in all other data groups");
        break;
    case TNetworkWorkflow::Removing:
        // After removal the file counts equal the counts in memory.
        data.NrRemoved = 0;
        data.FileNrOfIntPoly = data.NrOfIntPoly;
        data.FileNrOfExtPoly = data.NrOfExtPoly;
        if (!data.WriteGeneralFile() || !data.WriteRelationsFile(false))
            return Undone(data, construction, out);
        break;
    }
    // The current total becomes the base for the next removal.
    data.NrBeforeRemoval = data.TotNrOfPoly;
    out.Stored = true;
    out.OpenMap = true;
    out.ShowPolygonalTab = true;
    return out;
}

bool AbandonNetworkConstruction(TDataMod& data, const TNetworkConstruction& construction)
{
    // Without a snapshot there is nothing to restore, and the result is true.
    return construction.Before ? construction.Before->Restore(data) : true;
}

bool RewriteGroupFilesByNode(TDataMod& data, const std::vector<int>& oldInternalNodes,
                             const std::vector<int>& oldExternalNodes)
{
    std::vector<int> internalMap, externalMap;
    // The maps hold, per polygon, its old index among polygons of the same kind, or −1. Internal
    // polygons come first, then external ones. For example, internal nodes {7, 12} with old
    // internal {4, 7} give the map {1, −1}.
    for (size_t p = 0; p < Count(data.TotNrOfPoly) && p < data.Node.size(); ++p) {
        if (static_cast<int>(p) < data.NrOfIntPoly)
            internalMap.push_back(IndexOf(oldInternalNodes, data.Node[p]));
        else
            externalMap.push_back(IndexOf(oldExternalNodes, data.Node[p]));
    }
    // During the rewrite the file counts describe the old files, so RewriteRowFile reads them with
    // the old layout. They are set to the new counts afterwards.
    data.FileNrOfIntPoly = static_cast<int>(oldInternalNodes.size());
    data.FileNrOfExtPoly = static_cast<int>(oldExternalNodes.size());
    for (int number : RowGroupFileNumbers)
        if (!data.RewriteRowFile(number, internalMap, externalMap))
            return false;
    data.FileNrOfIntPoly = data.NrOfIntPoly;
    data.FileNrOfExtPoly = data.NrOfExtPoly;
    // Every row file is rewritten before the index arrays are reloaded from them.
    return data.ReloadIndexArrays();
}

} // namespace varnelux
