/*
 * Writes one internal polygon's groundwater flow record for one season to the Gwt file: the season
 * heading before polygon 1, then the from-node, its neighbour nodes and the flow across each side,
 * and a closing mark after the last internal polygon.
 */
#include "model/FlowFile.h"

#include "model/SeasonRecordText.h"

#include <string>

namespace varnelux {

void WriteFlowBanner(TResultFiles& files)
{
    WriteSpreadsheetBanner(files.Gwt, files.DecimalSeparator, true);
}

void WriteFlowRecord(TResultFiles& files, const TModelState& state, int p, int s, int year)
{
    TRecordText text(files.Gwt, files.DecimalSeparator);
    if (p == 1) {
        SeasonHeading(text, state, s, year);
        text << "- - -" << std::string(16, ' ') << "\"Flow of the groundwater (m3/season)\"\n"
             << "- - -" << std::string(13, ' ') << "\"" << std::string(39, '-') << "\"\n";
    }
    // The neighbour row and the flow row share this side count, so their columns line up.
    const int sides = state.NrOfSides[p];
    text << "  \"from node\"";
    text.Int(state.Node[p], 4) << "\n- - \"to node:\"";
    for (int k = 1; k <= sides; ++k)
        text.Int(state.Neighbour[p][k], 11);
    text << "\n- - -" << std::string(13, ' ');
    for (int k = 1; k <= sides; ++k)
        text.Number(state.SideFlow[p][k], 11);
    text.Line();
    if (p == state.NrOfIntPoly)
        text << " #\n\n";
    text.Flush();
}

} // namespace varnelux
