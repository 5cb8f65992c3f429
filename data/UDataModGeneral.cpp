// Working file Name0: the general data.
#include "data/GeneralHeader.h"
#include "data/UDataMod.h"

namespace varnelux {

std::string TDataMod::GeneralDataProblem() const
{
    // Rules are checked in this order and the first broken one is returned. TimeStep is compared
    // with NrOfYears only after NrOfYears is known to lie in 1 … 99.
    if (NrOfYears < 1 || NrOfYears > MaxYears)
        return "the number of years must lie between 1 and 99";
    if (NrOfSeasons < 1 || NrOfSeasons > MaxSeasons)
        return "the number of seasons must lie between 1 and 4";
    if (NrAdded < 0 || NrRemoved < 0)
        return "the numbers of polygons to be added and removed cannot be negative";
    if (Ky != 0 && Ky != 1)
        return "the key for annual input changes Ky must be 0 or 1";
    if (TimeStep < 1 || TimeStep > NrOfYears)
        return "the time step must lie between 1 and the number of years";
    if (Accuracy < 1 || Accuracy > 3)
        return "the accuracy level must be 1, 2 or 3";
    return {};
}

bool TDataMod::ReadGeneralFile()
{
    TGeneralHeader header;
    // header is applied only when reading throws nothing, so a reading error leaves the data set
    // unchanged.
    try {
        TTextReader reader(GroupFile("Name0"));
        header = ReadGeneralHeader(reader);
    } catch (const TFileError& error) {
        return ReportFailure(std::string("A reading error occurred\n") + error.what());
    }
    // SeasonalStorEff is set from the header's marker apart from ApplyGeneralHeader, and it is set
    // only after a successful read.
    ApplyGeneralHeader(*this, header);
    SeasonalStorEff = header.SeasonalMarker;
    return true;
}

bool TDataMod::WriteGeneralFile()
{
    // The caller sees only a generic message here; the exact broken rule comes from
    // GeneralDataProblem itself.
    if (!GeneralDataProblem().empty())
        return ReportFailure("There is an input error. Please check.");
    try {
        WriteFileAtomically(GroupFile("Name0"), FormatGeneralHeader(*this), TDurability::Scratch);
    } catch (const TFileError& error) {
        return ReportFailure(std::string("A file could not be opened. Data cannot be shown\n") +
                             error.what());
    }
    return true;
}

} // namespace varnelux
