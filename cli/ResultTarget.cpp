#include "cli/ResultTarget.h"

#include "data/TextFile.h"

#include <fstream>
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
        fs::path temporary = target;
        temporary += ".part";
        {
            std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
            if (!file)
                throw TFileError("The file " + temporary.string() + " cannot be created.");
            write(file);
            file.close();
            if (!file)
                throw TFileError("The file " + temporary.string() + " could not be written.");
        }
        std::error_code error;
        fs::rename(temporary, target, error);
        if (error) {
            fs::remove(temporary, error);
            throw TFileError("The file " + target.string() + " cannot be put in place.");
        }
        return true;
    } catch (const TFileError& error) {
        std::error_code ignored;
        fs::path temporary = target;
        temporary += ".part";
        if (target != "-")
            fs::remove(temporary, ignored);
        err << "varnelux-calc: " << error.what() << "\n";
        return false;
    }
}

} // namespace varnelux::cli
