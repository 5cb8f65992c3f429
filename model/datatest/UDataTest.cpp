#include "model/datatest/UDataTest.h"

#include "data/TextFile.h"
#include "model/datatest/DataTest.h"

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
TDataTestEnd RunDataTest(const TDataMod& dataMod, TModelState& state, TErrorListCheck& verdict)
{
    ErrorListIn(dataMod.StartFolder);
    const std::filesystem::path file = DataTestInputFile(dataMod);
    std::vector<std::string> problems;
    TDataTestEnd end = TDataTestEnd::Read;
    std::optional<TTextReader> reader;
    try {
        reader.emplace(file);
    } catch (const TFileError& error) {
        problems.push_back(std::string(" ") + error.what());
        end = TDataTestEnd::InputUnreadable;
    }
    if (reader) {
        try {
            TDataTest test(*reader, state, dataMod.CurrentYear >= 1, problems);
            if (!test.Run()) {
                problems.push_back(" The data test stopped here: the rest of the file cannot be "
                                   "read with these numbers.");
                end = TDataTestEnd::Stopped;
            }
        } catch (const TFileError& error) {
            problems.push_back(std::string(" The data test stopped: ") + error.what());
            end = TDataTestEnd::Stopped;
        }
    }
    verdict = WriteErrorList(dataMod.StartFolder, file, problems);
    return end;
}

TDataTestEnd RunDataTest(const TDataMod& dataMod, TModelState& state)
{
    TErrorListCheck verdict;
    return RunDataTest(dataMod, state, verdict);
}

namespace {

// The first line of the list in `file`, "" when there is none to read.
std::string FirstLineOf(const std::filesystem::path& file)
{
    try {
        TTextReader reader(file);
        return reader.ReadLine();
    } catch (const TFileError&) {
        return {};
    }
}

} // namespace

TErrorListCheck WriteErrorList(const std::filesystem::path& startFolder, const std::filesystem::path& inputFile,
                               const std::vector<std::string>& problems)
{
    const std::filesystem::path list = ErrorListIn(startFolder);
    const std::string header = ErrorListHeader + inputFile.string();
    TErrorListCheck verdict;
    verdict.LineCount = static_cast<int>(problems.size()) + 2;
    verdict.Errors = !problems.empty();
    if (!verdict.Errors) {
        std::error_code ignored;
        if (std::filesystem::exists(list, ignored) && FirstLineOf(list) == header)
            std::filesystem::remove(list, ignored);
        return verdict;
    }
    verdict.Lines = {header, ""};
    verdict.Lines.insert(verdict.Lines.end(), problems.begin(), problems.end());
    std::string text;
    for (const std::string& line : verdict.Lines)
        text += line + '\n';
    WriteFileAtomically(list, text);
    return verdict;
}

TErrorListCheck CheckErrorList(const std::filesystem::path& startFolder)
{
    const std::filesystem::path file = ErrorListIn(startFolder);
    TErrorListCheck check;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return check;
    TTextReader reader(file);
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
