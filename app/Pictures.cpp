#include "app/Pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace varnelux::app {

namespace {

const QColor Sky(214, 234, 248);
const QColor Crop(76, 153, 60);
const QColor RootZone(190, 150, 100);
const QColor TransitionZone(214, 190, 150);
const QColor Aquifer(170, 190, 215);
const QColor Bottom(110, 110, 110);
const QColor Water(30, 90, 200);

QImage Blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// A field seen from the side: crops on the soil surface, the root zone, the
// transition zone with a drain, the aquifer on its impervious bottom, and
// the water table with a well.
void DrawProfile(QPainter& p, const QRectF& r, bool withLabels)
{
    const double top = r.top() + r.height() * 0.22;
    const double rootBottom = top + r.height() * 0.16;
    const double transitionBottom = rootBottom + r.height() * 0.26;
    const double aquiferBottom = r.bottom() - r.height() * 0.06;
    p.fillRect(QRectF(r.left(), r.top(), r.width(), top - r.top()), Sky);
    p.fillRect(QRectF(r.left(), top, r.width(), rootBottom - top), RootZone);
    p.fillRect(QRectF(r.left(), rootBottom, r.width(), transitionBottom - rootBottom), TransitionZone);
    p.fillRect(QRectF(r.left(), transitionBottom, r.width(), aquiferBottom - transitionBottom), Aquifer);
    p.fillRect(QRectF(r.left(), aquiferBottom, r.width(), r.bottom() - aquiferBottom), Bottom);

    // Crops: group A on the left, group B in the middle, fallow land on the right.
    p.setPen(QPen(Crop, 2));
    for (double x = r.left() + 10; x < r.left() + r.width() * 0.62; x += 12) {
        const double h = (x < r.left() + r.width() * 0.33) ? 16 : 10;
        p.drawLine(QPointF(x, top), QPointF(x, top - h));
        p.drawLine(QPointF(x, top - h * 0.6), QPointF(x - 4, top - h * 0.8));
        p.drawLine(QPointF(x, top - h * 0.6), QPointF(x + 4, top - h * 0.8));
    }
    // Rain and irrigation.
    p.setPen(QPen(Water, 1.5, Qt::DashLine));
    for (double x = r.left() + r.width() * 0.1; x < r.left() + r.width() * 0.5; x += 22)
        p.drawLine(QPointF(x, r.top() + 6), QPointF(x - 6, r.top() + r.height() * 0.12));

    // Water table, a subsurface drain and a well.
    const double table = rootBottom + r.height() * 0.08;
    p.setPen(QPen(Water, 2));
    p.drawLine(QPointF(r.left(), table), QPointF(r.right(), table));
    p.setBrush(Water);
    QPolygonF mark;
    mark << QPointF(r.left() + r.width() * 0.9, table) << QPointF(r.left() + r.width() * 0.9 - 6, table - 9)
         << QPointF(r.left() + r.width() * 0.9 + 6, table - 9);
    p.drawPolygon(mark);
    const double drain = table + r.height() * 0.07;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(r.left() + r.width() * 0.3, drain), 5, 5);
    const double wellX = r.left() + r.width() * 0.72;
    p.setBrush(QColor(80, 80, 80));
    p.drawRect(QRectF(wellX - 3, top - 22, 6, transitionBottom + r.height() * 0.15 - top + 22));
    p.setBrush(Qt::NoBrush);

    if (!withLabels)
        return;
    QFont font = p.font();
    font.setPixelSize(std::max(10, static_cast<int>(r.height() / 32)));
    p.setFont(font);
    p.setPen(Qt::black);
    const double labelX = r.left() + 6;
    const auto label = [&](double y, const QString& text) { p.drawText(QPointF(labelX, y), text); };
    label(r.top() + r.height() * 0.17, QStringLiteral("Pp, IaA, IaB: rain and field irrigation"));
    label((top + rootBottom) / 2 + 4, QStringLiteral("Root zone  Dr, Ptr, Per, Flr, CA0, CB0, CU0"));
    label((rootBottom + transitionBottom) / 2 + 14, QStringLiteral("Transition zone  Dx, Ptx, Pex, Flt, Cx0"));
    label((transitionBottom + aquiferBottom) / 2 + 4, QStringLiteral("Aquifer  Dq, Ptq, Peq, Fla, Cq0, Kaq"));
    p.setPen(Qt::white);
    label(r.bottom() - 4, QStringLiteral("Impervious bottom  BL"));
    p.setPen(Water);
    p.drawText(QPointF(r.left() + r.width() * 0.52, table - 4), QStringLiteral("Water table  Dw0"));
    p.setPen(Qt::black);
    p.drawText(QPointF(r.left() + r.width() * 0.3 + 9, drain + 4), QStringLiteral("Drain  Dd, QH1, QH2"));
    p.drawText(QPointF(wellX + 6, top - 10), QStringLiteral("Well  Gw, Fw"));
}

} // namespace

QImage ProgramIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    QPainterPath frame;
    frame.addRoundedRect(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92), s * 0.16, s * 0.16);
    p.setClipPath(frame);
    p.fillRect(QRectF(0, 0, s, s * 0.42), Sky);
    p.fillRect(QRectF(0, s * 0.42, s, s * 0.2), RootZone);
    p.fillRect(QRectF(0, s * 0.62, s, s * 0.38), Aquifer);
    // A polygon network over the land, internal nodes white.
    p.setPen(QPen(QColor(40, 40, 40), std::max(1.0, s / 40)));
    const QPointF a(s * 0.22, s * 0.3), b(s * 0.5, s * 0.16), c(s * 0.78, s * 0.3), d(s * 0.5, s * 0.44);
    p.drawLine(a, b);
    p.drawLine(b, c);
    p.drawLine(c, d);
    p.drawLine(d, a);
    p.drawLine(b, d);
    p.setBrush(Qt::white);
    for (const QPointF& node : {a, b, c, d})
        p.drawEllipse(node, s * 0.055, s * 0.055);
    // The water table.
    p.setPen(QPen(Water, std::max(1.5, s / 28)));
    p.drawLine(QPointF(0, s * 0.55), QPointF(s, s * 0.55));
    p.setClipping(false);
    p.setPen(QPen(QColor(30, 60, 100), std::max(1.0, s / 48)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(frame);
    return image;
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
    return icon;
}

QStringList IntroText()
{
    return {
        QString(),
        QStringLiteral(" VARNELUX, a spatial agro-hydro-salinity model"),
        QString(),
        QStringLiteral(" Varnelux predicts, season by season over a series of years, the salinity of the soil "
                       "moisture, of the ground water and of the drainage water, the depth of the water table and "
                       "the drain and well discharge in irrigated agricultural land."),
        QString(),
        QStringLiteral(" The land is divided into polygons around nodal points on a map. Internal polygons are "
                       "calculated; external polygons give the boundary conditions. For every internal polygon "
                       "the model keeps the water and salt balances of the soil surface, the root zone, the "
                       "transition zone and the aquifer, and couples the polygons through groundwater flow."),
        QString(),
        QStringLiteral(" How to proceed:"),
        QStringLiteral("   1. General input: the titles, years, seasons and polygons; or \"Open input\" for an "
                       "existing data set (an example is in the folder examples of the program)."),
        QStringLiteral("   2. Polygonal and Seasonal input: the data groups, entered in grids."),
        QStringLiteral("   3. \"Save all/calculate\" on the General input tab saves the input file and runs the "
                       "calculation."),
        QStringLiteral("   4. Output and Graphics: the results as text, tables, graphs and maps."),
        QString(),
        QStringLiteral(" The Figure tab explains the symbols of the input; \"Show symbols\" lists all symbols. "
                       "The manual of the model (README.md and the examples folder of the program) describes "
                       "the data and the method."),
    };
}

QImage IntroPicture()
{
    QImage image = Blank(320, 420);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawProfile(p, QRectF(0, 0, 320, 420), false);
    return image;
}

QImage InputSymbolsFigure()
{
    QImage image = Blank(720, 480);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawProfile(p, QRectF(0, 0, 720, 480), true);
    return image;
}

} // namespace varnelux::app
