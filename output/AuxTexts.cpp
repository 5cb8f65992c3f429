/*
 * Builds the fixed help texts as vectors of lines: the lists of input and output symbols, the help
 * on the rotation key, the mapping help, the network help and the node-selection example. The
 * three symbol lists start from a few literal heading lines. Each then appends the lines that
 * SymbolEntries makes by wrapping symbol and meaning pairs. The mapping, network and selection
 * texts are returned as literal lines, with no wrapping. SelectionExample returns the node
 * selection as number pairs, and SelectionExampleLines describes the same nine nodes in words.
 */
#include "output/AuxTexts.h"

namespace varnelux {

namespace {

using TEntries = std::vector<std::pair<std::string, std::string>>;

// Copies every line of `more` onto the end of `lines`, in order, leaving `more` unchanged; the
// help builders use it to join the heading lines with the wrapped entries.
void Append(TTextLines& lines, const TTextLines& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
}

} // namespace

// Makes one or more lines per entry, in the order of `entries`, with no sorting and no merging of
// equal symbols. The first line of an entry is the symbol, a tab and up to `width` characters of
// the meaning. Each further line is 16 blanks followed by the next piece. A meaning of at most
// `width` characters stays on one line, and an empty meaning gives just the symbol and the tab.
TTextLines SymbolEntries(const TEntries& entries, size_t width)
{
    TTextLines lines;
    // The continuation indent is a fixed 16 blanks whatever the symbol's length, whereas the first
    // line relies on the tab to reach the meaning column.
    const std::string indent(16, ' ');
    for (const auto& [symbol, meaning] : entries) {
        std::string rest = meaning;
        std::string prefix = symbol + "\t";
        // Each pass cuts off one piece of at most `width` characters. With `width` above 0, every
        // pass shortens `rest` by at least one character, so the loop ends with a remainder of at
        // most `width` characters.
        while (rest.size() > width) {
            // Looks for the last blank at or before position `width`. For example, with width 60
            // and a 70-character meaning whose last blank in that range is at index 55, the first
            // line carries characters 0 to 54.
            size_t cut = rest.rfind(' ', width);
            // With no blank in range, or only a blank at position 0, the word is broken hard at
            // `width`. A cut at 0 is refused because it would emit an empty piece and keep the
            // same `rest`.
            if (cut == std::string::npos || cut == 0)
                cut = width;
            lines.push_back(prefix + rest.substr(0, cut));
            // When the cut falls on a blank, that blank is dropped so the next line does not start
            // with it. In the 70-character example, 14 characters remain after the blank at 55. A
            // hard cut drops nothing: rfind found no blank up to `width`, so the character at
            // `width` is not one. `rest[cut]` is in range because the loop runs only while `rest`
            // is longer than `width`.
            rest = rest.substr(cut + (rest[cut] == ' ' ? 1 : 0));
            // Only the first line of an entry carries the symbol and tab; every later piece of the
            // same meaning gets the blank indent.
            prefix = indent;
        }
        // The last piece, or the whole meaning when it was short enough, is always emitted, so
        // every entry yields at least one line.
        lines.push_back(prefix + rest);
    }
    return lines;
}

// Returns the output-symbol help: a title, a note on units, then the wrapped entries at the
// default width of 60. The Kr values appear as entries of their own after Kr.
TTextLines OutputSymbolLines()
{
    // Heading lines are kept as given, with empty strings as blank separator lines; only the
    // entries below pass through SymbolEntries.
    TTextLines lines{"LIST OF SYMBOLS OF OUTPUT DATA", "(equation numbers refer to the Varnelux manual)",
                     "",
                     "Salinities are the electric conductivity EC in dS/m; water amounts in m3 per",
                     "season per m2 of the area named (total area unless said otherwise); depths in m;",
                     "fractions dimensionless.",
                     ""};
    // The entries are listed in display order, not alphabetically, so where a symbol goes in this
    // list is where it appears in the help window.
    Append(lines, SymbolEntries({
        {"A", "seasonal fraction of the area under irrigated group A crops: the input value of the season, or "
              "computed by the farmers' responses when Kf = 1"},
        {"Ac", "fraction of the area permanently under group A crops"},
        {"B", "seasonal fraction of the area under irrigated group B crops: the input value of the season, or "
              "computed by the farmers' responses when Kf = 1"},
        {"Bc", "fraction of the area permanently under group B crops"},
        {"AvC", "average salinity of the root-zone soil moisture over the whole polygon"},
        {"Cd", "seasonal average salinity of the drainage water"},
        {"Ci", "salinity of the surface irrigation water, including re-used drain or well water"},
        {"Cqf", "salinity of the aquifer soil moisture at saturation at the end of the season"},
        {"CrA", "root-zone salinity at saturation at the end of the season of the permanent A land (used with "
                "Kr 0 or 2)"},
        {"CrB", "root-zone salinity at saturation at the end of the season of the permanent B land (used with "
                "Kr 0 or 3)"},
        {"CrU", "root-zone salinity at saturation at the end of the season of the permanent U land (used with "
                "Kr 0 or 1)"},
        {"C0*", "root-zone salinity at the end of the season of the land outside the permanent areas (used with "
                "Kr 0 or 10)"},
        {"C1*", "as C0*, used with Kr 1 or 5"},
        {"C2*", "as C0*, used with Kr 2 or 6"},
        {"C3*", "as C0*, used with Kr 3 or 7"},
        {"Cr4", "root-zone salinity of the fully rotated land (Kr = 4)"},
        {"Cti", "salinity of the groundwater entering through the transition zone"},
        {"Cxa", "transition-zone salinity above drain level at the end of the season (Kd = 1)"},
        {"Cxb", "transition-zone salinity below drain level at the end of the season (Kd = 1)"},
        {"Cqf", "seasonal average salinity of the aquifer (Kd = 0)"},
        {"Cxf", "seasonal average salinity of the transition zone (Kd = 0)"},
        {"Cw", "seasonal average salinity of the pumped well water"},
        {"Dw", "seasonal average depth of the water table below the soil surface (m)"},
        {"EaU", "actual evapotranspiration of the non-irrigated land (per m2 non-irrigated area)"},
        {"FfA", "field irrigation efficiency of group A crops"},
        {"FfB", "field irrigation efficiency of group B crops"},
        {"Fft", "total field irrigation efficiency"},
        {"Gd", "total subsurface drainage (Kd = 1)"},
        {"Ga", "subsurface drainage from groundwater flow above drain level (Kd = 1)"},
        {"Gb", "subsurface drainage from groundwater flow below drain level (Kd = 1)"},
        {"Gqi", "horizontal groundwater inflow through the aquifer"},
        {"Gqo", "horizontal groundwater outflow through the aquifer"},
        {"Gti", "horizontal groundwater inflow through the transition zone"},
        {"Gto", "horizontal groundwater outflow through the transition zone"},
        {"Gtv", "vertical flow from the root zone into the transition zone, Gtv = LrT + leakage from canals"},
        {"Gw", "discharge from wells"},
        {"Gaq", "net aquifer inflow, Gaq = Gqi - Gqo - Gw"},
        {"Gnt", "net groundwater inflow, Gnt = Gaq + Gti - Gto"},
        {"IaA", "field irrigation of group A crops, per m2 of that land: the input value of the season, or "
                "computed when Kf = 1"},
        {"IaB", "field irrigation of group B crops, per m2 of that land: the input value of the season, or "
                "computed when Kf = 1"},
        {"Io", "bypass: water leaving the area through the irrigation canal system"},
        {"Is", "net canal supply including canal percolation, excluding re-used water and bypass"},
        {"It", "total irrigation applied, including canal percolation and re-used water, excluding bypass"},
        {"JsA", "irrigation sufficiency of group A crops"},
        {"JsB", "irrigation sufficiency of group B crops"},
        {"Kr", "rotation key of the input, or the key to which the model changed it"},
        {"Kr=0", "no rotation: all land-use types keep the same areas in every season"},
        {"Kr=4", "full rotation"},
        {"Kr=1", "part or all of the U land permanent, the rest rotated"},
        {"Kr=2", "part or all of the A land permanent, the rest rotated"},
        {"Kr=3", "part or all of the B land permanent, the rest rotated"},
        {"Kr=5", "the A and B areas partly fixed, the rest rotated"},
        {"Kr=6", "the A and U areas partly fixed, the rest rotated"},
        {"Kr=7", "the B and U areas partly fixed, the rest rotated"},
        {"Kr=10", "the A, B and U areas partly fixed, the rest rotated"},
        {"LrA", "percolation from the root zone per m2 of A land"},
        {"LrB", "percolation from the root zone per m2 of B land"},
        {"LrT", "total percolation from the root zone"},
        {"LrU", "percolation from the root zone per m2 of U land"},
        {"Qv", "recharge from the root zone"},
        {"RrA", "capillary rise into the root zone per m2 of A land"},
        {"RrB", "capillary rise into the root zone per m2 of B land"},
        {"RrT", "total capillary rise into the root zone"},
        {"RrU", "capillary rise into the root zone per m2 of U land"},
        {"U", "seasonal fraction of the non-irrigated area"},
        {"Uc", "fraction of the area permanently non-irrigated"},
        {"Zs", "amount of salt stored above the soil surface (m.dS/m)"},
    }));
    // The returned vector holds the heading lines first and then every wrapped entry line.
    return lines;
}

// Returns the input-symbol help in the same layout as the output list. The heading explains the #
// that stands for a season number in symbols such as A# or Pp#.
TTextLines InputSymbolLines()
{
    // The second heading line ends with a blank inside the string, so the sentence joins the next
    // line when both are read together.
    TTextLines lines{"LIST OF SYMBOLS OF INPUT DATA",
                     "In some of the following symbols of input variables the sign # is used to indicate the ",
                     "season number: # = 1, 2, 3, or 4",
                     "",
                     "Salinities are the electric conductivity EC in dS/m; water amounts in m3 per",
                     "season per m2 of the area named (total area unless said otherwise); depths and",
                     "thicknesses in m; fractions and efficiencies dimensionless.",
                     ""};
    // Wrapped with the default width of 60. Long meanings, such as that of Kr=0, continue on lines
    // indented by 16 blanks.
    Append(lines, SymbolEntries({
        {"A#", "fraction of the total area under irrigated group A crops in season #, between 0 and 1"},
        {"B#", "fraction of the total area under irrigated group B crops in season #, between 0 and 1"},
        {"Cic", "salinity of the incoming canal water"},
        {"CA0", "initial root-zone salinity at field saturation of A land"},
        {"CB0", "initial root-zone salinity at field saturation of B land"},
        {"Ch", "salinity of the incoming groundwater"},
        {"Cinf", "salinity of the incoming groundwater Qinf"},
        {"Cp", "salinity of the rain water"},
        {"Cq0", "initial salinity of the aquifer groundwater"},
        {"Cx0", "initial salinity of the transition-zone soil moisture"},
        {"Cxa0", "initial salinity of the transition-zone groundwater above drain level"},
        {"Cxb0", "initial salinity of the transition-zone groundwater below drain level"},
        {"CU0", "initial root-zone salinity at field saturation of U land"},
        {"Dc", "critical depth of the water table for capillary rise (m)"},
        {"Dd", "depth of the subsurface drains (m)"},
        {"Dq", "thickness of the aquifer (m)"},
        {"Dr", "thickness of the root zone (m)"},
        {"Dx", "thickness of the transition zone (m)"},
        {"Dw0", "initial depth of the water table (m)"},
        {"EpA#", "potential evapotranspiration of A land in season #"},
        {"EpB#", "potential evapotranspiration of B land in season #"},
        {"EpU#", "potential evapotranspiration of U land in season #"},
        {"Fla", "leaching efficiency of the aquifer, above 0"},
        {"Flr", "leaching efficiency of the root zone, above 0"},
        {"Flt", "leaching efficiency of the transition zone, above 0"},
        {"Frd", "reduction factor of the drainage function"},
        {"FsA#", "storage efficiency of irrigation and rain water in A land, between 0 and 1"},
        {"FsB#", "storage efficiency of irrigation and rain water in B land, between 0 and 1"},
        {"FsU#", "storage efficiency of rain water in U land, between 0 and 1"},
        {"Fw#", "fraction of the pumped well water used for irrigation"},
        {"Gu#", "drainage water re-used for irrigation in season #"},
        {"Gw#", "groundwater pumped from wells in season #"},
        {"IaA#", "field irrigation of A crops in season #"},
        {"IaB#", "field irrigation of B crops in season #"},
        {"Io#", "bypass in season #"},
        {"Kaq", "hydraulic conductivity of the aquifer (m/day)"},
        {"Ktop", "hydraulic conductivity of the top layer (m/day)"},
        {"Kd", "key for a subsurface drainage system (1 = yes, 0 = no)"},
        {"Kf", "key for farmers' responses (1 = yes, 0 = no)"},
        {"Kr", "rotation key, with the entries below"},
        {"Kr=0", "no rotation: all land-use types keep the same areas in every season; also the value to give "
                 "when unsure"},
        {"Kr=4", "full rotation"},
        {"Kr=1", "part or all of the U land permanent, the rest rotated"},
        {"Kr=2", "part or all of the A land permanent, the rest rotated"},
        {"Kr=3", "part or all of the B land permanent, the rest rotated"},
        {"Ky", "key for yearly changes of input data"},
        {"Lc#", "percolation from the irrigation canals in season #"},
        {"Ns", "number of seasons per year (1 ... 4)"},
        {"Ny", "number of years of the run"},
        {"Peq", "effective porosity of the aquifer"},
        {"Per", "effective porosity of the root zone"},
        {"Pex", "effective porosity of the transition zone"},
        {"Pp#", "rainfall in season #"},
        {"Ptq", "total pore space of the aquifer"},
        {"Ptr", "total pore space of the root zone"},
        {"Ptx", "total pore space of the transition zone"},
        {"QH1", "drain discharge over the height of the water table above drain level"},
        {"QH2", "drain discharge over the squared height of the water table above drain level"},
        {"RcA#", "whether the group A crop of season # is paddy (1) or not (0)"},
        {"RcA#", "whether the group B crop of season # is paddy (1) or not (0)"},
        {"Qinf", "groundwater inflow into the aquifer through cracks or fault lines (m/year)"},
        {"Qout", "groundwater outflow from the aquifer through cracks or fault lines (m/year)"},
        {"SiU#", "surface inflow into the non-irrigated area in season #"},
        {"SoA#", "surface runoff or surface drain water from A land in season #"},
        {"SoB#", "surface runoff or surface drain water from B land in season #"},
        {"SoU#", "surface runoff or surface drain water from U land in season #"},
        {"Ts#", "duration of season # (months)"},
    }));
    // Heading lines come first, then the wrapped entries, in the order given.
    return lines;
}

// Returns the rotation-key help in three parts: an introduction to the land-use types A, B and U,
// the wrapped list of Kr values, and a closing advice paragraph.
TTextLines RotationKeyLines()
{
    TTextLines lines{"HELP ON THE ROTATION KEY Kr", "",
                     "In every season the land of a polygon is divided into three land-use types:",
                     "  A: irrigated land under group A crops",
                     "  B: irrigated land under group B crops",
                     "  U: non-irrigated land",
                     "Their fractions of the total area add up to 1 (A + B + U = 1).",
                     "",
                     "The rotation key tells how the land-use types move over the land from season to season:",
                     ""};
    // The symbols here are the longer "Kr = n" forms. They still fit the 16-blank continuation
    // indent only by the tab on their first line. The long Kr = 0 meaning wraps over several
    // lines.
    Append(lines, SymbolEntries({
        {"Kr = 0", "no rotation: all land-use types are fixed to the same areas in every season. This is also "
                   "the value to give when unsure: the model then determines the best fitting key."},
        {"Kr = 1", "part or all of the U land is permanent, the rest is rotated"},
        {"Kr = 2", "part or all of the A land is permanent, the rest is rotated"},
        {"Kr = 3", "part or all of the B land is permanent, the rest is rotated"},
        {"Kr = 4", "full rotation"},
        {"Kr = 5", "the A and B areas are partly fixed, the rest is rotated"},
        {"Kr = 6", "the A and U areas are partly fixed, the rest is rotated"},
        {"Kr = 7", "the B and U areas are partly fixed, the rest is rotated"},
        {"Kr = 10", "the A, B and U areas are partly fixed, the rest is rotated"},
    }));
    // Appended after the entries as raw lines: the blank line separates it from the list, and the
    // advice sentence is one long line that is not wrapped.
    Append(lines, {"",
                   "Advice: reserve one group (A or B) for the intensively irrigated crops and the other for the "
                   "lightly irrigated crops."});
    return lines;
}

// Returns the help on making contour maps outside the program as ready-made lines. Each already
// carries its own leading blanks and numbering, and no wrapping is applied.
TTextLines MappingHelpLines()
{
    // The first empty string gives a blank line at the top of the window.
    return {
        "",
        "  Varnelux shows a network map. It can also produce graphs of",
        "  output data.",
        "  However, it does not produce maps with countourlines (isolines) .",
        "  A contour map of a quantity can be made outside the program:",
        "",
        "  1. Open the output file on the Output tab.",
        "  2. With \"Select data for graphs\" choose \"Polygonal characteristics\"",
        "     and save the group: a spreadsheet file with the polygon",
        "     coordinates.",
        "  3. Choose the quantity, \"Polygonal data per season\", a year and a",
        "     season, and save that group too.",
        "  4. Import both files into a spreadsheet as blank-delimited text.",
        "  5. Arrange the X column, the Y column and the column of the chosen",
        "     quantity side by side.",
        "  6. Copy these three columns into a plain-text file.",
        "  7. Open that file in a contouring program as scattered data points",
        "     in metric units; configure the colours, the titles and the",
        "     number of grid lines.",
        "  8. Copy the map to the clipboard, paste it into a paint program",
        "     and save it as an image.",
    };
}

// Returns the first-aid text for a new polygonal network. Each paragraph is a single long string,
// with empty strings between paragraphs. Unlike the symbol lists, these lines are not wrapped
// here, so any wrapping is left to whatever shows them.
TTextLines NetworkHelpLines()
{
    // The counts in the example paragraph agree with each other: 21 nodes are 9 internal plus 12
    // external, and 21 minus the 5 standard polygons gives the 16 to add.
    return {
        "",
        " FIRST AID FOR A NEW POLYGONAL NETWORK",
        "",
        " For a new project the General input tab starts from a standard network of five polygons. "
        "Enter in \"Number to be added\" how many polygons are to be added to these five to reach the total "
        "number: internal polygons, for which the model calculates, and external polygons, which give the "
        "boundary conditions.",
        "",
        " The example network (\"Example of netwok\") has 21 nodes, 9 internal and 12 external, so 16 "
        "polygons are added to the five.",
        "",
        " Fill in the other general data as well. To see how they look in a real data set, inspect an "
        "existing input file with \"Open input\".",
        "",
        " After \"Save general input\" choose between entering the polygonal data of a network prepared "
        "beforehand on a map, and building a regular network with guidance.",
        "",
        " As an exercise, rebuild the example network with guidance: columns at X = 1, 3, 5, 6, 7, 8 and 9, "
        "rows at Y = 2, 4, 5, 6 and 8.",
    };
}

// Returns the nine selected nodes of the example as (row, serial number) pairs, where row is the
// node number minus 1 and serial numbers run 1 to 9 in selection order. For example, node 19, the
// fourth chosen, gives (18, 4).
std::vector<std::pair<int, int>> SelectionExample()
{
    // The same nodes, in the same order, as those named in SelectionExampleLines; the two must
    // stay in step.
    const int nodes[] = {4, 6, 8, 19, 17, 29, 26, 11, 9};
    std::vector<std::pair<int, int>> rows;
    // The count of 9 matches the size of `nodes`; adding a node means changing both.
    for (int i = 0; i < 9; ++i)
        rows.emplace_back(nodes[i] - 1, i + 1);
    // The vector keeps the order of selection, which is also the order of the serial numbers.
    return rows;
}

// Describes SelectionExample in words. Its node list and count must match the array there, because
// both speak of the same nine nodes in the same order.
TTextLines SelectionExampleLines()
{
    return {
        "  Example of node selection.",
        "  The 9 selected nodes 4,  6,  8, 19, 17, 29, 26, 11,  9",
        "  get the serial numbers 1 ... 9 in the order of selection.",
        "  The graphs show the selected nodes on their X axis in",
        "  that sequence.",
        "  This serves to select a cross-section of the nodal",
        "  network.",
    };
}

} // namespace varnelux
