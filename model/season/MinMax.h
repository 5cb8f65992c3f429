// The larger and the smaller of two numbers, exactly as std::max and
// std::min give them, in one instruction. The compiler writes std::max(0.0, x)
// in the daily step as a comparison and a jump, or as a mask of three
// instructions, some thirty times per polygon and day.
//   Larger(a, b)  = std::max(a, b) = (a < b) ? b : a
//   Smaller(a, b) = std::min(a, b) = (b < a) ? b : a
// Where the two are equal (+0 and −0 among them) or either is no number, both
// give the first argument, a, as std::max and std::min do; SSE2's MAXSD and
// MINSD give their source operand then, so a goes in as the source.
#pragma once

#include <algorithm>

namespace varnelux {

[[gnu::always_inline]] inline double Larger(double a, double b)
{
#if defined(__SSE2__)
    asm("maxsd %1, %0" : "+x"(b) : "x"(a));  // b = b > a ? b : a
    return b;
#else
    return std::max(a, b);
#endif
}

[[gnu::always_inline]] inline double Smaller(double a, double b)
{
#if defined(__SSE2__)
    asm("minsd %1, %0" : "+x"(b) : "x"(a));  // b = b < a ? b : a
    return b;
#else
    return std::min(a, b);
#endif
}

} // namespace varnelux
