#include "model/results/FlowFile.h"

#include "data/NumText.h"
#include "model/results/SeasonRecordText.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <string>

namespace varnelux {

void WriteFlowBanner(TResultFiles& files)
{
    WriteSpreadsheetBanner(files.Gwt, files.DecimalSeparator, true);
}

namespace {

// The lines of polygon p's record that name its node and its neighbours, made
// again only where these differ from those they were made with.
std::string_view FlowHead(TResultFiles& files, const TModelState& state, int p)
{
    const int sides = std::min(state.NrOfSides[p], NeighbourSlots);
    std::array<double, NeighbourSlots + 2> key{};
    key[0] = state.Node[p];
    key[1] = sides;
    for (int k = 1; k <= sides; ++k)
        key[static_cast<size_t>(k) + 1] = state.Neighbour[p][k];
    const std::span<const double> used(key.data(), static_cast<size_t>(sides) + 2);
    if (const std::string* kept = FindKept(files.FlowHeads, p, used))
        return *kept;
    std::string text = "  \"from node\"" + FormatInt(state.Node[p], 4) + "\n- - \"to node:\"";
    for (int k = 1; k <= sides; ++k)
        text += FormatInt(state.Neighbour[p][k], 11);
    text += "\n- - -" + std::string(13, ' ');
    return Keep(files.FlowHeads, p, used, std::move(text));
}

} // namespace

void WriteFlowRecord(TResultFiles& files, const TModelState& state, int p, int s, int year)
{
    TRecordText text(files.Gwt, files.DecimalSeparator);
    if (p == 1) {
        SeasonHeading(text, state, s, year);
        text << "- - -" << std::string(16, ' ') << "\"Flow of the groundwater (m3/season)\"\n"
             << "- - -" << std::string(13, ' ') << "\"" << std::string(39, '-') << "\"\n";
    }
    // The polygon's line of flows put together in one place after its kept
    // node lines.
    const int sides = std::min(state.NrOfSides[p], NeighbourSlots);
    const std::string_view head = FlowHead(files, state, p);
    char* at = text.Free(head.size() + static_cast<size_t>(sides) * (11 + 16) + 1);
    std::memcpy(at, head.data(), head.size());
    at = WriteResultNumbers(at + head.size(), state.SideFlow[p].data() + 1, sides, 11, files.DecimalSeparator);
    *at++ = '\n';
    text.Advance(at);
    if (p == state.NrOfIntPoly)
        text << " #\n\n";
    text.Flush();
}

} // namespace varnelux
