/*
 * Builds the text tables of the group output and formats their cells. Texts holds each category's
 * titles, column headers and dash lines in a per-season and a per-polygon form. ValuesTable lays a
 * selection out in the layout that ReadValues in the group-file reader parses back, so the row
 * label widths and TableColumns must agree on both sides. CharacteristicsTable lays out polygon
 * coordinates and areas. WholeFileTable wraps existing lines as they stand.
 */
#include "output/GroupTable.h"

#include <cstdio>

namespace varnelux {

namespace {

using C = TOutputCategory;

// "- " repeated n times and a closing "-".
std::string Dashes(int n)
{
    // For example, n = 3 gives "- - - -", which is 2n + 1 characters long.
    std::string text;
    for (int i = 0; i < n; ++i)
        text += "- ";
    return text + "-";
}

struct TCategoryTexts {
    // An empty Polygon form means the Season form is used for both table kinds.
    std::string Title1Season, Title1Polygon;
    std::string Title2Season, Title2Polygon;
    std::string HeaderSeason, HeaderPolygon;
    std::string DashSeason, DashPolygon;
    bool OpenDashPolygon = false; // the dash line lacks its closing quote
};

TCategoryTexts Texts(C category)
{
    // This is the per-polygon dash line shared by percolation and capillary rise.
    const std::string lr = "- - - - - - -  - - - - - - - - - - - - - - - -";
    switch (category) {
    case C::AverageSalinity:
        return {"Weighted average salinity of the rootzone  in the polygon per season", "",
                "(AvC, dS/m)", "", " Polygon       AvC", " Year Season    AvC",
                "- - - - - - - - - -", "- - - - - - - - - -"};
    case C::SoilSalinity:
        return {"Soil salinities of the root zone CrA (irr. A crops), CrB (irr. B crops),", "",
                "CrU (not irr.), Cr4 (full rotation) and outside (C*) in dS/m, see symbols", "",
                " Polygon    CrA     CrB     CrU     Cr4     C0*     C1*     C2*     C3*",
                " Year Season    CrA     CrB     CrU     Cr4     C0*     C1*     C2*     C3*",
                Dashes(35), Dashes(37)};
    case C::SubsoilSalinity:
        return {"Salinity of the trans. zone (Cxf, Cxa, Cxb), and aquifer (Cqf)", "",
                "EC in dS/m, see symbols list", "", " Polygon    Cxf      Cxa      Cxb      Cqf",
                " Year Season    Cxf      Cxa     Cxb     Cqf", Dashes(21), Dashes(22)};
    case C::OtherSalinity:
        return {"Salinity of the incoming groundwater in trans. zone (Cti) and aquifer (Cqi), and of", "",
                "irrigation (Ci), drainage (Cd), and well (Cw) water, EC in dS/m, see symbols list", "",
                " Polygon    Cti      Cqi      Ci       Cd        Cw",
                " Year Season    Cti      Cqi      Ci       Cd       Cw", Dashes(27), Dashes(27)};
    case C::SaltStorage:
        return {"Salt storage (Zs, m.dS/m)  above the soil surface in m.dS/m  per season",
                "Salt storage (Zs, m.dS/m) above the soil surface in m.dS/m  per season",
                "only when the water table is above the \"surface, see symbols list",
                "only when the water table is above the surface, see symbols list", " Polygon       Zs",
                " Year Season    Zs", Dashes(9), Dashes(10)};
    case C::GroundwaterFlow:
        return {"Groundwater flow G in m/season, suffix t= transition zone, q=aquifer,", "",
                "i=incoming, o= outgoing, v=vertical nt=net, see symbols list", "",
                " Polygon      Gti     Gto      Gtv      Gqi      Gqo       Gaq       Gnt",
                " Year Season    Gti      Gto      Gtv      Gqi      Gqo      Gaq      Gnt",
                Dashes(34) + "  ",
                "- - - - - - - - - - - - - - - - - -  -- - - - - - - - - - - - - - - - - - -"};
    case C::Discharge:
        return {"Drain (Gd, Ga, Gb) and well (Gw) discharge in m/season", "",
                "Ga and Gb are drainage flows above and below drain level, see symbols list", "",
                " Polygon    Gd       Ga        Gb       Gw ", " Year Season    Gd       Ga       Gb        Gw ",
                Dashes(21), Dashes(23)};
    case C::WaterTableDepth:
        return {"Level of the water table (in m) relative to soil surface",
                "Level of the water table (in m) relative to the soil surface.",
                "When the watertable is below soil surface the depth is given as a negative value", "",
                " Polygon      Dw", " Year Season    Dw", Dashes(8), Dashes(10)};
    case C::Percolation:
        return {"Water percolating down to the water table in A land (LrA), B land (LrB),", "",
                "unirrigated land (LrU), and total area average (Lr) in m/season, see symbols list", "",
                " Polygon     LrA      LrB      LrU      Lr", " Year Season    LrA      LrB      LrU      Lr",
                Dashes(21), lr};
    case C::CapillaryRise:
        return {"Cap.rise from the water table up into the root zone of A-land(RrA), B-land(RrB),", "",
                "unirrigated land (RrU) and total average (Rr) in m/season, see symbols list",
                "unirrigated land (RrU) and total area average (Rr) in m/season, see symbols list",
                " Polygon     RrA      RrB      RrU      Rr", " Year Season    RrA      RrB      RrU      Rr",
                Dashes(21), lr};
    case C::CanalIrrigation:
        return {"Amounts of irrigation water (m/season), It = total, Is = net",
                "Amounts of irrigation water (m/season), It = total, Is = net, Io=bypass",
                "IaA and IaB are field applications to land under A and B crops, see symbols", "",
                " Polygon     It       Is       IaA      IaB      Io",
                " Year Season     It       Is       IaA     IaB        Io", Dashes(25),
                " - - - - - -  - - - - - - - - - - - - - - - - - - - - - -"};
    case C::IrrigationEfficiency:
        return {"Irrigation efficiency in A (FfA) and B land (FfB) and total (Fft)", "",
                "sufficiency in A (JsA) and B land (JsB), fractions, see symbols list", "",
                " Polygon    FfA      FfB      Fft      JsA      JsB",
                " Year Season     FfA      FfB      Fft      JsA      JsB", Dashes(26),
                "- - - - - - -  - - - - - - - - - - - - - - - - - - - - - -"};
    case C::Evaporation:
        return {"Net evaporation from unirrigated land  EaU in m/season,", "", "see symbols list", "",
                " Polygon     EaU", " Year Season    EaU", Dashes(8), "- - - - - - -  - - -"};
    case C::CropArea:
        return {"Area fraction of irrigated A land, B land,  un-irrigated land (U), and", "",
                "permanently fallow land (Uc), see symbols list", "",
                " Polygon    A        B        U        Uc", " Year Season      A        B        U",
                Dashes(21), "- - - - - - -  - - - - - - - - - - - - -", true};
    default:
        // Other categories, characteristics included, get empty texts.
        return {};
    }
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Blanks added at the end, then the front, in turn, until the text is
// `width` long: every cell of a column has one width, so the columns line up
// under their headers.
std::string Widen(std::string text, size_t width)
{
    // Blanks are added at the end, then the front, in turn. For example, "1.5" widened to 8 gets
    // two blanks in front and three behind. Text that is already wide enough is left as it is.
    for (int i = 0; text.size() < width; ++i) {
        if (i % 2 == 0)
            text += ' ';
        else
            text.insert(text.begin(), ' ');
    }
    return text;
}

} // namespace

std::string GroupNumber(double value, char separator)
{
    char text[40];
    // %.15g keeps up to 15 significant digits, and the test for 0 turns −0 into "0".
    std::snprintf(text, sizeof text, "%.15g", value == 0 ? 0.0 : value);
    std::string result(text);
    // The decimal point becomes the chosen separator, and the exponent mark becomes an upper-case
    // E.
    for (char& c : result)
        if (c == '.')
            c = separator;
        else if (c == 'e')
            c = 'E';
    // At most 12 characters are kept. For example, 1/3 prints as "0.333333333333333" and is cut to
    // "0.3333333333".
    if (result.size() > 12)
        result.resize(12);
    return result;
}

std::array<bool, MaxOutputValueCount> PositiveFlags(const TOutputValues& values)
{
    std::array<bool, MaxOutputValueCount> flags{};
    for (int k = 0; k < values.OutputValueCount; ++k)
        flags[static_cast<size_t>(k)] = values.HasPositive(k);
    // Water table depths below the surface are negative, so the depth column is flagged as
    // positive whatever its values.
    if (values.Category == C::WaterTableDepth)
        flags[0] = true;
    return flags;
}

std::vector<int> TableColumns(TOutputCategory category, bool perSeason)
{
    // The single-quantity categories write one column, at the same index their graph draws. Every
    // other category writes each of its quantities in order.
    switch (category) {
    case C::AverageSalinity: return {2};
    case C::WaterTableDepth: return {0};
    case C::SaltStorage: return {4};
    case C::Evaporation: return {6};
    default: {
        std::vector<int> columns;
        for (int k = 0; k < static_cast<int>(CategoryQuantities(category, perSeason).size()); ++k)
            columns.push_back(k);
        return columns;
    }
    }
}

// Values between 0 and 0.001 keep their number (the file must read back to
// the values it was made of), where a bare "0.0" would lose them.
std::string GroupCell(TOutputCategory category, bool perSeason, double value, bool positiveColumn,
                      char separator)
{
    const std::string number = GroupNumber(value, separator);
    switch (category) {
    case C::SoilSalinity:
        // Negative soil salinities print as "-" in a column that has positive values and as "n.a."
        // otherwise, both 8 characters wide.
        if (value < 0)
            return positiveColumn ? "   -    " : "  n.a.  ";
        return Widen(number, 8);
    case C::GroundwaterFlow: {
        // Negative flows included; per season one more blank in front.
        const std::string cell = Widen(number, 9);
        // Flow cells are 9 characters wide, or 10 per season; a number that is already 10 or more
        // characters wide gets no extra blank.
        return perSeason && cell.size() < 10 ? " " + cell : cell;
    }
    case C::AverageSalinity:
    case C::WaterTableDepth:
        // Average salinity and depth print negative values as numbers.
        return Widen(number, 9);
    default:
        // Other negative values print as a "-" or "n.a." mark, 9 characters wide, placed
        // differently in per-season and per-polygon tables.
        if (value < 0)
            return perSeason ? (positiveColumn ? "   -     " : "  n.a.   ")
                             : (positiveColumn ? "    -    " : "  n.a.   ");
        return Widen(number, 9);
    }
}

TGroupTable CharacteristicsTable(const std::vector<TPolygonRow>& rows, const std::string& outputFileName,
                                 char separator)
{
    TGroupTable table;
    table.Kind = TGroupTableKind::Characteristics;
    // The same quoted dash line opens and closes the coordinate rows.
    const std::string dash = Quoted(Dashes(25));
    auto& lines = table.GroupLines;
    lines = {Quoted("Polygonal_coordinates"), "", " Polygon      Nodal_coordinates in_cm.     Polygonal",
             " number          X              Y          area(m2)", dash};
    // Right-aligned: the node in 5 characters, X in 13, Y in 15.
    auto aligned = [](const std::string& text, size_t width) {
        // Right-aligns the text, keeping at least one blank even when the text fills the width.
        return std::string(text.size() < width ? width - text.size() : 1, ' ') + text;
    };
    for (const TPolygonRow& row : rows)
        lines.push_back(aligned(std::to_string(row.Node), 5) + aligned(GroupNumber(row.X, separator), 13) +
                        aligned(GroupNumber(row.Y, separator), 15) + std::string(11, ' ') +
                        GroupNumber(row.Area, separator));
    lines.push_back(dash);
    // The titles are the quoted name, the blank line and the two header lines.
    for (size_t i = 0; i < 4; ++i)
        table.Titles[i] = lines[i];
    table.MemoHeader = "Data from:_" + outputFileName;
    return table;
}

TGroupTable ValuesTable(const TOutputValues& values, const std::string& outputFileName, char separator)
{
    TGroupTable table;
    const bool perSeason = values.PerSeasonData;
    table.Kind = perSeason ? TGroupTableKind::PerSeason : TGroupTableKind::PerPolygon;
    const TCategoryTexts texts = Texts(values.Category);
    auto pick = [&](const std::string& season, const std::string& polygon) {
        // In a per-polygon table, the season text is used when no polygon form is given.
        return perSeason || polygon.empty() ? season : polygon;
    };
    auto& lines = table.GroupLines;
    if (perSeason) {
        // The first two lines hold the selection that the reader takes back: year and season, or
        // polygon number and a blank line.
        lines.push_back(" YEAR-" + std::to_string(values.SelectedYear));
        lines.push_back(" SEASON-" + std::to_string(values.SelectedSeason));
    } else {
        lines.push_back("POLYGON_Nr_" + std::to_string(values.SelectedPolygon));
        lines.push_back("");
    }
    lines.push_back(Quoted(pick(texts.Title1Season, texts.Title1Polygon)));
    // In a per-polygon table, crop area has a blank line in place of its second title.
    const bool noSecondTitle = !perSeason && values.Category == C::CropArea;
    lines.push_back(noSecondTitle ? "" : Quoted(pick(texts.Title2Season, texts.Title2Polygon)));
    lines.push_back("");
    lines.push_back(perSeason ? texts.HeaderSeason : texts.HeaderPolygon);
    const std::string dash = perSeason ? Quoted(texts.DashSeason)
                                       : "\"" + texts.DashPolygon + (texts.OpenDashPolygon ? "" : "\"");
    lines.push_back(dash);

    const std::array<bool, MaxOutputValueCount> positive = PositiveFlags(values);
    const std::vector<int> columns = TableColumns(values.Category, perSeason);
    for (int r = 0; r < values.OutputRowCount; ++r) {
        std::string row;
        if (perSeason) {
            const std::string node = std::to_string(values.Node[static_cast<size_t>(r)]);
            // Nodes of up to 3 digits are right-aligned in 3 characters, which makes the label 10
            // characters wide.
            row = std::string(node.size() < 3 ? 3 - node.size() : 0, ' ') + node + std::string(7, ' ');
        } else {
            const int year = values.Year[static_cast<size_t>(r)];
            // Years under 10 get two leading blanks and years 10 … 99 get one, so with a one-digit
            // season the label is 14 characters wide.
            row = (year >= 10 ? " " : "  ") + std::to_string(year) + std::string(7, ' ') +
                  std::to_string(values.Season[static_cast<size_t>(r)]) + "   ";
        }
        for (int k : columns)
            row += GroupCell(values.Category, perSeason, values.Value(k, r), positive[static_cast<size_t>(k)],
                             separator);
        lines.push_back(row);
    }
    lines.push_back(dash);
    if (!perSeason) {
        std::string durations = "Season_durations ";
        for (double duration : values.Duration)
            durations += "  " + GroupNumber(duration, separator);
        // The durations follow in months, two blanks apart. With durations of 4 and 8 the line
        // reads "Season_durations   4  8  months".
        lines.push_back(durations + "  months");
    }
    for (size_t i = 0; i < 4; ++i)
        table.Titles[i] = lines[i];
    // The memo header differs by kind: "Data_from:_" for per-season tables and "Data_from_" for
    // per-polygon tables.
    table.MemoHeader = (perSeason ? "Data_from:_" : "Data_from_") + outputFileName;
    return table;
}

TGroupTable WholeFileTable(std::vector<std::string> lines)
{
    TGroupTable table;
    table.Kind = TGroupTableKind::WholeFile;
    for (size_t i : {0, 2, 3})
        if (i < lines.size())
            table.Titles[i] = lines[i];
    table.GroupLines = std::move(lines);
    return table;
}

} // namespace varnelux
