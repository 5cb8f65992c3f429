/*
 * Runs a list of input files through the calculation on several threads, each run with its own
 * data set, model state and private start folder. RunMany hands out input indices from a shared
 * atomic counter to a pool of threads, the calling thread among them. Each index goes to RunOne,
 * which repeats RunCalculation until the series stops, turns anything thrown into a failed result,
 * and lets KeepErrorList write or remove NAME.error.lst beside the input. Each result goes into
 * the slot of its input, so the order follows `inputFiles`, and a mutex makes the `finished` calls
 * take turns. ResultFileClash finds two inputs whose results would share a folder and stem.
 */
#include "model/runs/RunMany.h"

#include "data/PrivateFolder.h"
#include "data/TextFile.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace varnelux {

namespace fs = std::filesystem;

namespace {

// A completed run removes any old list. Otherwise the lines are joined one per line and written
// atomically. If that write fails, ErrorList stays empty and the file problem is added to
// ErrorLines, so the caller still learns of it.
void KeepErrorList(TManyRunResult& run)
{
    const fs::path list = ManyRunsErrorList(run.InputFile);
    std::error_code ignored;
    if (run.Result == TRunResult::Completed) {
        // An error list left by an earlier run no longer describes these results.
        fs::remove(list, ignored);
        return;
    }
    std::string text;
    for (const std::string& line : run.ErrorLines)
        text += line + '\n';
    try {
        WriteFileAtomically(list, text);
        run.ErrorList = list;
    } catch (const TFileError& error) {
        run.ErrorLines.push_back(error.what());
    }
}

TManyRunResult RunOne(const fs::path& inputFile, const TManyRunsOptions& options)
{
    TManyRunResult run;
    run.InputFile = inputFile;
    try {
        // The run's "error.lst" and whatever scratch it keeps stay private.
        TPrivateFolder start("varnelux-run-");
        TDataMod data;
        data.StartFolder = start.Path();
        data.DataFolder = inputFile.parent_path();
        data.SaveFileName = data.InputFileName = data.RunInputFile = inputFile.string();
        // A series runs to its end without questions, as a single run on the
        // command line does: each year reads its own year file where one exists.
        data.FrontEnd.SeriesNextYear = [](int, const std::string&) { return true; };
        TRunOptions runOptions;
        runOptions.Balance = options.Balance;
        TModelState state;
        TRunOutcome outcome = RunCalculation(data, state, runOptions);
        // Each call computes one year of a series on the same data and state. The loop stops at
        // the first result that is not Completed, or once SeriesGoesOn is false.
        while (outcome.Result == TRunResult::Completed && outcome.SeriesGoesOn)
            outcome = RunCalculation(data, state, runOptions);
        run.Result = outcome.Result;
        run.OutputFileName = outcome.OutputFileName;
        run.ErrorLines = std::move(outcome.ErrorLines);
        run.Balance = outcome.Balance;
    } catch (const std::exception& error) {
        // Nothing a run does may end the others: anything unforeseen is this
        // run's failure.
        run.Result = TRunResult::FileError;
        run.ErrorLines = {error.what()};
    }
    // This also runs after the catch, so a run ended by an exception still gets its error list
    // written.
    KeepErrorList(run);
    return run;
}

} // namespace

fs::path ManyRunsErrorList(const fs::path& inputFile)
{
    fs::path list = inputFile;
    list.replace_extension(".error.lst");
    return list;
}

std::string ResultFileClash(const std::vector<fs::path>& inputFiles)
{
    std::vector<std::pair<fs::path, fs::path>> seen;
    for (const fs::path& file : inputFiles) {
        // Folder and stem are compared lexically, so "d/./x.inp" and "d/x.dat" both give "d/x" and
        // clash.
        fs::path results = file.lexically_normal();
        results.replace_extension();
        for (const auto& [other, otherResults] : seen)
            if (otherResults == results)
                return other.string() + " and " + file.string() + " would write the same result files";
        seen.emplace_back(file, results);
    }
    return "";
}

std::vector<TManyRunResult> RunMany(const std::vector<fs::path>& inputFiles, const TManyRunsOptions& options,
                                    const std::function<void(const TManyRunResult&)>& finished)
{
    std::vector<TManyRunResult> results(inputFiles.size());
    // hardware_concurrency may report 0. The clamp then raises jobs to 1, and it never allows more
    // threads than files. With no files there is one job, and its loop ends at once.
    int jobs = options.Jobs > 0 ? options.Jobs : static_cast<int>(std::thread::hardware_concurrency());
    jobs = std::clamp(jobs, 1, std::max(1, static_cast<int>(inputFiles.size())));
    std::atomic<size_t> next{0};
    std::mutex reporting;
    auto work = [&]() {
        // Each post-increment hands out a distinct index, so each results[i] is written by one
        // thread only. The joins below order those writes before the return.
        for (size_t i = next++; i < inputFiles.size(); i = next++) {
            results[i] = RunOne(inputFiles[i], options);
            if (finished) {
                std::lock_guard<std::mutex> lock(reporting);
                finished(results[i]);
            }
        }
    };
    std::vector<std::thread> threads;
    // t starts at 1 because the calling thread works as the last of the `jobs` workers.
    for (int t = 1; t < jobs; ++t)
        threads.emplace_back(work);
    work();
    for (std::thread& thread : threads)
        thread.join();
    return results;
}

} // namespace varnelux
