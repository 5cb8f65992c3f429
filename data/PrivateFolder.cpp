/*
 * Makes a scratch folder with a random name under the temporary folder, and removes it with all
 * its content when the object is destroyed.
 */
#include "data/PrivateFolder.h"

#include "data/TextFile.h"

#include <random>

namespace varnelux {

namespace fs = std::filesystem;

TPrivateFolder::TPrivateFolder(const std::string& prefix)
{
    std::random_device seed;
    std::mt19937_64 random(seed());
    std::error_code error;
    const fs::path base = fs::temp_directory_path(error);
    if (error)
        throw TFileError("No temporary folder is available: " + error.message());
    // Up to 100 random names below 10^12 are tried; a name that already exists is passed over, and
    // if every try fails a TFileError is thrown.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = base / (prefix + std::to_string(random() % 1000000000000ULL));
        // create_directory is false for a folder that exists: that name is someone else's.
        if (fs::create_directory(candidate, error)) {
            path_ = candidate;
            return;
        }
    }
    throw TFileError("No private folder can be made in " + base.string() + ".");
}

TPrivateFolder::~TPrivateFolder()
{
    std::error_code ignored;
    // Errors are ignored, so the destructor never throws.
    fs::remove_all(path_, ignored);
}

} // namespace varnelux
