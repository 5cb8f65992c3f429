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
        else if (argument == "--quiet")
            line.Quiet = true;
        else if (argument == "--yes" || argument == "--no") {
            const int answer = argument == "--yes" ? 1 : -1;
            if (line.Answer == -answer)
                return Invalid("give --yes or --no, not both");
            line.Answer = answer;
        }
        else if (argument.size() > 1 && argument.front() == '-')
            return Invalid("unknown option " + argument);
        else
            files.push_back(argument);
    }
    if (files.size() != 1) {
        if (!files.empty())
            return Invalid("give one input file only");
        return Invalid(check ? "--check needs an input file" : "no input file given");
    }
    line.Command = check ? TCommand::Check : TCommand::Run;
    line.InputFile = files.front();
    return line;
}

} // namespace varnelux::cli
