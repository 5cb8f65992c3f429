/*
 * Decides, after each computed year of a series with annual input changes, whether another run
 * follows. ContinueSeries finishes the series after the last year. Otherwise it lets the front
 * end's SeriesNextYear callback answer where one is set, or it shows the intermediate message and
 * asks the two questions. When the series goes on, it advances data.CurrentYear and points
 * data.AnnualBaseName at the next year's input. Both the finishing branch and Discontinue reset
 * CurrentYear to 0 so the next run starts afresh, and both report pending runtime comments once.
 */
#include "model/runs/AnnualSeries.h"

#include "data/UInputData.h"

namespace varnelux {

namespace fs = std::filesystem;

namespace {

// Clears the flag after the notice, so the same comments are announced only once.
void ShowRuntimeComments(const TFrontEnd& ui, TModelState& st)
{
    if (!st.WarningsPresent)
        return;
    ui.Message("One or more runtime comments will be shown.");
    st.WarningsPresent = false;
}

// The series ends after year y: it holds the years computed, and the next
// run starts afresh.
bool Discontinue(TDataMod& data, TModelState& st, int y, const std::string& outputName)
{
    const TFrontEnd& ui = data.FrontEnd;
    ui.Message("The calculations for the time series are discontinued. Yet the intermediate "
               "results can be seen in  " + outputName);
    // Both counts become the last computed year, so the series ends there.
    st.NrOfYears = data.NrOfYears = y;
    data.CurrentYear = 0;
    ShowRuntimeComments(ui, st);
    return false;
}

} // namespace

bool ContinueSeries(TDataMod& data, TModelState& st, const std::string& outputName, bool* inputChanges)
{
    // Cleared first, so every false return, and a true one without changes, reports no change.
    if (inputChanges)
        *inputChanges = false;
    const TFrontEnd& ui = data.FrontEnd;
    const int y = data.CurrentYear, ny = st.NrOfYears;
    if (y >= ny) {
        ui.Message("The calculations are completed. The results can be seen in the output file: "
                   + outputName);
        ShowRuntimeComments(ui, st);
        data.CurrentYear = 0;
        return false;
    }
    // At the first year the series' base is the saved input file itself.
    if (y == 1)
        data.AnnualBaseName = data.SaveFileName;
    // A front end with this callback answers for the user. CurrentYear is advanced before the
    // call, and a false answer ends the series after year y.
    if (ui.SeriesNextYear) {
        // The next year reads its own year file where one was made.
        const std::string next = AnnualReadFileName(data, y + 1).string();
        data.CurrentYear = y + 1;
        if (!ui.SeriesNextYear(y, next))
            return Discontinue(data, st, y, outputName);
        data.AnnualBaseName = next;
        return true;
    }
    ui.Message("By setting the yearly calculation index Ky equal to 1 you have requested Varnelux "
               "calculations using the input file  "
               + fs::path(data.AnnualBaseName).filename().string() + " for a time series of "
               + std::to_string(ny) + " years with the" + " option to introduce annual input changes.  The end of the"
               + " intermediate annual calculations of year " + std::to_string(y) + " is"
               + " reached. The intermediate results can be seen in output file " + outputName);
    // Advanced before the question; Discontinue resets it to 0 when the answer is no.
    data.CurrentYear = y + 1;
    if (!ui.Ask("Do you wish to continue with the next year Nr " + std::to_string(y + 1)))
        return Discontinue(data, st, y, outputName);
    if (ui.Ask("Do you wish to make input changes? If not, the program does the calculations for "
               "the next time step straightaway.")) {
        ui.Message("Use the input tab sheets again to continue. It is not necessary to adjust the "
                   "initial values of soil salinity and water level, this is done automatically. "
                   "To keep record of input changes, the input file will be saved keeping the same "
                   "name but with year number attached. When ready use Save General Input button "
                   "on General Input tabsheet.");
        // Points at the input of year y + 1; after year 1 of run.inp, that is run2.inp.
        data.AnnualBaseName = AnnualReadFileName(data, y + 1).string();
        if (inputChanges)
            *inputChanges = true;
    }
    return true;
}

} // namespace varnelux
