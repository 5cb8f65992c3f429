// What the network map shows, as plain data: the texts, the two axes, the
// node numbers at their positions, the polygon outlines with an optional
// fill colour each, and the legend block of a colour map. The data set makes
// one with NetworkPicture; a colour map fills in Fill, Legend and ColourMap;
// DrawNetworkPicture (network/qt) paints it on any painter.
#pragma once

#include "network/NetworkMap.h"

#include <optional>
#include <string>
#include <vector>

namespace varnelux {

class TDataMod;

struct TMapColour {
    int Red = 0, Green = 0, Blue = 0;
    bool operator==(const TMapColour&) const = default;
};

// Size of the map image in pixels and the plotting area inside it.
inline constexpr int MapImageWidth = 689;
inline constexpr int MapImageHeight = 530;
inline constexpr int PlotLeft = 70, PlotRight = 670, PlotTop = 70, PlotBottom = 370;

struct TMapNodeLabel {
    int Node = 0;
    TMapPoint At;                  // display coordinates
    bool Internal = false;
};

struct TMapPolygon {
    int Node = 0;
    TMapPoint At;                  // the node, display coordinates
    std::vector<TMapPoint> Corners; // display coordinates, clockwise
    std::optional<TMapColour> Fill; // colour-map class colour; none = not filled
};

struct TMapLegendEntry {
    std::string Label;             // written on the class colour
    TMapColour Colour;
};

// The text block under a colour map: its title, the class boxes (seven to a
// row) and the note on white polygons.
struct TMapLegend {
    std::string Title;
    std::vector<TMapLegendEntry> Entries;
    std::string Note;
};

struct TNetworkPicture {
    bool ColourMap = false;        // colour-map mode: fills, legend, maroon outlines
    bool ShowNodeNumbers = true;
    std::string Title;             // "NODAL NETWORK, Scale=1:…"
    std::string XTitle, YTitle;    // "X-coord. (cm)" or "X-coord.*1000" …
    std::string Caption;           // "Varnelux: " + input file name, or "Varnelux: new network"
    TMapAxis XAxis, YAxis;
    int LabelDecimals = 0;         // of the tick labels of both axes
    int InternalCount = 0;         // number of internal polygons (label size and place)
    std::vector<TMapNodeLabel> Nodes; // all polygons, list order
    std::vector<TMapPolygon> Polygons; // internal polygons with an outline
    std::optional<TMapLegend> Legend;
};

// The network map of the data set, its neighbours in clockwise order.
TNetworkPicture NetworkPicture(const TDataMod& data, bool showNodeNumbers);

struct TPixel {
    int X = 0, Y = 0;
    bool operator==(const TPixel&) const = default;
};

// Image pixel of a point in display coordinates: the axes' ranges map onto
// x 70 … 670 and y 370 … 70 (upward).
TPixel MapPixel(const TNetworkPicture& picture, TMapPoint at);

} // namespace varnelux
