#include "input/SaveNames.h"

#include "data/UDataMod.h"

#include <algorithm>

namespace varnelux {

namespace fs = std::filesystem;

fs::path InputSaveName(const fs::path& chosen)
{
    fs::path name = chosen;
    name.replace_extension(".inp");
    return name;
}

int DotsInFileName(const fs::path& file)
{
    const std::string name = file.filename().string();
    return static_cast<int>(std::count(name.begin(), name.end(), '.'));
}

fs::path SeriesFolder(const TDataMod& data)
{
    const fs::path folder = fs::path(data.RunInputFile).parent_path();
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
    std::error_code error;
    const fs::path left = fs::weakly_canonical(fs::absolute(a, error), error);
    const fs::path right = fs::weakly_canonical(fs::absolute(b, error), error);
    return left.lexically_normal() == right.lexically_normal();
}

} // namespace varnelux
