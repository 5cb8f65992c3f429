/*
 * Draws the graph of one output selection with QPainter on a canvas of fixed size, and renders or
 * saves it. GraphImage asks PlanGraph for the plan of the axes and stops with the plan's problem
 * when no graph is made. Otherwise it paints through DrawGraph, which takes the look of each
 * category from StyleOf and its scaling, positions and drawn series from the plan.
 * SaveGraphPicture writes raster formats through the picture helper and SVG through QSvgGenerator,
 * replaying a drawing callback when one is given.
 */
#include "output/qt/GraphDrawing.h"

#include "ui/Picture.h"

#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cmath>

namespace varnelux {

namespace {

using C = TOutputCategory;

const QColor Blue(0, 0, 255), Red(255, 0, 0), Lime(0, 255, 0), Green(0, 128, 0), Purple(128, 0, 128),
    Aqua(0, 255, 255), Silver(192, 192, 192), Navy(0, 0, 128), Olive(128, 128, 0), Yellow(255, 255, 0),
    Coral(255, 127, 80), Magenta(255, 0, 255), Maroon(128, 0, 0), Teal(0, 128, 128), Black(0, 0, 0),
    Sand(253, 213, 138);

// Lines join point to point; Steps hold each value across to the next record; Bars fill from a
// base line.
enum class TStyle { Lines, Steps, Bars };

struct TSeries {
    const char* Label;
    QColor Colour;
};

struct TGraphStyle {
    QString Title;
    QPoint TitleAt{80, 55};
    QString Note;
    QPoint NoteAt;
    // Indexed by the quantity's position k, so a category that draws only some positions has empty
    // entries before them (SaltStorage: position 4).
    std::vector<TSeries> Series; // by position of the quantity in the category
    TStyle Style = TStyle::Steps;
    // Also puts the single series label at x 85 instead of in a row of labels.
    bool Navy = false;           // single-series categories: title and series in navy
};

TGraphStyle StyleOf(C category)
{
    const QString given = "Only applicable values are shown depending on the parameter values given";
    const QString employed = "Only applicable values are shown depending on the parameter values employed";
    // A category without a case, and a style left out (OtherSalinity, GroundwaterFlow, …), take
    // the defaults: Steps, title at (80, 55).
    switch (category) {
    case C::SoilSalinity:
        return {"Soil salinity, EC in dS/m", {80, 55},
                "Only applicable values are shown depending on the value of rotation key Kr", {290, 40},
                {{"CrA", Blue}, {"CrB", Coral}, {"CrU", Red}, {"Cr4", Lime}, {"C0*", Silver}, {"C1*", Magenta},
                 {"C2*", Sand}, {"C3*", Maroon}},
                TStyle::Lines};
    case C::SubsoilSalinity:
        return {"Subsoil salinities, EC in dS/m", {80, 55},
                "Only applicable values are shown depending on the value of drainage key Kd", {290, 40},
                {{"Cxf", Blue}, {"Cxa", Coral}, {"Cxb", Red}, {"Cqf", Lime}}, TStyle::Lines};
    case C::OtherSalinity:
        return {"Other salinities, EC in dS/m", {80, 55},
                "Only applicable values are shown depending on the operation of drains/wells", {290, 35},
                {{"Cti", Blue}, {"Cqi", Coral}, {"Ci", Red}, {"Cd", Lime}, {"Cw", Silver}}};
    case C::GroundwaterFlow:
        return {"Groundwater flow, m/season", {80, 55}, "Only applicable values are shown", {290, 40},
                {{"Gti", Blue}, {"Gto", Coral}, {"Gtv", Red}, {"Gqi", Lime}, {"Gqo", Aqua}, {"Gaq", Magenta},
                 {"Gnt", Black}}};
    case C::Discharge:
        return {"Drain/well discharge (m/season)", {80, 55}, employed, {293, 45},
                {{" Gd", Blue}, {"Ga", Red}, {"Gb", Green}, {"Gw", Purple}}};
    case C::CropArea:
        return {"Area fractions (%)", {80, 55}, employed, {293, 45},
                {{"A", Blue}, {"B", Red}, {"U", Green}, {"Uc", Purple}}};
    case C::Percolation:
        return {"Pecolation in m/season", {80, 55}, given, {300, 45},
                {{"LrA", Blue}, {"LrB", Green}, {"LrU", Red}, {"LrAve", Lime}}};
    case C::CapillaryRise:
        return {"Capillary rise in m/season", {80, 55}, given, {300, 45},
                {{"RrA", Blue}, {"RrB", Green}, {"RrU", Red}, {"RrAve", Lime}}};
    case C::IrrigationEfficiency:
        return {"Efficiency/sufficiency in %", {80, 55}, given, {300, 45},
                {{"FfA", Green}, {"FfB", Magenta}, {"FfT", Red}, {"JsA", Blue}, {"JsB", Maroon}}};
    case C::CanalIrrigation:
        return {"Irrigation data in m/season", {80, 55}, given, {300, 45},
                {{"It", Green}, {"Is", Magenta}, {"IaA", Red}, {"IaB", Blue}, {"Io", Maroon}}};
    case C::SaltStorage:
        // The four empty entries put Zs at position 4 of the category.
        return {"Salt storage Zs in m.dS/m", {80, 55}, "", {}, {{}, {}, {}, {}, {"Zs", Navy}}, TStyle::Steps, true};
    case C::Evaporation:
        return {"Actual evaporation from unirrigated land, m/season", {80, 55}, "", {},
                {{}, {}, {}, {}, {}, {}, {"EaU", Navy}}, TStyle::Steps, true};
    case C::AverageSalinity:
        return {"Average soil salinity, AvC,  dS/m", {80, 55}, "", {}, {{}, {}, {"AvC", Navy}}, TStyle::Bars, true};
    case C::WaterTableDepth:
        return {"Level watertable relative to soil surface", {80, 50}, "", {}, {{"Dw", Navy}}, TStyle::Bars, true};
    default:
        return {};
    }
}

// Text with its top-left corner at (x, y), as the pictures place their texts.
void TextAt(QPainter& painter, int x, int y, const QString& text)
{
    // The 2000 × 100 box is wide enough that a title line is not clipped; only its top-left corner
    // matters.
    painter.drawText(QRect(x, y, 2000, 100), Qt::AlignLeft | Qt::AlignTop, text);
}

QString Unquoted(const std::string& text)
{
    QString s = QString::fromStdString(text);
    // At most one quote is removed at each end.
    if (s.startsWith('"'))
        s.remove(0, 1);
    if (s.endsWith('"'))
        s.chop(1);
    return s;
}

QColor SeasonColour(int season, bool abovePalette)
{
    switch (season) {
    // Season 1 gets a light green instead of olive when the depth bars stand above zero; season 4
    // and any other number are red.
    case 1: return abovePalette ? QColor(192, 220, 192) : Olive;
    case 2: return Silver;
    case 3: return Yellow;
    default: return Red;
    }
}

// Whether a value takes part in the drawing: values that do not apply (−1)
// are left out, except where every value counts (flows, depths).
bool Drawable(C category, double value)
{
    // Flows and depths are meaningful below zero, so for them −1 is drawn like any other value.
    return category == C::GroundwaterFlow || category == C::WaterTableDepth || value >= 0;
}

} // namespace

void DrawGraph(QPainter& painter, const TOutputValues& values, const TGraphPlan& plan, const TGroupTitles& titles)
{
    if (!plan.Made)
        return;
    const C category = values.Category;
    const TGraphStyle style = StyleOf(category);
    const int rows = values.OutputRowCount;
    // Fraction graphs skip the tick at i = 0, the top of the axis.
    const bool fractions = category == C::CropArea || category == C::IrrigationEfficiency;

    painter.save();
    painter.fillRect(QRect(0, 0, GraphWidth, GraphHeight), Qt::white);
    QFont font = painter.font();
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Teal);
    TextAt(painter, 120, 5, Unquoted(titles[2]));
    TextAt(painter, 120, 20, Unquoted(titles[3]));
    painter.setBackground(QColor(250, 255, 245));
    painter.setBackgroundMode(Qt::OpaqueMode);

    // Y ticks and their labels, right-aligned to end at x 64.
    painter.setPen(Maroon);
    for (int i = fractions ? 1 : 0; i <= plan.Intervals; ++i) {
        // Ticks run from y 70 to 370: with 5 intervals, i = 1 gives y 130 and the label AxisHigh −
        // ⅕ of the axis span.
        const int y = static_cast<int>(Nearest(static_cast<double>(i) / plan.Intervals * 300 + 70));
        painter.setPen(Blue);
        painter.drawLine(70, y, 66, y);
        painter.setPen(Maroon);
        const double label = plan.AxisHigh - static_cast<double>(i) / plan.Intervals * (plan.AxisHigh - plan.AxisLow);
        painter.drawText(QRect(0, y - 8, 64, 16), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(label, 'f', plan.Decimals));
    }

    // X positions and the axis texts.
    std::vector<int> x;
    for (double a : plan.Abscissa)
        x.push_back(plan.X(a));
    // h is half the spacing of the records; a single record gets 300, so its strip runs 600 px
    // from its x.
    const int h = rows > 1 ? (x[1] - x[0]) / 2 : 300;
    if (values.PerSeasonData) {
        TextAt(painter, 625, 395, "Polygon");
        for (int r = 0; r < rows; ++r) {
            // With more than 20 polygons only every tenth is labelled (rows 10, 20, …).
            if (rows > 20 && (r + 1) % 10 != 0)
                continue;
            // The label and the tick stand in the middle of the polygon's strip, at x + h.
            TextAt(painter, x[static_cast<size_t>(r)] + h - 5, 380, QString::number(values.Node[static_cast<size_t>(r)]));
            painter.setPen(Blue);
            painter.drawLine(x[static_cast<size_t>(r)] + h, 370, x[static_cast<size_t>(r)] + h, 374);
            painter.setPen(Maroon);
        }
    } else {
        TextAt(painter, 65, 380, "0");
        TextAt(painter, 625, 395, "Year");
        // Year ends, thinned where the years stand closer than a label.
        const double yearMonths = plan.Span / (values.Year.empty() ? 1 : values.Year.back() + 1);
        const int years = static_cast<int>(std::lround(plan.Span / yearMonths));
        // Every year up to 20 years, every fifth up to 50, every tenth beyond.
        const int every = years <= 20 ? 1 : years <= 50 ? 5 : 10;
        for (int y = 1; y <= years; ++y) {
            if (y % every != 0)
                continue;
            const int px = plan.X(y * yearMonths);
            TextAt(painter, px - 5, 380, QString::number(y));
            painter.setPen(Blue);
            painter.drawLine(px, 370, px, 376);
            painter.setPen(Maroon);
        }
    }

    // Title and note of the category.
    painter.setPen(style.Navy ? Navy : Maroon);
    QString title = style.Title;
    const int firstDrawn = plan.Drawn.front();
    const int firstMultiplier = plan.Scales[static_cast<size_t>(firstDrawn)].Multiplier;
    // For the depth of the water table the whole title becomes "Dw*m" when its first drawn series
    // is scaled by m.
    if (category == C::WaterTableDepth && firstMultiplier != 1)
        title = "Dw*" + QString::number(firstMultiplier);
    TextAt(painter, style.TitleAt.x(), style.TitleAt.y(), title);
    if (!style.Note.isEmpty()) {
        font.setBold(false);
        painter.setFont(font);
        painter.setPen(Maroon);
        TextAt(painter, style.NoteAt.x(), style.NoteAt.y(), style.Note);
        font.setBold(true);
        painter.setFont(font);
    }

    // The polygons' vertical lines, under the series so they hide no point.
    const bool perSeason = values.PerSeasonData;
    // Grid lines only for 20 polygons or fewer, and before the series so the series are drawn over
    // them.
    if (perSeason && rows <= 20) {
        painter.setPen(Silver);
        for (int xr : x)
            painter.drawLine(xr, 370, xr, 90);
    }

    // Series.
    const int zeroY = plan.Y(0);
    for (size_t s = 0; s < plan.Drawn.size(); ++s) {
        const int k = plan.Drawn[s];
        const TSeries series = static_cast<size_t>(k) < style.Series.size() ? style.Series[static_cast<size_t>(k)]
                                                                             : TSeries{"?", Black};
        const int multiplier = plan.Scales[static_cast<size_t>(k)].Multiplier;
        QString label = series.Label;
        if (multiplier != 1)
            label += "*" + QString::number(multiplier);
        painter.setPen(series.Colour);
        // Labels stand 60 px apart from x 85 (the second at 145); a navy single label stays at 85.
        TextAt(painter, style.Navy ? 85 : static_cast<int>(s + 1) * 60 + 25, 70, label);

        std::vector<int> y;
        for (int r = 0; r < rows; ++r)
            y.push_back(plan.Y(plan.Scaled(values, k, r)));
        auto drawable = [&](int r) { return Drawable(category, values.Value(k, r)); };
        // A record reaches to the next record's x; the last one reaches 2h further.
        auto right = [&](int r) { return r + 1 < rows ? x[static_cast<size_t>(r + 1)] : x[static_cast<size_t>(r)] + 2 * h; };

        if (style.Style == TStyle::Bars) {
            painter.setPen(Qt::NoPen);
            // Only depth bars above a positive axis top switch season 1 to the lighter colour.
            const bool above = plan.AxisHigh > 0 && category == C::WaterTableDepth;
            for (int r = 0; r < rows; ++r) {
                if (!drawable(r))
                    continue;
                // Per-season bars alternate silver (rows 1, 3, …) and olive; per-polygon bars take
                // the colour of their season.
                const QColor colour = perSeason ? ((r + 1) % 2 ? Silver : Olive)
                                                : SeasonColour(values.Season[static_cast<size_t>(r)], above);
                // Depth bars grow from the zero line, all others from the x-axis at 370.
                const int base = category == C::WaterTableDepth ? zeroY : 370;
                int top = std::min(base, y[static_cast<size_t>(r)]), bottom = std::max(base, y[static_cast<size_t>(r)]);
                // At least 3 px tall, so a zero value still shows.
                if (bottom - top < 3)
                    bottom = top + 3;
                // Ending 1 px before the next record leaves a gap between bars.
                painter.fillRect(QRect(QPoint(x[static_cast<size_t>(r)], top), QPoint(right(r) - 1, bottom)), colour);
            }
            continue;
        }

        QPen pen(series.Colour, 2);
        painter.setPen(pen);
        const bool lines = style.Style == TStyle::Lines;
        // Each series is shifted 2 px right and up per position so that coinciding series stay
        // visible; only the Lines of per-polygon graphs keep their place.
        const int shift = lines && !perSeason ? 0 : 2 * static_cast<int>(s);
        auto point = [&](int px, int py) { return QPoint(px + shift, py - shift); };
        for (int r = 0; r < rows; ++r) {
            if (!drawable(r))
                continue;
            const int xr = x[static_cast<size_t>(r)], yr = y[static_cast<size_t>(r)];
            if (perSeason || lines) {
                if (r + 1 < rows) {
                    // A segment needs both ends drawable, and in Lines style a start above the
                    // x-axis (y < 370).
                    if (drawable(r + 1) && (!lines || yr < 370))
                        painter.drawLine(point(xr, yr), point(x[static_cast<size_t>(r + 1)], y[static_cast<size_t>(r + 1)]));
                } else if (perSeason) {
                    // The last polygon's value runs on across its strip, 2h wide.
                    painter.drawLine(point(xr, yr), point(xr + 2 * h, yr));
                }
            } else {
                // Steps: up or down to the record's value, then on to the next record.
                if (r > 0 && drawable(r - 1))
                    painter.drawLine(point(xr, y[static_cast<size_t>(r - 1)]), point(xr, yr));
                // The level run reaches the right edge of the record's strip.
                painter.drawLine(point(xr, yr), point(right(r), yr));
            }
        }
    }

    // Axes.
    painter.setPen(QPen(Blue, 1));
    // The y-axis starts at 374, 4 px below the x-axis, as the ticks do.
    painter.drawLine(70, 374, 70, 70);
    painter.drawLine(70, 370, 670, 370);
    painter.setPen(Black);
    // Transparent again so the footer does not get the opaque background of the graph's texts.
    painter.setBackgroundMode(Qt::TransparentMode);
    // Unlike the titles at the top, these two parts are written as given, quotes included.
    TextAt(painter, 70, 430,
           "Varnelux: " + QString::fromStdString(titles[0]) + " " + QString::fromStdString(titles[1]));
    painter.restore();
}

QImage GraphImage(const TOutputValues& values, const TGroupTitles& titles, std::string* problem)
{
    const TGraphPlan plan = PlanGraph(values);
    // The plan's problem is passed on even when a graph is made.
    if (problem)
        *problem = plan.Problem;
    if (!plan.Made)
        return {};
    QImage image(GraphWidth, GraphHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawGraph(painter, values, plan, titles);
    return image;
}

bool SaveGraphPicture(const QImage& image, const QString& path, const std::function<void(QPainter&)>& svg)
{
    // Any suffix but "svg", in any case, goes to the picture helper, and its error text is
    // dropped.
    if (QFileInfo(path).suffix().toLower() != QLatin1String("svg")) {
        QString error;
        return ui::SavePicture(image, path, &error);
    }
    // Through a temporary file, as every picture.
    QSaveFile file(path);
    // Nothing is written when the file cannot be opened.
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(image.size());
    // The view box equals the image size, so the callback draws in the same coordinates as on the
    // raster.
    generator.setViewBox(QRect(QPoint(0, 0), image.size()));
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    // The callback draws the graph as vectors; without it the raster image is embedded in the SVG.
    if (svg)
        svg(painter);
    else
        painter.drawImage(0, 0, image);
    // The file is committed only when the painter ends well; on any false return the QSaveFile is
    // not committed and the target is left as it was.
    return painter.end() && file.commit();
}

} // namespace varnelux
