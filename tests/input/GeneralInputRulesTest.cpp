// The rules of the general input boxes, the general check, the change of
// the number of seasons and the explanation box.
#include "input/Explanation.h"
#include "input/GeneralInputRules.h"

#include <gtest/gtest.h>

using namespace varnelux;

namespace {

// One typed value for one box. InputPresent selects the rules for a loaded data set or a new one,
// and the value is expected to be stored exactly when Message is empty.
struct TBoxCase {
    TGeneralBox Box;
    const char* Text;
    bool InputPresent;
    const char* Message;   // "" when the value passes
    const char* BoxText;   // what the box shows afterwards
};

// Data set of the cases: 10 years, two seasons of 7 and 5 months.
TDataMod Data()
{
    TDataMod data;
    data.NrOfYears = 10;
    data.NrOfSeasons = 2;
    data.Duration = {7, 5, 0, 0};
    return data;
}

TEST(GeneralInputRules, EveryBoxWithGoodAndBadValues)
{
    // A refused value either keeps the typed text in the box or puts a value back: 0 for a count
    // that is not an integer, the stored 10 years for a blank or padded entry, and the stored 7 or
    // 5 months for a season. A negative number to add passes for a new data set, but a negative
    // number to remove is refused even there.
    const TBoxCase cases[] = {
        {TGeneralBox::NrAdded, "3", true, "", "3"},
        {TGeneralBox::NrAdded, "+03", true, "", "3"},
        {TGeneralBox::NrAdded, "2.5", true, "The Nr to be added is not a true integer", "0"},
        {TGeneralBox::NrAdded, "-1", true, "Negative values are not permitted.", "-1"},
        {TGeneralBox::NrAdded, "-1", false, "", "-1"},   // a new data set: refused when it is saved
        {TGeneralBox::NrRemoved, "2", true, "", "2"},
        {TGeneralBox::NrRemoved, "two", true, "The Nr to be removed is not a true integer", "0"},
        {TGeneralBox::NrRemoved, "-2", false, "Negative values are not permitted.", "-2"},
        {TGeneralBox::Scale, "25000", false, "", "25000"},
        {TGeneralBox::Scale, "1e4", false, "The Scale is not a true integer", "1e4"},
        {TGeneralBox::Scale, "-5", false, "Negative values are not permitted.", "-5"},
        {TGeneralBox::NrOfYears, "99", false, "", "99"},
        {TGeneralBox::NrOfYears, "100", false, "The number of years for calculations must be less than 100", "100"},
        {TGeneralBox::NrOfYears, "0", false, "The number of years must be at least 1.", "0"},
        {TGeneralBox::NrOfYears, "10 ", false, "The number of years is not a true integer", "10"},
        {TGeneralBox::NrOfYears, "", false, "The number of years is not a true integer", "10"},
        {TGeneralBox::TimeStep, "10", false, "", "10"},
        {TGeneralBox::TimeStep, "12", false,
         "The output time step is at least 1 and maximum the nr. years for calculations", "12"},
        {TGeneralBox::TimeStep, "0", false,
         "The output time step is at least 1 and maximum the nr. years for calculations", "0"},
        {TGeneralBox::TimeStep, "1.", false, "The output time step is not a valid integer", "1."},
        {TGeneralBox::Season1, "11", false, "", "11"},
        {TGeneralBox::Season1, "12", false, "The duration of the season ranges from 1 to 11", "7"},
        {TGeneralBox::Season2, "0", false, "The duration of the season ranges from 1 to 11", "5"},
        {TGeneralBox::Season2, "6.5", false, "6.5 is not a valid integer", "5"},
    };
    const TDataMod data = Data();
    for (const TBoxCase& c : cases) {
        const TBoxOutcome outcome = LeaveGeneralBox(c.Box, c.Text, data, c.InputPresent);
        SCOPED_TRACE(std::string("box ") + std::to_string(static_cast<int>(c.Box)) + " text '" + c.Text + "'");
        EXPECT_EQ(outcome.Message, c.Message);
        EXPECT_EQ(outcome.BoxText, c.BoxText);
        // Store must be true exactly when no message is given.
        EXPECT_EQ(outcome.Store, std::string(c.Message).empty());
    }
}

// With four seasons a season may last at most 9 months, instead of the 11 months allowed with two
// seasons.
TEST(GeneralInputRules, SeasonDurationLimitFollowsTheNumberOfSeasons)
{
    TDataMod data = Data();
    data.NrOfSeasons = 4;
    EXPECT_EQ(LeaveGeneralBox(TGeneralBox::Season3, "10", data, true).Message,
              "The duration of the season ranges from 1 to 9");
    EXPECT_TRUE(LeaveGeneralBox(TGeneralBox::Season3, "9", data, true).Store);
}

// Storing into SeasonN writes Duration[N - 1] and leaves the durations of the other seasons as
// they are.
TEST(GeneralInputRules, StoringPutsTheValueInItsPlace)
{
    TDataMod data = Data();
    StoreGeneralBox(TGeneralBox::Season2, 4, data);
    StoreGeneralBox(TGeneralBox::TimeStep, 2, data);
    StoreGeneralBox(TGeneralBox::NrAdded, 3, data);
    EXPECT_EQ(data.Duration[1], 4);
    EXPECT_EQ(data.Duration[0], 7);
    EXPECT_EQ(data.TimeStep, 2);
    EXPECT_EQ(data.NrAdded, 3);
}

TEST(GeneralInputRules, StrictIntegers)
{
    // Leading spaces and a sign are allowed. Trailing spaces, a lone sign, decimals, hexadecimal
    // and numbers too large for an int are refused.
    EXPECT_EQ(StrictInteger("42"), 42);
    EXPECT_EQ(StrictInteger(" -7"), -7);
    for (const char* bad : {"", " ", "4 2", "42 ", "4.0", "4,0", "0x10", "99999999999", "+", "-"})
        EXPECT_FALSE(StrictInteger(bad).has_value()) << "'" << bad << "'";
}

// The rules run in a fixed order: the durations must sum to 12, each season must last at least 1
// month, and the polygon total after adding and removing must lie between 4 and 300. So {12, 0}
// with two seasons sums to 12 but fails the second rule. 298 + 2 = 300 and 5 - 1 = 4 pass, while
// 301 and 3 fail.
TEST(GeneralInputRules, GeneralCheckReportsTheFirstFailingRule)
{
    struct TCase {
        std::array<double, 4> Durations;
        int Seasons, Total, Added, Removed;
        const char* Message;
    };
    const TCase cases[] = {
        {{6, 6, 0, 0}, 2, 21, 0, 0, ""},
        {{5, 6, 0, 0}, 2, 21, 0, 0, "The sum of season durations must be 12 months"},
        {{12, 0, 0, 0}, 2, 21, 0, 0, "The season durations must be at least 1 month"},
        {{3, 3, 3, 3}, 4, 298, 2, 0, ""},
        {{3, 3, 3, 3}, 4, 298, 3, 0,
         "The total number of polygons plus the number added minus the number removed cannot be greater than 300. "
         "A larger version can be made available."},
        {{3, 3, 3, 3}, 4, 5, 0, 1, ""},
        {{3, 3, 3, 3}, 4, 5, 0, 2,
         "The total number of polygons plus the number added minus the number removed cannot be less than 4"},
        // The sum rule comes first even when the polygons are wrong too.
        {{5, 6, 0, 0}, 2, 5, 0, 3, "The sum of season durations must be 12 months"},
    };
    for (const TCase& c : cases) {
        TDataMod data;
        data.Duration = c.Durations;
        data.NrOfSeasons = c.Seasons;
        data.TotNrOfPoly = c.Total;
        data.NrAdded = c.Added;
        data.NrRemoved = c.Removed;
        EXPECT_EQ(CheckGeneralProblem(data), c.Message) << c.Total << " + " << c.Added << " - " << c.Removed;
    }
}

// ChangeNumberOfSeasons takes the new and the old count and returns their difference in every case
// here. Going down from 3 to 2 clears Duration from index 1 on, and dropping to one season sets
// Duration[0] to 12. Going up from 1 to 4 leaves the durations untouched.
TEST(GeneralInputRules, FewerSeasonsClearTheDurationsFromTheNewLastSeasonOn)
{
    TDataMod data;
    data.NrOfSeasons = 3;
    data.Duration = {4, 4, 4, 0};
    EXPECT_EQ(ChangeNumberOfSeasons(data, 2, 3), -1);
    EXPECT_EQ(data.NrOfSeasons, 2);
    EXPECT_EQ(data.Duration, (std::array<double, 4>{4, 0, 0, 0}));
    // One season lasts the whole year.
    EXPECT_EQ(ChangeNumberOfSeasons(data, 1, 2), -1);
    EXPECT_EQ(data.Duration, (std::array<double, 4>{12, 0, 0, 0}));
    EXPECT_EQ(ChangeNumberOfSeasons(data, 4, 1), 3);
    EXPECT_EQ(data.Duration, (std::array<double, 4>{12, 0, 0, 0}));
}

TEST(GeneralInputRules, DurationsInTheirShortestForm)
{
    // Whole durations show without a decimal point or trailing zeros.
    EXPECT_EQ(DurationText(6), "6");
    EXPECT_EQ(DurationText(2.5), "2.5");
    EXPECT_EQ(DurationText(0), "0");
}

// A hint of up to 70 characters goes wholly into Second, and First stays empty. A longer hint puts
// its first 70 characters in First and the rest in Second.
TEST(Explanation, AHintLongerThanSeventyCharactersIsSplitAfterItsSeventieth)
{
    const std::string shortHint(70, 'a');
    EXPECT_EQ(SplitExplanation(shortHint).First, "");
    EXPECT_EQ(SplitExplanation(shortHint).Second, shortHint);
    const std::string longHint = std::string(70, 'b') + "tail";
    EXPECT_EQ(SplitExplanation(longHint).First, std::string(70, 'b'));
    EXPECT_EQ(SplitExplanation(longHint).Second, "tail");
}

} // namespace
