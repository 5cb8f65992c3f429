// The layers of the sources, as their includes keep them: the desktop
// program's main window (app/) composes the windows and nothing below it
// reaches back up into it; the engine and the plain parts of input/,
// network/ and output/ stay free of Qt and of the window code, so that the
// command line, the engine tests and the benches build without them. Each
// include that breaks a layer is named with its file and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace varnelux {
namespace {

namespace fs = std::filesystem;

// What the sources of one folder must not include, matched against the
// included name with its quotes or angle brackets.
struct TIncludeRule {
    const char* Folder;        // below the checkout
    bool WithWindowCode;       // its qt/ subfolders are held to the rule too
    const char* Forbidden;
    const char* Why;
};

constexpr const char* MainWindow = R"(^"app/)";
constexpr const char* QtOrWindowCode = R"(^(<Q|"ui/|"[^"]*/qt/))";
constexpr const char* Composes =
    "nothing below the main window includes app/; a window gets what it uses of the main window as the "
    "one value of ui/MainWindowContext.h";
constexpr const char* PlainCpp = "code outside the windows is plain C++: no Qt, ui/ or */qt/ header";

const TIncludeRule Rules[] = {
    {"data", true, MainWindow, Composes},
    {"model", true, MainWindow, Composes},
    {"input", true, MainWindow, Composes},
    {"network", true, MainWindow, Composes},
    {"output", true, MainWindow, Composes},
    {"ui", true, MainWindow, Composes},
    {"cli", true, MainWindow, Composes},
    {"data", false, QtOrWindowCode, PlainCpp},
    {"model", false, QtOrWindowCode, PlainCpp},
    {"input", false, QtOrWindowCode, PlainCpp},
    {"network", false, QtOrWindowCode, PlainCpp},
    {"output", false, QtOrWindowCode, PlainCpp},
    {"cli", false, QtOrWindowCode, PlainCpp},
};

bool IsSource(const fs::path& file)
{
    const fs::path extension = file.extension();
    return extension == ".h" || extension == ".cpp";
}

bool InWindowCode(const fs::path& relative)
{
    for (const fs::path& part : relative)
        if (part == "qt")
            return true;
    return false;
}

TEST(SourceLayers, NoIncludeReachesIntoTheMainWindowOrFromPlainCodeIntoQt)
{
    const fs::path root = VARNELUX_SOURCE_DIR;
    const std::regex include(R"(^\s*#\s*include\s*([<"][^>"]*[>"]))");
    for (const TIncludeRule& rule : Rules) {
        const fs::path folder = root / rule.Folder;
        ASSERT_TRUE(fs::is_directory(folder)) << folder;
        const std::regex forbidden(rule.Forbidden);
        bool anySource = false;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            const fs::path relative = fs::relative(entry.path(), root);
            if (!entry.is_regular_file() || !IsSource(relative) || (!rule.WithWindowCode && InWindowCode(relative)))
                continue;
            anySource = true;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch match;
                if (std::regex_search(line, match, include) && std::regex_search(match[1].str(), forbidden))
                    ADD_FAILURE() << relative.string() << ":" << number << ": #include " << match[1] << ": "
                                  << rule.Why;
            }
        }
        EXPECT_TRUE(anySource) << "no source found in " << folder;
    }
}

} // namespace
} // namespace varnelux
