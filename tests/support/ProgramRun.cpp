/*
 * Runs a program through the shell inside a test folder and collects its exit status and its
 * output lines. CountStarting then counts lines of that output by their prefix.
 */
#include "tests/support/ProgramRun.h"

#include "tests/support/DataTestRun.h"

#include <sys/wait.h>

#include <cstdlib>

namespace varnelux::testing {

size_t TProgramRun::CountStarting(const std::string& start) const
{
    return static_cast<size_t>(std::count_if(Out.begin(), Out.end(), [&](const std::string& line) {
        // rfind from position 0 can match only at the start of the line, so an empty `start`
        // counts every line.
        return line.rfind(start, 0) == 0;
    }));
}

TProgramRun RunProgram(const std::string& program, const TTempFolder& folder, const std::string& arguments)
{
    const std::string command = "cd '" + folder.Path().string() + "' && '" + program + "' " + arguments +
                                " </dev/null >out.txt 2>err.txt";
    const int status = std::system(command.c_str());
    TProgramRun run;
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Out = Lines(ReadText(folder / "out.txt"));
    run.Err = Lines(ReadText(folder / "err.txt"));
    return run;
}

} // namespace varnelux::testing
