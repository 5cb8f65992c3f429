// varnelux: the desktop program. `varnelux FILE.inp` opens the input file at
// once (so that a file manager's "open with" works). The command line is read
// before Qt starts, so that --help answers in a terminal without a display.
#include "app/UMainForm.h"
#include "ui/PageControl.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <optional>
#include <string>

namespace {

constexpr int ExitUsage = 2;

constexpr const char* HelpText =
    "Usage: varnelux [FILE.inp]\n"
    "       varnelux --help\n"
    "\n"
    "Varnelux, the agro-hydro-salinity model, as a desktop program: prepare a data\n"
    "set of polygons in grids, save it as an input file (.inp), run the\n"
    "calculation, and see the results as text, tables, graphs and colour maps.\n"
    "\n"
    "  FILE.inp     Open this input file at once.\n"
    "  --help, -h   Show this text.\n"
    "  --           Take what follows as the file name, even if it starts with '-'.\n"
    "\n"
    "The program needs a display. To run a saved input file without one, use\n"
    "varnelux-calc FILE.inp (see varnelux-calc --help).\n"
    "\n"
    "Examples:\n"
    "  varnelux\n"
    "  varnelux examples/example.inp\n";

// Qt's own options (-style fusion, -platform offscreen, -reverse …) stay
// Qt's: QApplication takes them out of the command line.
bool IsQtOption(const std::string& argument, bool& takesValue)
{
    static const char* const withValue[] = {"-platform", "-platformpluginpath", "-platformtheme", "-plugin",
                                            "-qwindowgeometry", "-geometry", "-qwindowtitle", "-title",
                                            "-qwindowicon", "-icon", "-style", "-stylesheet", "-session",
                                            "-display", "-name", "-qmljsdebugger"};
    static const char* const flags[] = {"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync"};
    const std::string name = argument.substr(0, argument.find('='));
    for (const char* option : withValue)
        if (name == option) {
            takesValue = name.size() == argument.size(); // "-style fusion", not "-style=fusion"
            return true;
        }
    takesValue = false;
    for (const char* option : flags)
        if (argument == option)
            return true;
    return false;
}

struct TCommandLine {
    bool Help = false;
    std::optional<std::string> File;
    std::string Error; // not empty when the command line cannot be used
};

TCommandLine ParseCommandLine(int argc, char** argv)
{
    TCommandLine line;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (options && argument == "--") {
            options = false;
        } else if (options && (argument == "--help" || argument == "-h")) {
            line.Help = true;
        } else if (bool takesValue = false; options && IsQtOption(argument, takesValue)) {
            i += takesValue ? 1 : 0;
        } else if (options && argument.size() > 1 && argument[0] == '-') {
            line.Error = "unknown option " + argument;
        } else if (line.File) {
            line.Error = "only one input file can be opened, not also " + argument;
        } else {
            line.File = argument;
        }
        if (!line.Error.empty())
            break;
    }
    return line;
}

} // namespace

int main(int argc, char** argv)
{
    const TCommandLine line = ParseCommandLine(argc, argv);
    if (!line.Error.empty()) {
        std::fprintf(stderr, "varnelux: %s (see varnelux --help)\n", line.Error.c_str());
        return ExitUsage;
    }
    if (line.Help) {
        std::fputs(HelpText, stdout);
        return 0;
    }

    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Varnelux"));
    QApplication::setApplicationName(QStringLiteral("varnelux"));
    QApplication::setDesktopFileName(QStringLiteral("varnelux"));

    varnelux::app::TMainForm mainForm;
    mainForm.show();
    if (line.File) {
        const QString file = QString::fromLocal8Bit(line.File->c_str());
        // Once the window is up, so that its messages have a parent.
        QTimer::singleShot(0, &mainForm, [&mainForm, file] {
            if (mainForm.OpenInputFile(file))
                mainForm.PageControl1->setCurrentWidget(mainForm.GeneralInput_TabSheet);
        });
    }
    return QApplication::exec();
}
