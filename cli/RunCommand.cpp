#include "cli/RunCommand.h"

#include "cli/ExitCodes.h"
#include "cli/Files.h"
#include "cli/ResultTable.h"
#include "data/UInputData.h"
#include "model/season/ModelState.h"
#include "model/runs/RunCalculation.h"
#include "output/BalanceLines.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <vector>

namespace varnelux::cli {

namespace fs = std::filesystem;

namespace {

// A run that ends within this time shows no wait texts: they would only
// flash past.
constexpr std::chrono::milliseconds WaitTextDelay{1000};

// The front end of a terminal: wait texts and a progress bar on stderr when
// it is a terminal and the run takes long enough to need them; messages and
// runtime comments collected for the end. It asks nothing: a series runs on
// by itself (see SeriesNextYear below).
struct TTerminal {
    bool Show = false;
    std::ostream* Err = nullptr;
    std::vector<std::string> Messages;
    std::vector<std::string> Comments;
    std::chrono::steady_clock::time_point Start = std::chrono::steady_clock::now();
    std::string HeldLine;   // the last wait text of the first second
    int BarPosition = -1;   // the position drawn on the current line, −1 when none

    bool LongEnough() const { return std::chrono::steady_clock::now() - Start >= WaitTextDelay; }

    void EndBar()
    {
        if (BarPosition >= 0)
            *Err << '\n';
        BarPosition = -1;
    }

    void ShowHeldLine()
    {
        if (HeldLine.empty())
            return;
        *Err << HeldLine << '\n';
        HeldLine.clear();
    }

    void Bind(TFrontEnd& ui)
    {
        ui.WaitLine = [this](const std::string& line) {
            if (!Show || line.empty())
                return;
            if (!LongEnough()) {
                HeldLine = line;
                return;
            }
            EndBar();
            HeldLine.clear();
            *Err << line << '\n';
        };
        ui.Progress = [this](int position) {
            if (!Show || position < 0 || position == BarPosition || !LongEnough())
                return;
            if (BarPosition < 0)
                ShowHeldLine();
            const int filled = std::min(position, 100) / 5;
            *Err << "\r [" << std::string(static_cast<size_t>(filled), '#')
                 << std::string(static_cast<size_t>(20 - filled), ' ') << "] " << position << " %"
                 << std::flush;
            BarPosition = position;
        };
        ui.ClearWait = [this]() { EndBar(); };
        ui.ShowMessage = [this](const std::string& text) { Messages.push_back(text); };
        ui.RuntimeComment = [this](const std::string& line) { Comments.push_back(line); };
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

// A series stopped by --until-year before `nextYear`, which would read
// `nextInput`: how to change its input and go on. The earlier years are
// computed again with the same input, which gives the same results, so going
// on is running the series again.
void PrintHowToGoOn(const TCommandLine& line, const fs::path& input, int nextYear,
                    const fs::path& nextInput, std::ostream& out)
{
    const fs::path yearFile = YearFileName(input, nextYear);
    out << "The series stopped after year " << nextYear - 1 << ". To go on:\n"
        << "  1. Save the input of year " << nextYear << " as " << yearFile.string();
    if (!fs::exists(yearFile))
        out << " (for example a copy of " << nextInput.filename().string() << ", edited)";
    out << ".\n"
        << "  2. Run the series again: varnelux-calc ";
    if (line.UntilYear > 0 && nextYear < 99)
        out << "--until-year " << nextYear << " ";
    if (!line.OutputDir.empty())
        out << "--output-dir " << line.OutputDir.string() << " ";
    out << line.InputFile.string() << "\n"
        << "     " << (nextYear == 2 ? std::string("Year 1 is") : "Years 1 to " + std::to_string(nextYear - 1) + " are")
        << " computed again with the same results; year " << nextYear << " reads "
        << yearFile.filename().string() << ".\n";
}

void PrintResultFiles(const fs::path& outputFile, std::ostream& out)
{
    auto named = [&](const char* extension) { return fs::path(outputFile).replace_extension(extension); };
    out << "Result files in " << outputFile.parent_path().string() << ":\n"
        << "  " << named(".out").filename().string()
        << "  results per year, season and polygon (water balances, levels, salinities)\n"
        << "  " << named(".frq").filename().string()
        << "  frequency distribution of the root-zone salinity per polygon\n"
        << "  " << named(".gwt").filename().string() << "  groundwater flow through every side of every polygon\n";
    if (fs::exists(named(".frs")))
        out << "  " << named(".frs").filename().string()
            << "  polygons whose farmers reduced their area or irrigation\n";
}

} // namespace

int RunCommand(const TCommandLine& line, const fs::path& startFolder, std::ostream& out, std::ostream& err)
{
    const TCommandFiles files = CommandFiles(line, startFolder);
    if (!files.Problem.empty()) {
        err << "varnelux-calc: " << files.Problem << "\n";
        return ExitUsage;
    }
    const fs::path& input = files.Input;
    TDataMod data;
    data.StartFolder = files.ListFolder;
    data.ResultFolder = files.ResultFolder;
    data.DataFolder = input.parent_path();
    data.SaveFileName = input.string();
    data.InputFileName = data.SaveFileName;
    data.RunInputFile = data.SaveFileName;

    TTerminal terminal;
    terminal.Show = !line.Quiet && isatty(STDERR_FILENO);
    terminal.Err = &err;
    terminal.Bind(data.FrontEnd);
    int stoppedBefore = 0;   // the year a series stopped before, by --until-year
    fs::path stoppedInput;   // and the input that year would have read
    data.FrontEnd.SeriesNextYear = [&](int year, const std::string& nextInput) {
        if (line.UntilYear > 0 && year >= line.UntilYear) {
            stoppedBefore = year + 1;
            stoppedInput = nextInput;
            return false;
        }
        out << "Year " << year << " of the series is computed; year " << year + 1 << " reads "
            << fs::path(nextInput).filename().string() << ".\n";
        return true;
    };

    TModelState state;
    TRunOptions options;
    options.Balance = line.Balance;
    TRunOutcome outcome = RunCalculation(data, state, options);
    TBalanceSummary balance = outcome.Balance;
    while (outcome.Result == TRunResult::Completed && outcome.SeriesGoesOn) {
        outcome = RunCalculation(data, state, options);
        balance.Merge(outcome.Balance);
    }
    terminal.EndBar();

    switch (outcome.Result) {
    case TRunResult::Completed:
        for (const std::string& message : terminal.Messages)
            out << message << "\n";
        PrintComments(terminal.Comments, out);
        out << "\n";
        PrintLastSeason(outcome.OutputFileName, state.NrOfIntPoly, out);
        out << "\n";
        PrintResultFiles(outcome.OutputFileName, out);
        if (line.Balance) {
            out << "\nBalance file: " << outcome.BalanceFileName << "\n";
            for (const std::string& text : BalanceSummaryLines(balance))
                out << text << "\n";
        }
        if (stoppedBefore > 0) {
            out << "\n";
            PrintHowToGoOn(line, input, stoppedBefore, stoppedInput, out);
        }
        return ExitSuccess;
    case TRunResult::InputErrors:
    case TRunResult::RuntimeErrors:
        PrintComments(terminal.Comments, out);
        for (const std::string& errorLine : outcome.ErrorLines)
            out << errorLine << "\n";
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
