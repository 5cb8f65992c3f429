// A folder of one's own under the system's temporary folder, made with a
// name no one else has and removed with all it holds when it goes: scratch
// space that no other run or program shares.
#pragma once

#include <filesystem>
#include <string>

namespace varnelux {

class TPrivateFolder {
public:
    // Throws TFileError when no folder can be made.
    explicit TPrivateFolder(const std::string& prefix = "varnelux-");
    ~TPrivateFolder();
    TPrivateFolder(const TPrivateFolder&) = delete;
    TPrivateFolder& operator=(const TPrivateFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace varnelux
