// Opening an input file: the checked split into the data set and the working
// group files of the data folder.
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
    ReadInputFile(dataMod, false);
    TDataMod::DeleteGroupFilesIn(folder);
    return 0;
}
