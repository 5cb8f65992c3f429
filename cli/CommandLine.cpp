#include "cli/CommandLine.h"

#include "data/NumText.h"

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
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string argument = arguments[i];
        // An option's value follows it, or stands after "=" in the same word.
        std::string value;
        bool valueGiven = false;
        if (size_t equals = argument.find('='); argument.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = argument.substr(equals + 1);
            argument.resize(equals);
            valueGiven = true;
        }
        auto takeValue = [&]() {
            if (!valueGiven && i + 1 < arguments.size()) {
                value = arguments[++i];
                valueGiven = true;
            }
            return valueGiven && !value.empty();
        };
        if (argument == "--help" || argument == "-h") {
            line.Command = TCommand::Help;
            return line;
        }
        if (argument == "--check")
            check = true;
        else if (argument == "--quiet")
            line.Quiet = true;
        else if (argument == "--output-dir") {
            if (!takeValue())
                return Invalid("--output-dir needs a folder");
            line.OutputDir = value;
        } else if (argument == "--until-year") {
            auto year = takeValue() ? ParseInteger(value) : std::nullopt;
            if (!year || *year < 1 || *year > 99)
                return Invalid("--until-year needs a year from 1 to 99");
            line.UntilYear = static_cast<int>(*year);
        } else if (argument.size() > 1 && argument.front() == '-')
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
