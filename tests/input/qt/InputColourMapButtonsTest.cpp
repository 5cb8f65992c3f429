// "See topographic map" and "See conductivity map" on the polygonal input
// tab, offscreen: offered with their groups only, the class window first,
// then the map in the network-map window, its node numbers switched off and
// the picture saved.
#include "input/qt/GroupTab.h"
#include "input/qt/GroupTabsBinding.h"
#include "network/qt/UNetworkForm.h"
#include "output/qt/OutputTabs.h"
#include "output/qt/USelectClassesForm.h"
#include "tests/ui/qt/Screenshots.h"
#include "ui/PageControl.h"

#include <QPushButton>
#include <QTableWidget>

#include <filesystem>

namespace varnelux::testing {

namespace {

class InputColourMapButtons : public TWindowTest {
protected:
    TGroupTab& Tab() { return *TGroupTabsBinding::Of(Form()).Polygonal; }

    void OpenGrid()
    {
        // Levels 1.2 … 8.8 m and conductivities that differ per polygon.
        const std::filesystem::path file = Start() / "data" / "grid.inp";
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::copy_file(std::filesystem::path(VARNELUX_SOURCE_DIR) / "tests" / "fixtures" / "grid3x3-maps.inp",
                                   file);
        ASSERT_TRUE(Form().OpenInputFile(QString::fromStdString(file.string())));
        Form().PageControl1->SetActivePage(Form().PolygonalInput_TabSheet);
    }

    // The colour in the middle between a polygon's node and its first corner.
    static QColor InsideColour(const TNetworkForm& window, const TMapPolygon& polygon)
    {
        const TMapPoint inside{(polygon.At.X + polygon.Corners[0].X) / 2, (polygon.At.Y + polygon.Corners[0].Y) / 2};
        const TPixel at = MapPixel(*window.Picture(), inside);
        return window.Image().pixelColor(at.X, at.Y);
    }
};

} // namespace

TEST_F(InputColourMapButtons, EachMapFollowsItsGroupIntoTheNetworkMapWindow)
{
    OpenGrid();
    TGroupTab& tab = Tab();
    EXPECT_FALSE(tab.PolyColorMap_Button->isVisibleTo(&tab));
    EXPECT_FALSE(tab.CondMap_Button->isVisibleTo(&tab));

    tab.OpenKey("Internal");
    EXPECT_TRUE(tab.PolyColorMap_Button->isVisibleTo(&tab));
    EXPECT_FALSE(tab.CondMap_Button->isVisibleTo(&tab));
    tab.PolyColorMap_Button->click();
    TSelectClassesForm& classes = *OutputTabsOf(Form())->SelectClassesForm;
    ASSERT_TRUE(classes.isVisible());
    EXPECT_EQ(classes.Classes_Grid->item(0, 1)->text(), "2.23"); // 0.95 + (9.9 − 0.95) / 7
    EXPECT_EQ(classes.Classes_Grid->item(5, 1)->text(), "8.62");
    ASSERT_TRUE(classes.Classes_ButtonClick());

    TNetworkForm& window = NetworkFormOf(Form());
    ASSERT_TRUE(window.isVisible());
    ASSERT_TRUE(window.Picture());
    const TNetworkPicture& map = *window.Picture();
    EXPECT_TRUE(map.ColourMap);
    EXPECT_EQ(map.Legend->Title, " Topographic surface level classes in m.");
    EXPECT_EQ(map.Caption, "Varnelux: grid.inp");
    ASSERT_EQ(map.Polygons.size(), 9u);
    EXPECT_EQ(InsideColour(window, map.Polygons[0]), QColor(90, 146, 228)); // 1 m: class 1
    EXPECT_EQ(InsideColour(window, map.Polygons[8]), QColor(255, 255, 0));  // 9 m: above the last limit

    // Node numbers off and on again; the map stays a colour map.
    EXPECT_EQ(window.Nodes_Button->text(), "Remove node numbers");
    window.Nodes_ButtonClick();
    EXPECT_FALSE(window.Picture()->ShowNodeNumbers);
    EXPECT_TRUE(window.Picture()->ColourMap);
    EXPECT_EQ(InsideColour(window, window.Picture()->Polygons[0]), QColor(90, 146, 228));
    const QString file = QString::fromStdString((Start() / "levels.svg").string());
    Dialogs->ChooseFile(file);
    window.SaveNetw_ButtonClick();
    EXPECT_TRUE(Dialogs->WasShown("The network map was saved in  " + file));
    EXPECT_NE(ReadFile(Start() / "levels.svg").find("<svg"), std::string::npos);

    // The conductivity map goes with the conductivity group.
    tab.GroupCancelClick();
    EXPECT_FALSE(tab.PolyColorMap_Button->isVisibleTo(&tab));
    tab.OpenKey("Conduct");
    EXPECT_FALSE(tab.PolyColorMap_Button->isVisibleTo(&tab));
    ASSERT_TRUE(tab.CondMap_Button->isVisibleTo(&tab));
    tab.CondMap_Button->click();
    ASSERT_TRUE(classes.isVisible());
    ASSERT_TRUE(classes.Classes_ButtonClick());
    EXPECT_EQ(window.Picture()->Legend->Title, " Aquifer hydraulic conductivity classes in m/day.");
    EXPECT_TRUE(window.Picture()->ShowNodeNumbers); // "Ready" switches them on again
    EXPECT_EQ(window.Nodes_Button->text(), "Remove node numbers");
    EXPECT_EQ(InsideColour(window, window.Picture()->Polygons[4]), QColor(0, 255, 255)); // a mean of 3: class 2
    EXPECT_TRUE(Dialogs->AllAnswered());
}

// The two maps of the example, and the tab with the topographic map's button.
TEST_F(Screenshots, InputColourMaps)
{
    app::TMainForm& form = Form();
    form.PageControl1->SetActivePage(form.PolygonalInput_TabSheet);
    TGroupTab& tab = *TGroupTabsBinding::Of(form).Polygonal;
    TSelectClassesForm& classes = *OutputTabsOf(form)->SelectClassesForm;
    tab.OpenKey("Internal");
    SaveShot(&form, QStringLiteral("polygonal-internal-with-map-button"));
    tab.PolyColorMap_Button->click();
    ASSERT_TRUE(classes.Classes_ButtonClick());
    SaveShot(&NetworkFormOf(form), QStringLiteral("network-topographic-map"));
    tab.GroupCancelClick();
    tab.OpenKey("Conduct");
    tab.CondMap_Button->click();
    ASSERT_TRUE(classes.Classes_ButtonClick());
    SaveShot(&NetworkFormOf(form), QStringLiteral("network-conductivity-map"));
}

} // namespace varnelux::testing
