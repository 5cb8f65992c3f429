/*
 * Helpers that send test input through real files in the data set's DataFolder. They write text
 * there and call ReadInputFile or WriteInputFile on the data set, so loading and saving take the
 * same path as for a user's file. NumbersAfterTitles reports tokens that are not numbers as test
 * failures but still returns one number for each token.
 */
#include "tests/data/DataSetTestSupport.h"

#include "data/GroupFiles.h"
#include "data/NumText.h"
#include "data/UInputData.h"

namespace varnelux::test {

std::vector<double> NumbersAfterTitles(const std::string& text)
{
    std::vector<double> numbers;
    auto lines = SplitLines(text);
    // Starts at index 2 to skip the two title lines; a text of two lines or fewer gives an empty
    // vector.
    for (size_t l = 2; l < lines.size(); ++l)
        for (std::string_view token : SplitTokens(lines[l])) {
            auto value = ParseReal(token);
            // A token that is not a number fails the test, naming its 1-based line, and 0 takes
            // its place so the positions of later numbers still line up.
            EXPECT_TRUE(value.has_value()) << "line " << l + 1 << ": " << token;
            numbers.push_back(value.value_or(0));
        }
    return numbers;
}

bool OpenInputText(TTestDataSet& set, const std::string& text, const std::string& name)
{
    std::filesystem::path file = set.Data.DataFolder / name;
    WriteText(file, text);
    // The data set reads the file it is pointed at, so the name is set after the text is written
    // and before reading.
    set.Data.InputFileName = file.string();
    return ReadInputFile(set.Data, false);
}

std::string SaveInput(TTestDataSet& set, const std::string& name)
{
    std::filesystem::path file = set.Data.DataFolder / name;
    set.Data.SaveFileName = file.string();
    // A failed save fails the test with the data set's last recorded message, but the file's text
    // is still read and returned.
    EXPECT_TRUE(WriteInputFile(set.Data)) << set.LastMessage();
    return ReadText(file);
}

} // namespace varnelux::test
