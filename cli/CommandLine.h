// The command line of varnelux-calc, parsed into what to do and with which
// files; main dispatches on the command. The commands `vary`, `export` and
// `collect` parse their own arguments.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace varnelux::cli {

enum class TCommand {
    Help,     // --help
    Check,    // --check FILE.inp: the data test only
    Run,      // FILE.inp: a whole calculation run
    RunMany,  // FILE1.inp FILE2.inp …: independent runs at the same time
    Vary,     // vary …: variant input files of one data set
    Export,   // export …: results as CSV or GeoJSON
    Collect,  // collect …: one result of every output file of a folder
    Invalid,  // a usage error, described in Error
};

struct TCommandLine {
    TCommand Command = TCommand::Invalid;
    std::filesystem::path InputFile;                // Check and Run
    std::vector<std::filesystem::path> InputFiles;  // RunMany
    std::vector<std::string> Arguments;             // what follows vary, export, collect
    std::string Error;
    bool Quiet = false;                 // --quiet: no wait texts or progress bar
    std::filesystem::path OutputDir;    // --output-dir DIR: result files and "error.lst" there
    int UntilYear = 0;                  // --until-year Y: a series stops after year Y; 0: runs on
    int Jobs = 0;                       // -j N: runs at the same time; 0: one per processor core
    bool Balance = false;               // --balance: the water and salt balance beside the results
};

// `arguments` without the program name.
TCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

} // namespace varnelux::cli
