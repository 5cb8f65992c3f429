#include "cli/CommandLine.h"

namespace varnelux::cli {

namespace {

TCommandLine Invalid(std::string error)
{
    TCommandLine line;
    line.Error = std::move(error);
    return line;
}

} // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    TCommandLine line;
    bool check = false;
    std::vector<std::string> files;
    for (const std::string& argument : arguments) {
        if (argument == "--help" || argument == "-h") {
            line.Command = TCommand::Help;
            return line;
        }
        if (argument == "--check")
            check = true;
        else if (argument.size() > 1 && argument.front() == '-')
            return Invalid("unknown option " + argument);
        else
            files.push_back(argument);
    }
    if (!check)
        return Invalid(files.empty() ? "no input file given" : "use --check FILE.inp to test an input file");
    if (files.size() != 1)
        return Invalid(files.empty() ? "--check needs an input file" : "give one input file only");
    line.Command = TCommand::Check;
    line.InputFile = files.front();
    return line;
}

} // namespace varnelux::cli
