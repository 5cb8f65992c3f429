/*
 * Turns text into numbers and numbers into padded text for the data files. Parsing trims blanks,
 * tabs and carriage returns, allows one leading plus and requires every remaining character to be
 * used. Formatting pads on the left, and the Field variants add a blank so that neighbouring
 * fields never run together.
 */
#include "data/NumText.h"

#include "data/FastDecimal.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace varnelux {

namespace {

// Stripping the carriage return lets a token from a CR LF line still parse.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::optional<long long> ParseInteger(std::string_view text)
{
    text = Trim(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters make the text fail, so "12.5" is not a whole number.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<double> ParseReal(std::string_view text)
{
    text = Trim(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return std::nullopt;
    double value = 0;
    if (ParseDecimalQuickly(text, value))
        return value;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value,
                                     std::chars_format::general);
    // On this path "inf" fails the finiteness check, and "1e999" gives a range error.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Tries the typed separator as the decimal point, then the other of comma and point. With ',' the
// text "1,5" reads as 1.5. "1.5" is refused on the first try, since a point is not allowed beside
// a comma separator, and then reads as 1.5 with '.'.
std::optional<double> ParseTypedReal(std::string_view text, char separator)
{
    auto withPoint = [&](char from) {
        std::string copy(text);
        for (char& c : copy)
            if (c == from)
                c = '.';
            else if (c == '.' && from != '.')
                return std::optional<double>();
        return ParseReal(copy);
    };
    if (auto v = withPoint(separator))
        return v;
    return withPoint(separator == ',' ? '.' : ',');
}

std::string FormatFixed(double value, int width, int decimals)
{
    char buffer[400];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                   std::chars_format::fixed, decimals);
    std::string text = ec == std::errc() ? std::string(buffer, end) : std::string("0");
    // A value that rounds to zero loses its minus sign: -0.0004 with 3 decimals gives "-0.000",
    // which is written as "0.000".
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    // The width is a minimum; a longer text is never cut.
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
    return text;
}

std::string FormatInt(long long value, int width)
{
    std::string text = std::to_string(value);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<size_t>(width) - text.size(), ' ');
    return text;
}

namespace {

// A blank is added only if the text does not already start with one, so 12345.678 in a field of 8
// becomes " 12345.678".
std::string SeparatedFromLeft(std::string text)
{
    if (text.empty() || text.front() != ' ')
        text.insert(0, 1, ' ');
    return text;
}

} // namespace

std::string FieldFixed(double value, int width, int decimals)
{
    return SeparatedFromLeft(FormatFixed(value, width, decimals));
}

std::string FieldInt(long long value, int width)
{
    return SeparatedFromLeft(FormatInt(value, width));
}

bool NearlyEqual(double a, double b, double tolerance)
{
    // Inclusive: a difference equal to the tolerance counts as equal.
    return std::fabs(a - b) <= tolerance;
}

} // namespace varnelux

namespace varnelux {

std::string FormatGeneral(double value, int digits)
{
    std::string text;
    AppendGeneral(text, value, digits);
    return text;
}

} // namespace varnelux
