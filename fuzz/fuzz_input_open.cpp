// Opening an input file: the checked split into the data set and the working
// group files of the data folder, then the input record listing and saving
// the data set again from those files.
#include "data/UInputData.h"
#include "fuzz/FuzzSupport.h"

using namespace varnelux;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::filesystem::path folder = fuzz::FuzzFolder();
    const std::filesystem::path input = folder / "fuzz.inp";
    fuzz::WriteBytes(input, fuzz::AsText(data, size));
    TDataMod dataMod;
    dataMod.DataFolder = folder;
    dataMod.InputFileName = input.string();
    if (ReadInputFile(dataMod, false)) {
        dataMod.SaveFileName = (folder / "saved.inp").string();
        if (WriteInputFile(dataMod))
            WriteInputRecord(dataMod);
    }
    TDataMod::DeleteGroupFilesIn(folder);
    return 0;
}
