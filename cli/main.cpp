// varnelux-calc: runs a saved Varnelux input file without the desktop program.
#include "cli/RunCommand.h"

#include <iostream>
#include <string>
#include <string_view>

namespace {

constexpr const char* Usage = "usage: varnelux-calc [--quiet] [--yes | --no] FILE.inp";

} // namespace

int main(int argc, char** argv)
{
    varnelux::TRunOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--quiet")
            options.Quiet = true;
        else if (arg == "--yes")
            options.Answer = 1;
        else if (arg == "--no")
            options.Answer = -1;
        else if (!arg.empty() && arg[0] != '-' && options.InputFile.empty())
            options.InputFile = std::string(arg);
        else {
            std::cerr << Usage << "\n";
            return 2;
        }
    }
    if (options.InputFile.empty()) {
        std::cerr << Usage << "\n";
        return 2;
    }
    return varnelux::RunCommand(options, std::cout, std::cerr);
}
