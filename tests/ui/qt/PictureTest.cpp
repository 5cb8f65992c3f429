// Pictures saved and read back; a save that cannot be done keeps the file.
#include "ui/Picture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace varnelux::testing {

namespace {

// One red pixel on a blue 40 × 30 RGB32 picture checks that a BMP round trip keeps the size and
// exact colours, not just the fill.
TEST(Picture, SavedBitmapReadsBackPixelForPixel)
{
    QTemporaryDir folder;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    picture.setPixelColor(5, 7, Qt::red);
    const QString file = folder.filePath("map.bmp");
    QString error;
    ASSERT_TRUE(ui::SavePicture(picture, file, &error)) << error.toStdString();
    const QImage back = ui::LoadPicture(file, &error);
    ASSERT_FALSE(back.isNull()) << error.toStdString();
    EXPECT_EQ(back.size(), picture.size());
    EXPECT_EQ(back.pixelColor(5, 7), QColor(Qt::red));
    EXPECT_EQ(back.pixelColor(0, 0), QColor(Qt::blue));
}

TEST(Picture, FailuresSayWhatFailedAndKeepWhatWasThere)
{
    QTemporaryDir folder;
    QString error;
    // The folder in this path does not exist, so the save fails and the error names the file.
    EXPECT_FALSE(ui::SavePicture(QImage(4, 4, QImage::Format_RGB32), folder.filePath("no/such/folder/a.bmp"), &error));
    EXPECT_TRUE(error.contains("a.bmp"));

    // A text file with a .bmp name must fail to load and must be named in the error.
    const QString text = folder.filePath("notes.bmp");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    error.clear();
    EXPECT_TRUE(ui::LoadPicture(text, &error).isNull());
    EXPECT_TRUE(error.contains("notes.bmp"));
    // A null picture cannot be written; the file stays as it was.
    EXPECT_FALSE(ui::SavePicture(QImage(), text, &error));
    // Reopening and reading the file shows that the failed save of a null picture left its bytes
    // untouched.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("not a picture"));
}

} // namespace

} // namespace varnelux::testing
