/*
 * Creates and removes per-test temporary folders, and reads and writes whole files in binary mode,
 * so line ends such as CR LF come back byte for byte.
 */
#include "tests/support/TempFolder.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace varnelux::testing {

TTempFolder::TTempFolder()
{
    static std::atomic<int> counter{0};
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    // The process id, the clock count and a per-process counter together keep two folders apart,
    // whether they are made in one process within the same clock tick or by parallel test
    // processes.
    path_ = std::filesystem::temp_directory_path() /
            ("varnelux-test-" + std::to_string(getpid()) + "-" + std::to_string(stamp) + "-" +
             std::to_string(counter++));
    // create_directories returns false when the folder already exists, so a reused name throws
    // rather than sharing another test's files.
    if (!std::filesystem::create_directories(path_))
        throw std::runtime_error("cannot create " + path_.string());
}

TTempFolder::~TTempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

std::vector<std::string> RunLeftovers(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (extension == ".part" || extension == ".tmp~" || extension == ".lock")
            names.push_back(entry.path().filename().string());
    }
    return names;
}

} // namespace varnelux::testing
