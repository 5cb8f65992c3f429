#include "cli/RunCommand.h"

#include "cli/BalanceLines.h"
#include "cli/ExitCodes.h"
#include "model/ModelState.h"
#include "model/RunCalculation.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

namespace varnelux::cli {

namespace fs = std::filesystem;

namespace {

// The front end of a terminal: wait texts and a progress bar on stderr when
// it is a terminal, questions on the terminal unless answered beforehand,
// messages and runtime comments collected for the end.
struct TTerminal {
    bool Show = false;
    bool Interactive = false;
    std::ostream* Err = nullptr;
    std::vector<std::string> Messages;
    std::vector<std::string> Comments;
    int BarPosition = -1;   // the position drawn on the current line, −1 when none

    void EndBar()
    {
        if (BarPosition >= 0)
            *Err << '\n';
        BarPosition = -1;
    }

    void Bind(TFrontEnd& ui, int answer)
    {
        ui.WaitLine = [this](const std::string& line) {
            if (!Show || line.empty())
                return;
            EndBar();
            *Err << line << '\n';
        };
        ui.Progress = [this](int position) {
            if (!Show || position < 0 || position == BarPosition)
                return;
            const int filled = std::min(position, 100) / 5;
            *Err << "\r [" << std::string(static_cast<size_t>(filled), '#')
                 << std::string(static_cast<size_t>(20 - filled), ' ') << "] " << position << " %"
                 << std::flush;
            BarPosition = position;
        };
        ui.ShowMessage = [this](const std::string& text) { Messages.push_back(text); };
        ui.RuntimeComment = [this](const std::string& line) { Comments.push_back(line); };
        ui.AskYesNo = [this, answer](const std::string& question) {
            if (answer != 0)
                return answer > 0;
            if (!Interactive)
                return false;
            *Err << question << " [y/N] " << std::flush;
            std::string reply;
            std::getline(std::cin, reply);
            return !reply.empty() && (reply[0] == 'y' || reply[0] == 'Y');
        };
    }
};

// The first comment is the header of the list; the rest are the comments.
void PrintComments(const std::vector<std::string>& comments, std::ostream& out)
{
    if (comments.size() <= 1)
        return;
    out << "Runtime comments:\n";
    for (const std::string& line : comments)
        out << line << "\n";
}

// The value fields of a data line of the output file: an 8-character label,
// then values of 10 characters 20 apart.
std::string Field(const std::string& line, int index)
{
    const size_t start = 8 + static_cast<size_t>(index) * 20;
    if (line.size() < start + 10)
        return "";
    return line.substr(start, 10);
}

// Per internal polygon the last block of the output file: node, Dw, Gd, CrA
// and Cqf as written. The last season's blocks are the file's last
// `polygons` blocks of 24 lines, so only that tail is read (a full run's file
// is over a hundred megabytes), from its first block on.
void PrintLastSeason(const fs::path& outputFile, int polygons, std::ostream& out)
{
    struct TRow { std::string Node, Dw, Gd, CrA, Cqf; };
    std::ifstream in(outputFile, std::ios::binary);
    // A block line is at most about 100 characters; its first also names the file.
    const std::streamoff tail =
        static_cast<std::streamoff>(polygons) * (24 * 100 + outputFile.string().size());
    in.seekg(0, std::ios::end);
    in.seekg(std::max<std::streamoff>(0, in.tellg() - tail));
    std::vector<TRow> rows;
    std::string year, season, lastYear, lastSeason;
    int offset = -1; // line of the current block, 0 at "  YEAR:"
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("  YEAR:", 0) == 0) {
            offset = 0;
            year = line.substr(9, 5);
            continue;
        }
        if (offset < 0)
            continue;
        ++offset;
        switch (offset) {
        case 2:
            season = line.substr(10, 4);
            if (year != lastYear || season != lastSeason) {
                rows.clear();
                lastYear = year;
                lastSeason = season;
            }
            rows.emplace_back();
            break;
        case 4: rows.back().Node = line.substr(11, 3); break;
        case 13: rows.back().Gd = Field(line, 0); break;
        case 14: rows.back().Dw = Field(line, 0); break;
        case 18: rows.back().CrA = Field(line, 0); break;
        case 20: rows.back().Cqf = Field(line, 3); break;
        default: break;
        }
    }
    if (rows.empty())
        return;
    out << " Last written season: year" << lastYear << ", season" << lastSeason << "\n";
    out << "  Node         Dw         Gd        CrA        Cqf\n";
    for (const TRow& row : rows)
        out << "  " << row.Node << "  " << row.Dw << " " << row.Gd << " " << row.CrA << " " << row.Cqf
            << "\n";
}

} // namespace

int RunCommand(const TCommandLine& line, const fs::path& startFolder, std::ostream& out, std::ostream& err)
{
    std::error_code error;
    const fs::path input = fs::absolute(startFolder / line.InputFile, error);
    if (error || !fs::is_regular_file(input)) {
        err << "varnelux-calc: the input file " << line.InputFile.string() << " cannot be read.\n";
        return ExitUsage;
    }
    TDataMod data;
    data.StartFolder = startFolder;
    data.DataFolder = input.parent_path();
    data.SaveFileName = input.string();
    data.InputFileName = data.SaveFileName;
    data.RunInputFile = data.SaveFileName;

    TTerminal terminal;
    terminal.Show = !line.Quiet && isatty(STDERR_FILENO);
    terminal.Interactive = isatty(STDIN_FILENO) && isatty(STDERR_FILENO);
    terminal.Err = &err;
    terminal.Bind(data.FrontEnd, line.Answer);

    TModelState state;
    TRunOptions options;
    options.Balance = line.Balance;
    TRunOutcome outcome = RunCalculation(data, state, options);
    TBalanceSummary balance = outcome.Balance;
    while (outcome.Result == TRunResult::Completed && outcome.SeriesGoesOn) {
        outcome = RunCalculation(data, state, options);
        balance.Merge(outcome.Balance);
    }

    switch (outcome.Result) {
    case TRunResult::Completed:
        for (const std::string& message : terminal.Messages)
            out << message << "\n";
        PrintComments(terminal.Comments, out);
        out << "Output file: " << outcome.OutputFileName << "\n";
        PrintLastSeason(outcome.OutputFileName, state.NrOfIntPoly, out);
        if (line.Balance) {
            out << "Balance file: " << BalanceFileName(input).string() << "\n";
            for (const std::string& text : BalanceSummaryLines(balance))
                out << text << "\n";
        }
        return ExitSuccess;
    case TRunResult::InputErrors:
    case TRunResult::RuntimeErrors:
        PrintComments(terminal.Comments, out);
        for (const std::string& line : outcome.ErrorLines)
            out << line << "\n";
        out << "\n CALCULATIONS COULD NOT BE DONE\n Please correct the input\n";
        return ExitInputErrors;
    case TRunResult::FileError:
        break;
    }
    err << "varnelux-calc: " << (outcome.ErrorLines.empty() ? "file error" : outcome.ErrorLines.front())
        << "\n";
    return ExitUsage;
}

} // namespace varnelux::cli
