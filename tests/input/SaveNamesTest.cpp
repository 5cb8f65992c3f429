// The names and folders of saving an input file.
#include "input/SaveNames.h"

#include "data/UDataMod.h"
#include "data/UInputData.h"

#include <gtest/gtest.h>

using namespace varnelux;
namespace fs = std::filesystem;

namespace {

TEST(SaveNames, TheChosenNameGetsTheInputExtension)
{
    // Any extension, or none, is replaced by .inp, and a name already ending in .inp stays as it
    // is.
    EXPECT_EQ(InputSaveName("/d/run"), fs::path("/d/run.inp"));
    EXPECT_EQ(InputSaveName("/d/run.txt"), fs::path("/d/run.inp"));
    EXPECT_EQ(InputSaveName("/d/run.inp"), fs::path("/d/run.inp"));
}

TEST(SaveNames, OnlyDotsInTheFileNameCount)
{
    // Only the file name's own dots count: two in my.run.inp is too many, one is not, and a dot in
    // a folder name is ignored.
    EXPECT_TRUE(TooManyDots("/data/my.run.inp"));
    EXPECT_FALSE(TooManyDots("/data/my.folder/run.inp"));
    EXPECT_FALSE(TooManyDots("/data/run.inp"));
    EXPECT_EQ(DotsInFileName("a.b.c.inp"), 3);
}

TEST(SaveNames, YearFilesOfASeriesAreNamedFromItsOwnFirstFile)
{
    TDataMod data;
    data.StartFolder = "/start";
    data.RunInputFile = "/series/run.inp";
    // The file of the year before does not change the name of the next one.
    data.AnnualBaseName = "/series/run2.inp";
    data.InputFileName = "/elsewhere/other.inp";
    // Year 3's name is built from RunInputFile's folder and stem; AnnualBaseName and InputFileName
    // play no part.
    EXPECT_EQ(AnnualSaveFileName(data, 3), fs::path("/series/run3.inp"));
    EXPECT_EQ(SeriesFolder(data), fs::path("/series"));
    // A relative RunInputFile has no folder of its own, so the series folder falls back to
    // StartFolder.
    data.RunInputFile = "run.inp";
    EXPECT_EQ(SeriesFolder(data), fs::path("/start"));
}

TEST(SaveNames, SameFolderSeesThroughDotsAndSlashes)
{
    // The comparison resolves .. and ignores a trailing slash.
    EXPECT_TRUE(SameFolder("/tmp/a/../a", "/tmp/a/"));
    EXPECT_FALSE(SameFolder("/tmp/a", "/tmp/b"));
}

} // namespace
