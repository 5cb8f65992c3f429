// A fresh, empty folder under the system's temporary folder for one test,
// removed with everything in it when the test ends.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace varnelux::testing {

class TTempFolder {
public:
    TTempFolder();
    ~TTempFolder();
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// The whole content of a text file ("" when it does not exist).
std::string ReadText(const std::filesystem::path& file);
void WriteText(const std::filesystem::path& file, const std::string& text);

// The names of the files in `folder` that a run leaves only while it runs:
// temporary result files (".part"), temporary lists (".tmp~") and run locks
// (".lock"). Empty when every run there has ended cleanly.
std::vector<std::string> RunLeftovers(const std::filesystem::path& folder);

} // namespace varnelux::testing
