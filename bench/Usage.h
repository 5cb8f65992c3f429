// The --help of the bench programs and the data-set generator.
#pragma once

#include <iostream>
#include <string_view>

namespace varnelux::bench {

// True, after printing `usage` on stdout, when the first argument asks for
// help (--help or -h); the program then ends with status 0.
inline bool AskedForHelp(int argc, char** argv, std::string_view usage)
{
    if (argc < 2 || (std::string_view(argv[1]) != "--help" && std::string_view(argv[1]) != "-h"))
        return false;
    std::cout << usage;
    return true;
}

} // namespace varnelux::bench
