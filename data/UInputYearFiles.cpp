// Names of the year files of a series with annual input changes.
#include "data/UInputData.h"

namespace varnelux {

// Drops the extension and appends the year and ".inp": "series.inp" with year 3 gives
// "series3.inp".
std::filesystem::path YearFileName(const std::filesystem::path& seriesFile, int year)
{
    std::filesystem::path name = seriesFile;
    name.replace_extension();
    name += std::to_string(year);
    name += ".inp";
    return name;
}

// A run input file wins, and without an annual base name the input file itself is the series.
// Otherwise the previous year's suffix is cut from the base stem: "run4.inp" for year 5 gives
// "run.inp". For year 2 the stem is left as it is.
std::filesystem::path SeriesFileName(const TDataMod& data, int year)
{
    if (!data.RunInputFile.empty())
        return data.RunInputFile;
    if (data.AnnualBaseName.empty())
        return data.InputFileName;
    std::filesystem::path base = data.AnnualBaseName;
    const std::string suffix = std::to_string(year - 1);
    std::string stem = base.stem().string();
    // Only a file of year 2 or later carries a suffix, and only where it is there.
    if (year > 2 && stem.size() > suffix.size() &&
        stem.compare(stem.size() - suffix.size(), suffix.size(), suffix) == 0)
        base.replace_filename(stem.substr(0, stem.size() - suffix.size()) +
                              base.extension().string());
    return base;
}

std::filesystem::path AnnualSaveFileName(const TDataMod& data, int year)
{
    return YearFileName(SeriesFileName(data, year), year);
}

// Prefers the year file, then the annual base file, and falls back to the series path even when
// that does not exist. Errors from exists count as "not there".
std::filesystem::path AnnualReadFileName(const TDataMod& data, int year)
{
    std::error_code ec;
    const std::filesystem::path series = SeriesFileName(data, year);
    const std::filesystem::path yearFile = YearFileName(series, year);
    if (std::filesystem::exists(yearFile, ec))
        return yearFile;
    if (!data.AnnualBaseName.empty() && std::filesystem::exists(data.AnnualBaseName, ec))
        return data.AnnualBaseName;
    return series;
}

} // namespace varnelux
