/*
 * Supplies the 3 × 3 grid input text read from the fixtures folder, a variant of that text with
 * larger values, and a check that a folder holds no leftovers of a run.
 */
#include "tests/cli/CalcFixtures.h"

#include "tests/support/TempFolder.h"

namespace varnelux::testing {

std::string Grid()
{
    return ReadText(std::filesystem::path(VARNELUX_SOURCE_DIR) / "tests/fixtures/grid3x3.inp");
}

std::string UnstableGrid()
{
    std::string text = Grid();
    // Replaces every 16-character "   2.000  -1.000" with "   9000.000  -1.000". The next search
    // starts at the replaced text, which does not contain the pattern, so the loop moves on and
    // ends.
    for (size_t at = text.find("   2.000  -1.000"); at != std::string::npos; at = text.find("   2.000  -1.000", at))
        text.replace(at, 16, "   9000.000  -1.000");
    return text;
}

bool NoTemporaryFiles(const std::filesystem::path& folder)
{
    return RunLeftovers(folder).empty();
}

} // namespace varnelux::testing
