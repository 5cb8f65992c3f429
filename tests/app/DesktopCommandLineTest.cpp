// The desktop program's command line, run as a user runs it from a terminal:
// --help answers without a display, anything it does not know is refused
// before a window would open.
#ifdef VARNELUX_DESKTOP

#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace varnelux::testing {
namespace {

// No display of any kind: a program that tried to open a window would fail.
class DesktopCommandLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            unsetenv(variable);
    }
    TTempFolder start;
};

TEST_F(DesktopCommandLine, HelpShowsTheUsageWithoutADisplay)
{
    for (const char* option : {"--help", "-h", "--help examples/example.inp"}) {
        SCOPED_TRACE(option);
        const TProgramRun run = RunProgram(VARNELUX_DESKTOP, start, option);
        EXPECT_EQ(run.Status, 0);
        ASSERT_FALSE(run.Out.empty());
        EXPECT_EQ(run.Out[0], "Usage: varnelux [FILE.inp]");
        EXPECT_TRUE(run.Prints("Examples:"));
        EXPECT_TRUE(run.Prints("varnelux-calc FILE.inp (see varnelux-calc --help)."));
        EXPECT_TRUE(run.Err.empty());
    }
}

TEST_F(DesktopCommandLine, WhatItDoesNotKnowIsRefusedWithStatusTwo)
{
    const struct {
        const char* Arguments;
        const char* Message;
    } cases[] = {
        {"--frobnicate", "varnelux: unknown option --frobnicate (see varnelux --help)"},
        {"-x plot.inp", "varnelux: unknown option -x (see varnelux --help)"},
        {"a.inp b.inp", "varnelux: only one input file can be opened, not also b.inp (see varnelux --help)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments);
        const TProgramRun run = RunProgram(VARNELUX_DESKTOP, start, c.Arguments);
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Err, std::vector<std::string>{c.Message});
        EXPECT_TRUE(run.Out.empty());
    }
}

} // namespace
} // namespace varnelux::testing

#endif
