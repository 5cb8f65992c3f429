// Opening an input file: the general data, the network and its relations go
// into the data set and through its operations into Name0, Name01 and
// Name03; every other block is copied token by token into its group file.
// The whole file is read into a fresh data set whose working files are made
// in a staging folder; only when every part was read and checked do they
// replace the data set and the working files in use.
#include "data/GeneralHeader.h"
#include "data/GroupFiles.h"
#include "data/InputBlocks.h"
#include "data/UInputData.h"

#include <random>

namespace varnelux {

namespace {

// Runs a data-set operation on the staged data set; its message, if it
// fails, becomes the problem of the whole opening.
void Require(bool succeeded, std::string& messages)
{
    if (!succeeded)
        throw TFileError(messages);
}

void ReadOverallGeometry(TTextReader& reader, TDataMod& data)
{
    const int ni = data.NrOfIntPoly, n = data.TotNrOfPoly;
    const size_t size = static_cast<size_t>(n);
    data.Node.assign(size, 0);
    data.X.assign(size, 0);
    data.Y.assign(size, 0);
    data.BL.assign(size, 0);
    data.Kie.assign(size, 0);
    // Each quantity as a line of the internal polygons, then one of the external ones.
    auto readQuantity = [&](auto&& readOne) {
        for (int p = 0; p < ni; ++p)
            readOne(static_cast<size_t>(p));
        reader.SkipLine();
        for (int p = ni; p < n; ++p)
            readOne(static_cast<size_t>(p));
        reader.SkipLine();
    };
    std::vector<bool> used(size + 1, false);
    readQuantity([&](size_t p) {
        long long node = reader.ReadInteger("a node number");
        if (node < 1 || node > n)
            reader.Fail("the node number " + std::to_string(node) + " lies outside 1 … " +
                        std::to_string(n) + ".");
        if (used[static_cast<size_t>(node)])
            reader.Fail("the node number " + std::to_string(node) + " is given twice.");
        used[static_cast<size_t>(node)] = true;
        data.Node[p] = static_cast<int>(node);
    });
    readQuantity([&](size_t p) { data.X[p] = reader.ReadReal("an X coordinate"); });
    readQuantity([&](size_t p) { data.Y[p] = reader.ReadReal("a Y coordinate"); });
    readQuantity([&](size_t p) { data.BL[p] = reader.ReadReal("a bottom level"); });
    readQuantity([&](size_t p) {
        long long kie = reader.ReadInteger("an internal/external index");
        const int expected = static_cast<int>(p) < ni ? 1 : 2;
        if (kie != expected)
            reader.Fail("the internal/external index of polygon " + std::to_string(p + 1) +
                        " is " + std::to_string(kie) + "; the first " + std::to_string(ni) +
                        " polygons are internal (1), the others external (2).");
        data.Kie[p] = expected;
    });
}

void ReadConductivityBlock(TTextReader& reader, TDataMod& data)
{
    const size_t ni = static_cast<size_t>(data.NrOfIntPoly);
    data.SizeRelations(data.NrOfIntPoly);
    std::vector<bool> isNode(static_cast<size_t>(data.TotNrOfPoly) + 1, false);
    for (int node : data.Node)
        isNode[static_cast<size_t>(node)] = true;
    for (size_t i = 0; i < ni; ++i) {
        long long node = reader.ReadInteger("a node number");
        if (node != data.Node[i])
            reader.Fail("the conductivity line of internal polygon " + std::to_string(i + 1) +
                        " names node " + std::to_string(node) + ", the overall geometry node " +
                        std::to_string(data.Node[i]) + ".");
        for (size_t s = 0; s < static_cast<size_t>(data.NrOfSides[i]); ++s) {
            long long neighbour = reader.ReadInteger("a neighbour's node number");
            if (neighbour < 0 || neighbour > data.TotNrOfPoly ||
                (neighbour > 0 && !isNode[static_cast<size_t>(neighbour)]))
                reader.Fail("node " + std::to_string(node) + " names the neighbour " +
                            std::to_string(neighbour) + ", which is no polygon of the network.");
            data.Neighbour[i][s] = static_cast<int>(neighbour);
            data.Kaq[i][s] = reader.ReadReal("a conductivity Kaq");
            data.Ktop[i][s] = reader.ReadReal("a conductivity Ktop");
        }
        reader.SkipLine();
    }
    for (size_t i = 0; i < ni; ++i)
        data.Dtop[i] = reader.ReadReal("a depth Dtop");
    reader.SkipLine();
    for (size_t i = 0; i < ni; ++i)
        data.Kvert[i] = reader.ReadReal("a conductivity Kvert");
    reader.SkipLine();
}

// Copies `lines` lines of `count` values into a group file text.
std::string CopyLines(TTextReader& reader, int lines, int count)
{
    std::string text;
    for (int l = 0; l < lines; ++l)
        text += CopyTokens(reader, count, true) + '\n';
    return text;
}

void CopyBodyBlock(TTextReader& reader, TDataMod& data, int fileNumber, bool seasonalStorEff,
                   std::string& messages)
{
    const TGroupLayout& layout = GroupLayout(fileNumber);
    const int ni = data.NrOfIntPoly, ns = data.NrOfSeasons;
    std::string text;
    if (fileNumber == 7 && !seasonalStorEff) {
        // The older form holds one storage efficiency per quantity for all
        // seasons: it is held per season from the moment it is read.
        for (int q = 0; q < layout.Rows; ++q) {
            std::string line = CopyTokens(reader, ni, true) + '\n';
            for (int s = 0; s < ns; ++s)
                text += line;
        }
    } else if (fileNumber == 8 && !data.KrfPresent) {
        text = CopyLines(reader, 3, ni);
        for (int i = 0; i < ni; ++i) // Krf = 1 for every polygon
            text += "1  ";
        text += '\n';
    } else if (layout.Kind == TGroupKind::External) {
        text = CopyLines(reader, 1 + ns, data.NrOfExtPoly);
    } else {
        text = CopyLines(reader, layout.Rows * (layout.Kind == TGroupKind::Seasonal ? ns : 1), ni);
    }
    Require(data.WriteGroupText(fileNumber, text), messages);
}

void ReadInto(TTextReader& reader, TDataMod& data, bool settingUpNetwork, std::string& messages)
{
    TGeneralHeader header = ReadGeneralHeader(reader);
    ApplyGeneralHeader(data, header);
    data.KrfPresent = header.KrfMarker;
    data.SeasonalStorEff = true; // the older form is converted below
    data.SeasonChange = 0;
    data.NrAdded = 0;
    data.NrRemoved = 0;
    data.FileNrOfIntPoly = data.NrOfIntPoly;
    data.FileNrOfExtPoly = data.NrOfExtPoly;
    if (std::string problem = data.GeneralDataProblem(); !problem.empty())
        throw TFileError("File " + reader.Name() + ", general data: " + problem + ".");
    Require(data.WriteGeneralFile(), messages);

    ReadOverallGeometry(reader, data);
    Require(data.WriteOverallFile(), messages);

    Require(data.WriteGroupText(2, CopyLines(reader, 4, data.NrOfIntPoly)), messages);
    ReadConductivityBlock(reader, data);
    // The not-applicable rule of Ktop, Dtop and Kvert follows the aquifer
    // types of this file, never those of an earlier data set.
    Require(data.LoadPolyGroup(2, 4), messages);
    Require(data.WriteRelationsFile(settingUpNetwork), messages);

    for (int fileNumber : InputBodyFileOrder)
        CopyBodyBlock(reader, data, fileNumber, header.SeasonalMarker, messages);
}

std::filesystem::path StagingFolder(const std::filesystem::path& folder)
{
    static std::mt19937_64 random{std::random_device{}()};
    return folder / ("~opening-" + std::to_string(random() % 1000000000ULL));
}

} // namespace

TDataMod ReadInputNetwork(const std::filesystem::path& inputFile)
{
    TTextReader reader(inputFile);
    TDataMod network;
    ApplyGeneralHeader(network, ReadGeneralHeader(reader));
    if (std::string problem = network.GeneralDataProblem(); !problem.empty())
        throw TFileError("File " + reader.Name() + ", general data: " + problem + ".");
    ReadOverallGeometry(reader, network);
    CopyLines(reader, 4, network.NrOfIntPoly); // the internal geometry, checked but not kept
    ReadConductivityBlock(reader, network);
    return network;
}

bool ReadInputFile(TDataMod& data, bool settingUpNetwork)
{
    const std::filesystem::path file = data.AnnualMode && data.CurrentYear > 1
                                           ? AnnualReadFileName(data, data.CurrentYear)
                                           : std::filesystem::path(data.InputFileName);
    const std::filesystem::path folder =
        data.DataFolder.empty() ? file.parent_path() : data.DataFolder;
    const std::filesystem::path staging = StagingFolder(folder);

    TDataMod read;
    std::string messages;
    read.FrontEnd.ShowMessage = [&messages](const std::string& text) { messages += text; };
    read.StartFolder = data.StartFolder;
    read.DataFolder = staging;
    read.DecimalSeparator = data.DecimalSeparator;
    read.InputFileName = data.InputFileName;
    read.SaveFileName = data.SaveFileName;
    read.AnnualBaseName = data.AnnualBaseName;
    read.RunInputFile = data.RunInputFile;
    read.CurrentYear = data.CurrentYear;

    std::string problem;
    std::error_code ec;
    try {
        std::filesystem::create_directories(staging, ec);
        if (ec)
            throw TFileError("The folder " + staging.string() + " could not be made: " + ec.message());
        TTextReader reader(file);
        ReadInto(reader, read, settingUpNetwork, messages);
        if (!TDataMod::MoveGroupFiles(staging, folder))
            throw TFileError("The working files could not be moved into " + folder.string() + ".");
    } catch (const TFileError& error) {
        problem = error.what();
    }
    std::filesystem::remove_all(staging, ec);
    if (!problem.empty())
        return data.ReportFailure("The input file " + file.filename().string() +
                                  " was not read; the data set stays as it was.\n" + problem);

    read.FrontEnd = data.FrontEnd;
    read.DataFolder = folder;
    data = std::move(read);
    data.FrontEnd.Message("The file " + file.filename().string() + " is opened.");
    return true;
}

} // namespace varnelux
