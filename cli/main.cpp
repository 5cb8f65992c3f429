// varnelux-calc: Varnelux without the desktop program. main parses the
// command line and hands over to the command's own routine; the folder the
// program was started in is the start folder of the engine.
#include "cli/CheckCommand.h"
#include "cli/CommandLine.h"
#include "cli/ExitCodes.h"
#include "cli/HelpText.h"
#include "cli/RunCommand.h"
#include "data/TemporaryFiles.h"

#include <filesystem>
#include <iostream>
#include <new>

using namespace varnelux::cli;

namespace {

int Dispatch(int argc, char** argv)
{
    const TCommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    std::error_code ec;
    const std::filesystem::path startFolder = std::filesystem::current_path(ec);
    if (ec) {
        std::cerr << "varnelux-calc: the current folder cannot be found: " << ec.message() << "\n";
        return ExitUsage;
    }
    switch (line.Command) {
    case TCommand::Help:
        std::cout << HelpText();
        return ExitSuccess;
    case TCommand::Check:
        return RunCheckCommand(line.InputFile, startFolder, std::cout, std::cerr);
    case TCommand::Run:
        return RunCommand(line, startFolder, std::cout, std::cerr);
    case TCommand::Invalid:
        break;
    }
    std::cerr << "varnelux-calc: " << line.Error << " (see varnelux-calc --help)\n";
    return ExitUsage;
}

} // namespace

// Ctrl-C or a termination request removes the run's temporary files; an
// allocation that fails ends the program with a message, not an abort (the
// run has removed its temporary files by then).
int main(int argc, char** argv)
{
    varnelux::RemoveTemporaryFilesOnInterrupt();
    try {
        return Dispatch(argc, argv);
    } catch (const std::bad_alloc&) {
        std::cerr << "varnelux-calc: there is not enough memory for this input; stopped, the result files are unchanged.\n";
        return ExitUsage;
    }
}
