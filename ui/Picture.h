// Pictures: an image box that shows a picture scaled to its room, and the
// saving and loading of pictures (graphs, maps) as image files.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace varnelux::ui {

class TImageBox : public QWidget {
    Q_OBJECT
public:
    explicit TImageBox(QWidget* parent = nullptr);

    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }
    // Shown scaled down (never up) to the box, keeping its proportions.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};

// Writes the picture under a temporary name beside `fileName` and renames it
// into place; the format follows the extension (".bmp", ".png" …). On
// failure `error` says what failed and a previous file stays as it was.
bool SavePicture(const QImage& picture, const QString& fileName, QString* error);

// The picture of an image file; a null image, and `error` set, when the file
// cannot be read as a picture.
QImage LoadPicture(const QString& fileName, QString* error);

} // namespace varnelux::ui
