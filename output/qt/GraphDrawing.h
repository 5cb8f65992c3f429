// Draws the graph of a selection on any painter of GraphWidth × GraphHeight
// pixels: the graphics tab's image, a picture file, a test's image.
#pragma once

#include "data/OutputSelection.h"
#include "output/GraphScales.h"

#include <QImage>

#include <array>
#include <functional>
#include <string>

class QPainter;

namespace varnelux {

inline constexpr int GraphWidth = 749;
inline constexpr int GraphHeight = 480;

// The four group titles (table lines 1 … 4): the third and fourth stand at
// the top, the first and second in the caption under the graph.
using TGroupTitles = std::array<std::string, 4>;

// Draws the graph planned by `plan` (PlanGraph of `values`); nothing when
// the plan made no graph.
void DrawGraph(QPainter& painter, const TOutputValues& values, const TGraphPlan& plan, const TGroupTitles& titles);

// The graph on a new image; a null image, with `problem` set, when no graph
// can be made.
QImage GraphImage(const TOutputValues& values, const TGroupTitles& titles, std::string* problem = nullptr);

// Saves a picture by the extension of `path`: ".bmp" or ".png" as the image,
// ".svg" as vectors drawn again by `svg` (the image itself without it).
// Returns false when the file could not be written; an earlier file of that
// name then stays as it was.
bool SaveGraphPicture(const QImage& image, const QString& path, const std::function<void(QPainter&)>& svg = {});

} // namespace varnelux
