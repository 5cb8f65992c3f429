/*
 * Runs one calculation: data test, error check, water-balance preparation, initial or resumed
 * result files, main calculation, second error check and commit, reporting progress on the front
 * end. Errors found by either check end the run with their lines. RunCalculation turns a file
 * error into a failed outcome and discards the result files of any run that did not complete.
 */
#include "model/RunCalculation.h"

#include "data/TextFile.h"
#include "model/AnnualSeries.h"
#include "model/ResultFiles.h"
#include "model/SeriesCarry.h"
#include "model/UDataTest.h"
#include "model/UInitialCalc.h"
#include "model/UMainCalc.h"
#include "model/WaterBalance.h"

#include <filesystem>

namespace varnelux {

namespace {

TRunOutcome Failed(TRunResult result, std::vector<std::string> lines)
{
    TRunOutcome outcome;
    outcome.Result = result;
    outcome.ErrorLines = std::move(lines);
    return outcome;
}

TRunOutcome Calculate(TDataMod& data, TModelState& st, TResultFiles& files)
{
    const TFrontEnd& ui = data.FrontEnd;
    ui.Wait(" Checking data ");
    ui.PauseBriefly();
    // From the second year of an annual series on, KeepWorkingValues runs before RunDataTest.
    if (data.AnnualMode && data.CurrentYear >= 2)
        KeepWorkingValues(st, data.CurrentYear);
    RunDataTest(data, st);
    // The data test may change annual mode, so the data module takes over the state's value.
    data.AnnualMode = st.AnnualMode;
    const bool progressBar = ShowsProgressBar(st);
    if (progressBar)
        ui.SetProgress(10);
    TErrorListCheck check = CheckErrorList(data.StartFolder);
    if (check.Errors)
        return Failed(TRunResult::InputErrors, std::move(check.Lines));
    if (st.AnnualMode)
        CarryOverSeriesState(data, st);

    if (progressBar)
        ui.SetProgress(20);
    PrepareWaterBalance(st);
    // A year of 0 or below goes through the initial calculation with the files; a later year opens
    // SaveFileName instead.
    if (data.CurrentYear <= 0)
        InitialCalculation(data, st, files);
    else
        files.Open(data.SaveFileName, true, data.DecimalSeparator);
    if (progressBar)
        ui.SetProgress(30);
    ui.PauseBriefly();
    ui.Wait(" Calculating ...");
    ui.Wait(" Please wait ...");
    ui.PauseBriefly();
    // Year 0 becomes 1 only after the initial calculation, so MainCalculation starts at year 1.
    if (data.CurrentYear == 0)
        data.CurrentYear = 1;

    MainCalculation(data, st, files);

    ui.WaitClear();
    ui.Wait("");
    ui.Wait(" Retrieving output data");
    ui.Wait(" This may take a few minutes");
    ui.Wait(" Finalizing ....");
    if (progressBar)
        ui.SetProgress(80);
    check = CheckErrorList(data.StartFolder);
    if (check.Errors)
        return Failed(TRunResult::RuntimeErrors, std::move(check.Lines));

    // Only a run that passed both error checks reaches the commit; any other is discarded in
    // RunCalculation.
    files.Commit();
    TRunOutcome outcome;
    outcome.OutputFileName = files.OutputFileName;
    const std::string shortName = std::filesystem::path(files.OutputFileName).filename().string();
    if (!st.AnnualMode)
        ui.Message("The calculations are completed. The results can be seen in the output file: "
                   + shortName);
    if (st.WarningsPresent && !st.AnnualMode) {
        ui.Message("One or more runtime comments will be shown.");
        st.WarningsPresent = false;
    }
    // In annual mode ContinueSeries decides whether the series goes on and fills
    // InputChangesWanted.
    if (st.AnnualMode)
        outcome.SeriesGoesOn = ContinueSeries(data, st, shortName, &outcome.InputChangesWanted);
    return outcome;
}

} // namespace

TRunOutcome RunCalculation(TDataMod& data, TModelState& st)
{
    TResultFiles files;
    TRunOutcome outcome;
    try {
        outcome = Calculate(data, st, files);
    } catch (const TFileError& error) {
        outcome = Failed(TRunResult::FileError, {error.what()});
    }
    if (outcome.Result != TRunResult::Completed)
        files.Discard();
    data.FrontEnd.WaitClear();
    return outcome;
}

} // namespace varnelux
