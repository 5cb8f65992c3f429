/*
 * Derives the names and folders that "Save all/calculate" uses, from the chosen path and the data
 * set's file names.
 */
#include "input/SaveNames.h"

#include "data/UDataMod.h"

#include <algorithm>

namespace varnelux {

namespace fs = std::filesystem;

fs::path InputSaveName(const fs::path& chosen)
{
    fs::path name = chosen;
    // For example, "run.dat" becomes "run.inp", and "run" becomes "run.inp".
    name.replace_extension(".inp");
    return name;
}

int DotsInFileName(const fs::path& file)
{
    const std::string name = file.filename().string();
    // Only the last component counts: "c:/a.b/run.inp" gives 1 and "run.x.inp" gives 2.
    return static_cast<int>(std::count(name.begin(), name.end(), '.'));
}

fs::path SeriesFolder(const TDataMod& data)
{
    const fs::path folder = fs::path(data.RunInputFile).parent_path();
    // A file name without a folder gives an empty parent, and then the start folder is used.
    return folder.empty() ? data.StartFolder : folder;
}

fs::path SaveOldFolder(const TDataMod& data, const fs::path& current)
{
    if (!data.SaveFileName.empty())
        return fs::path(data.SaveFileName).parent_path();
    if (!data.InputFileName.empty())
        return fs::path(data.InputFileName).parent_path();
    return current;
}

bool SameFolder(const fs::path& a, const fs::path& b)
{
    const auto normal = [](const fs::path& folder) {
        std::error_code error;
        // Errors are collected in `error` instead of thrown. A trailing separator leaves an empty
        // filename, so the parent is taken to make "dir/" and "dir" compare equal.
        fs::path path = fs::weakly_canonical(fs::absolute(folder, error), error).lexically_normal();
        return path.has_filename() ? path : path.parent_path();
    };
    return normal(a) == normal(b);
}

} // namespace varnelux
