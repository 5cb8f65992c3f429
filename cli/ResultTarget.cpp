/*
 * Sends a command's output to standard output when the target is "-", or otherwise through
 * WriteStreamAtomically, and turns a TFileError into a message on err and false.
 */
#include "cli/ResultTarget.h"

#include "data/TextFile.h"

#include <iostream>

namespace varnelux::cli {

namespace fs = std::filesystem;

bool WriteResult(const fs::path& target, const std::function<void(std::ostream&)>& write, std::ostream& out,
                 std::ostream& err)
{
    try {
        if (target == "-") {
            write(out);
            out.flush();
            return static_cast<bool>(out);
        }
        WriteStreamAtomically(target, write);
        return true;
    } catch (const TFileError& error) {
        err << "varnelux-calc: " << error.what() << "\n";
        return false;
    }
}

} // namespace varnelux::cli
