// Numbers of the result files: exponent form with three significant digits,
// the data set's decimal separator and at least three exponent digits
// (" 1.23E+003", "-4.56E-003"), and the dash of a value that does not apply.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace varnelux {

// Ten characters: five blanks, a dash, four blanks.
inline constexpr std::string_view NotApplicableField = "     -    ";

// Longest text WriteResultNumber produces without padding.
inline constexpr int ResultNumberMaxLength = 12;

// Writes `value` right-aligned in `width` characters (more when the text is
// longer) at `out` (room for width + 16 characters) and returns the end. A
// positive value takes 9 characters, a negative one 10; a rounded negative
// zero loses its sign.
char* WriteResultNumber(char* out, double value, int width, char separator);
// The same for `count` values one after the other.
char* WriteResultNumbers(char* out, const double* values, int count, int width, char separator);
// The same in the ten characters of an output block's field.
char* WriteResultField(char* out, double value, char separator);
// The values i whose bit (1 << i) is set in `shown`, each in the ten
// characters at base + offset[i]. Each place starts with a blank (as a dash
// field does), which stays before a number that is not negative.
void WriteResultFields(char* base, const std::uint16_t* offset, const double* values, std::uint64_t shown,
                       char separator);

// Fixed notation with `decimals` decimals and the result files' separator,
// right-aligned in `width` characters: the text of FormatFixed (NumText.h),
// the exact double correctly rounded, without its minus where every digit is
// 0. WriteFixedNumber writes it at `out` (room for width + 24 characters) and
// returns the end where a quick exact rounding exists (decimals 0 … 6, below
// 1e9 once scaled, not near a rounding tie), else writes nothing and returns
// nullptr; FormatFixedNumber gives it for any value.
char* WriteFixedNumber(char* out, double value, int width, int decimals, char separator);
std::string FormatFixedNumber(double value, int width, int decimals, char separator);

// An integer right-aligned in `width` characters (more when the text is
// longer), the text of FormatInt (NumText.h), written at `out` (room for
// width + 20 characters); returns the end.
char* WriteInt(char* out, long long value, int width);

// The same as a string, for messages and tests.
std::string FormatResultNumber(double value, int width, char separator);

} // namespace varnelux
