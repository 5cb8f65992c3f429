#include "model/ResultNumber.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace varnelux {

namespace {

// The unpadded text: sign, one digit, separator, two digits, "E", the
// exponent's sign and three digits. The value is rounded half up from its
// shortest decimal form, the digits a person reads (9.995 gives 1.00E+001).
int WriteBare(char* out, double value, char separator)
{
    if (!std::isfinite(value)) {
        const char* text = std::isnan(value) ? "NaN" : (value > 0 ? "+Inf" : "-Inf");
        size_t length = std::strlen(text);
        std::memcpy(out, text, length);
        return static_cast<int>(length);
    }
    char shortest[40];
    auto [end, ec] = std::to_chars(shortest, shortest + sizeof shortest, std::fabs(value),
                                   std::chars_format::scientific);
    (void)ec; // 40 characters hold every double
    // shortest: "d[.ddd…]e±xx"
    int digits[3] = {shortest[0] - '0', 0, 0};
    const char* p = shortest + 1;
    int roundDigit = 0;
    if (*p == '.') {
        ++p;
        for (int i = 1; i < 3 && *p != 'e'; ++i, ++p)
            digits[i] = *p - '0';
        if (*p != 'e')
            roundDigit = *p - '0';
    }
    const char* e = end - 1;
    while (*e != 'e')
        --e;
    int exponent = 0;
    std::from_chars(e[1] == '+' ? e + 2 : e + 1, end, exponent);
    if (roundDigit >= 5) {
        int i = 2;
        while (i >= 0 && ++digits[i] == 10)
            digits[i--] = 0;
        if (i < 0) {
            digits[0] = 1;
            ++exponent;
        }
    }
    bool zero = digits[0] == 0 && digits[1] == 0 && digits[2] == 0;
    if (zero)
        exponent = 0;
    char* q = out;
    if (value < 0 && !zero)
        *q++ = '-';
    *q++ = static_cast<char>('0' + digits[0]);
    *q++ = separator;
    *q++ = static_cast<char>('0' + digits[1]);
    *q++ = static_cast<char>('0' + digits[2]);
    *q++ = 'E';
    *q++ = exponent < 0 ? '-' : '+';
    char exponentText[8];
    auto [exponentEnd, exponentError] = std::to_chars(exponentText, exponentText + sizeof exponentText,
                                                      exponent < 0 ? -exponent : exponent);
    (void)exponentError;
    for (long i = exponentEnd - exponentText; i < 3; ++i)
        *q++ = '0';
    for (const char* c = exponentText; c != exponentEnd; ++c)
        *q++ = *c;
    return static_cast<int>(q - out);
}

} // namespace

char* WriteResultNumber(char* out, double value, int width, char separator)
{
    char bare[ResultNumberMaxLength];
    int length = WriteBare(bare, value, separator);
    for (int i = length; i < width; ++i)
        *out++ = ' ';
    std::memcpy(out, bare, static_cast<size_t>(length));
    return out + length;
}

std::string FormatResultNumber(double value, int width, char separator)
{
    char buffer[ResultNumberMaxLength + 64];
    int safeWidth = width < 64 ? width : 64;
    char* end = WriteResultNumber(buffer, value, safeWidth, separator);
    return std::string(buffer, end);
}

} // namespace varnelux
