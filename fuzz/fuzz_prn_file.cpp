// A group file (".prn") opened again: the lines shown in the memo, and a
// table of values read back cell by cell for its graph.
#include "data/TextFile.h"
#include "fuzz/FuzzSupport.h"
#include "output/GroupFile.h"

#include <cstdlib>

using namespace varnelux;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::filesystem::path file = fuzz::FuzzFolder() / "fuzz.prn";
    fuzz::WriteBytes(file, fuzz::AsText(data, size));
    try {
        const TGroupFile group = ReadGroupFile(file);
        if (!group.Values)
            return 0;
        // Every row has a cell (or its not-applicable −1) in every quantity.
        const TOutputValues& values = *group.Values;
        const size_t rows = static_cast<size_t>(values.OutputRowCount);
        if (values.Node.size() != rows || values.Year.size() != rows || values.Season.size() != rows)
            std::abort();
        for (int k = 0; k < values.OutputValueCount; ++k)
            if (values.OutputValues[static_cast<size_t>(k)].size() != rows)
                std::abort();
    } catch (const TFileError&) {
    }
    return 0;
}
