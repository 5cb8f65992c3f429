/*
 * Turns the text of a general input box into a TBoxOutcome when the user leaves it. The outcome
 * either carries a message together with the text the box is reset to, or a whole value that
 * StoreGeneralBox then writes into the TDataMod. The season boxes follow the other boxes in
 * TGeneralBox, so a season number and its Duration index are both worked out from the distance to
 * Season1. CheckGeneralProblem tests the data set as a whole afterwards, and ChangeNumberOfSeasons
 * resets the durations when the season count changes.
 */
#include "input/GeneralInputRules.h"

#include "data/NumText.h"

#include <charconv>
#include <cmath>

namespace varnelux {

namespace {

// A refusal leaves Store false and Value 0; boxText is what the box is reset to.
TBoxOutcome Refused(std::string message, std::string boxText)
{
    TBoxOutcome outcome;
    outcome.Message = std::move(message);
    outcome.BoxText = std::move(boxText);
    return outcome;
}

// The box shows the value as read, so " +7" comes back as "7".
TBoxOutcome Passed(int value)
{
    TBoxOutcome outcome;
    outcome.BoxText = std::to_string(value);
    outcome.Store = true;
    outcome.Value = value;
    return outcome;
}

} // namespace

std::optional<int> StrictInteger(const std::string& text)
{
    // Only leading blanks are skipped; an empty or all-blank text gives no value.
    size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos)
        return std::nullopt;
    const char* first = text.data() + start;
    const char* last = text.data() + text.size();
    // from_chars does not accept a '+', so it is stepped over here; a '-' is left for from_chars
    // to read.
    if (*first == '+')
        ++first;
    int value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // Refuses an overflow, any character left after the digits (as in "12 " or "1.5"), and a text
    // that was only a '+'.
    if (error != std::errc() || end != last || first == last)
        return std::nullopt;
    return value;
}

TGeneralBox SeasonBox(int season)
{
    // Season 1 gives Season1 and season 4 gives Season4; the caller must pass 1 to 4 for the
    // result to be an enumerator.
    return static_cast<TGeneralBox>(static_cast<int>(TGeneralBox::Season1) + season - 1);
}

std::string DurationText(double months)
{
    std::string text = FormatFixed(months, 0, 3);
    // Zeros are stripped only when there is a point, so "2.500" becomes "2.5" and "6.000" becomes
    // "6", while the zero of "10" stays.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

TBoxOutcome LeaveGeneralBox(TGeneralBox box, const std::string& text, const TDataMod& data,
                            bool inputPresent)
{
    // The text is read once, and every rule below tests that same result.
    const std::optional<int> read = StrictInteger(text);
    if (box >= TGeneralBox::Season1) {
        // Season1 gives season 1; a refused season box gets back the duration already stored for
        // that season.
        const int season = static_cast<int>(box) - static_cast<int>(TGeneralBox::Season1) + 1;
        const std::string stored = DurationText(data.Duration[static_cast<size_t>(season - 1)]);
        if (!read)
            return Refused(text + " is not a valid integer", stored);
        // Every other season needs at least one month of the twelve: with 4 seasons, one season
        // lasts at most 13 − 4 = 9 months, and with 1 season it lasts 12.
        const int longest = 13 - data.NrOfSeasons;
        if (*read <= 0 || *read > longest)
            return Refused("The duration of the season ranges from 1 to " + std::to_string(longest), stored);
        return Passed(*read);
    }
    switch (box) {
    case TGeneralBox::NrAdded:
        // A non-integer resets the box to "0"; a negative count is refused only while a data set
        // is loaded.
        if (!read)
            return Refused("The Nr to be added is not a true integer", "0");
        if (inputPresent && *read < 0)
            return Refused("Negative values are not permitted.", std::to_string(*read));
        return Passed(*read);
    case TGeneralBox::NrRemoved:
        if (!read)
            return Refused("The Nr to be removed is not a true integer", "0");
        if (*read < 0)
            return Refused("Negative values are not permitted.", std::to_string(*read));
        return Passed(*read);
    case TGeneralBox::Scale:
        // Unlike the counts, a non-integer scale leaves the typed text in the box.
        if (!read)
            return Refused("The Scale is not a true integer", text);
        if (*read < 0)
            return Refused("Negative values are not permitted.", std::to_string(*read));
        return Passed(*read);
    case TGeneralBox::NrOfYears:
        if (!read)
            return Refused("The number of years is not a true integer", std::to_string(data.NrOfYears));
        // Accepts 1 to 99; a non-integer restores the number of years already stored.
        if (*read >= 100)
            return Refused("The number of years for calculations must be less than 100", text);
        if (*read <= 0)
            return Refused("The number of years must be at least 1.", text);
        return Passed(*read);
    case TGeneralBox::TimeStep:
        if (!read)
            return Refused("The output time step is not a valid integer", text);
        // The step ranges from 1 to NrOfYears; while NrOfYears is 0 or less, only the lower bound
        // applies.
        if (*read < 1 || (data.NrOfYears > 0 && *read > data.NrOfYears))
            return Refused("The output time step is at least 1 and maximum the nr. years for calculations", text);
        return Passed(*read);
    default:
        // Reached only by a value outside the listed boxes, because every season box is handled
        // above.
        return Refused("Unknown box", text);
    }
}

void StoreGeneralBox(TGeneralBox box, double value, TDataMod& data)
{
    // The count boxes get the value rounded to the nearest int, while a season box stores the
    // unrounded value in Duration.
    const int whole = static_cast<int>(std::lround(value));
    switch (box) {
    case TGeneralBox::NrAdded: data.NrAdded = whole; break;
    case TGeneralBox::NrRemoved: data.NrRemoved = whole; break;
    case TGeneralBox::Scale: data.Scale = whole; break;
    case TGeneralBox::NrOfYears: data.NrOfYears = whole; break;
    case TGeneralBox::TimeStep: data.TimeStep = whole; break;
    default:
        // Season1 is stored at Duration[0] and Season4 at Duration[3].
        data.Duration[static_cast<size_t>(static_cast<int>(box) - static_cast<int>(TGeneralBox::Season1))] = value;
        break;
    }
}

std::string CheckGeneralProblem(const TDataMod& data)
{
    double sum = 0;
    bool tooShort = false;
    // Only the first NrOfSeasons durations are summed, and no more than MaxSeasons; for example,
    // 3, 4.5 and 4.5 add up to 12 and pass.
    for (int s = 0; s < data.NrOfSeasons && s < MaxSeasons; ++s) {
        sum += data.Duration[static_cast<size_t>(s)];
        // A duration below 1 by less than RealTolerance still counts as one month.
        tooShort = tooShort || data.Duration[static_cast<size_t>(s)] < 1 - RealTolerance;
    }
    // The sum is tested before the minimum, so a wrong sum is the message reported when both rules
    // fail.
    if (!NearlyEqual(sum, 12))
        return "The sum of season durations must be 12 months";
    if (tooShort)
        return "The season durations must be at least 1 month";
    // The polygon count after the change: for example, 50 + 10 − 5 = 55 passes, and only totals
    // from 4 to MaxPolygons are allowed.
    const int total = data.TotNrOfPoly + data.NrAdded - data.NrRemoved;
    if (total > MaxPolygons)
        return "The total number of polygons plus the number added minus the number removed cannot be "
               "greater than 300. A larger version can be made available.";
    if (total <= 3)
        return "The total number of polygons plus the number added minus the number removed cannot be less "
               "than 4";
    // An empty text means that every rule holds.
    return {};
}

bool SameGeneralData(const TDataMod& a, const TDataMod& b)
{
    // Doubles are compared exactly, so a duration that differs only in its last digits counts as a
    // change.
    return a.Title1 == b.Title1 && a.Title2 == b.Title2 && a.NrOfYears == b.NrOfYears
           && a.NrOfSeasons == b.NrOfSeasons && a.Ky == b.Ky && a.Duration == b.Duration
           && a.TotNrOfPoly == b.TotNrOfPoly && a.NrAdded == b.NrAdded && a.NrRemoved == b.NrRemoved
           && a.Scale == b.Scale && a.TimeStep == b.TimeStep && a.Accuracy == b.Accuracy;
}

int ChangeNumberOfSeasons(TDataMod& data, int n, int previous)
{
    data.NrOfSeasons = n;
    // Sets Duration[n−1] through Duration[MaxSeasons−1] to 0: with n = 2, every season from 2 on
    // becomes 0, including season 2 itself.
    for (int s = n; s <= MaxSeasons; ++s)
        data.Duration[static_cast<size_t>(s - 1)] = 0;
    // One season lasts the whole year: nothing is left to enter.
    if (n == 1)
        data.Duration[0] = 12;
    // Positive when seasons were added and negative when seasons were removed.
    return n - previous;
}

} // namespace varnelux
