// Output files made by a real run, for the tests of their readers.
#pragma once

#include "data/OutputFile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace varnelux::testing {

// Runs the input file text `inputText`, saved as `name` in `folder`, and
// returns the path of its output file (the test fails when the run does).
std::filesystem::path RunToOutput(const TTempFolder& folder, const std::string& inputText,
                                  const std::string& name = "run.inp");

// The shipped example's input text.
std::string ExampleText();

// The input text with its time step (line 7, second value) replaced.
std::string WithTimeStep(std::string inputText, int timeStep);

// Tests that read the output of one run of the example, made once for the
// whole test suite.
class TExampleOutputTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    static const TOutputFile& File() { return *file_; }
    static const TTempFolder& Folder() { return *folder_; }

private:
    static TTempFolder* folder_;
    static TOutputFile* file_;
};

} // namespace varnelux::testing
