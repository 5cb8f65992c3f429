// varnelux-calc: Varnelux without the desktop program. main parses the
// command line and hands over to the command's own routine; the folder the
// program was started in is the start folder of the engine.
#include "cli/CheckCommand.h"
#include "cli/CommandLine.h"
#include "cli/ExitCodes.h"
#include "cli/ExportCommand.h"
#include "cli/HelpText.h"
#include "cli/RunCommand.h"
#include "cli/RunManyCommand.h"
#include "cli/VaryCommand.h"

#include <filesystem>
#include <iostream>

using namespace varnelux::cli;

int main(int argc, char** argv)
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
    case TCommand::RunMany:
        return RunManyCommand(line, startFolder, std::cout, std::cerr);
    case TCommand::Vary:
        return VaryCommand(line.Arguments, startFolder, std::cout, std::cerr);
    case TCommand::Export:
        return ExportCommand(line.Arguments, startFolder, std::cout, std::cerr);
    case TCommand::Collect:
        return CollectCommand(line.Arguments, startFolder, std::cout, std::cerr);
    case TCommand::Invalid:
        break;
    }
    std::cerr << "varnelux-calc: " << line.Error << " (see varnelux-calc --help)\n";
    return ExitUsage;
}
