// Opening and saving the data groups of the polygonal and seasonal input
// tabs: what is loaded before a group is shown, and what a save stores,
// tells the user and where it leads next. A change that other groups depend
// on (aquifer type, drainage or farmers' response index, area fractions, the
// number of seasons) leads the user on, save after save, through those groups;
// the marks below remember where such a cascade stands.
#pragma once

#include "input/GroupCheck.h"

#include <string>
#include <string_view>
#include <vector>

namespace varnelux {

struct TGroupMarks {
    bool AquiferChanged = false;   // "Internal": a polygon became semi-confined
    bool DrainageChanged = false;  // "Agricult": a polygon got drains
    bool FarmersChanged = false;   // "Agricult": farmers' responses switched on somewhere
    bool FarmersSeen = false;      // the Krf message of that change was shown
    bool KrfPending = false;       // "Agricult" stays open for its Krf column
    bool InternalSaved = false;    // "Internal" saved since the network was completed
    bool NetworkCompleted = false; // a new or changed network was just completed
    bool Guided = false;           // the network was built with guidance
    bool AreaCascade = false;      // an "Areas" save failed: dependent groups follow
    bool AreasSeen = false;        // "Areas" was saved since the seasons changed
    bool SeasonChangePending = false;
    bool ReuseFollows = false;     // the "Welldis" save leads on to "Reuse"
};

struct TGroupOutcome {
    std::vector<std::string> Messages; // shown one after another
    bool Stored = false;
    bool Failed = false;     // a check failed: the grid keeps the user's entries
    bool ShowAgain = false;  // show the same group again from the data set
    std::string Next;        // the group to open next, on its own tab
    std::string Select;      // the group whose radio button is checked, not opened
    bool ShowPolygonalTab = false;
    bool OpenMap = false;    // the network map follows
};

// Loads what group `key` shows into the data set; the outcome names the group
// actually opened (another one when `key` must wait for it) in `Next`, and
// its messages. Failed when a working file could not be read.
TGroupOutcome OpenGroup(TDataMod& data, std::string_view key, TGroupMarks& marks);

// Reads the grid back, checks it and, when every rule holds, stores the
// group in its working file and tells where the user goes next. With a
// failing rule nothing is stored and the message names the cell.
TGroupOutcome SaveGroup(TDataMod& data, const TGroupDefinition& group, const TCellMatrix& cells,
                        TGroupMarks& marks);

} // namespace varnelux
