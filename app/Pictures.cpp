/*
 * Draws the program's pictures with QPainter into images and holds the introduction text.
 * IntroPicture and InputSymbolsFigure both go through ProfilePicture. ProfilePicture makes a white
 * canvas with Blank and then hands the whole image rectangle to DrawProfile. DrawProfile places
 * every band, plant, line and label at fractions of that rectangle, taken from TProfile, so one
 * drawing serves both image sizes. The withLabels flag decides whether it stops after the shapes
 * or goes on to write the input symbols and dimension arrows. ProgramIcon registers the
 * compiled-in resources before loading the icon file from them.
 */
#include "app/Pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

// The pictures kept as files (the icon) are compiled into the program; the
// library that holds them must be told to register them.
static void InitResources()
{
    // The macro declares and calls a function in the global namespace, so it is called here,
    // outside the program's namespace, and only through this wrapper.
    Q_INIT_RESOURCE(varnelux);
}

namespace varnelux::app {

namespace {

// Colours of the five horizontal bands, top to bottom, plus Crop for the plants and Water for the
// rain, the water table and the drain symbols.
const QColor Sky(214, 234, 248);
const QColor Crop(76, 153, 60);
const QColor RootZone(190, 150, 100);
const QColor TransitionZone(214, 190, 150);
const QColor Aquifer(170, 190, 215);
const QColor Bottom(110, 110, 110);
const QColor Water(30, 90, 200);

// A premultiplied ARGB canvas filled white, so the image has an opaque background before
// DrawProfile paints over it.
QImage Blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// Proportions of the profile: surface, bottoms of the root and transition
// zones and of the aquifer, water table and drain, as fractions of the height.
struct TProfile {
    // The fractions must rise from Surface to AquiferBottom, because each band's height is the
    // next depth minus this one and a reversed pair would give a negative height. Table (0.44)
    // lies below RootBottom and above Drain (0.5), both inside the transition zone.
    double Surface = 0.23, RootBottom = 0.38, TransitionBottom = 0.62, AquiferBottom = 0.92;
    double Table = 0.44, Drain = 0.5;
};

// Draws the shaft, then a filled triangular head. The tip is at `to`, the base is 7 px back along
// the unit direction u, and the base spreads 3.5 px to each side along the normal n. A zero-length
// line gets no head, which avoids dividing by zero. The brush takes the pen colour only between
// save and restore, so the caller's brush is untouched.
void Arrow(QPainter& p, QPointF from, QPointF to)
{
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    if (length <= 0)
        return;
    const QPointF u = d / length, n(-u.y(), u.x());
    QPolygonF head;
    head << to << to - u * 7 + n * 3.5 << to - u * 7 - n * 3.5;
    p.save();
    p.setBrush(p.pen().color());
    p.drawPolygon(head);
    p.restore();
}

// A dimension between two depths, with its symbol beside it.
void Dimension(QPainter& p, double x, double top, double bottom, const QString& symbol)
{
    // Two arrows start at the midpoint and point outward, with their tips 1 px inside each depth
    // so they stop just short of the boundary lines. The symbol sits in a 60×18 box 4 px to the
    // right, vertically centred on the midpoint.
    Arrow(p, QPointF(x, (top + bottom) / 2), QPointF(x, top + 1));
    Arrow(p, QPointF(x, (top + bottom) / 2), QPointF(x, bottom - 1));
    p.drawText(QRectF(x + 4, (top + bottom) / 2 - 9, 60, 18), Qt::AlignLeft | Qt::AlignVCenter, symbol);
}

// A field seen from the side: crops on the soil surface, the root zone, the
// transition zone with a drain, the aquifer on its impervious bottom, the
// water table and a well; with labels, the symbols of the input at the
// layers and depths they describe.
void DrawProfile(QPainter& p, const QRectF& r, bool withLabels)
{
    const TProfile f;
    // x and y turn fractions of r into pixels. For the 320×420 intro picture, the surface is at
    // 0.23 × 420 = 96.6 px and the aquifer bottom at 386.4 px.
    const auto y = [&](double fraction) { return r.top() + r.height() * fraction; };
    const auto x = [&](double fraction) { return r.left() + r.width() * fraction; };
    const double top = y(f.Surface), rootBottom = y(f.RootBottom), transitionBottom = y(f.TransitionBottom),
                 aquiferBottom = y(f.AquiferBottom), table = y(f.Table), drain = y(f.Drain);
    // The five bands cover the full height without gaps: sky down to the surface, then root zone,
    // transition zone and aquifer, then the impervious bottom down to r.bottom().
    p.fillRect(QRectF(r.left(), r.top(), r.width(), top - r.top()), Sky);
    p.fillRect(QRectF(r.left(), top, r.width(), rootBottom - top), RootZone);
    p.fillRect(QRectF(r.left(), rootBottom, r.width(), transitionBottom - rootBottom), TransitionZone);
    p.fillRect(QRectF(r.left(), transitionBottom, r.width(), aquiferBottom - transitionBottom), Aquifer);
    p.fillRect(QRectF(r.left(), aquiferBottom, r.width(), r.bottom() - aquiferBottom), Bottom);

    // Land under group A crops (tall), group B crops (short), and fallow land.
    const double landA = x(0.24), landB = x(0.46), landU = x(0.62);
    p.setPen(QPen(Crop, 2));
    // A plant every 12 px from 10 px in, up to the end of land B. Plants are 18 px tall over land
    // A and 10 px over land B. Each has two leaves that branch at 60 % of its height and reach up
    // to 85 %.
    for (double cx = r.left() + 10; cx < landB; cx += 12) {
        const double h = cx < landA ? 18 : 10;
        p.drawLine(QPointF(cx, top), QPointF(cx, top - h));
        p.drawLine(QPointF(cx, top - h * 0.6), QPointF(cx - 4, top - h * 0.85));
        p.drawLine(QPointF(cx, top - h * 0.6), QPointF(cx + 4, top - h * 0.85));
    }
    // Rain falls on all land.
    p.setPen(QPen(Water, 1.5, Qt::DashLine));
    // Dashed rain strokes every 24 px from 4 % of the width up to the end of fallow land U. Each
    // stroke slants 6 px and runs from 6 px below the top down to 10 % of the height.
    for (double cx = r.left() + r.width() * 0.04; cx < landU; cx += 24)
        p.drawLine(QPointF(cx + 6, r.top() + 6), QPointF(cx, r.top() + r.height() * 0.1));

    // The water table spans the full width. A downward triangle at 97 % of the width has its tip
    // on the line, as its mark.
    p.setPen(QPen(Water, 2));
    p.drawLine(QPointF(r.left(), table), QPointF(r.right(), table));
    p.setBrush(Water);
    QPolygonF mark;
    mark << QPointF(x(0.97), table) << QPointF(x(0.97) - 6, table - 9) << QPointF(x(0.97) + 6, table - 9);
    p.drawPolygon(mark);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    const double drainX = x(0.36);
    p.drawEllipse(QPointF(drainX, drain), 5, 5);
    const double wellX = x(0.66);
    p.setBrush(QColor(80, 80, 80));
    // The well is a 6 px bar from 24 px above the surface down to 60 % of the aquifer thickness.
    // In the 420 px picture it ends at 260.4 + 0.6 × 126 = 336 px, so its height is 336 − 96.6 +
    // 24 = 263.4 px.
    p.drawRect(QRectF(wellX - 3, top - 24, 6, transitionBottom + (aquiferBottom - transitionBottom) * 0.6 - top + 24));
    p.setBrush(Qt::NoBrush);

    // The introduction picture stops here, with shapes only.
    if (!withLabels)
        return;
    QFont font = p.font();
    // Text scales with the picture at one 36th of its height, but never below 10 px. The 480 px
    // figure gives 13 px.
    font.setPixelSize(std::max(10, static_cast<int>(r.height() / 36)));
    p.setFont(font);
    const QFontMetricsF metrics(font);
    const double line = metrics.height();
    p.setPen(Qt::black);
    // Draws with the point as the text's left baseline, so each y below is a baseline position.
    const auto text = [&](double tx, double ty, const QString& t) { p.drawText(QPointF(tx, ty), t); };
    // Above the surface: the land-use types and what falls on them.
    text(landU + 8, y(0.07), QStringLiteral("Pp, Cp: rain"));
    text(landU + 8, y(0.07) + line, QStringLiteral("IaA, IaB, Cic: irrigation"));
    // A bold copy of the font is used for the three land-use letters only; the plain font comes
    // back right after.
    p.setFont([&] { QFont bold = font; bold.setBold(true); return bold; }());
    // Each letter is centred over its land segment. It is raised 26, 18 or 6 px so it clears the
    // tall plants, the short plants and the bare land.
    text((r.left() + landA) / 2 - 4, top - 26, QStringLiteral("A"));
    text((landA + landB) / 2 - 4, top - 18, QStringLiteral("B"));
    text((landB + landU) / 2 - 4, top - 6, QStringLiteral("U"));
    p.setFont(font);
    text(r.left() + 6, y(0.15), QStringLiteral("Land use: A + B + U = 1"));
    text(wellX + 7, top - 12, QStringLiteral("Well  Gw, Fw"));
    // The layers and their properties.
    const double labelX = r.left() + 8;
    // The baseline is set so the text sits about the middle of the root zone band.
    text(labelX, (top + rootBottom) / 2 - line / 2 + metrics.ascent() / 2,
         QStringLiteral("Root zone  Ptr, Per, Flr, CA0, CB0, CU0"));
    text(labelX, transitionBottom - line * 1.6, QStringLiteral("Transition zone  Ptx, Pex, Flt, Cx0, Cxa0, Cxb0"));
    text(labelX, (transitionBottom + aquiferBottom) / 2 + metrics.ascent() / 2,
         QStringLiteral("Aquifer  Ptq, Peq, Fla, Cq0, Kaq"));
    // White text, readable on the dark bottom band.
    p.setPen(Qt::white);
    text(labelX, (aquiferBottom + r.bottom()) / 2 + metrics.ascent() / 2 - 1,
         QStringLiteral("Impervious bottom at level BL"));
    p.setPen(Water);
    text(x(0.835), table - 4, QStringLiteral("Water table"));
    p.setPen(Qt::black);
    text(drainX + 9, drain + metrics.ascent() / 2, QStringLiteral("Drain  Kd, QH1, QH2"));
    // Depths and thicknesses, measured from the surface at level SL.
    text(x(0.79), top - 4, QStringLiteral("SL"));
    p.setPen(QPen(Qt::black, 1));
    // Layer thicknesses are measured at 80 % of the width. The water-table depth at 73 % and the
    // drain depth at 46 % are measured from the surface, so the arrows do not overlap.
    Dimension(p, x(0.80), top, rootBottom, QStringLiteral("Dr"));
    Dimension(p, x(0.80), rootBottom, transitionBottom, QStringLiteral("Dx"));
    Dimension(p, x(0.80), transitionBottom, aquiferBottom, QStringLiteral("Dq"));
    Dimension(p, x(0.73), top, table, QStringLiteral("Dw0"));
    Dimension(p, x(0.46), top, drain, QStringLiteral("Dd"));
}

} // namespace

// Returns the program's icon, read from the compiled-in resources.
QIcon ProgramIcon()
{
    InitResources();
    // The ":" prefix reads from the compiled-in resources, which InitResources has just
    // registered.
    return QIcon(QStringLiteral(":/varnelux/varnelux.svg"));
}

// Lines for the introduction memo. The empty strings give blank lines between paragraphs.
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

// The image must exist before the painter opens on it; the painter is closed when it goes out of
// scope, before the image is returned.
static QImage ProfilePicture(int width, int height, bool withLabels)
{
    QImage image = Blank(width, height);
    QPainter p(&image);
    // Antialiasing smooths the slanted rain, the leaves, the arrow heads and the drain circle.
    p.setRenderHint(QPainter::Antialiasing);
    // The rectangle is the whole image, so every fraction in TProfile maps onto the image's own
    // size.
    DrawProfile(p, QRectF(0, 0, width, height), withLabels);
    return image;
}

QImage IntroPicture()
{
    // A portrait picture without labels, for the side of the introduction tab.
    return ProfilePicture(320, 420, false);
}

// Returns the larger picture for the Figure tab.
QImage InputSymbolsFigure()
{
    // A larger landscape picture with all labels and dimensions, for the Figure tab.
    return ProfilePicture(720, 480, true);
}

} // namespace varnelux::app
