/*
 * Runs only the data test behind `--check`, without a calculation. The input file and list folder
 * are resolved first. The test reports through an error-list check, and the problem lines it
 * collects are printed. A file that cannot be used, or a file error thrown during the test, gives
 * the usage status. A clean test gives success, and found errors give the input-errors status.
 */
#include "cli/CheckCommand.h"

#include "cli/ExitCodes.h"
#include "cli/Files.h"
#include "data/TextFile.h"
#include "data/UDataMod.h"
#include "model/season/ModelState.h"
#include "model/datatest/UDataTest.h"

#include <ostream>

namespace varnelux::cli {

namespace fs = std::filesystem;

int RunCheckCommand(const TCommandLine& line, const fs::path& startFolder, std::ostream& out,
                    std::ostream& err)
{
    const TCommandFiles files = CommandFiles(line, startFolder);
    if (!files.Problem.empty()) {
        err << "varnelux-calc: " << files.Problem << "\n";
        return ExitUsage;
    }
    const fs::path& file = files.Input;
    const fs::path& listFolder = files.ListFolder;

    TDataMod dataMod;
    dataMod.StartFolder = listFolder;
    dataMod.DataFolder = file.parent_path();
    // The one given file serves as input, save and run file alike.
    dataMod.InputFileName = dataMod.SaveFileName = dataMod.RunInputFile = file.string();
    TModelState state;
    try {
        TErrorListCheck check;
        if (RunDataTest(dataMod, state, check) == TDataTestEnd::InputUnreadable) {
            err << "varnelux-calc: " << UnreadableInput(file, line.InputFile) << "\n";
            return ExitUsage;
        }
        if (!check.Errors) {
            out << "No errors found in " << file.string() << "\n";
            return ExitSuccess;
        }
        // The first two lines of the list are not printed; from the third line on, each line goes
        // to `out`.
        for (size_t i = 2; i < check.Lines.size(); ++i)
            out << check.Lines[i] << "\n";
        return ExitInputErrors;
    } catch (const TFileError& error) {
        err << "varnelux-calc: " << error.what() << "\n";
        return ExitUsage;
    }
}

} // namespace varnelux::cli
