/*
 * Gives each window test its own start folder. SetUp makes the temporary folder current before the
 * main form is built, and TearDown destroys the form before the previous folder comes back. The
 * helpers copy the shipped example into a folder, count the numbered working files there and read
 * a file whole.
 */
#include "tests/ui/qt/WindowFixture.h"

#include "data/UDataMod.h"

#include <fstream>
#include <sstream>

namespace varnelux::testing {

namespace fs = std::filesystem;

void TWindowTest::SetUp()
{
    ASSERT_TRUE(start_.isValid());
    previous_ = fs::current_path();
    fs::current_path(Start());
    form_ = std::make_unique<app::TMainForm>();
}

void TWindowTest::TearDown()
{
    // The form goes first, while the start folder is still current; the temporary folder is
    // removed only after the old folder has been restored.
    form_.reset();
    fs::current_path(previous_);
}

fs::path TWindowTest::CopyExample(const fs::path& folder, const std::string& name)
{
    fs::create_directories(folder);
    const fs::path target = folder / name;
    fs::copy_file(fs::path(VARNELUX_SOURCE_DIR) / "examples" / "example.inp", target,
                  fs::copy_options::overwrite_existing);
    return target;
}

int TWindowTest::WorkingFiles(const fs::path& folder)
{
    int count = 0;
    // Numbers 0 to 20 inclusive, so the count runs from 0 to 21; 21 means every working file is
    // there.
    for (int number = 0; number <= 20; ++number)
        count += fs::exists(folder / TDataMod::GroupFileName(number)) ? 1 : 0;
    return count;
}

std::string TWindowTest::ReadFile(const fs::path& file)
{
    // Binary mode keeps line ends as stored. A file that cannot be opened gives an empty string.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace varnelux::testing
