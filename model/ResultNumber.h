// Numbers of the result files: exponent form with three significant digits,
// the data set's decimal separator and at least three exponent digits
// (" 1.23E+003", "-4.56E-003"), and the dash of a value that does not apply.
#pragma once

#include <string>
#include <string_view>

namespace varnelux {

// Ten characters: five blanks, a dash, four blanks.
inline constexpr std::string_view NotApplicableField = "     -    ";

// Longest text WriteResultNumber produces without padding.
inline constexpr int ResultNumberMaxLength = 12;

// Writes `value` right-aligned in `width` characters (more when the text is
// longer) at `out` and returns the end. A positive value takes 9 characters,
// a negative one 10; a rounded negative zero loses its sign.
char* WriteResultNumber(char* out, double value, int width, char separator);

// The same as a string, for messages and tests.
std::string FormatResultNumber(double value, int width, char separator);

} // namespace varnelux
