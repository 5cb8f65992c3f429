// The working group files as the group editors load them, each read on its
// own against the data set of the shipped example: the first byte of the
// input chooses the file, the rest is its content.
#include "data/UInputData.h"
#include "fuzz/FuzzSupport.h"

#include <cstdlib>
#include <map>

using namespace varnelux;

namespace {

enum class TKind { General, Overall, Relations, External, Polygonal, Seasonal };

struct TGroup {
    int Number;
    TKind Kind;
    int Rows;
};

const TGroup Groups[] = {
    {0, TKind::General, 0},     {1, TKind::Overall, 0},     {2, TKind::Polygonal, 4},
    {3, TKind::Relations, 0},   {4, TKind::Polygonal, 3},   {5, TKind::Polygonal, 4},
    {6, TKind::Polygonal, 3},   {7, TKind::Seasonal, 3},    {8, TKind::Polygonal, 4},
    {9, TKind::Polygonal, 3},   {10, TKind::Polygonal, 3},  {11, TKind::Polygonal, 4},
    {12, TKind::Polygonal, 3},  {13, TKind::Polygonal, 3},  {14, TKind::External, 0},
    {15, TKind::Seasonal, 4},   {16, TKind::Seasonal, 4},   {17, TKind::Seasonal, 2},
    {18, TKind::Seasonal, 4},   {19, TKind::Seasonal, 4},   {20, TKind::Seasonal, 2},
};

// The example opened once; its group files are restored after every input.
struct TExample {
    TDataMod Data;
    std::map<int, std::string> Files;

    TExample()
    {
        const std::filesystem::path folder = fuzz::FuzzFolder();
        Data.DataFolder = folder;
        Data.InputFileName = VARNELUX_SOURCE_DIR "/examples/example.inp";
        if (!ReadInputFile(Data, false))
            std::abort();
        for (const TGroup& group : Groups)
            Files[group.Number] = fuzz::ReadBytes(Data.GroupFile(TDataMod::GroupFileName(group.Number)));
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TExample example;
    if (size == 0)
        return 0;
    const TGroup& group = Groups[data[0] % std::size(Groups)];
    const std::filesystem::path file = example.Data.GroupFile(TDataMod::GroupFileName(group.Number));
    fuzz::WriteBytes(file, fuzz::AsText(data + 1, size - 1));
    TDataMod dataMod = example.Data;
    switch (group.Kind) {
    case TKind::General: dataMod.ReadGeneralFile(); break;
    case TKind::Overall: dataMod.ReadOverallFile(true); break;
    case TKind::Relations: dataMod.ReadRelationsFile(TRelationsMode::Started); break;
    case TKind::External: dataMod.LoadExtGroup(); break;
    case TKind::Polygonal: dataMod.LoadPolyGroup(group.Number, group.Rows); break;
    case TKind::Seasonal: dataMod.LoadSeasonGroup(group.Number, group.Rows); break;
    }
    fuzz::WriteBytes(file, example.Files[group.Number]);
    return 0;
}
