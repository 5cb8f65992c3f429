// Results of an output file for other programs: a tidy CSV table for
// spreadsheets, R and pandas; a GeoJSON layer of the polygons for GIS; and
// one result collected from every output file of a folder, so that a study
// of many variants ends in one table.
#pragma once

#include "data/OutputFile.h"

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace varnelux {

class TDataMod;

// What to export: symbols by their position in a block (TOutputSymbol; all
// when empty); a year and a season (0: every one).
struct TExportChoice {
    std::vector<int> Symbols;
    int Year = 0;
    int Season = 0;
};

// Symbols by their names ("Cqf,Dw"), or "all"; a name that is no output
// symbol is a problem named in `error`.
bool ParseSymbolList(const std::string& text, std::vector<int>& symbols, std::string& error);

// A year given as a number or "LAST" (the last year the file holds); −1 when
// it is neither a number nor held by the file.
int ResolveYear(const TOutputFile& file, const std::string& text);

// The CSV table: a header "year,season,node,symbol,value", then one row per
// year, season, node and symbol in the order of the file; a value that does
// not apply is an empty cell. Throws TFileError as the reader does.
void ExportCsv(const TOutputFile& file, const TExportChoice& choice, std::ostream& out);

// A GeoJSON FeatureCollection (RFC 7946) with one feature per internal
// polygon of `network` (the input file beside the output file): its boundary
// the polygon of the network map, counter-clockwise and closed, in metres on
// the map's plane (map cm × Scale ÷ 100; no geographic reference), and the
// properties "node", "area_m2" and the chosen symbols' values of the chosen
// year and season, named by their symbol; with season 0 (or year 0) every
// season held (of that year, or of every year) gives properties named
// SYMBOL_yYEAR_sSEASON. A value that does not apply is null.
std::string ExportGeoJson(const TOutputFile& file, const TDataMod& network, const TExportChoice& choice);

// One row per internal polygon of every output file (".out") of `folder`,
// in the order of their names: "variant,node,value", the variant being the
// file's name without extension, for `symbol` in year `year` ("LAST": the
// last each file holds) and season `season`. Files that cannot be read or
// do not hold that season are named in `problems` and left out.
void CollectResults(const std::filesystem::path& folder, int symbol, const std::string& year, int season,
                    std::ostream& out, std::vector<std::string>& problems);

} // namespace varnelux
