/*
 * Builds the names of the working group files and handles them as one set: it maps numbers 0 … 20
 * to names, counts internal and external polygons from Kie, deletes the set from a folder and
 * moves it between folders. Deleting and moving both walk the same numbers 0 … 20 through
 * GroupFileName, so they reach exactly the files that it names.
 */
#include "data/UDataMod.h"

#include <system_error>

namespace varnelux {

TDataMod::TDataMod() = default;

std::string TDataMod::GroupFileName(int number)
{
    // Number 0 gets no padding and 1 … 9 get a leading "0": 7 gives "Name07", while 15 gives
    // "Name15".
    if (number == 0)
        return "Name0";
    return std::string("Name") + (number < 10 ? "0" : "") + std::to_string(number);
}

void TDataMod::CountPolygons()
{
    NrOfIntPoly = 0;
    NrOfExtPoly = 0;
    // Any other Kie value, such as −1 for a polygon to be removed, counts for neither kind.
    for (int k : Kie) {
        if (k == 1)
            ++NrOfIntPoly;
        else if (k == 2)
            ++NrOfExtPoly;
    }
}

void TDataMod::DeleteGroupFiles() const { DeleteGroupFilesIn(DataFolder); }

void TDataMod::DeleteGroupFilesIn(const std::filesystem::path& folder)
{
    // Numbers 0 … 20 give the whole range of working file names that GroupFileName produces.
    for (int number = 0; number <= 20; ++number) {
        std::error_code ignored; // a file that is not there needs no deleting
        std::filesystem::remove(folder / GroupFileName(number), ignored);
    }
}

bool TDataMod::MoveGroupFiles(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::error_code ec;
    // If both paths name the same folder, nothing is moved and the call succeeds. If the check
    // itself fails, ec is set and the loop still runs.
    if (std::filesystem::equivalent(from, to, ec))
        return true;
    bool moved = true;
    for (int number = 0; number <= 20; ++number) {
        const std::filesystem::path source = from / GroupFileName(number);
        const std::filesystem::path target = to / GroupFileName(number);
        // An absent file is skipped and does not count as a failure.
        if (!std::filesystem::exists(source, ec))
            continue;
        std::filesystem::rename(source, target, ec);
        // A failed rename sets ec, which starts the copy-and-remove path.
        if (ec) {
            // Another file system: copy, then remove the original.
            ec.clear();
            std::filesystem::copy_file(source, target,
                                       std::filesystem::copy_options::overwrite_existing, ec);
            if (!ec)
                std::filesystem::remove(source, ec);
            // One failed copy or removal makes the result false, but the loop still tries the
            // remaining files.
            if (ec)
                moved = false;
        }
    }
    return moved;
}

} // namespace varnelux
