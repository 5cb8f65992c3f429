/*
 * Writes the given text as test.inp in a fresh temporary folder, points a TDataMod at that file,
 * runs the data test and compares its verdict with the error list written beside it.
 */
#include "tests/support/DataTestRun.h"

#include <sstream>

namespace varnelux::testing {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TDataTestRun RunDataTestOn(const std::string& inputText)
{
    TTempFolder folder;
    WriteText(folder / "test.inp", inputText);
    TDataMod dataMod;
    dataMod.StartFolder = folder.Path();
    dataMod.SaveFileName = (folder / "test.inp").string();
    TDataTestRun run;
    TErrorListCheck verdict;
    run.End = RunDataTest(dataMod, run.State, verdict);
    const std::filesystem::path list = folder / ErrorListName;
    // With errors, the list file must hold exactly the verdict's lines; without errors, the file
    // must not exist at all.
    run.ReportMatches = verdict.Errors ? Lines(ReadText(list)) == verdict.Lines : !std::filesystem::exists(list);
    for (size_t i = 0; i < verdict.Lines.size(); ++i)
        (i < 2 ? run.Header : run.Problems).push_back(verdict.Lines[i]);
    return run;
}

} // namespace varnelux::testing
