#include "tests/cli/CalcProgram.h"

#ifdef VARNELUX_CALC

#include "tests/support/DataTestRun.h"

#include <sys/wait.h>

#include <cstdlib>

namespace varnelux::testing {

TCalcRun Calc(const TTempFolder& start, const std::string& arguments)
{
    const std::string command = "cd '" + start.Path().string() + "' && '" VARNELUX_CALC "' " + arguments
                                + " </dev/null >out.txt 2>err.txt";
    const int status = std::system(command.c_str());
    TCalcRun run;
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Out = Lines(ReadText(start / "out.txt"));
    run.Err = Lines(ReadText(start / "err.txt"));
    return run;
}

std::string Grid()
{
    return ReadText(std::filesystem::path(VARNELUX_SOURCE_DIR) / "tests/fixtures/grid3x3.inp");
}

std::string UnstableGrid()
{
    std::string text = Grid();
    for (size_t at = text.find("   2.000  -1.000"); at != std::string::npos; at = text.find("   2.000  -1.000", at))
        text.replace(at, 16, "   9000.000  -1.000");
    return text;
}

bool NoTemporaryFiles(const std::filesystem::path& folder)
{
    return RunLeftovers(folder).empty();
}

} // namespace varnelux::testing

#endif
