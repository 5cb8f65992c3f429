// Pictures of the windows for people to look at: `make screenshots` runs the
// Screenshots.* tests with VARNELUX_SCREENSHOTS_DIR set; without it the
// pictures go to a temporary folder. A window's picture is taken offscreen
// at its own size (QWidget::grab) and the test checks it was written.
//
// To add a window: a TEST_F(Screenshots, …) that brings the window into the
// state worth seeing (the fixture's window has the example opened) and calls
// SaveShot(widget, "name"), which writes name.png.
#pragma once

#include "tests/ui/qt/WindowFixture.h"

#include <QString>

class QWidget;

namespace varnelux::testing {

// The folder the pictures go to.
QString ScreenshotFolder();

// Shows the widget (laid out and painted), grabs it into name.png and
// expects the file to be there and not empty.
void SaveShot(QWidget* widget, const QString& name);

class Screenshots : public TWindowTest {
protected:
    void SetUp() override;
    // The example opened from its own folder, the general input tab in front.
    std::filesystem::path Example;
};

} // namespace varnelux::testing
