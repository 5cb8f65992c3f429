// The files named on the command line: every command says in the same words
// why one cannot be used, with the system's reason.
#pragma once

#include "cli/CommandLine.h"

#include <filesystem>
#include <string>

namespace varnelux::cli {

// Empty when `file` can be opened for reading; otherwise the line to print,
// "the input file NAME cannot be read: No such file or directory", with the
// name as the user gave it.
std::string UnreadableInput(const std::filesystem::path& file, const std::filesystem::path& name);

struct TCommandFiles {
    std::filesystem::path Input;         // full path
    std::filesystem::path ResultFolder;  // --output-dir as a full path; empty: beside the input
    std::filesystem::path ListFolder;    // where "error.lst" goes
    std::string Problem;                 // the line to print when a file cannot be used
};

// The input file of `line` and the folders of its results, relative to
// `startFolder`; the output folder (and its parents) is made where missing.
TCommandFiles CommandFiles(const TCommandLine& line, const std::filesystem::path& startFolder);

} // namespace varnelux::cli
