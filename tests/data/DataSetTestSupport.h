// Shared by the data tests: a fresh temporary folder per test, a data set
// working in it with a front end that records messages and answers Yes/No
// from a script, and small file helpers.
#pragma once

#include "data/TextFile.h"
#include "data/UDataMod.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace varnelux::test {

class TTempFolder {
public:
    TTempFolder()
    {
        static std::atomic<int> counter{0};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("varnelux-") + (info ? info->name() : "test") + "-" +
                           std::to_string(::getpid()) + "-" + std::to_string(counter++);
        for (char& c : name)
            if (c == '/')
                c = '_';
        Path = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(Path);
        std::filesystem::create_directories(Path);
    }
    ~TTempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    std::filesystem::path Path;
};

inline std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteText(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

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
