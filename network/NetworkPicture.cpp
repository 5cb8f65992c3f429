// The network map's content from the data set.
#include "network/NetworkPicture.h"

#include "data/UDataMod.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace varnelux {

TNetworkPicture NetworkPicture(const TDataMod& data, bool showNodeNumbers)
{
    TNetworkPicture picture;
    picture.ShowNodeNumbers = showNodeNumbers;
    // The count is bounded by TotNrOfPoly and by the Node, X and Y lengths. Only the first total
    // coordinates are copied, so the extents and the reduction ignore any trailing ones.
    const size_t total = std::min({static_cast<size_t>(std::max(data.TotNrOfPoly, 0)),
                                   data.Node.size(), data.X.size(), data.Y.size()});
    const std::vector<double> x(data.X.begin(), data.X.begin() + static_cast<long>(total));
    const std::vector<double> y(data.Y.begin(), data.Y.begin() + static_cast<long>(total));
    const TDisplayCoordinates display = ReduceCoordinates(x, y);

    picture.Title = "NODAL NETWORK, Scale=1:" + std::to_string(data.Scale);
    picture.XTitle = display.Reduced() ? "X-coord.*1000" : "X-coord. (cm)";
    picture.YTitle = display.Reduced() ? "Y-coord.*1000" : "Y-coord. (cm)";
    const std::string name = std::filesystem::path(data.InputFileName).filename().string();
    picture.Caption = name.empty() ? "Varnelux: new network" : "Varnelux: " + name;

    // Both axes come from the reduced extents. The tick-label decimals of the X axis serve both
    // axes.
    picture.YAxis = LayOutAxis(display.Extents.MinY, display.Extents.MaxY);
    picture.XAxis = LayOutAxis(display.Extents.MinX, display.Extents.MaxX);
    picture.LabelDecimals = picture.XAxis.Decimals;
    picture.InternalCount = std::clamp(data.NrOfIntPoly, 0, static_cast<int>(total));

    picture.Nodes.reserve(total);
    for (size_t p = 0; p < total; ++p)
        picture.Nodes.push_back({data.Node[p], {display.X[p], display.Y[p]},
                                 static_cast<int>(p) < picture.InternalCount});
    for (TPolygonOutline& outline : NetworkOutlines(data, display)) {
        // Position is valid in display.X and display.Y because NetworkOutlines bounds it by their
        // sizes. Fill stays empty until a colour map sets it.
        const size_t p = static_cast<size_t>(outline.Position);
        picture.Polygons.push_back({outline.Node, {display.X[p], display.Y[p]},
                                    std::move(outline.Corners), std::nullopt});
    }
    return picture;
}

TPixel MapPixel(const TNetworkPicture& picture, TMapPoint at)
{
    const TMapAxis& xa = picture.XAxis;
    const TMapAxis& ya = picture.YAxis;
    // A span of at least 1 keeps the division defined. Example: an X axis of 0 … 100 and at.X 50
    // give 50·600/100 + 70 = 370. A Y axis of 0 … 100 and at.Y 25 give 370 − 75 = 295, since pixel
    // rows grow downward.
    const double xSpan = std::max(xa.High - xa.Low, 1);
    const double ySpan = std::max(ya.High - ya.Low, 1);
    return {static_cast<int>(std::nearbyint((at.X - xa.Low) * (PlotRight - PlotLeft) / xSpan)) + PlotLeft,
            PlotBottom - static_cast<int>(std::nearbyint((at.Y - ya.Low) * (PlotBottom - PlotTop) / ySpan))};
}

} // namespace varnelux
