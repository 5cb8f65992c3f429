/*
 * Shows a picture in an image box that paints it centred, scaled down when larger than the box,
 * and saves or loads pictures through Qt's image writer and reader, reporting failures as text.
 */
#include "ui/Picture.h"

#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

namespace varnelux::ui {

TImageBox::TImageBox(QWidget* parent)
    : QWidget(parent)
{
}

void TImageBox::SetPicture(const QImage& picture)
{
    picture_ = picture;
    // The size hint follows the picture, so the layout is told it changed before the repaint.
    updateGeometry();
    update();
}

QSize TImageBox::sizeHint() const
{
    // Device-independent: a 200×100-pixel picture with a device pixel ratio of 2 asks for 100×50.
    return picture_.isNull() ? QSize(100, 100) : picture_.deviceIndependentSize().toSize();
}

void TImageBox::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF full = picture_.deviceIndependentSize();
    QSizeF shown = full;
    // Only a larger picture is scaled: a 400×200 picture in a 200×200 box is drawn at 200×100,
    // with its top at 50.
    if (full.width() > width() || full.height() > height())
        shown = full.scaled(size(), Qt::KeepAspectRatio);
    const QRectF target((width() - shown.width()) / 2, (height() - shown.height()) / 2,
                        shown.width(), shown.height());
    painter.drawImage(target, picture_);
}

bool SavePicture(const QImage& picture, const QString& fileName, QString* error)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("The file %1 cannot be written: %2").arg(fileName, file.errorString());
        return false;
    }
    QImageWriter writer(&file, QFileInfo(fileName).suffix().toLatin1());
    // The old file is replaced only if both the write and the commit succeed; the writer's message
    // is used when it has one, else the file's.
    if (!writer.write(picture) || !file.commit()) {
        if (error)
            *error = QStringLiteral("The picture could not be saved in %1: %2")
                         .arg(fileName, writer.error() != QImageWriter::UnknownError ? writer.errorString()
                                                                                     : file.errorString());
        return false;
    }
    return true;
}

QImage LoadPicture(const QString& fileName, QString* error)
{
    QImageReader reader(fileName);
    QImage picture = reader.read();
    if (picture.isNull() && error)
        *error = QStringLiteral("The file %1 cannot be read as a picture: %2").arg(fileName, reader.errorString());
    return picture;
}

} // namespace varnelux::ui
