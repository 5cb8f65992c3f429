// Decimal numbers as the result files hold them (a few significant digits and
// an exponent), read and written without the general conversions of the
// standard library, which take several times longer. Both give exactly what
// std::from_chars and std::to_chars (general format) give: a number the quick
// way cannot do exactly is left to them.
#pragma once

#include <string>
#include <string_view>

namespace varnelux {

// `text` of the form [+|-]DIGITS[.DIGITS][(e|E)[+|-]DIGITS] (with
// `commaToo` also "," as the decimal separator), nothing around it, whose
// value is the digits as a whole number below 2^53 times a power of ten
// between 10^-22 and 10^22: then `value` is that number, correctly rounded,
// and the result true. Otherwise false and `value` untouched (the caller
// converts it the general way).
bool ParseDecimalQuickly(std::string_view text, double& value, bool commaToo = false);

// The longest text WriteGeneral writes.
inline constexpr int MaxGeneralLength = 32;

// Writes `value` with `digits` significant digits (1 … 15) at `at` as
// printf's "%.*g" writes it ("0" for zero): trailing zeros dropped, the
// exponent form below 10^-4 and from 10^digits on. Returns the end of what
// it wrote (at most MaxGeneralLength characters).
char* WriteGeneral(char* at, double value, int digits);

// The same appended to `text`.
void AppendGeneral(std::string& text, double value, int digits);

} // namespace varnelux
