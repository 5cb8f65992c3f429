#include "cli/CheckCommand.h"

#include "cli/ExitCodes.h"
#include "data/TextFile.h"
#include "data/UDataMod.h"
#include "model/ModelState.h"
#include "model/UDataTest.h"

#include <ostream>

namespace varnelux::cli {

int RunCheckCommand(const std::filesystem::path& inputFile, const std::filesystem::path& startFolder,
                    std::ostream& out, std::ostream& err)
{
    std::error_code ec;
    const std::filesystem::path file = std::filesystem::absolute(inputFile, ec).lexically_normal();
    if (ec || !std::filesystem::exists(file, ec)) {
        err << "varnelux-calc: " << inputFile.string() << ": no such file\n";
        return ExitUsage;
    }
    if (std::filesystem::is_directory(file, ec)) {
        err << "varnelux-calc: " << inputFile.string() << " is a folder, not an input file\n";
        return ExitUsage;
    }
    if (!std::filesystem::is_regular_file(file, ec)) {
        err << "varnelux-calc: " << inputFile.string() << " is not a regular file, not an input file\n";
        return ExitUsage;
    }

    TDataMod dataMod;
    dataMod.StartFolder = startFolder;
    dataMod.DataFolder = file.parent_path();
    dataMod.InputFileName = dataMod.SaveFileName = dataMod.RunInputFile = file.string();
    TModelState state;
    try {
        TErrorListCheck check;
        if (RunDataTest(dataMod, state, check) == TDataTestEnd::InputUnreadable) {
            err << "varnelux-calc: " << inputFile.string() << " cannot be read\n";
            return ExitUsage;
        }
        if (!check.Errors) {
            out << "No errors found in " << file.string() << "\n";
            return ExitSuccess;
        }
        for (size_t i = 2; i < check.Lines.size(); ++i)
            out << check.Lines[i] << "\n";
        return ExitInputErrors;
    } catch (const TFileError& error) {
        err << "varnelux-calc: " << error.what() << "\n";
        return ExitUsage;
    }
}

} // namespace varnelux::cli
