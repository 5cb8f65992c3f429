// Numbers to and from text without the C library locale.
//
// Files written for machines use a point; what the user types and the result
// files use the data set's decimal separator, falling back to the other of
// "," and "." when a typed value does not convert.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace varnelux {

// Strict integer: optional sign, digits, nothing else (blanks around allowed).
std::optional<long long> ParseInteger(std::string_view text);

// A finite real written with a point ("1.5", "-2", "3e-4", "+0.25").
std::optional<double> ParseReal(std::string_view text);

// A real typed with `separator`; when that fails, once more with the other of
// "," and ".".
std::optional<double> ParseTypedReal(std::string_view text, char separator);

// Fixed notation right-aligned in `width`, with `decimals` decimals (no point
// when 0), taking more room when needed; always with a point. A rounded
// negative zero is written without its sign.
std::string FormatFixed(double value, int width, int decimals);

// Integer right-aligned in `width`, taking more room when needed.
std::string FormatInt(long long value, int width);

// As FormatFixed and FormatInt, but a value that fills or overflows its field
// gets one blank in front, so that values never run together in a file that
// is read back by splitting on blanks.
std::string FieldFixed(double value, int width, int decimals);
std::string FieldInt(long long value, int width);

// A real for a table that other programs read (CSV, JSON): the shortest
// general form with at most `digits` significant digits and a point ("0.25",
// "1.5e-05", "-3"); a negative zero is written as "0".
std::string FormatGeneral(double value, int digits = 6);

// Exact comparison of reals made robust: sums of fractions or durations
// typed with three decimals differ from the exact value by far less.
inline constexpr double RealTolerance = 1e-9;
bool NearlyEqual(double a, double b, double tolerance = RealTolerance);

} // namespace varnelux
