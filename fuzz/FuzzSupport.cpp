/*
 * Per-process folder and raw byte I/O for the harnesses. The folder is made once on first call,
 * named with the process id so parallel fuzzers stay apart, and removed at exit. The reads and
 * writes report no errors.
 */
#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace varnelux::fuzz {

namespace {

// Registered with atexit, so any error is dropped rather than thrown while exiting.
void RemoveFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(FuzzFolder(), ignored);
}

} // namespace

const std::filesystem::path& FuzzFolder()
{
    static const std::filesystem::path folder = [] {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("varnelux-fuzz-" + std::to_string(getpid()));
        // The throwing overload is used, so a folder that cannot be made raises on first use.
        std::filesystem::create_directories(path);
        std::atexit(RemoveFolder);
        return path;
    }();
    return folder;
}

void WriteBytes(const std::filesystem::path& file, const std::string& text)
{
    // trunc keeps a longer earlier input from leaving its tail behind.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::string ReadBytes(const std::filesystem::path& file)
{
    // A file that cannot be opened gives an empty string.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace varnelux::fuzz
