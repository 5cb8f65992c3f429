/*
 * Reloads and stores working group files so their not-applicable values follow the indices and
 * areas in memory. Each pass chains its loads and stores with &&, so it stops at the first failing
 * read or write and reports false.
 */
#include "input/GroupPasses.h"

namespace varnelux {

namespace {

// Well and re-use data, read and written with the number of seasons the
// files hold.
bool RestoreWellGroups(TDataMod& data)
{
    // The files still hold the previous number of seasons, so that count is set for reading and
    // writing. It is put back afterwards even when a step failed, because the && chain only stops
    // early and does not leave the function.
    const int seasons = data.NrOfSeasons;
    data.NrOfSeasons = data.PrevNrOfSeasons;
    const bool done = data.LoadSeasonGroup(17, 2) && data.StoreSeasonGroup(17, 2) &&
                      data.LoadSeasonGroup(20, 2) && data.StoreSeasonGroup(20, 2);
    data.NrOfSeasons = seasons;
    return done;
}

} // namespace

bool NormaliseDrainage(TDataMod& data)
{
    // Loading "Drainage" sets −1 wherever Kd is below 1.
    return data.LoadPolyGroup(8, 4) && data.LoadPolyGroup(9, 3) && data.StorePolyGroup(9, 3) &&
           RestoreWellGroups(data);
}

bool NormaliseAquifer(TDataMod& data)
{
    return data.LoadPolyGroup(2, 4) && data.ReadRelationsFile(TRelationsMode::Started) &&
           data.WriteRelationsFile(false) && data.LoadPolyGroup(12, 3) &&
           data.StorePolyGroup(12, 3) && RestoreWellGroups(data);
}

bool RefreshSeasonalGroups(TDataMod& data)
{
    // A pending change of seasons, or a count that differs from the files, returns true without
    // touching any file.
    if (data.SeasonChange != 0 || data.NrOfSeasons != data.PrevNrOfSeasons)
        return true;
    if (!data.LoadPolyGroup(8, 4))
        return false;
    for (auto [file, rows] : {std::pair{18, 4}, {15, 4}, {16, 4}, {19, 4}, {7, 3}})
        if (!data.LoadSeasonGroup(file, rows) || !data.StoreSeasonGroup(file, rows))
            return false;
    return true;
}

} // namespace varnelux
