/*
 * Carries out the export and collect subcommands. A shared reader splits the arguments into valued
 * options, flags and one positional name. Each command then checks its choices and writes its
 * table through WriteResult, to a file or to standard output. Export opens one output file, checks
 * the year and season against it and writes CSV or GeoJSON; collect reads one symbol from every
 * output file of a folder.
 */
#include "cli/ExportCommand.h"

#include "cli/ExitCodes.h"
#include "cli/ResultTarget.h"
#include "data/NumText.h"
#include "data/TextFile.h"
#include "output/ColourMap.h"
#include "output/ResultExport.h"

#include <map>
#include <ostream>

namespace varnelux::cli {

namespace fs = std::filesystem;

namespace {

// "--name value" options and flags of a command, and one positional argument.
struct TOptions {
    // The first argument that is no option; empty when none was given.
    std::string Positional;
    // A repeated option keeps its last value.
    std::map<std::string, std::string> Values;
    // May hold the same flag twice; Has only asks whether it is there.
    std::vector<std::string> Flags;
    std::string Error;

    bool Has(const std::string& flag) const
    {
        return std::find(Flags.begin(), Flags.end(), flag) != Flags.end();
    }
    std::string Value(const std::string& name, const std::string& otherwise) const
    {
        const auto at = Values.find(name);
        return at == Values.end() ? otherwise : at->second;
    }
};

// Stops at the first problem, so Error holds one message only. A valued option takes the next
// argument whatever it is, so in "--year --csv" the year text is "--csv".
TOptions ParseOptions(const std::vector<std::string>& arguments, const std::vector<std::string>& valued,
                      const std::vector<std::string>& flags)
{
    TOptions options;
    for (size_t i = 0; i < arguments.size() && options.Error.empty(); ++i) {
        const std::string& argument = arguments[i];
        if (std::find(valued.begin(), valued.end(), argument) != valued.end()) {
            if (i + 1 == arguments.size())
                options.Error = argument + " needs a value";
            else
                options.Values[argument] = arguments[++i];
        } else if (std::find(flags.begin(), flags.end(), argument) != flags.end()) {
            options.Flags.push_back(argument);
        } else if (argument.size() > 1 && argument.front() == '-') {
            options.Error = "unknown option " + argument;
        } else if (options.Positional.empty()) {
            options.Positional = argument;
        } else {
            options.Error = "one file or folder only, not also " + argument;
        }
    }
    return options;
}

// Always returns the usage status, so a caller can return its result directly.
int Usage(const std::string& command, const std::string& problem, std::ostream& err)
{
    err << "varnelux-calc: " << command << ": " << problem << " (see varnelux-calc --help)\n";
    return ExitUsage;
}

// Accepts only 1 to 4: "0", "5" and "x" all give nullopt. Whether the file holds that season is
// checked later, once the file is open.
std::optional<int> SeasonNumber(const std::string& text)
{
    const auto season = ParseInteger(text);
    if (!season || *season < 1 || *season > 4)
        return std::nullopt;
    return static_cast<int>(*season);
}

} // namespace

int ExportCommand(const std::vector<std::string>& arguments, const fs::path& startFolder, std::ostream& out,
                  std::ostream& err)
{
    const TOptions options = ParseOptions(arguments, {"--symbols", "--year", "--season", "--output"},
                                          {"--csv", "--geojson", "--every-season"});
    if (!options.Error.empty())
        return Usage("export", options.Error, err);
    if (options.Positional.empty())
        return Usage("export", "no output file given", err);
    const bool csv = options.Has("--csv"), geojson = options.Has("--geojson");
    // Equal flags mean neither or both were given; both cases are refused.
    if (csv == geojson)
        return Usage("export", "give --csv or --geojson", err);
    if (csv && options.Has("--every-season"))
        return Usage("export", "--every-season belongs to --geojson; the CSV holds every season already", err);

    TExportChoice choice;
    std::string problem;
    if (!ParseSymbolList(options.Value("--symbols", "all"), choice.Symbols, problem))
        return Usage("export", problem, err);
    // GeoJSON defaults to season 1. For CSV the text is empty, so choice.Season is left as it is.
    const std::string seasonText = options.Value("--season", geojson ? "1" : "");
    if (!seasonText.empty()) {
        const auto season = SeasonNumber(seasonText);
        if (!season)
            return Usage("export", "--season needs a season number 1 to 4, not \"" + seasonText + "\"", err);
        choice.Season = *season;
    }
    // The name is taken relative to the start folder; an absolute name replaces the folder
    // entirely.
    const fs::path outputFile = fs::absolute(startFolder / options.Positional).lexically_normal();
    try {
        const TOutputFile file = TOutputFile::Open(outputFile);
        // The year is resolved only after opening, because ResolveYear needs the file, for example
        // to find LAST; a negative result means the file holds no such year.
        const std::string yearText = options.Value("--year", geojson ? "LAST" : "");
        if (!yearText.empty()) {
            choice.Year = ResolveYear(file, yearText);
            if (choice.Year < 0) {
                err << "varnelux-calc: " << outputFile.string() << " holds no results of year " << yearText << ".\n";
                return ExitUsage;
            }
        }
        if (choice.Season > file.NrOfSeasons()) {
            err << "varnelux-calc: " << outputFile.string() << " holds no season " << choice.Season << ".\n";
            return ExitUsage;
        }
        // The year and season are cleared after the checks, so the GeoJSON defaults (LAST, season
        // 1) were still tested against the file. Zero for both asks for every season.
        if (options.Has("--every-season"))
            choice.Year = choice.Season = 0;
        fs::path target = outputFile;
        // By default the result goes beside the output file: "run.out" becomes "run.csv" or
        // "run.geojson".
        target.replace_extension(csv ? ".csv" : ".geojson");
        if (const std::string given = options.Value("--output", ""); !given.empty())
            target = given == "-" ? fs::path("-") : fs::absolute(startFolder / given);
        bool written = false;
        if (csv) {
            written = WriteResult(target, [&](std::ostream& stream) { ExportCsv(file, choice, stream); }, out, err);
        } else {
            const TDataMod network = MapNetwork(outputFile);
            // The GeoJSON is built as one string, with the network read through MapNetwork from
            // the output file's name, and only then handed to WriteResult.
            const std::string json = ExportGeoJson(file, network, choice);
            written = WriteResult(target, [&](std::ostream& stream) { stream << json; }, out, err);
        }
        if (!written)
            return ExitUsage;
        // No "Written:" line follows when the data went to standard output, since that output is
        // also `out`.
        if (target != "-")
            out << "Written: " << target.string() << "\n";
        return ExitSuccess;
    } catch (const TFileError& error) {
        err << "varnelux-calc: " << error.what() << "\n";
        return ExitUsage;
    }
}

int CollectCommand(const std::vector<std::string>& arguments, const fs::path& startFolder, std::ostream& out,
                   std::ostream& err)
{
    const TOptions options = ParseOptions(arguments, {"--symbol", "--year", "--season", "--output"}, {});
    if (!options.Error.empty())
        return Usage("collect", options.Error, err);
    if (options.Positional.empty())
        return Usage("collect", "no folder given", err);
    const std::string symbolText = options.Value("--symbol", "");
    // A negative index marks an unknown symbol; an empty text gets its own message.
    const int symbol = OutputSymbolIndex(symbolText);
    if (symbol < 0)
        return Usage("collect", symbolText.empty() ? "--symbol is needed"
                                                   : "\"" + symbolText + "\" is not a symbol of the output file", err);
    const std::string seasonText = options.Value("--season", "1");
    const auto season = SeasonNumber(seasonText);
    if (!season)
        return Usage("collect", "--season needs a season number 1 to 4, not \"" + seasonText + "\"", err);
    const std::string year = options.Value("--year", "LAST");
    // Only the form of the year is checked here: LAST, last or a whole number.
    if (year != "LAST" && year != "last" && !ParseInteger(year))
        return Usage("collect", "--year needs a year or LAST, not \"" + year + "\"", err);
    const fs::path folder = fs::absolute(startFolder / options.Positional).lexically_normal();
    if (!fs::is_directory(folder)) {
        err << "varnelux-calc: " << options.Positional << " is not a folder.\n";
        return ExitUsage;
    }
    std::vector<std::string> problems;
    // Standard output is the default; "--output -" keeps it.
    fs::path target = "-";
    if (const std::string given = options.Value("--output", ""); !given.empty() && given != "-")
        target = fs::absolute(startFolder / given);
    if (!WriteResult(target, [&](std::ostream& stream) { CollectResults(folder, symbol, year, *season, stream, problems); },
                     out, err))
        return ExitUsage;
    // Files that could not be read are named after the table has been written, and any one of them
    // makes the exit status 1.
    for (const std::string& problem : problems)
        err << "varnelux-calc: " << problem << "\n";
    return problems.empty() ? ExitSuccess : ExitInputErrors;
}

} // namespace varnelux::cli
