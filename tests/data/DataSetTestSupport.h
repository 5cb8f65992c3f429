// Shared by the data tests: a data set working in a test's temporary folder
// with a front end that records messages and answers Yes/No from a script,
// and small helpers for the fixture files and their lines and numbers.
#pragma once

#include "data/TextFile.h"
#include "data/UDataMod.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace varnelux::test {

using varnelux::testing::ReadText;
using varnelux::testing::TTempFolder;
using varnelux::testing::WriteText;

inline std::filesystem::path FixturePath(const std::string& name)
{
    return std::filesystem::path(VARNELUX_SOURCE_DIR) / "tests" / "data" / "fixtures" / name;
}

inline std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

inline std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

// Every blank-separated token of a text, as numbers where they are numbers;
// the two title lines are left out.
std::vector<double> NumbersAfterTitles(const std::string& text);

// A data set working in `folder`, recording its messages.
struct TTestDataSet {
    explicit TTestDataSet(const std::filesystem::path& folder)
    {
        Data.DataFolder = folder;
        Data.StartFolder = folder;
        Data.FrontEnd.ShowMessage = [this](const std::string& text) { Messages.push_back(text); };
        Data.FrontEnd.AskYesNo = [this](const std::string& question) {
            Messages.push_back(question);
            return Answer;
        };
    }
    std::string LastMessage() const { return Messages.empty() ? std::string() : Messages.back(); }

    TDataMod Data;
    std::vector<std::string> Messages;
    bool Answer = false;
};

// Opens `text` as the input file `name` in the data set's folder.
bool OpenInputText(TTestDataSet& set, const std::string& text, const std::string& name = "run.inp");
// Saves the data set as `name` in its folder and gives the file's text.
std::string SaveInput(TTestDataSet& set, const std::string& name = "saved.inp");

} // namespace varnelux::test
