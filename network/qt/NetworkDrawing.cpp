// Drawing of the network map. Texts are placed by their top-left corner and
// written on a filled background box, as on the program's other pictures.
#include "network/qt/NetworkDrawing.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QString>

#include <algorithm>
#include <cmath>

namespace varnelux {

namespace {

const QColor Maroon(128, 0, 0);
const QColor Magenta(255, 0, 255);
const QColor TextBackground(250, 255, 245);
const QColor Blue(0, 0, 255);

QColor ToQColor(const TMapColour& c) { return QColor(c.Red, c.Green, c.Blue); }

// A font of `points` size at the screen's 96 pixels per inch, so that the
// picture is the same on every device.
QFont MapFont(int points, bool bold, const QString& family = QString())
{
    QFont font = family.isEmpty() ? QFont() : QFont(family);
    // Points are converted to pixels at 96 per inch: 10 points give 13 pixels and 6 points give 8.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

// `text` with its top-left corner at (x, y) on a box of `background`.
void TextAt(QPainter& painter, int x, int y, const QString& text, const QColor& colour,
            const QColor& background)
{
    // The box is sized from the painter's current font, so the font must be set before the call.
    // The baseline sits one ascent below y.
    const QFontMetrics metrics(painter.font());
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), background);
    painter.setPen(colour);
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
}

QString Number(double value, int width, int decimals)
{
    // The number is right-aligned in a field of at least width characters: width 2 with 0 decimals
    // turns 5 into " 5".
    return QString::asprintf("%*.*f", width, decimals, value);
}

QPolygon CornerPixels(const TNetworkPicture& picture, const TMapPolygon& polygon)
{
    QPolygon pixels;
    for (const TMapPoint& corner : polygon.Corners) {
        // Corners keep their clockwise order, which becomes the vertex order of the pixel polygon.
        TPixel p = MapPixel(picture, corner);
        pixels << QPoint(p.X, p.Y);
    }
    return pixels;
}

void DrawAxes(QPainter& painter, const TNetworkPicture& picture)
{
    const int d = picture.LabelDecimals;
    const QFontMetrics metrics(painter.font());
    const TMapAxis& ya = picture.YAxis;
    // Ticks run from the top (i = 0, labelled High) down to the bottom (labelled Low). Example: 4
    // intervals on 0 … 100 put i = 1 at y 145 with label 75.
    for (int i = 0; i <= ya.Intervals; ++i) {
        const double f = static_cast<double>(i) / ya.Intervals;
        const int y = static_cast<int>(std::nearbyint(f * (PlotBottom - PlotTop) + PlotTop));
        painter.setPen(Blue);
        painter.drawLine(PlotLeft, y, PlotLeft - 4, y);
        const QString label = Number(ya.High - f * (ya.High - ya.Low), d + 2, d);
        // The label's right edge is at x 64 and its vertical middle at the tick.
        TextAt(painter, 64 - metrics.horizontalAdvance(label),
               y - static_cast<int>(std::nearbyint(metrics.height() * 0.5)), label, Maroon,
               TextBackground);
    }
    const TMapAxis& xa = picture.XAxis;
    for (int i = 0; i <= xa.Intervals; ++i) {
        const double f = static_cast<double>(i) / xa.Intervals;
        const int x = static_cast<int>(std::nearbyint(f * (PlotRight - PlotLeft) + PlotLeft));
        painter.setPen(Blue);
        painter.drawLine(x, PlotBottom, x, PlotBottom + 4);
        // The last label is kept inside the image.
        const QString label = Number(f * (xa.High - xa.Low) + xa.Low, 2, d);
        // Example: the last tick has left 662, and a 40-pixel label is moved to 689 − 40 − 1 =
        // 648.
        const int left = std::min(static_cast<int>(std::nearbyint(f * (PlotRight - PlotLeft) + 62)),
                                  MapImageWidth - metrics.horizontalAdvance(label) - 1);
        TextAt(painter, left, 382, label, Maroon, TextBackground);
    }
    painter.setPen(Blue);
    painter.drawLine(PlotLeft, PlotBottom + 4, PlotLeft, PlotTop);
    painter.drawLine(PlotLeft, PlotBottom, PlotRight, PlotBottom);
}

void DrawLegend(QPainter& painter, const TMapLegend& legend)
{
    TextAt(painter, 70, 445, QString::fromStdString(legend.Title), Qt::black, Qt::white);
    for (size_t i = 0; i < legend.Entries.size(); ++i) {
        // Seven boxes go on each row, 90 pixels apart from x 90, with rows 20 pixels apart from y
        // 465. Entry 8 (i = 7) therefore starts the second row at (90, 485).
        const int x = 90 + 90 * static_cast<int>(i % 7);
        const int y = 465 + 20 * static_cast<int>(i / 7);
        TextAt(painter, x, y, QString::fromStdString(legend.Entries[i].Label), Qt::black,
               ToQColor(legend.Entries[i].Colour));
    }
    // The note moves down one row when the entries fill a second row.
    TextAt(painter, 70, legend.Entries.size() > 7 ? 505 : 485, QString::fromStdString(legend.Note),
           Qt::black, Qt::white);
}

} // namespace

void DrawNetworkPicture(QPainter& painter, const TNetworkPicture& picture)
{
    // The painter's state is saved here and restored at the end, so the caller's pen, brush and
    // font are left as they were.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(0, 0, MapImageWidth, MapImageHeight), Qt::white);

    // Bold 10-point text is used for the titles, the axes and the caption. DrawAxes measures its
    // labels with this font.
    painter.setFont(MapFont(10, true));
    TextAt(painter, 365, 396, QString::fromStdString(picture.XTitle), Maroon, TextBackground);
    TextAt(painter, 66, 40, QString::fromStdString(picture.YTitle), Maroon, TextBackground);
    TextAt(painter, 275, 25, QString::fromStdString(picture.Title), Maroon, TextBackground);
    DrawAxes(painter, picture);

    const QString caption = QString::fromStdString(picture.Caption);
    if (picture.ColourMap)
        TextAt(painter, 70, 415, caption, Qt::black, TextBackground);
    else if (picture.ShowNodeNumbers)
        TextAt(painter, 70, 420, caption, Qt::black, TextBackground);
    else
        TextAt(painter, 45, 440, " " + caption, Qt::black, TextBackground);

    painter.setFont(MapFont(10, false));
    // The internal/external key appears only on a plain map with node numbers, in the same colours
    // as the node labels.
    if (!picture.ColourMap && picture.ShowNodeNumbers) {
        TextAt(painter, 70, 435, "* internal node", Maroon, TextBackground);
        TextAt(painter, 190, 435, "* external node", Magenta, TextBackground);
    }

    // Node numbers: smaller on a crowded map, and lower on a very crowded one.
    painter.setFont(MapFont(picture.InternalCount > 100 ? 6 : 10, false, "Tahoma"));
    // The number of pixels above the node at which a label's top-left corner is placed.
    const int labelRise = picture.InternalCount > 200 ? 5 : 9;
    auto label = [&](int node, TMapPoint at, const QColor& colour, const QColor& background) {
        const TPixel p = MapPixel(picture, at);
        TextAt(painter, p.X - 5, p.Y - labelRise, QString::number(node), colour, background);
    };
    // On a colour map the node labels are drawn with the polygons instead, so only internal
    // polygons with an outline get one.
    if (!picture.ColourMap && picture.ShowNodeNumbers)
        for (const TMapNodeLabel& node : picture.Nodes)
            label(node.Node, node.At, node.Internal ? Maroon : Magenta, TextBackground);

    painter.setBrush(Qt::NoBrush);
    for (const TMapPolygon& polygon : picture.Polygons) {
        const QPolygon pixels = CornerPixels(picture, polygon);
        if (picture.ColourMap) {
            // The class colour fills the polygon itself, whatever its shape.
            const QColor fill = polygon.Fill ? ToQColor(*polygon.Fill) : QColor(Qt::white);
            if (polygon.Fill) {
                // The polygon is filled without a pen. The brush is then cleared so that the
                // outline drawn below does not paint over the label.
                painter.setPen(Qt::NoPen);
                painter.setBrush(fill);
                painter.drawPolygon(pixels);
                painter.setBrush(Qt::NoBrush);
            }
            if (picture.ShowNodeNumbers)
                label(polygon.Node, polygon.At, Qt::black, fill);
            painter.setPen(Maroon);
        } else {
            painter.setPen(Blue);
        }
        // Each outline is drawn after its label: maroon on a colour map, blue otherwise.
        painter.drawPolygon(pixels);
    }
    if (picture.ColourMap && picture.Legend)
        DrawLegend(painter, *picture.Legend);
    painter.restore();
}

QImage NetworkImage(const TNetworkPicture& picture)
{
    // An image of the fixed map size is painted white and then drawn on through a painter attached
    // to it.
    QImage image(MapImageWidth, MapImageHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawNetworkPicture(painter, picture);
    return image;
}

} // namespace varnelux
