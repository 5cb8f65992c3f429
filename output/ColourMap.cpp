/*
 * Turns one value per node into a coloured network picture. OutputColourMap and InputColourMap
 * each build a map from node number to value and pass it to Colour. Colour fills every polygon by
 * the class its value falls in and builds the legend under the picture. MapNetwork loads the
 * network these maps are drawn on from the input file that sits beside an output file.
 */
#include "output/ColourMap.h"

#include "data/OutputCompanions.h"
#include "data/TextFile.h"
#include "data/UInputData.h"
#include "network/NetworkCheck.h"

#include <map>

namespace varnelux {

namespace {

// Fills the polygons from their values by node and writes the legend.
TNetworkPicture Colour(const TDataMod& network, const std::map<int, double>& valueOfNode, std::string title,
                       double largest, const TClassLimits& limits, bool flows, bool showNodeNumbers)
{
    TNetworkPicture picture = NetworkPicture(network, showNodeNumbers);
    picture.ColourMap = true;
    // The mean passed to the legend counts negative values only for flows. For example, values 2,
    // −1 and 4 on a non-flow map give a mean of 3. When no value is counted, the mean is 0.
    double sum = 0;
    int count = 0;
    for (const auto& [node, value] : valueOfNode) {
        if (!flows && value < 0)
            continue;
        sum += value;
        ++count;
    }
    for (TMapPolygon& polygon : picture.Polygons) {
        auto found = valueOfNode.find(polygon.Node);
        // A polygon whose node has no value gets no fill.
        polygon.Fill = found == valueOfNode.end() ? std::nullopt : ClassColour(found->second, limits, flows);
    }
    TMapLegend legend;
    legend.Title = std::move(title);
    legend.Entries = LegendEntries(limits, flows, largest, count ? sum / count : 0);
    legend.Note = LegendNote(limits);
    picture.Legend = std::move(legend);
    return picture;
}

} // namespace

TDataMod MapNetwork(const std::filesystem::path& outputFile)
{
    const std::filesystem::path input = CompanionFile(outputFile, ".inp");
    std::error_code ec;
    // The error_code overload does not throw, so a filesystem error is reported as a missing input
    // file.
    if (!std::filesystem::exists(input, ec))
        throw TFileError("The input file " + input.string() + " could not be found. Output data cannot be retrieved.");
    TDataMod network = ReadInputNetwork(input);
    if (std::string problem = NetworkRelationsProblem(network); !problem.empty())
        throw TFileError("The network of the input file " + input.string() + " cannot be drawn: " + problem);
    network.InputFileName = outputFile.filename().string();
    return network;
}

TNetworkPicture OutputColourMap(const TDataMod& network, const TOutputValues& values, int k,
                                const TClassLimits& limits, bool showNodeNumbers)
{
    std::map<int, double> valueOfNode;
    for (int r = 0; r < values.OutputRowCount; ++r)
        valueOfNode[values.Node[static_cast<size_t>(r)]] = ColouredValue(values, k, r);
    const TMapRange range = ColourMapRange(values, k);
    return Colour(network, valueOfNode,
                  ColourMapTitle(values.Category, k, values.SelectedYear, values.SelectedSeason, range.Valid),
                  range.Largest, limits, values.Category == TOutputCategory::GroundwaterFlow, showNodeNumbers);
}

TNetworkPicture InputColourMap(const TDataMod& network, const std::vector<double>& values,
                               const std::string& title, const TClassLimits& limits, bool showNodeNumbers)
{
    std::map<int, double> valueOfNode;
    // Values are paired with network nodes by position and stop at the shorter list, so extra
    // values or extra nodes are ignored.
    for (size_t p = 0; p < values.size() && p < network.Node.size(); ++p)
        valueOfNode[network.Node[p]] = values[p];
    return Colour(network, valueOfNode, title, ValuesRange(values).Largest, limits, false, showNodeNumbers);
}

} // namespace varnelux
