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
    run.End = RunDataTest(dataMod, run.State);
    std::vector<std::string> lines = Lines(ReadText(folder / ErrorListName));
    for (size_t i = 0; i < lines.size(); ++i)
        (i < 2 ? run.Header : run.Problems).push_back(lines[i]);
    return run;
}

} // namespace varnelux::testing
