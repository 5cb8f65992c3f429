/*
 * Holds the usage text that main prints for the Help command: one fixed string with the command
 * forms, what each option does, examples and the exit statuses.
 */
#include "cli/HelpText.h"

namespace varnelux::cli {

// Builds a new std::string from the same literal on every call and reads no state.
std::string HelpText()
{
    // The compiler joins adjacent string literals into one, so each line of the text needs its own
    // \n, the last one too, because main writes the result with nothing after it. Lines stay
    // within about 80 columns, with option descriptions starting at column 21, and quoted file
    // names use \" escapes. The exit statuses listed at the end describe what RunCommand and the
    // check command return, so any change to those returns has to be made here as well.
    return "Usage: varnelux-calc [--quiet] [--output-dir DIR] [--until-year Y] FILE.inp\n"
           "       varnelux-calc --check [--output-dir DIR] FILE.inp\n"
           "       varnelux-calc --help\n"
           "\n"
           "Varnelux, the agro-hydro-salinity model, without the desktop program: runs a\n"
           "saved input file (.inp) through the data test, the initial calculation and\n"
           "the time loop.\n"
           "\n"
           "  FILE.inp          Run the calculation. The result files FILE.out (results\n"
           "                    per year, season and polygon), FILE.frq (frequencies of\n"
           "                    the root-zone salinity) and FILE.gwt (groundwater flows)\n"
           "                    go beside the input file, \"error.lst\" into the current\n"
           "                    folder. Prints a table of the last season written;\n"
           "                    input or run-time errors are printed instead.\n"
           "  --check FILE.inp  Only test every value of the input file, as a run does\n"
           "                    before it starts, and print the problems, each with the\n"
           "                    node, season and line of the value; they are also\n"
           "                    listed in \"error.lst\" (none left when there are none).\n"
           "  --output-dir DIR  Put the result files and \"error.lst\" in DIR (made when\n"
           "                    missing), e.g. when the input's folder is read-only.\n"
           "  --until-year Y    For a series with annual input changes (Ky = 1): stop\n"
           "                    after year Y and say how to change the next year's\n"
           "                    input and go on. A series otherwise runs to its end,\n"
           "                    year N reading FILEN.inp (FILE2.inp, FILE3.inp ...)\n"
           "                    where that exists and the year before's input if not.\n"
           "  --quiet           No wait texts or progress bar (they appear only on a\n"
           "                    terminal, and only for runs that take over a second).\n"
           "  --help, -h        Show this text.\n"
           "\n"
           "Examples:\n"
           "  varnelux-calc examples/example.inp\n"
           "  varnelux-calc --check examples/example.inp\n"
           "  varnelux-calc --output-dir /tmp/results /data/readonly/plot.inp\n"
           "  varnelux-calc --until-year 1 plot.inp   # then edit plot2.inp and go on\n"
           "\n"
           "Exit status: 0 when the run completed or the input has no errors; 1 when\n"
           "the input has errors or the run stopped on a run-time error; 2 for a wrong\n"
           "command line or a file or folder that cannot be read or written (the\n"
           "message gives the system's reason).\n";
}

} // namespace varnelux::cli
