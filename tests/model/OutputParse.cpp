#include "tests/model/OutputParse.h"

#include "data/NumText.h"
#include "tests/support/DataTestRun.h"

#include <gtest/gtest.h>

namespace varnelux::testing {

// True only for a symbol that was read with a number; a dash or a symbol never read gives false.
bool TOutputBlock::Shown(const std::string& symbol) const
{
    auto it = Values.find(symbol);
    return it != Values.end() && it->second.has_value();
}

// A symbol never read fails the test but still yields 0, the same as a dash, so callers that must
// tell these apart ask Shown first.
double TOutputBlock::operator[](const std::string& symbol) const
{
    auto it = Values.find(symbol);
    EXPECT_NE(it, Values.end()) << "no symbol " << symbol;
    return it != Values.end() && it->second ? *it->second : 0.0;
}

namespace {

// A data line: an 8-character label, then 12-character value fields and
// 8-character labels in turn ("  It  = " value "    Is  = " …).
void ParseDataLine(const std::string& line, TOutputBlock& block)
{
    // Each pair takes 20 characters, 8 of label and 12 of value, so the second label starts at 20
    // and its value at 28; fewer than 8 characters left end the loop.
    size_t pos = 0;
    while (pos + 8 <= line.size()) {
        std::string label = line.substr(pos, 8);
        size_t eq = label.find('=');
        ASSERT_NE(eq, std::string::npos) << line;
        std::string symbol = label.substr(0, eq);
        symbol.erase(0, symbol.find_first_not_of(' '));
        symbol.erase(symbol.find_last_not_of(' ') + 1);
        std::string field = line.substr(pos + 8, 12);
        std::string value = field;
        value.erase(0, value.find_first_not_of(' '));
        value.erase(value.find_last_not_of(' ') + 1);
        if (value == "-") {
            block.Values[symbol] = std::nullopt;
        } else {
            auto number = ParseReal(value);
            ASSERT_TRUE(number) << "\"" << value << "\" in " << line;
            block.Values[symbol] = *number;
        }
        pos += 20;
    }
}

} // namespace

std::vector<TOutputBlock> ParseOutput(const std::string& text)
{
    std::vector<std::string> lines = Lines(text);
    std::vector<TOutputBlock> blocks;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("  YEAR:", 0) != 0)
            continue;
        TOutputBlock block;
        // Any later header would be nearer still to the end, so once one block is cut short none
        // after it can be whole, and the loop stops.
        EXPECT_LE(i + 24, lines.size()) << "block cut short";
        if (i + 24 > lines.size())
            break;
        block.Lines.assign(lines.begin() + static_cast<long>(i), lines.begin() + static_cast<long>(i + 24));
        block.Year = static_cast<int>(*ParseInteger(lines[i].substr(9, 5)));
        block.Season = static_cast<int>(*ParseInteger(lines[i + 2].substr(10, 4)));
        block.Node = static_cast<int>(*ParseInteger(lines[i + 4].substr(11, 3)));
        EXPECT_EQ(lines[i + 23], " #");
        for (size_t k = 6; k < 23; ++k) {
            // Offset 17 holds three values in uneven columns (Uc 8–17, Kr 28–30, AvC 48–57), so it
            // cannot go through ParseDataLine.
            if (k == 17) {
                // "  Uc  = " fixed, "    Kr  = " integer of 3, then AvC
                std::string uc = lines[i + k].substr(8, 10);
                uc.erase(0, uc.find_first_not_of(' '));
                block.Values["Uc"] = uc == "-" ? std::nullopt : ParseReal(uc);
                block.Values["Kr"] = static_cast<double>(*ParseInteger(lines[i + k].substr(28, 3)));
                std::string avc = lines[i + k].substr(48, 10);
                avc.erase(0, avc.find_first_not_of(' '));
                block.Values["AvC"] = ParseReal(avc);
                continue;
            }
            ParseDataLine(lines[i + k], block);
        }
        blocks.push_back(std::move(block));
    }
    return blocks;
}

} // namespace varnelux::testing
