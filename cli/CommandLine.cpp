/*
 * Turns the arguments into one command. A leading subcommand name hands the rest over unparsed.
 * Otherwise options and file names are read in one pass, and the number of files, with `--check`
 * and `-j`, decides between a check, one run or many runs. The first error met returns at once as
 * a line carrying only its message.
 */
#include "cli/CommandLine.h"

#include "data/NumText.h"

namespace varnelux::cli {

namespace {

// Command keeps its default, Invalid, so every field but Error stays at its default.
TCommandLine Invalid(std::string error)
{
    TCommandLine line;
    line.Error = std::move(error);
    return line;
}

struct TSubcommand {
    const char* Name;
    TCommand Command;
};

// Only the first argument is compared with these names; the same word later on the line counts as
// a file name.
constexpr TSubcommand Subcommands[] = {
    {"vary", TCommand::Vary}, {"export", TCommand::Export}, {"collect", TCommand::Collect}};

} // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    TCommandLine line;
    if (!arguments.empty()) {
        for (const TSubcommand& sub : Subcommands) {
            if (arguments.front() == sub.Name) {
                line.Command = sub.Command;
                line.Arguments.assign(arguments.begin() + 1, arguments.end());
                return line;
            }
        }
    }
    bool check = false;
    bool jobsGiven = false;
    std::vector<std::string> files;
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string argument = arguments[i];
        // An option's value follows it, or stands after "=" in the same word.
        std::string value;
        bool valueGiven = false;
        // Only words beginning with "--" are split at their first '='. "--output-dir=out" becomes
        // "--output-dir" with the value "out"; "-j=4" stays one word.
        if (size_t equals = argument.find('='); argument.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = argument.substr(equals + 1);
            argument.resize(equals);
            valueGiven = true;
        }
        // Takes the next argument only when no "=" value was given. It reports failure for a
        // missing or empty value, so "--output-dir=" is refused as well.
        auto takeValue = [&]() {
            if (!valueGiven && i + 1 < arguments.size()) {
                value = arguments[++i];
                valueGiven = true;
            }
            return valueGiven && !value.empty();
        };
        // Help returns at once: anything after it is not read, but an error met before it still
        // wins.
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
            // A missing value and text that is no number both end in the same message as a year
            // out of range.
            auto year = takeValue() ? ParseInteger(value) : std::nullopt;
            if (!year || *year < 1 || *year > 99)
                return Invalid("--until-year needs a year from 1 to 99");
            line.UntilYear = static_cast<int>(*year);
        } else if (argument == "--balance")
            line.Balance = true;
        else if (argument == "-j" || argument == "--jobs" || (argument.rfind("-j", 0) == 0 && argument.size() > 2)) {
            // The count comes from "--jobs=8" or from the rest of "-j8". For a bare "-j" or
            // "--jobs" it is empty and taken from the next argument below. The argument[1] test
            // keeps "--jobs" from yielding "obs".
            std::string count = valueGiven ? value : argument.size() > 2 && argument[1] == 'j' ? argument.substr(2) : "";
            if (count.empty()) {
                if (i + 1 == arguments.size())
                    return Invalid(argument + " needs a number of runs");
                count = arguments[++i];
            }
            const auto jobs = ParseInteger(count);
            if (!jobs || *jobs < 1 || *jobs > 1024)
                return Invalid(argument + " needs a whole number of runs from 1 to 1024, not \"" + count + "\"");
            line.Jobs = static_cast<int>(*jobs);
            jobsGiven = true;
        }
        else if (argument.size() > 1 && argument.front() == '-')
            return Invalid("unknown option " + argument);
        else
            files.push_back(argument);
    }
    if (files.empty())
        return Invalid(check ? "--check needs an input file" : "no input file given");
    if (check) {
        if (files.size() != 1)
            return Invalid("--check takes one input file only");
        if (jobsGiven)
            return Invalid("--check runs no calculation: -j does not apply");
        line.Command = TCommand::Check;
        line.InputFile = files.front();
        return line;
    }
    // -j asks for runs that keep their errors beside their input files, also
    // for one file: the form for schedulers that start one run per task.
    if (files.size() == 1 && !jobsGiven) {
        line.Command = TCommand::Run;
        line.InputFile = files.front();
        return line;
    }
    // Several files, or one file given with -j, become independent runs.
    line.Command = TCommand::RunMany;
    line.InputFiles.assign(files.begin(), files.end());
    return line;
}

} // namespace varnelux::cli
