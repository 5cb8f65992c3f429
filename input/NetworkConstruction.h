// Making or changing a data set's network: a new network typed from a map,
// polygons added to a network, polygons removed from it. Each goes through
// two saves: the overall geometry ("Overall" grid), then the neighbour
// relations of every internal polygon ("Network" grid), which must pass the
// network check; then every working group file is brought to the new
// polygons, keeping the values of the polygons that stay. The construction
// is one transaction: a failed write, or a failed network check, puts the
// data set and every working file back as they were when it began, and the
// user goes on from the "Overall" grid with what was typed.
#pragma once

#include "data/WorkingSnapshot.h"
#include "input/GroupEditing.h"

#include <memory>
#include <vector>

namespace varnelux {

enum class TNetworkWorkflow { NewFromMap, Adding, Removing };

struct TNetworkConstruction {
    TNetworkWorkflow Workflow = TNetworkWorkflow::NewFromMap;
    bool OverallSaved = false;
    bool RestartChecking = false;        // a check failed: the grids show what was typed
    TCellMatrix EnteredOverall;          // the "Overall" grid as last saved
    TCellMatrix EnteredRelations;        // the "Network" grid as last saved
    std::vector<int> OldInternalNodes;   // the network before, by kind
    std::vector<int> OldExternalNodes;
    std::shared_ptr<const TWorkingSnapshot> Before;
};

// Starts the workflow the data set asks for: adding while NrAdded > 0,
// removing in RemovalMode, otherwise a new network. Remembers everything as
// it stands for a failure or an abandonment.
TNetworkConstruction BeginNetworkConstruction(const TDataMod& data);

// The "Overall" grid to show: a new network's empty rows; the existing
// polygons (followed by NrAdded empty rows while adding); or, after a failed
// check, the values typed before.
TCellMatrix ConstructionOverallCells(const TDataMod& data, const TNetworkConstruction& construction);

// The "Network" grid to show: every internal polygon with empty side cells,
// or, after a failed check, the neighbours typed before for the nodes that
// are still internal.
TCellMatrix ConstructionRelationsCells(const TDataMod& data, const TNetworkConstruction& construction);

// "Save group" of the two grids. The outcome's Next is "Overall" or
// "Network" for the grid to show next, or empty when the construction is
// complete (then OpenMap is set).
TGroupOutcome SaveConstructionOverall(TDataMod& data, TNetworkConstruction& construction,
                                      const TCellMatrix& cells);
TGroupOutcome SaveConstructionRelations(TDataMod& data, TNetworkConstruction& construction,
                                        const TCellMatrix& cells);

// Gives up the construction: the data set and the working files as they
// were when it began.
bool AbandonNetworkConstruction(TDataMod& data, const TNetworkConstruction& construction);

// Rewrites every working group file Name02 … Name20 to the polygons now in
// the data set: a polygon keeps the values it had under the same node number
// in the same kind (internal or external) of the network before; a polygon
// new to its kind gets −1.
bool RewriteGroupFilesByNode(TDataMod& data, const std::vector<int>& oldInternalNodes,
                             const std::vector<int>& oldExternalNodes);

} // namespace varnelux
