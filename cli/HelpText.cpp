#include "cli/HelpText.h"

namespace varnelux::cli {

std::string HelpText()
{
    return "Usage: varnelux-calc --check FILE.inp\n"
           "       varnelux-calc --help\n"
           "\n"
           "Varnelux, the agro-hydro-salinity model, from the command line.\n"
           "\n"
           "  --check FILE.inp  Test every value of the input file as a calculation run\n"
           "                    does before it starts. The problems are listed in\n"
           "                    \"error.lst\" in the current folder and printed, one per\n"
           "                    line; a file without problems leaves no \"error.lst\".\n"
           "  --help, -h        Show this text.\n"
           "\n"
           "Exit status: 0 when the input has no errors, 1 when it has errors,\n"
           "2 for a wrong command line or a file that cannot be read or written.\n";
}

} // namespace varnelux::cli
