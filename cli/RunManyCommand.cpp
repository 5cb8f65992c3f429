/*
 * Runs several input files as independent calculations through RunMany and reports each one as it
 * ends. Paths are resolved against the start folder and checked before any run starts, and a clash
 * of result files between the inputs stops the whole batch. The callback given to RunMany prints
 * one summary line per file, plus balance lines when asked, and keeps the worst exit status seen,
 * which becomes the command's result.
 */
#include "cli/RunManyCommand.h"

#include "cli/ExitCodes.h"
#include "model/runs/RunMany.h"
#include "output/BalanceLines.h"

#include <algorithm>
#include <ostream>

namespace varnelux::cli {

namespace fs = std::filesystem;

namespace {

// FileError leaves the switch, so its line is built after it; an empty ErrorLines gives "unknown".
std::string SummaryLine(const TManyRunResult& run)
{
    const std::string name = run.InputFile.string();
    switch (run.Result) {
    case TRunResult::Completed:
        return name + ": ok, results in " + run.OutputFileName;
    case TRunResult::InputErrors:
        return name + ": input errors, listed in " + run.ErrorList.string();
    case TRunResult::RuntimeErrors:
        return name + ": run-time error, listed in " + run.ErrorList.string();
    case TRunResult::FileError:
        break;
    }
    return name + ": file error: " + (run.ErrorLines.empty() ? std::string("unknown") : run.ErrorLines.front());
}

// The batch status is the std::max of these values, so it relies on ExitSuccess < ExitInputErrors
// < ExitUsage.
int ExitStatus(TRunResult result)
{
    switch (result) {
    case TRunResult::Completed: return ExitSuccess;
    case TRunResult::InputErrors:
    case TRunResult::RuntimeErrors: return ExitInputErrors;
    case TRunResult::FileError: break;
    }
    return ExitUsage;
}

} // namespace

int RunManyCommand(const TCommandLine& line, const fs::path& startFolder, std::ostream& out, std::ostream& err)
{
    std::vector<fs::path> files;
    for (const fs::path& file : line.InputFiles) {
        std::error_code error;
        // absolute then lexically_normal gives each file one spelling before ResultFileClash
        // compares them, and the error_code form keeps a bad path from throwing.
        const fs::path full = fs::absolute(startFolder / file, error).lexically_normal();
        if (error || !fs::is_regular_file(full)) {
            err << "varnelux-calc: the input file " << file.string() << " cannot be read.\n";
            return ExitUsage;
        }
        files.push_back(full);
    }
    if (const std::string clash = ResultFileClash(files); !clash.empty()) {
        err << "varnelux-calc: " << clash << "; no run was started.\n";
        return ExitUsage;
    }
    TManyRunsOptions options;
    options.Jobs = line.Jobs;
    options.Balance = line.Balance;
    int status = ExitSuccess;
    RunMany(files, options, [&](const TManyRunResult& run) {
        out << SummaryLine(run) << "\n";
        if (line.Balance && run.Result == TRunResult::Completed)
            for (const std::string& text : BalanceSummaryLines(run.Balance))
                out << "  " << text << "\n";
        // Flushed so that each line shows as its run ends, not only when the whole batch is done.
        out.flush();
        status = std::max(status, ExitStatus(run.Result));
    });
    return status;
}

} // namespace varnelux::cli
