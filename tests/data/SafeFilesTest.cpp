// Files as runs sharing a folder meet them: temporary names of their own,
// replacement that leaves nothing behind, and readers that refuse what is no
// text file of the program before it fills the memory.
#include "data/TemporaryFiles.h"
#include "data/TextFile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <set>
#include <thread>

using namespace varnelux;
using namespace varnelux::testing;

TEST(SafeFiles, TemporaryNamesDifferBetweenThreadsAndCalls)
{
    const std::filesystem::path target = "/folder/error.lst";
    std::vector<std::filesystem::path> names[4];
    std::vector<std::thread> threads;
    for (auto& list : names)
        threads.emplace_back([&list, &target] {
            for (int i = 0; i < 500; ++i)
                list.push_back(UniqueTemporaryName(target, ".tmp~"));
        });
    for (std::thread& thread : threads)
        thread.join();
    std::set<std::filesystem::path> distinct;
    for (const auto& list : names)
        for (const auto& name : list) {
            EXPECT_EQ(name.parent_path(), target.parent_path());
            EXPECT_EQ(name.extension(), ".tmp~");
            EXPECT_EQ(name.filename().string().rfind("error.lst." + std::to_string(getpid()) + "-", 0), 0u);
            distinct.insert(name);
        }
    EXPECT_EQ(distinct.size(), 2000u);
}

// Writers in threads replacing one file: each replacement is whole, and no
// temporary file is left behind.
TEST(SafeFiles, ConcurrentReplacementsLeaveOneWholeFile)
{
    TTempFolder folder;
    const std::filesystem::path target = folder / "error.lst";
    std::vector<std::thread> threads;
    for (char c : {'a', 'b', 'c'})
        threads.emplace_back([&target, c] {
            for (int i = 0; i < 50; ++i)
                WriteFileAtomically(target, std::string(10000, c), TDurability::Scratch);
        });
    for (std::thread& thread : threads)
        thread.join();
    const std::string text = ReadText(target);
    ASSERT_EQ(text.size(), 10000u);
    EXPECT_EQ(text, std::string(10000, text[0]));
    EXPECT_EQ(RunLeftovers(folder.Path()), std::vector<std::string>{});
}

// A long text written as it is made: when making it fails half-way (an
// output file that changed while it was exported), the file of that name
// stays as it was and the half-written text goes.
TEST(SafeFiles, AStreamThatFailsHalfWayLeavesThePreviousFile)
{
    TTempFolder folder;
    const std::filesystem::path target = folder / "table.csv";
    WriteText(target, "the table before\n");
    EXPECT_THROW(WriteStreamAtomically(target,
                                       [](std::ostream& out) {
                                           out << std::string(100000, 'x');
                                           throw TFileError("the output file has changed");
                                       }),
                 TFileError);
    EXPECT_EQ(ReadText(target), "the table before\n");
    EXPECT_EQ(RunLeftovers(folder.Path()), std::vector<std::string>{});
    WriteStreamAtomically(target, [](std::ostream& out) { out << "a,b\n1,2\n"; });
    EXPECT_EQ(ReadText(target), "a,b\n1,2\n");
}

TEST(SafeFiles, ReaderRefusesWhatIsNoTextFileOfTheProgram)
{
    TTempFolder folder;
    // A pipe (or a device such as /dev/zero) may never end.
    ASSERT_EQ(mkfifo((folder / "pipe.inp").c_str(), 0600), 0);
    for (const std::filesystem::path& file : {folder / "pipe.inp", std::filesystem::path("/dev/zero")}) {
        try {
            TTextReader reader(file);
            ADD_FAILURE() << file << " was read";
        } catch (const TFileError& error) {
            EXPECT_NE(std::string(error.what()).find("is not a regular file"), std::string::npos) << error.what();
        }
    }
    // A line far longer than any the program writes, after a few sound ones.
    WriteText(folder / "long.inp", "title\nsecond\n" + std::string(TTextReader::MaxLineLength + 1, '7'));
    try {
        TTextReader reader(folder / "long.inp");
        ADD_FAILURE() << "the long line was read";
    } catch (const TFileError& error) {
        EXPECT_NE(std::string(error.what()).find("line 3: the line is longer than"), std::string::npos)
            << error.what();
    }
    // The longest line accepted is read whole.
    WriteText(folder / "wide.inp", std::string(TTextReader::MaxLineLength, '7') + "\nend\n");
    TTextReader wide(folder / "wide.inp");
    EXPECT_EQ(wide.ReadLine().size(), TTextReader::MaxLineLength);
    EXPECT_EQ(wide.ReadLine(), "end");
}
