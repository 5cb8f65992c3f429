// The workflow state of the main window: what the user has done so far with
// the present data set, which decides the tabs, buttons and texts shown.
#pragma once

#include <string>

namespace varnelux {

// Where the polygonal tab stands: setting up a new network, choosing a data
// group, or editing one.
enum class TPolySubState { ToSetUpNetwork, ToGroupSelection, ToGroupEditing };
enum class TSeasonSubState { ToGroupSelection, ToGroupEditing };

struct TWorkflowState {
    bool InputPresent = false;        // an input file was opened or a new network completed
    bool RunDone = false;             // a calculation was started since the start or the last return to the input
    bool OutputShown = false;         // an output file is loaded on the output tab
    bool NetworkEntry = false;        // a new network is being entered group by group
    bool NetworkBuilt = false;        // a new network was completed since the last restart
    bool GuidedBuilt = false;         // a guided network awaits its bottom levels
    bool NetworkSetupStarted = false; // the network set-up was confirmed
    TPolySubState PolySubState = TPolySubState::ToSetUpNetwork;
    TSeasonSubState SeasonSubState = TSeasonSubState::ToGroupSelection;
    std::string CurrentGroup = "None"; // key of the group being edited, "Finished", or "None"
    // The start steps ran and the general input tab has not been shown since
    // (its first showing must not restart); also set by "Save general input"
    // of a new data set.
    bool StartStepsDone = false;
    // One-time normalising passes of the polygonal tab after each start.
    bool DrainagePassDone = false;
    bool AquiferPassDone = false;
    // The data set holds changes that are in no input file yet.
    bool Modified = false;

    // Back to a new data set: every element cleared, the start steps armed.
    void Reset() { *this = TWorkflowState{}; }
};

} // namespace varnelux
