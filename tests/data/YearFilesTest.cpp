// Names of the year files of a series with annual input changes.
#include "tests/data/DataSetTestSupport.h"

#include "data/UInputData.h"

namespace varnelux::test {
namespace {

// The year number is appended to the stem of the series file, so year 11 of run12.inp is
// run1211.inp.
TEST(YearFiles, EveryYearIsNamedFromTheSeriesOwnFile)
{
    TDataMod data;
    data.RunInputFile = "/d/run12.inp";
    data.InputFileName = "/d/other.inp"; // the file last opened plays no part
    data.AnnualBaseName = "/d/run12.inp";
    EXPECT_EQ(AnnualSaveFileName(data, 2), "/d/run122.inp");
    EXPECT_EQ(AnnualSaveFileName(data, 3), "/d/run123.inp");
    EXPECT_EQ(AnnualSaveFileName(data, 11), "/d/run1211.inp");
}

// With no RunInputFile, the series name comes from AnnualBaseName. A trailing number is dropped
// only when it is the number of the year before: plot9.inp at year 10 gives plot.inp, while
// run12.inp at year 2 keeps its 12.
TEST(YearFiles, WithoutTheSeriesFileTheSuffixIsStrippedOnlyWhereItIsThere)
{
    struct TCase {
        const char* Base;
        int Year;
        const char* Series;
    };
    for (const TCase& c : {TCase{"/d/plot.inp", 2, "/d/plot.inp"}, TCase{"/d/plot2.inp", 3, "/d/plot.inp"},
                           TCase{"/d/plot.inp", 3, "/d/plot.inp"}, TCase{"/d/plot9.inp", 10, "/d/plot.inp"},
                           TCase{"/d/run12.inp", 2, "/d/run12.inp"}}) {
        TDataMod data;
        data.AnnualBaseName = c.Base;
        EXPECT_EQ(SeriesFileName(data, c.Year), c.Series) << c.Base << " year " << c.Year;
    }
}

// The file of the year itself is taken when it exists. Otherwise the AnnualBaseName file is taken,
// and when that is missing too, the RunInputFile.
TEST(YearFiles, ReadingTakesTheYearFileElseTheFileOfTheYearBefore)
{
    TTempFolder folder;
    const auto plot = folder.Path() / "plot.inp", plot2 = folder.Path() / "plot2.inp",
               plot3 = folder.Path() / "plot3.inp";
    WriteText(plot, "first year");
    WriteText(plot2, "second year");
    TDataMod data;
    data.RunInputFile = plot.string();
    data.AnnualBaseName = plot2.string();
    EXPECT_EQ(AnnualReadFileName(data, 3), plot2); // no plot3.inp: the year before
    WriteText(plot3, "third year");
    EXPECT_EQ(AnnualReadFileName(data, 3), plot3);
    data.AnnualBaseName = (folder.Path() / "gone.inp").string();
    EXPECT_EQ(AnnualReadFileName(data, 4), plot); // nothing else left: the series' file
}

} // namespace
} // namespace varnelux::test
