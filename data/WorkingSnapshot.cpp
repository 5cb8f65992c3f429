/*
 * Captures the data set and the bytes of group files 0 to 20 when constructed, and Restore later
 * puts both back as they were. A file that was not a regular file, or could not be opened, at
 * capture is recorded as absent, so Restore deletes whatever stands in its place. Restore copies
 * the data set back first, keeps the caller's front end, and then rewrites or removes each file in
 * turn. A failing file is reported and the remaining files are still restored.
 */
#include "data/WorkingSnapshot.h"

#include "data/TextFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace varnelux {

TWorkingSnapshot::TWorkingSnapshot(const TDataMod& data) : data_(data)
{
    // Files are pushed in number order, so files_[n] belongs to group file n when Restore indexes
    // it.
    for (int number = 0; number <= 20; ++number) {
        const std::filesystem::path file = data.GroupFile(TDataMod::GroupFileName(number));
        std::error_code ec;
        std::ifstream in;
        // The error_code overload cannot throw, so a status error makes the file count as absent.
        if (std::filesystem::is_regular_file(file, ec))
            in.open(file, std::ios::binary);
        if (!in.is_open()) {
            files_.emplace_back();
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        files_.emplace_back(text.str());
    }
}

bool TWorkingSnapshot::Restore(TDataMod& data) const
{
    // The front end stays the caller's: it may have been rebound since.
    TFrontEnd frontEnd = data.FrontEnd;
    // The data set is assigned before the loop, so the file paths below come from the snapshot's
    // GroupFile and not from the caller's current state.
    data = data_;
    data.FrontEnd = frontEnd;
    bool restored = true;
    for (int number = 0; number <= 20; ++number) {
        const std::filesystem::path file = data.GroupFile(TDataMod::GroupFileName(number));
        const std::optional<std::string>& text = files_[static_cast<size_t>(number)];
        try {
            if (text)
                WriteFileAtomically(file, *text);
            else if (std::error_code ec; std::filesystem::is_regular_file(file, ec)) {
                std::filesystem::remove(file, ec);
                if (ec)
                    throw TFileError(file.string() + ": " + ec.message());
            }
        } catch (const TFileError& error) {
            // The loop goes on after a failure, and restored ends up as the return value of the
            // last ReportFailure call.
            restored = data.ReportFailure(std::string("A working file could not be restored\n") +
                                          error.what());
        }
    }
    return restored;
}

} // namespace varnelux
