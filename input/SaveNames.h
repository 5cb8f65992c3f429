// The names and folders of "Save all/calculate": which input file a save
// writes, and where a series with annual input changes must keep its files.
#pragma once

#include <filesystem>
#include <string>

namespace varnelux {

class TDataMod;

// The chosen name with its extension changed to ".inp".
std::filesystem::path InputSaveName(const std::filesystem::path& chosen);

// Dots in the file name itself (not in its folders): more than one is
// refused, since the result files are named by replacing the extension.
int DotsInFileName(const std::filesystem::path& file);
inline bool TooManyDots(const std::filesystem::path& file) { return DotsInFileName(file) > 1; }

// The folder in which every input file of a running series is saved: the
// folder of the series' first file, the start folder when that has none.
std::filesystem::path SeriesFolder(const TDataMod& data);

// The folder whose working files a save leaves: that of SaveFileName, else of
// InputFileName, else `current`.
std::filesystem::path SaveOldFolder(const TDataMod& data, const std::filesystem::path& current);

// Two paths name the same folder (after making them absolute and normal).
bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b);

} // namespace varnelux
