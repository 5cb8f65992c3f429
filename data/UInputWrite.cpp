// Saving an input file: the general data and the hydraulic-conductivity
// block are written from the data set, every other block is copied token by
// token from its working group file.
#include "data/GeneralHeader.h"
#include "data/GroupFiles.h"
#include "data/InputBlocks.h"
#include "data/NumText.h"
#include "data/UInputData.h"

namespace varnelux {

namespace {

// Writes one line for each internal polygon: the node, then for each side the neighbour (width 4)
// and Kaq and Ktop (width 8, 3 decimals). After these comes one line of Dtop for all polygons and
// one line of Kvert (width 10, 4 decimals). For example, 2 polygons give 4 lines.
std::string ConductivityBlock(const TDataMod& data)
{
    std::string text;
    const size_t ni = static_cast<size_t>(data.NrOfIntPoly);
    for (size_t i = 0; i < ni; ++i) {
        text += std::to_string(data.Node[i]);
        for (size_t s = 0; s < static_cast<size_t>(data.NrOfSides[i]); ++s)
            text += FieldInt(data.Neighbour[i][s], 4) + FieldFixed(data.Kaq[i][s], 8, 3) +
                    FieldFixed(data.Ktop[i][s], 8, 3);
        text += '\n';
    }
    for (size_t i = 0; i < ni; ++i)
        text += FieldFixed(data.Dtop[i], 8, 2);
    text += '\n';
    for (size_t i = 0; i < ni; ++i)
        text += FieldFixed(data.Kvert[i], 10, 4);
    text += '\n';
    return text;
}

std::string CopyGroupFile(const TDataMod& data, int fileNumber)
{
    const TGroupLayout& layout = GroupLayout(fileNumber);
    const int ns = data.NrOfSeasons;
    // A seasonal group repeats its rows once per season, so Rows 4 with 3 seasons gives 12 lines
    // of NrOfIntPoly tokens each.
    int lines = layout.Rows * (layout.Kind == TGroupKind::Seasonal ? ns : 1);
    int count = data.NrOfIntPoly;
    if (layout.Kind == TGroupKind::External) {
        // An external group has one line plus one per season, each holding NrOfExtPoly tokens.
        lines = 1 + ns;
        count = data.NrOfExtPoly;
    }
    TTextReader reader(data.GroupFile(TDataMod::GroupFileName(fileNumber)));
    std::string text;
    for (int l = 0; l < lines; ++l) {
        std::string line = CopyTokens(reader, count, true);
        // l == 3 is the fourth line of file 8. That line is still read from the file before its
        // tokens are replaced.
        if (fileNumber == 8 && l == 3 && !data.KrfPresent) {
            // A data set without Krf values takes Krf = 1 for every polygon.
            line.clear();
            for (int i = 0; i < count; ++i)
                line += "1  ";
        }
        text += line + '\n';
    }
    return text;
}

} // namespace

bool WriteInputFile(TDataMod& data)
{
    // The general file is read first, so the header and ni/ne below come from the working file; on
    // failure nothing is written.
    if (!data.ReadGeneralFile())
        return false;
    const int ni = data.NrOfIntPoly, ne = data.NrOfExtPoly;
    std::string text = FormatGeneralHeader(data);
    try {
        // Name01 is taken token after token, five quantities of Ni then Ne values.
        TTextReader overall(data.GroupFile("Name01"));
        for (int quantity = 0; quantity < 5; ++quantity) {
            text += CopyTokens(overall, ni, false) + '\n';
            text += CopyTokens(overall, ne, false) + '\n';
        }
        text += CopyGroupFile(data, 2);
    } catch (const TFileError& error) {
        return data.ReportFailure("The input file " + data.SaveFileName +
                                  " was not saved.\n" + error.what());
    }
    // The relations are read before ConductivityBlock formats the polygon arrays.
    if (!data.ReadRelationsFile(TRelationsMode::Starting))
        return false;
    text += ConductivityBlock(data);
    try {
        for (int fileNumber : InputBodyFileOrder)
            text += CopyGroupFile(data, fileNumber);
        // The text is written only after every block has been built, so any failure above leaves
        // the existing save file untouched.
        WriteFileAtomically(data.SaveFileName, text);
    } catch (const TFileError& error) {
        return data.ReportFailure("The input file " + data.SaveFileName +
                                  " was not saved.\n" + error.what());
    }
    return true;
}

} // namespace varnelux
