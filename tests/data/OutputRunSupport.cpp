/*
 * Builds output files for the reader tests. RunToOutput writes the input text into a temporary
 * folder, points every file name of a fresh TDataMod there and runs a full calculation.
 * ExampleText and WithTimeStep supply input texts. TExampleOutputTest runs the example once and
 * keeps its opened output for a whole suite.
 */
#include "tests/data/OutputRunSupport.h"

#include "data/UDataMod.h"
#include "model/season/ModelState.h"
#include "model/runs/RunCalculation.h"
#include "tests/support/DataTestRun.h"

#include <gtest/gtest.h>

namespace varnelux::testing {

std::filesystem::path RunToOutput(const TTempFolder& folder, const std::string& inputText,
                                  const std::string& name)
{
    TDataMod data;
    data.StartFolder = folder.Path();
    data.DataFolder = folder.Path();
    // Save, input and run input name the same file, so the run reads the text just written and
    // puts its output in the folder.
    data.SaveFileName = (folder / name).string();
    data.InputFileName = data.SaveFileName;
    data.RunInputFile = data.SaveFileName;
    WriteText(data.SaveFileName, inputText);
    TModelState state;
    const TRunOutcome outcome = RunCalculation(data, state);
    EXPECT_EQ(outcome.Result, TRunResult::Completed)
        << (outcome.ErrorLines.size() > 2 ? outcome.ErrorLines[2] : "");
    return outcome.OutputFileName;
}

std::string ExampleText()
{
    return ReadText(std::filesystem::path(VARNELUX_SOURCE_DIR) / "examples/example.inp");
}

std::string WithTimeStep(std::string inputText, int timeStep)
{
    std::vector<std::string> lines = Lines(inputText);
    const size_t blank = lines[6].find(' ');
    const size_t next = lines[6].find(' ', blank + 1);
    lines[6] = lines[6].substr(0, blank) + " " + std::to_string(timeStep) + lines[6].substr(next);
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

TTempFolder* TExampleOutputTest::folder_ = nullptr;
TOutputFile* TExampleOutputTest::file_ = nullptr;

void TExampleOutputTest::SetUpTestSuite()
{
    // Made on the heap so the folder and the opened file outlive each test of the suite.
    folder_ = new TTempFolder;
    file_ = new TOutputFile(TOutputFile::Open(RunToOutput(*folder_, ExampleText())));
}

void TExampleOutputTest::TearDownTestSuite()
{
    // The file is deleted before the folder that holds it.
    delete file_;
    delete folder_;
    // Reset so that a later suite's set-up starts from nothing.
    file_ = nullptr;
    folder_ = nullptr;
}

} // namespace varnelux::testing
