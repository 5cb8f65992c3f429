/*
 * Derives one value per internal polygon for the two input colour maps and reads the network they
 * are drawn on. ReadInputMap copies the caller's data set, reads the overall data, the internal
 * geometry and, when its file exists, the relations into the copy, and checks the network. Only
 * then does it fill the values with TopographicValues or ConductivityValues and take the range the
 * automatic limits split. Every failure gives none; a network problem and an invalid range are
 * told to the front end first.
 */
#include "output/InputColourMaps.h"

#include "network/NetworkCheck.h"

#include <algorithm>
#include <filesystem>

namespace varnelux {

std::vector<double> TopographicValues(const TDataMod& data)
{
    // A negative NrOfIntPoly gives an empty list, and polygons past the end of MapLevel keep
    // NotApplicable.
    const size_t count = static_cast<size_t>(std::max(data.NrOfIntPoly, 0));
    std::vector<double> values(count, NotApplicable);
    for (size_t p = 0; p < count && p < data.MapLevel.size(); ++p)
        values[p] = data.MapLevel[p];
    return values;
}

std::vector<double> ConductivityValues(const TDataMod& data)
{
    const size_t count = static_cast<size_t>(std::max(data.NrOfIntPoly, 0));
    std::vector<double> values(count, NotApplicable);
    for (size_t p = 0; p < count && p < data.Kaq.size() && p < data.NrOfSides.size(); ++p) {
        // Sides are capped at MaxSides, so a row of Kaq is never read past that many entries.
        const int sides = std::min(data.NrOfSides[p], MaxSides);
        double sum = 0;
        // A polygon with no sides never counts as given, and any negative Kaq clears the flag: Kaq
        // 2, 4, 6 gives 4, while 2, 4, −1 leaves NotApplicable.
        bool given = sides > 0;
        for (size_t s = 0; s < static_cast<size_t>(std::max(sides, 0)); ++s) {
            given = given && data.Kaq[p][s] >= 0;
            sum += data.Kaq[p][s];
        }
        if (given)
            values[p] = sum / sides;
    }
    return values;
}

std::optional<TInputMap> ReadInputMap(const TDataMod& data, TInputMapKind kind)
{
    TInputMap map;
    map.Kind = kind;
    map.Network = data;
    TDataMod& network = map.Network;
    // A missing relations file (Name03) is not a failure; the relations are read only when that
    // file exists.
    const bool read = network.ReadOverallFile(false) && network.LoadPolyGroup(2, 4) &&
                      (!std::filesystem::exists(network.GroupFile("Name03")) ||
                       network.ReadRelationsFile(TRelationsMode::Started));
    if (!read)
        return std::nullopt;
    if (!NetworkRelationsProblem(network).empty()) {
        data.FrontEnd.Message("Due to network errors the map may look distorted. Depending on the degree of "
                              "distortion, the program may not function well.");
        return std::nullopt;
    }
    // The values are taken after the check, which puts the sides (and their
    // conductivities) in the order the outlines are drawn in.
    const bool topographic = kind == TInputMapKind::Topographic;
    map.Values = topographic ? TopographicValues(network) : ConductivityValues(network);
    map.Title = topographic ? TopographicMapTitle : ConductivityMapTitle;
    // An invalid range stops the map with a message instead of a legend without limits.
    map.Range = ValuesRange(map.Values);
    if (!map.Range.Valid) {
        data.FrontEnd.Message("This column contains no data. Please select another one.");
        return std::nullopt;
    }
    return map;
}

} // namespace varnelux
