/*
 * Resolves the files named on the command line against the start folder and words why one cannot
 * be used. UnreadableInput tries the file and turns any failure into a printable line.
 * CommandFiles uses it and then, when an output folder is given, makes and checks that folder and
 * points the result and list folders at it.
 */
#include "cli/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace varnelux::cli {

namespace fs = std::filesystem;

std::string UnreadableInput(const fs::path& file, const fs::path& name)
{
    std::error_code ec;
    int reason = 0;
    // Folders are caught before fopen, which can succeed on a folder, and reported with the text
    // for EISDIR.
    if (fs::is_directory(file, ec)) {
        reason = EISDIR;
    } else if (fs::exists(file, ec) && !fs::is_regular_file(file, ec)) {
        // A device or a pipe may never end: only regular files are input files.
        return "the input file " + name.string() + " is not a regular file and cannot be read";
    } else if (std::FILE* opened = std::fopen(file.c_str(), "rb")) {
        std::fclose(opened);
        return "";
    } else {
        // errno is read straight after the failed fopen, before any other call can change it.
        reason = errno;
    }
    return "the input file " + name.string() + " cannot be read: " + std::strerror(reason);
}

TCommandFiles CommandFiles(const TCommandLine& line, const fs::path& startFolder)
{
    TCommandFiles files;
    files.Input = (startFolder / line.InputFile).lexically_normal();
    files.ListFolder = startFolder;
    files.Problem = UnreadableInput(files.Input, line.InputFile);
    // An unusable input stops here: the output folder is neither made nor checked.
    if (!files.Problem.empty() || line.OutputDir.empty())
        return files;
    const fs::path folder = (startFolder / line.OutputDir).lexically_normal();
    std::error_code ec;
    fs::create_directories(folder, ec);
    // If creation reports no error but the path still is no folder, the text for ENOTDIR gives the
    // reason.
    if (ec)
        files.Problem = "the folder " + line.OutputDir.string() + " cannot be made: " + ec.message();
    else if (!fs::is_directory(folder, ec))
        files.Problem = "the folder " + line.OutputDir.string() + " cannot be used: " + std::strerror(ENOTDIR);
    else
        files.ResultFolder = files.ListFolder = folder;
    return files;
}

} // namespace varnelux::cli
