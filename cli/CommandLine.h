// The command line of varnelux-calc, parsed into what to do and with which
// file; main dispatches on the command.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace varnelux::cli {

enum class TCommand {
    Help,     // --help
    Check,    // --check FILE.inp: the data test only
    Run,      // FILE.inp: a whole calculation run
    Invalid,  // a usage error, described in Error
};

struct TCommandLine {
    TCommand Command = TCommand::Invalid;
    std::filesystem::path InputFile;
    std::string Error;
    bool Quiet = false;                 // --quiet: no wait texts or progress bar
    std::filesystem::path OutputDir;    // --output-dir DIR: result files and "error.lst" there
    int UntilYear = 0;                  // --until-year Y: a series stops after year Y; 0: runs on
};

// `arguments` without the program name.
TCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

} // namespace varnelux::cli
