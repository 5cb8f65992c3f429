#include "cli/HelpText.h"

namespace varnelux::cli {

std::string HelpText()
{
    return "Usage: varnelux-calc --check FILE.inp\n"
           "       varnelux-calc [--quiet] [--yes | --no] FILE.inp\n"
           "       varnelux-calc --help\n"
           "\n"
           "Varnelux, the agro-hydro-salinity model, from the command line.\n"
           "\n"
           "  FILE.inp          Run the calculation: data test, initial calculation and\n"
           "                    time loop. The result files (.out, .frq, .gwt) go beside\n"
           "                    the input file, \"error.lst\" into the current folder.\n"
           "                    Prints the output file's name and the last written\n"
           "                    season; input or run-time errors are printed instead.\n"
           "  --quiet           No wait texts or progress bar on the terminal.\n"
           "  --yes, --no       The answer to every question of an annual series.\n"
           "  --check FILE.inp  Test every value of the input file as a calculation run\n"
           "                    does before it starts. The problems are listed in\n"
           "                    \"error.lst\" in the current folder and printed, one per\n"
           "                    line; a file without problems leaves no \"error.lst\".\n"
           "  --help, -h        Show this text.\n"
           "\n"
           "Exit status: 0 when the run completed or the input has no errors, 1 when\n"
           "the input has errors or the run stopped on a run-time error, 2 for a wrong\n"
           "command line or a file that cannot be read or written.\n";
}

} // namespace varnelux::cli
