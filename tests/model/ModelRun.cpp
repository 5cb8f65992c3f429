/*
 * Implements the model-run harness. The constructor writes the input text into a temporary folder,
 * runs the data test into State, applies an optional configuration and prepares the water balance.
 * Initial and Main then drive the calculations, which write into Files, and the destructor
 * discards those files. Also provides helpers that set drained or semi-confined properties on one
 * polygon and visit each facing pair of internal sides.
 */
#include "tests/model/ModelRun.h"

#include "model/datatest/UDataTest.h"
#include "model/season/UInitialCalc.h"
#include "model/season/UMainCalc.h"
#include "model/season/WaterBalance.h"
#include "tests/support/DataTestRun.h"

#include <gtest/gtest.h>

namespace varnelux::testing {

std::string Grid3x3Text()
{
    return ReadText(std::filesystem::path(VARNELUX_SOURCE_DIR) / "tests/fixtures/grid3x3.inp");
}

TModelRun::TModelRun(const std::string& inputText, const TConfigure& configure)
{
    // The save name and the run input file are the same path in the temporary folder, so the data
    // test reads the text written just below.
    Data.StartFolder = Folder.Path();
    Data.DataFolder = Folder.Path();
    Data.SaveFileName = (Folder / "grid.inp").string();
    Data.RunInputFile = Data.SaveFileName;
    // Runtime comments are collected in Comments for the tests to inspect.
    Data.FrontEnd.RuntimeComment = [this](const std::string& line) { Comments.push_back(line); };
    WriteText(Data.SaveFileName, inputText);
    TErrorListCheck check;
    RunDataTest(Data, State, check);
    // When the error list has more than two lines, its third line becomes the failure message.
    EXPECT_FALSE(check.Errors) << (check.Lines.size() > 2 ? check.Lines[2] : "");
    Data.AnnualMode = State.AnnualMode;
    // The configuration runs after the data test and before PrepareWaterBalance, so the water
    // balance is prepared from the changed state.
    if (configure)
        configure(State);
    PrepareWaterBalance(State);
}

TModelRun::~TModelRun()
{
    Files.Discard();
}

void TModelRun::Initial()
{
    InitialCalculation(Data, State, Files);
}

bool TModelRun::Main()
{
    // A run with no year set starts at year 1.
    if (Data.CurrentYear == 0)
        Data.CurrentYear = 1;
    return MainCalculation(Data, State, Files);
}

std::string TModelRun::OutputText()
{
    // Flushed first, so the temporary file holds everything written so far.
    Files.Out.Stream().flush();
    return ReadText(Files.Out.Temporary());
}

std::vector<std::string> TModelRun::ErrorList() const
{
    return Lines(ReadText(Data.StartFolder / ErrorListName));
}

void ForEachInternalSide(const TModelState& st, const std::function<void(int, int, int, int)>& visit)
{
    for (int p = 1; p <= st.NrOfIntPoly; ++p) {
        for (int k = 1; k <= st.NrOfSides[p]; ++k) {
            // Neighbour holds node numbers, which NodeIndex maps to positions; positions outside 1
            // to NrOfIntPoly are external and skipped.
            const int n = st.NodeIndex[st.Neighbour[p][k]];
            if (n < 1 || n > st.NrOfIntPoly)
                continue;
            // Searches n's sides for the one facing p; each internal pair is therefore visited
            // once from each end.
            for (int kn = 1; kn <= st.NrOfSides[n]; ++kn)
                if (st.NodeIndex[st.Neighbour[n][kn]] == p)
                    visit(p, k, n, kn);
        }
    }
}

void Drained(TModelState& st, int p)
{
    st.Kd[p] = 1;
    st.Dd[p] = 1.8;
    st.QH1[p] = 0.004;
    st.QH2[p] = 0.002;
    st.Cxa0[p] = 2.5;
    st.Cxb0[p] = 3.5;
    for (int s = 1; s <= st.NrOfSeasons; ++s)
        st.Frd[s][p] = 0;
}

void SemiConfined(TModelState& st, int p)
{
    st.AquiferType[p] = 1;
    st.Dtop[p] = 1.5;
    st.Kvert[p] = 0.02;
    st.Psq[p] = 0.05;
    st.Hp[p] = 8.3;
    for (int k = 1; k <= st.NrOfSides[p]; ++k)
        st.Ktop[p][k] = 0.5;
}

} // namespace varnelux::testing
