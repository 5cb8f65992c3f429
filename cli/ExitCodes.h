// What varnelux-calc tells the shell.
#pragma once

namespace varnelux::cli {

inline constexpr int ExitSuccess = 0;      // done; for a check: no errors in the input
inline constexpr int ExitInputErrors = 1;  // the input has errors, listed in "error.lst"
inline constexpr int ExitUsage = 2;        // a wrong command line, or a file that cannot be used

} // namespace varnelux::cli
