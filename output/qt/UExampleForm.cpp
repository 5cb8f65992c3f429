/*
 * Draws the example network picture and shows it in a window. ExampleNetworkPicture maps map
 * centimetres onto a 640 × 480 image. It draws the dashed grid of the example's columns and rows,
 * then the axes with ticks and labels, then each node as a numbered circle coloured by whether it
 * is internal. TExampleForm puts that picture in an image box with a status line.
 */
#include "output/qt/UExampleForm.h"

#include "output/ExampleNetwork.h"
#include "ui/Picture.h"

#include <QPainter>

namespace varnelux::output {

QImage ExampleNetworkPicture()
{
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 160));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Map X 0 … 10 cm and Y 1 … 9 cm onto the picture, with room for the axes.
    const QRectF plot(60, 30, 550, 400);
    // x 0 … 10 spans 550 pixels from 60, and y 1 … 9 runs upward over 400 pixels from 430; at(5,
    // 5) is (335, 230).
    const auto at = [&](double x, double y) {
        return QPointF(plot.left() + x / 10.0 * plot.width(), plot.bottom() - (y - 1) / 8.0 * plot.height());
    };
    QFont font = p.font();
    font.setPixelSize(13);
    p.setFont(font);
    p.setPen(QPen(QColor(120, 160, 255), 1, Qt::DashLine));
    for (double x : ExampleColumns())
        p.drawLine(at(x, 1), at(x, 9));
    for (double y : ExampleRows())
        p.drawLine(at(0, y), at(10, y));
    p.setPen(QPen(Qt::white, 1));
    p.drawLine(at(0, 1), at(10, 1));
    p.drawLine(at(0, 1), at(0, 9));
    for (int x = 0; x <= 10; ++x) {
        p.drawLine(at(x, 1), at(x, 1) + QPointF(0, 5));
        p.drawText(QRectF(at(x, 1).x() - 10, plot.bottom() + 7, 20, 16), Qt::AlignCenter, QString::number(x));
    }
    for (int y = 1; y <= 9; ++y) {
        p.drawLine(at(0, y), at(0, y) - QPointF(5, 0));
        p.drawText(QRectF(plot.left() - 30, at(0, y).y() - 8, 20, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(y));
    }
    p.drawText(QRectF(plot.left(), plot.bottom() + 24, plot.width(), 18), Qt::AlignCenter,
               QStringLiteral("X (cm on the map)"));
    // The rotation for the vertical axis title is undone by restore, so the nodes drawn after it
    // stay upright.
    p.save();
    p.translate(16, plot.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-80, -9, 160, 18), Qt::AlignCenter, QStringLiteral("Y (cm on the map)"));
    p.restore();
    font.setBold(true);
    p.setFont(font);
    for (const TExampleNode& node : ExampleNetworkNodes()) {
        const QPointF centre = at(node.X, node.Y);
        p.setPen(QPen(Qt::black, 1));
        // Internal nodes are white and the others magenta, each with its number centred in a
        // 26-pixel square over the circle of radius 13.
        p.setBrush(node.Internal ? QColor(Qt::white) : QColor(255, 0, 255));
        p.drawEllipse(centre, 13, 13);
        p.drawText(QRectF(centre.x() - 13, centre.y() - 13, 26, 26), Qt::AlignCenter, QString::number(node.Number));
    }
    p.setPen(Qt::white);
    font.setBold(false);
    p.setFont(font);
    p.drawText(QRectF(plot.right() - 170, plot.top(), 170, 40), Qt::AlignRight,
               QStringLiteral("white: internal (9)\nmagenta: external (12)"));
    return image;
}

TExampleForm::TExampleForm(QWidget* parent)
    : TBaseForm(parent)
{
    // Shown as a separate top-level window even when it has a parent.
    setWindowFlag(Qt::Window);
    setObjectName(QStringLiteral("ExampleForm"));
    setWindowTitle(QStringLiteral("Varnelux: example for guided nodal network"));
    ExampleImage = new ui::TImageBox(this);
    ExampleImage->setObjectName(QStringLiteral("ExampleImage"));
    ExampleImage->SetPicture(ExampleNetworkPicture());
    setCentralWidget(ExampleImage);
    SetStatus(QStringLiteral("Columns X = 1, 3, 5, 6, 7, 8, 9; rows Y = 2, 4, 5, 6, 8; nodes per row 5, 7, 5, 3, 1 "
                             "from the bottom up"));
    resize(672, 535);
}

} // namespace varnelux::output
