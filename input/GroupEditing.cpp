/*
 * Opens and saves the input groups and leads the user from one group to the next. OpenGroup may
 * send the user to a prerequisite group first, then reads that group's files through LoadPolygonal
 * or LoadSeasonal. SaveGroup checks the grid into a copy of the data set and adopts the copy only
 * when every rule holds. It then compares index arrays before and after to raise marks, writes the
 * files through Store, and lets LeadOnPolygonal or LeadOnSeasonal pick the message and the next
 * group. The TGroupMarks object passed to both carries these flags from one open or save to the
 * next, so the same object must be kept for the whole session.
 */
#include "input/GroupEditing.h"

#include <algorithm>
#include <filesystem>

namespace varnelux {

namespace {

// Reads past the end return the fallback, so an index array that is shorter than the new one
// counts its missing polygons as the fallback value.
template <typename T>
T At(const std::vector<T>& values, size_t i, T fallback)
{
    return i < values.size() ? values[i] : fallback;
}

// Whether any polygon went from "below 1" to "above 0" in an index.
bool Switched(const std::vector<int>& before, const std::vector<int>& after)
{
    // Walks the new array. Missing old entries count as 0, so before {1,0} and after {1,0,2} gives
    // true at polygon 2. A drop from 1 to 0 never counts.
    for (size_t p = 0; p < after.size(); ++p)
        if (At(before, p, 0) < 1 && after[p] > 0)
            return true;
    return false;
}

// Every polygonal group other than Overall and Network reads this file before its own, and a
// failed read fails the load.
bool LoadNetwork(TDataMod& data) { return data.ReadOverallFile(false); }

bool LoadPolygonal(TDataMod& data, const TGroupDefinition& group, TGroupMarks& marks)
{
    const std::string_view key = group.Key;
    // The mode goes to each relations read below: Starting during guided entry, Started otherwise.
    const TRelationsMode mode = marks.Guided ? TRelationsMode::Starting : TRelationsMode::Started;
    if (key == "Overall") {
        // The seasonal files keep the number of seasons they hold until each
        // is saved once; reading the general data again must not forget it.
        const int storedSeasons = data.PrevNrOfSeasons;
        // The saved count is put back only while a season change is under way.
        const bool read = data.ReadOverallFile(true);
        if (data.SeasonChange != 0)
            data.PrevNrOfSeasons = storedSeasons;
        return read;
    }
    if (key == "Network")
        return data.ReadRelationsFile(mode);
    if (!LoadNetwork(data))
        return false;
    // Short-circuit: guided Conduct skips file 2, and the relations are read only if file 2
    // loaded.
    if (key == "Conduct" || key == "Resist") {
        return ((key == "Conduct" && marks.Guided) || data.LoadPolyGroup(2, 4)) &&
               data.ReadRelationsFile(mode);
    }
    if (key == "Extsal")
        return data.LoadExtGroup();
    if (key == "Agricult") {
        // Set when LeadOnPolygonal shows the grid again for the Krf message. Skipping the load
        // once keeps the unsaved entries in the work area; the flag is cleared so the next open
        // loads normally.
        if (marks.KrfPending) { // the entries stay as the Krf message left them
            marks.KrfPending = false;
            return true;
        }
        return data.LoadPolyGroup(8, 4);
    }
    // Drainage and Saltdeep need file 8 and Hydhead needs file 2 before their own file is loaded.
    if ((key == "Drainage" || key == "Saltdeep") && !data.LoadPolyGroup(8, 4))
        return false;
    if (key == "Hydhead" && !data.LoadPolyGroup(2, 4))
        return false;
    return data.LoadPolyGroup(group.FileNumber, group.LoadRows);
}

// Before the areas file exists, its load is skipped, and the other files still load.
bool LoadSeasonal(TDataMod& data, const TGroupDefinition& group)
{
    // The areas and the agricultural indices decide what applies.
    if (std::filesystem::exists(data.GroupFile("Name18")) && !data.LoadSeasonGroup(18, 4))
        return false;
    if (!data.LoadPolyGroup(8, 4))
        return false;
    // External groups return here and never load their own seasonal file.
    if (group.Span == TGroupSpan::ExternalPolygons)
        return data.LoadExtGroup();
    // Reuse loads file 17 (two rows) first, then its own file.
    if (group.Key == "Reuse" && !data.LoadSeasonGroup(17, 2)) // the saved Gw
        return false;
    return data.LoadSeasonGroup(group.FileNumber, group.LoadRows);
}

// The message of a plain save and of a save that leads on, by key.
struct TSaveTexts {
    std::string_view Key;
    std::string_view Saved;
};

// Searched in order by PlainSaved. A key not listed gives an empty string, which is still pushed
// as a message.
constexpr TSaveTexts PlainSaves[] = {
    {"Overall", "The overall data group data was saved allright"},
    {"Internal", "The internal group data were checked and saved"},
    {"Conduct", "The conductivity data were checked and saved"},
    {"Resist", "The resistence data were checked and saved"},
    {"Totpor", "The total porosity group data were checked and saved"},
    {"Effpor", "The effective porosity group data were checked and saved"},
    {"Leaching", "The leaching efficiency group data were checked and saved"},
    {"Drainage", "The data on drainage system properties were checked and saved"},
    {"Saltroot", "The data on root zone salinity were checked and saved"},
    {"Saltdeep", "The data on sub soil salinity were checked and saved"},
    {"Critdepth", "The data on critical depth of the water table for capillary rise were partly "
                  "checked and saved. A further check follows when doing calculations."},
    {"Extsal", "The data on groundwater salinity of the external polygons were checked and saved"},
    {"Hydhead", "The data on initial water level/pressure were saved. A check follows when doing "
                "calculations."},
    {"Qinflow", "The data aquifer inflow/outflow condtions were checked and saved"},
    {"Areas", "The crop area fraction group data were provisionally checked and saved"},
    {"Climate", "The climatic data group was provisionally checked and saved"},
    {"Surfdrain", "The surface drainage data group was provisionally checked and saved"},
    {"Irrigation", "The irrigation data group was provisionally checked and saved"},
    {"Storeff", "The storage efficiency data group was provisionally cecked and saved"},
    {"Welldis", "The data on well discharge and drainage control were checked and saved. If the "
                "well discharge data were changed, check also the reuse table."},
    {"Reuse", " The data on reuse of drainage and well water were provisionally checked and saved."},
    {"Exthead", "The external boundary head conditions were checked and saved"},
};

std::string PlainSaved(std::string_view key)
{
    for (const TSaveTexts& texts : PlainSaves)
        if (texts.Key == key)
            return std::string(texts.Saved);
    return {};
}

// The checks run in this order, so an external group is written through StoreExtGroup even when it
// is seasonal.
bool Store(TDataMod& data, const TGroupDefinition& group)
{
    const std::string_view key = group.Key;
    if (key == "Overall")
        return data.WriteOverallFile();
    // Short-circuit: the general file is written only after the relations file was written.
    if (key == "Network") // the numbers of sides live with the general data
        return data.WriteRelationsFile(false) && data.WriteGeneralFile();
    if (key == "Conduct" || key == "Resist")
        return data.WriteRelationsFile(false);
    if (group.Span == TGroupSpan::ExternalPolygons)
        return data.StoreExtGroup();
    if (group.Seasonal)
        return data.StoreSeasonGroup(group.FileNumber, group.StoreRows);
    if (key == "Agricult")
        data.KrfPresent = true; // the grid has its Krf column
    return data.StorePolyGroup(group.FileNumber, group.StoreRows);
}

// Where a successful save of the polygonal tab leads.
void LeadOnPolygonal(std::string_view key, TGroupMarks& marks, TGroupOutcome& out)
{
    // Each call appends one message. Messages already in out (the check's warnings) stay ahead of
    // them.
    auto say = [&](std::string_view text) { out.Messages.emplace_back(text); };
    if (key == "Network") {
        say("The nodal network relations were saved.  The check follows.");
        out.OpenMap = true;
    } else if (key == "Internal") {
        // Set on every good Internal save; it lifts OpenGroup's redirect of Conduct and Resist.
        marks.InternalSaved = true;
        if (!marks.AquiferChanged)
            return say(PlainSaved(key));
        say("The internal group data were checked and saved.  You have changed aquifer conditions.  "
            "Please check hydraulic aquifer properties.");
        out.Next = "Conduct";
    } else if (key == "Conduct" && marks.AquiferChanged) {
        say("The conductivity data were checked and saved.  As you have changed aquifer conditions, "
            "please check hydraulic resistence values.");
        out.Next = "Resist";
    } else if (key == "Resist" && marks.AquiferChanged) {
        say("The resistence data were checked and saved.  As you have changed aquifer conditions, "
            "please check the hydraulic aquifer pressure.");
        marks.AquiferChanged = false;
        out.Next = "Hydhead";
    } else if (key == "Agricult") {
        // A drainage change wins over a farmers change. The farmers branch runs twice: the first
        // save shows the same grid again with KrfPending set, and the second leads to Climate.
        // FarmersChanged is not cleared here.
        if (marks.Guided || marks.NetworkCompleted || (!marks.DrainageChanged && !marks.FarmersChanged)) {
            say("The agricultural practices group data were saved. A check will follow later.");
        } else if (marks.DrainageChanged) {
            say("The agricultural practices group data were saved. A check will follow later.  As you "
                "have changed the drainage index, please adjust the subsurface drainage system data group.");
            out.Next = "Drainage";
        } else if (!marks.FarmersSeen) {
            say("The farmers response index was changed. Please check the Krf index.");
            marks.FarmersSeen = true;
            marks.KrfPending = true;
            out.ShowAgain = true;
        } else {
            say("The agricultural practices group data were checked and saved.  As you have changed the "
                "farmers response index, please check the climatic, surface drainage and and storage "
                "efficiency data on the seasonal input tabsheet.");
            out.Next = "Climate";
        }
    } else if (key == "Drainage" && marks.DrainageChanged) {
        say(" The data on drainage system properties were checked and saved.  As you have changed the "
            "drainage index, please check the initial salinity data of the transition zone.");
        out.Next = "Saltdeep";
    } else if (key == "Saltdeep" && marks.DrainageChanged) {
        say(" The data on sub soil salinity were checked  As you have changed the drainage index, "
            "please check the drainage control factor.");
        out.Next = "Welldis";
    } else {
        say(PlainSaved(key));
    }
}

// Where a successful save of the seasonal tab leads.
void LeadOnSeasonal(std::string_view key, TGroupMarks& marks, TGroupOutcome& out)
{
    auto say = [&](std::string_view text) { out.Messages.emplace_back(text); };
    // Either a rise in an area or an ongoing season change runs the same chain: Areas → Climate →
    // Surfdrain → Irrigation → Storeff.
    const bool cascade = marks.AreaCascade || marks.SeasonChangePending;
    const char* areasChanged =
        "  One or more areas were increased from 0 up or the sum of A and B areas was decreased "
        "from 1 down.  ";
    if (key == "Areas") {
        // Any good "Areas" save opens the other groups while the seasons change.
        if (marks.SeasonChangePending)
            marks.AreasSeen = true;
        if (!marks.AreaCascade)
            return say(PlainSaved(key));
        say("The crop area fraction group data were checked and saved. One or more areas were "
            "increased from 0 up or the sum of A and B areas was decreased from 1 down. Please check "
            "the seasonal climatic data.");
        marks.AreasSeen = true;
        out.Next = "Climate";
    } else if (key == "Climate" && cascade) {
        say(std::string("The climatic group data were checked and saved") + areasChanged +
            "Please check the surface drainage data.");
        out.Next = "Surfdrain";
    } else if (key == "Climate" && marks.FarmersChanged) {
        say("The climatic group data were checked and saved  As the farmers response index was "
            "changed, please check the surface drainage data.");
        out.Next = "Surfdrain";
    } else if (key == "Surfdrain" && cascade) {
        say(std::string("The surface drainage data were checked and saved") + areasChanged +
            "Please check the irrigation data.");
        out.Next = "Irrigation";
    } else if (key == "Surfdrain" && marks.FarmersChanged) {
        say("The surface drainage group data were checked and saved.  As the farmers response index "
            "was changed, please check the storage efficiency data.");
        out.Next = "Storeff";
    } else if (key == "Irrigation" && cascade) {
        say(std::string("The irrigation data were checked and saved") + areasChanged +
            "Please check the storage efficiency data.");
        out.Next = "Storeff";
    } else if (key == "Storeff" && cascade) {
        say("The storage efficiency data were checked and saved.");
        if (marks.SeasonChangePending)
            marks.ReuseFollows = true;
        marks.AreaCascade = false;
        marks.SeasonChangePending = false;
        out.Select = "Welldis";
    } else if (key == "Storeff" && marks.FarmersChanged) {
        say("The storage efficiency data group was checked and saved");
        marks.FarmersChanged = false;
        out.Select = "Welldis";
    } else if (key == "Welldis" && (marks.DrainageChanged || marks.ReuseFollows)) {
        say(" The data on well discharge and drainage control were checked and saved. If you have "
            "changed the drainage index, please check the drainage reuse data.");
        marks.ReuseFollows = true;
        out.Next = "Reuse";
    } else if (key == "Reuse") {
        say(PlainSaved(key));
        marks.ReuseFollows = false;
        if (marks.DrainageChanged) {
            marks.DrainageChanged = false;
            out.ShowPolygonalTab = true;
            if (marks.FarmersChanged)
                out.Next = "Agricult";
        } else if (marks.FarmersChanged) {
            out.Next = "Agricult";
        }
    } else {
        say(PlainSaved(key));
    }
}

} // namespace

TGroupOutcome OpenGroup(TDataMod& data, std::string_view key, TGroupMarks& marks)
{
    TGroupOutcome out;
    const TGroupDefinition* group = FindGroup(key);
    // An unknown key loads nothing.
    if (!group) {
        out.Failed = true;
        return out;
    }
    // After the network is completed, the conductivity and resistance groups need a saved Internal
    // group first.
    if ((key == "Conduct" || key == "Resist") && marks.NetworkCompleted && !marks.InternalSaved) {
        out.Messages.emplace_back("Please edit the internal system properties first");
        group = FindGroup("Internal");
    }
    // Seasonal internal groups redirect to Areas when the areas file is missing, or when seasons
    // change and Areas was not yet saved. Example: Climate with the file present,
    // SeasonChangePending true and AreasSeen false gives Areas. Areas itself without the file
    // still opens, but with the message.
    if (group->Seasonal && group->Span == TGroupSpan::InternalPolygons &&
        (key != "Areas" || !std::filesystem::exists(data.GroupFile("Name18"))) &&
        ((marks.SeasonChangePending && !marks.AreasSeen) ||
         !std::filesystem::exists(data.GroupFile("Name18")))) {
        out.Messages.emplace_back("Please edit the irrigation area data first.");
        group = FindGroup("Areas");
    }
    // Next holds the group actually opened, which may differ from key.
    out.Next = std::string(group->Key);
    out.Failed = !(group->Seasonal ? LoadSeasonal(data, *group) : LoadPolygonal(data, *group, marks));
    return out;
}

TGroupOutcome SaveGroup(TDataMod& data, const TGroupDefinition& group, const TCellMatrix& cells,
                        TGroupMarks& marks)
{
    TGroupOutcome out;
    TGroupCheck check = CheckGroupCells(data, group, cells);
    if (check.Problem.Failed()) {
        out.Failed = true;
        out.Messages.push_back(ProblemText(check.Problem, cells, group));
        // Newly applicable values show as −1 so that the user sees what to fill.
        if (check.ReadBack && (group.Key == "Areas" || group.Key == "Qinflow")) {
            if (group.Key == "Areas") {
                marks.AreaCascade = true;
                data.SeasonWork = check.Data.SeasonWork;
                data.SavedA = check.Data.SavedA;
                data.SavedB = check.Data.SavedB;
            } else {
                data.PolyWork = check.Data.PolyWork;
            }
            out.ShowAgain = true;
        }
        return out;
    }
    const std::string_view key = group.Key;
    // data still holds the values from before the save, so these comparisons see old against new.
    if (key == "Internal" && Switched(data.AquiferType, check.Data.AquiferType))
        marks.AquiferChanged = true;
    // Index switches count only outside guided entry and before the network is completed.
    if (key == "Agricult" && !marks.Guided && !marks.NetworkCompleted) {
        if (Switched(data.KdIndex, check.Data.KdIndex))
            marks.DrainageChanged = true;
        if (Switched(data.KfIndex, check.Data.KfIndex))
            marks.FarmersChanged = true;
    }
    // From here data holds the checked values even when the store below fails.
    data = std::move(check.Data);
    if (key == "Internal") // the n.a. rules of the relations follow the aquifer types
        data.ClearPhreaticRelations(data.NrOfIntPoly);
    // Element 0 of the new work area is kept as SavedQinf.
    if (key == "Qinflow")
        data.SavedQinf = data.PolyWork[0];
    // Marks raised above stay set after a failed store.
    if (!Store(data, group)) {
        out.Failed = true;
        return out; // the store has told what failed
    }
    out.Stored = true;
    // The check's warnings come first, and the lead-on messages are appended after them.
    out.Messages = std::move(check.Warnings);
    if (group.Seasonal)
        LeadOnSeasonal(key, marks, out);
    else
        LeadOnPolygonal(key, marks, out);
    return out;
}

} // namespace varnelux
