/*
 * Runs one calculation. RunCalculation first refuses an input whose result names would replace it,
 * then takes the run lock and hands over to Calculate. Calculate runs the data test, carries a
 * series' state over, does the initial calculation or reopens the result files, runs the time loop
 * and commits the results. Any outcome other than Completed, and any exception, discards the
 * result files and the balance report, and BalanceSums is cleared on every path. A TFileError
 * becomes a FileError outcome; other exceptions are rethrown after the cleanup.
 */
#include "model/runs/RunCalculation.h"

#include "data/TextFile.h"
#include "model/runs/AnnualSeries.h"
#include "model/results/ResultFiles.h"
#include "model/runs/RunLock.h"
#include "model/runs/SeriesCarry.h"
#include "model/datatest/UDataTest.h"
#include "model/season/UInitialCalc.h"
#include "model/season/UMainCalc.h"
#include "model/season/WaterBalance.h"

#include <filesystem>

namespace varnelux {

namespace {

// Builds a failed outcome carrying only the result kind and its error lines.
TRunOutcome Failed(TRunResult result, std::vector<std::string> lines)
{
    TRunOutcome outcome;
    outcome.Result = result;
    outcome.ErrorLines = std::move(lines);
    return outcome;
}

TRunOutcome Calculate(TDataMod& data, TModelState& st, TResultFiles& files, TBalanceReport* balance)
{
    const TFrontEnd& ui = data.FrontEnd;
    ui.Wait(" Checking data ");
    ui.PauseBriefly();
    // Runs before the data test, which loads the state.
    if (data.AnnualMode && data.CurrentYear >= 2)
        KeepWorkingValues(st, data.CurrentYear);
    TErrorListCheck check;
    RunDataTest(data, st, check);
    // The data test settles the annual mode in the state; the data set takes the state's value.
    data.AnnualMode = st.AnnualMode;
    // The counts behind the progress decision are only sound once the test passed.
    if (check.Errors)
        return Failed(TRunResult::InputErrors, std::move(check.Lines));
    const bool progressBar = ShowsProgressBar(st);
    if (progressBar)
        ui.SetProgress(10);
    if (st.AnnualMode)
        CarryOverSeriesState(data, st);

    if (progressBar)
        ui.SetProgress(20);
    PrepareWaterBalance(st);
    if (balance) {
        // The balance report's flag is set when CurrentYear > 0, the case in which the result
        // files are reopened rather than created; the files then carry the report.
        balance->Open(data.ResultFileBase(), data.CurrentYear > 0);
        files.Balance = balance;
    }
    // CurrentYear ≤ 0: the initial calculation creates the result files; otherwise a later year of
    // a series reopens them.
    if (data.CurrentYear <= 0)
        InitialCalculation(data, st, files);
    else
        files.Open(data.ResultFileBase(), true, data.DecimalSeparator);
    if (progressBar)
        ui.SetProgress(30);
    ui.PauseBriefly();
    ui.Wait(" Calculating ...");
    ui.Wait(" Please wait ...");
    ui.PauseBriefly();
    // From here on a first run counts as year 1, which is the year ContinueSeries later reads.
    if (data.CurrentYear == 0)
        data.CurrentYear = 1;

    MainCalculation(data, st, files, &check);

    ui.WaitClear();
    ui.Wait("");
    ui.Wait(" Retrieving output data");
    ui.Wait(" This may take a few minutes");
    ui.Wait(" Finalizing ....");
    if (progressBar)
        ui.SetProgress(80);
    // Errors of the time loop skip the commit; RunCalculation then discards the results.
    if (check.Errors)
        return Failed(TRunResult::RuntimeErrors, std::move(check.Lines));

    // Reached only without errors: the result files are put in place under their real names.
    files.Commit();
    TRunOutcome outcome;
    if (balance) {
        balance->Commit();
        outcome.Balance = balance->Summary();
        outcome.BalanceFileName = BalanceFileName(data.ResultFileBase()).string();
    }
    outcome.OutputFileName = files.OutputFileName;
    const std::string shortName = std::filesystem::path(files.OutputFileName).filename().string();
    // A series leaves its messages, and the runtime-comment notice, to ContinueSeries.
    if (!st.AnnualMode)
        ui.Message("The calculations are completed. The results can be seen in the output file: "
                   + shortName);
    if (st.WarningsPresent && !st.AnnualMode) {
        ui.Message("One or more runtime comments will be shown.");
        st.WarningsPresent = false;
    }
    if (st.AnnualMode)
        outcome.SeriesGoesOn = ContinueSeries(data, st, shortName, &outcome.InputChangesWanted);
    return outcome;
}

// The result files are named after the input file with their own extensions:
// an input file with one of those names would be replaced by its results.
std::string OwnResultProblem(const std::filesystem::path& input)
{
    namespace fs = std::filesystem;
    // Normalized so that a spelling with "." or ".." compares equal to its plain form.
    const fs::path file = input.lexically_normal();
    for (const char* extension : {".out", ".frq", ".gwt", ".frs", ".lock"}) {
        const fs::path result = fs::path(file).replace_extension(extension);
        std::error_code ec;
        // Equal names catch a result not yet on disk; equivalent catches another spelling of, or a
        // link to, the same file. Errors set in ec make either test false.
        if (result == file || (fs::exists(result, ec) && fs::equivalent(result, file, ec)))
            return "The input file " + input.string() + " cannot be calculated: its results would be written to "
                   + result.string() + ", which is the input file itself. Save the input under another name, "
                   + "such as one ending in .inp.";
    }
    return {};
}

} // namespace

TRunOutcome RunCalculation(TDataMod& data, TModelState& st, const TRunOptions& options)
{
    // Checked before the lock, whose own file has one of the refused extensions.
    const std::string ownResult = OwnResultProblem(data.SaveFileName);
    if (!ownResult.empty())
        return Failed(TRunResult::FileError, {ownResult});
    TRunLock lock;
    TResultFiles files;
    TBalanceReport balance;
    TRunOutcome outcome;
    try {
        // Returning here skips the discard below, as nothing has been created yet.
        if (!lock.Acquire(data.SaveFileName))
            return Failed(TRunResult::FileError,
                          {"Another run of " + data.SaveFileName + " is in progress; this run is not started "
                           "and leaves that run's files alone. Run it again when the other has finished."});
        outcome = Calculate(data, st, files, options.Balance ? &balance : nullptr);
    } catch (const TFileError& error) {
        // A file error becomes an outcome; the discard below removes what the run created.
        outcome = Failed(TRunResult::FileError, {error.what()});
    } catch (...) {
        // Out of memory, or an interrupt of the front end: nothing half-written stays.
        files.Discard();
        balance.Discard();
        st.BalanceSums.clear();
        data.FrontEnd.WaitClear();
        throw;
    }
    // Cleared on the normal path too, as it is on the exception path.
    st.BalanceSums.clear();
    if (outcome.Result != TRunResult::Completed) {
        files.Discard();
        balance.Discard();
    }
    data.FrontEnd.WaitClear();
    return outcome;
}

} // namespace varnelux
