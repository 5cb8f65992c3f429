#include "model/UDataTest.h"

#include "data/TextFile.h"
#include "model/DataTest.h"

#include <optional>

namespace varnelux {

namespace {

// The list belongs in the start folder, named explicitly: an unset folder
// would put it wherever the process happens to be.
std::filesystem::path ErrorListIn(const std::filesystem::path& startFolder)
{
    if (startFolder.empty())
        throw TFileError(std::string("No start folder is set for ") + ErrorListName + ".");
    return startFolder / ErrorListName;
}

} // namespace

std::filesystem::path DataTestInputFile(const TDataMod& dataMod)
{
    if (dataMod.AnnualMode && dataMod.CurrentYear >= 2)
        return dataMod.AnnualBaseName;
    return dataMod.SaveFileName;
}

// The list names the file that was read, which in a series is the year file.
// A test that cannot read on lists why it stopped, so that the list never
// looks clean when the input was not wholly read.
TDataTestEnd RunDataTest(const TDataMod& dataMod, TModelState& state)
{
    const std::filesystem::path errorList = ErrorListIn(dataMod.StartFolder);
    const std::filesystem::path file = DataTestInputFile(dataMod);
    std::vector<std::string> lines{ErrorListHeader + file.string(), ""};
    TDataTestEnd end = TDataTestEnd::Read;
    std::optional<TTextReader> reader;
    try {
        reader.emplace(file);
    } catch (const TFileError& error) {
        lines.push_back(std::string(" ") + error.what());
        end = TDataTestEnd::InputUnreadable;
    }
    if (reader) {
        try {
            TDataTest test(*reader, state, dataMod.CurrentYear >= 1, lines);
            if (!test.Run()) {
                lines.push_back(" The data test stopped here: the rest of the file cannot be "
                                "read with these numbers.");
                end = TDataTestEnd::Stopped;
            }
        } catch (const TFileError& error) {
            lines.push_back(std::string(" The data test stopped: ") + error.what());
            end = TDataTestEnd::Stopped;
        }
    }
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    WriteFileAtomically(errorList, text);
    return end;
}

TErrorListCheck CheckErrorList(const std::filesystem::path& startFolder)
{
    const std::filesystem::path file = ErrorListIn(startFolder);
    TTextReader reader(file);
    TErrorListCheck check;
    while (!reader.AtEnd()) {
        check.Lines.push_back(reader.ReadLine());
        ++check.LineCount;
    }
    check.Errors = check.LineCount > 2;
    if (!check.Errors) {
        check.Lines.clear();
        // Nothing to show; the next test writes the list afresh even if the
        // file cannot be removed now.
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    }
    return check;
}

} // namespace varnelux
