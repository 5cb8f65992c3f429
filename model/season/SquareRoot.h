// The square root as one instruction. std::sqrt must set errno for a
// negative argument, so the compiler puts a comparison and a jump to the
// library routine in front of every square root of the daily step; the
// result is the same either way, to the bit, NaNs included (the library
// routine gives what the instruction gives), and errno is never read here.
#pragma once

#include <cmath>

namespace varnelux {

[[gnu::always_inline]] inline double SquareRoot(double x)
{
#if defined(__SSE2__)
    asm("sqrtsd %1, %0" : "=x"(x) : "x"(x));
    return x;
#else
    return std::sqrt(x);
#endif
}

} // namespace varnelux
