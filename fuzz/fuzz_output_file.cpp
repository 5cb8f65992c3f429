// An output file read back as the output tab reads it: opened and indexed in
// one pass, then every indexed block read with its values, the seasons and
// nodes looked up, and a screen of lines shown.
#include "data/OutputFile.h"
#include "data/TextFile.h"
#include "fuzz/FuzzSupport.h"

#include <cstdlib>

using namespace varnelux;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::filesystem::path file = fuzz::FuzzFolder() / "fuzz.out";
    fuzz::WriteBytes(file, fuzz::AsText(data, size));
    TOutputFile output;
    try {
        output = TOutputFile::Open(file);
    } catch (const TFileError&) {
        return 0;
    }
    // An opened file has blocks, and its index agrees with itself.
    if (!output.IsOpen() || output.Nodes().empty() || output.Seasons().empty())
        std::abort();
    for (const TOutputSeasonEntry& season : output.Seasons())
        if (season.Season < 1 || season.Season > output.NrOfSeasons() || output.Duration(season.Season) < 0)
            std::abort();
    for (int b = 0; b < static_cast<int>(output.Blocks().size()); ++b) {
        try {
            const TOutputRecord record = output.ReadRecord(b);
            const TOutputBlockEntry& entry = output.Blocks()[static_cast<size_t>(b)];
            if (record.Year != entry.Year || record.Season != entry.Season || record.Node != entry.Node)
                std::abort();
        } catch (const TFileError&) {
            // A damaged value line is found only when its block is read.
        }
    }
    for (int node : output.Nodes())
        for (int b : output.BlocksOfNode(node))
            if (output.Blocks()[static_cast<size_t>(b)].Node != node)
                std::abort();
    output.ReadLines(0, 40);
    output.ReadLines(output.NrOfLines() - 5, 10);
    return 0;
}
