/*
 * Runs the network map window. picture_ holds the TNetworkPicture that is drawn and image_ the
 * image rendered from it. ShowNetwork builds the picture from a checked data set, ShowPicture
 * takes one made elsewhere, and Draw renders whichever is set. The node-number button edits
 * picture_ and redraws. Opening a file replaces image_ and drops picture_, so later saves can
 * write only that image. NetworkFormOf creates the window on first use, and ShowNetworkMapWindow
 * chooses whether the output tabs' network or the working data set is shown.
 */
#include "network/qt/UNetworkForm.h"

#include "data/UDataMod.h"
#include "network/NetworkCheck.h"
#include "network/qt/NetworkDrawing.h"
#include "output/qt/OutputTabs.h"
#include "ui/Dialogs.h"
#include "ui/MainWindowContext.h"
#include "ui/Picture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QVBoxLayout>

#include <filesystem>

namespace varnelux {

namespace {

// The SVG is rendered into an in-memory buffer before any file is touched. With a picture it is
// drawn again as vector shapes; without one, the image is embedded as a raster. The canvas has the
// map's pixel size.
bool SaveSvg(const QImage& image, const TNetworkPicture* picture, const QString& fileName, QString* error)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(MapImageWidth, MapImageHeight));
    generator.setViewBox(QRect(0, 0, MapImageWidth, MapImageHeight));
    generator.setTitle(QStringLiteral("Varnelux network map"));
    QPainter painter;
    if (!painter.begin(&generator)) {
        *error = QStringLiteral("The SVG writer could not start.");
        return false;
    }
    if (picture)
        DrawNetworkPicture(painter, *picture);
    else
        painter.drawImage(0, 0, image);
    painter.end();
    // QSaveFile writes to a temporary file. A failed open, a short write or a failed commit leaves
    // any existing file unchanged and puts the reason in error.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(buffer.data()) != buffer.data().size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace

bool SaveMapFile(const QImage& image, const TNetworkPicture* picture, const QString& fileName, QString* error)
{
    // The suffix is compared in lower case, so "MAP.SVG" is saved as SVG. A name with no suffix or
    // another one is refused before anything is written.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("svg"))
        return SaveSvg(image, picture, fileName, error);
    if (suffix != QLatin1String("bmp") && suffix != QLatin1String("png")) {
        *error = QStringLiteral("A map is saved as a .bmp, .png or .svg file.");
        return false;
    }
    return ui::SavePicture(image, fileName, error);
}

TNetworkForm::TNetworkForm(QWidget* parent) : ui::TBaseForm(parent)
{
    setObjectName(QStringLiteral("NetworkForm"));
    setWindowTitle(QStringLiteral("Varnelux: picture of nodal network and polygons"));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(32, 16, 16, 8);
    NetworkImage = new ui::TImageBox(central);
    NetworkImage->setObjectName(QStringLiteral("NetworkImage"));
    NetworkImage->setMinimumSize(MapImageWidth, MapImageHeight);
    layout->addWidget(NetworkImage, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto button = [&](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromLatin1(caption), central);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b);
        return b;
    };
    SectionButton = button("SectionButton", "See a cross-section");
    Nodes_Button = button("Nodes_Button", "Remove node numbers");
    OpenNetw_Button = button("OpenNetw_Button", "Open map");
    SaveNetw_Button = button("SaveNetw_Button", "Save map");
    layout->addLayout(buttons);
    setCentralWidget(central);
    SectionButton->hide();
    connect(SectionButton, &QPushButton::clicked, this, &TNetworkForm::SectionButtonClick);
    connect(Nodes_Button, &QPushButton::clicked, this, &TNetworkForm::Nodes_ButtonClick);
    connect(SaveNetw_Button, &QPushButton::clicked, this, &TNetworkForm::SaveNetw_ButtonClick);
    connect(OpenNetw_Button, &QPushButton::clicked, this, &TNetworkForm::OpenNetw_ButtonClick);
}

bool TNetworkForm::ShowNetwork(TDataMod& data)
{
    // Shown first, so the window is up even when the check fails; picture_ and image_ then keep
    // the previous drawing.
    show();
    raise();
    if (!CheckNetwork(data, false)) {
        ui::Dialogs().ShowMessage(QStringLiteral("Due to network errors the map may look distorted. Depending on "
                                                 "the degree of distortion, the program may not function well."));
        return false;
    }
    folder_ = QString::fromStdString(data.DataFolder.string());
    Nodes_Button->setText(QStringLiteral("Remove node numbers"));
    // The cross-section button is shown only for networks with more than 20 internal polygons.
    SectionButton->setVisible(data.NrOfIntPoly > 20);
    picture_ = NetworkPicture(data, true);
    Draw();
    return true;
}

void TNetworkForm::ShowPicture(const TNetworkPicture& picture, const QString& folder)
{
    picture_ = picture;
    if (!folder.isEmpty())
        folder_ = folder;
    Nodes_Button->setText(picture.ShowNodeNumbers ? QStringLiteral("Remove node numbers")
                                                  : QStringLiteral("Show node numbers"));
    Draw();
    show();
    raise();
}

// Requires picture_ to hold a value; every caller sets it or checks it first.
void TNetworkForm::Draw()
{
    image_ = varnelux::NetworkImage(*picture_);
    NetworkImage->SetPicture(image_);
    SetStatus(QString::fromStdString(picture_->Caption));
}

void TNetworkForm::Nodes_ButtonClick()
{
    // After a map has been opened from a file there is no picture to redraw, so the button does
    // nothing.
    if (!picture_)
        return;
    // The current state is read from the caption: any caption other than "Remove node numbers"
    // means the numbers are off, so this click turns them on.
    const bool show = Nodes_Button->text() != QLatin1String("Remove node numbers");
    Nodes_Button->setText(show ? QStringLiteral("Remove node numbers") : QStringLiteral("Show node numbers"));
    picture_->ShowNodeNumbers = show;
    Draw();
}

void TNetworkForm::SectionButtonClick()
{
    if (OnSection)
        OnSection();
}

void TNetworkForm::SaveNetw_ButtonClick()
{
    ui::TFileDialogSpec spec{QStringLiteral("Save map"), folder_,
                             QStringLiteral("Image files (*.bmp);;PNG images (*.png);;SVG pictures (*.svg)"),
                             QStringLiteral("bmp"), QString()};
    const QString fileName = ui::Dialogs().SaveFileName(spec);
    if (fileName.isEmpty()) {
        ui::Dialogs().ShowMessage(QStringLiteral("The network map was not saved"));
        return;
    }
    if (QFileInfo::exists(fileName) &&
        !ui::Dialogs().AskYesNo(QStringLiteral("The map file already exists, overwrite?")))
        return;
    QString error;
    // The picture is passed when one exists, so an SVG is drawn again as vectors rather than from
    // the image.
    if (!SaveMapFile(image_, picture_ ? &*picture_ : nullptr, fileName, &error)) {
        ui::Dialogs().ShowMessage(QStringLiteral("The network map could not be saved in  ") + fileName + "\n" + error);
        return;
    }
    // The folder of the last successful save or open becomes the starting folder of the next
    // dialog.
    folder_ = QFileInfo(fileName).absolutePath();
    ui::Dialogs().ShowMessage(QStringLiteral("The network map was saved in  ") + fileName);
}

void TNetworkForm::OpenNetw_ButtonClick()
{
    // Only BMP and PNG can be opened, so a map saved as SVG cannot be opened here.
    ui::TFileDialogSpec spec{QStringLiteral("Open map"), folder_, QStringLiteral("Image files (*.bmp *.png)"),
                             QStringLiteral("bmp"), QString()};
    const QString fileName = ui::Dialogs().OpenFileName(spec);
    if (fileName.isEmpty())
        return;
    QString error;
    const QImage image = ui::LoadPicture(fileName, &error);
    if (image.isNull()) {
        ui::Dialogs().ShowMessage(QStringLiteral("The map could not be opened from  ") + fileName + "\n" + error);
        return;
    }
    // A picture opened from a file: its content is no longer the data set's.
    picture_.reset();
    image_ = image;
    NetworkImage->SetPicture(image_);
    folder_ = QFileInfo(fileName).absolutePath();
    SetStatus(QFileInfo(fileName).fileName());
}

TNetworkForm& NetworkFormOf(QWidget& mainWindow)
{
    // The first call creates the window as a top-level child of the main window. Later calls find
    // it by the object name set in its constructor.
    if (auto* existing =
            mainWindow.findChild<TNetworkForm*>(QStringLiteral("NetworkForm"), Qt::FindDirectChildrenOnly))
        return *existing;
    auto* window = new TNetworkForm(&mainWindow);
    window->setWindowFlag(Qt::Window);
    return *window;
}

void ShowNetworkMapWindow(const ui::TMainWindowContext& main)
{
    TDataMod& data = main.DataMod;
    TNetworkForm& window = NetworkFormOf(*main.Window);
    // Hidden first; ShowNetwork shows it again. The early returns below leave it hidden.
    window.hide();
    // An output file opened on its own: the network of the input file beside it.
    TOutputTabs* tabs = OutputTabsOf(*main.Window);
    // Neither input nor a built network is present, but output is: the map is drawn from the
    // network the output tabs hold.
    if (!main.State.InputPresent && !main.State.NetworkBuilt && tabs && tabs->OutputPresent) {
        if (!tabs->Network) {
            ui::Dialogs().ShowMessage(QStringLiteral("There is no network to draw: the input file beside the "
                                                     "output file could not be read."));
            return;
        }
        window.ShowNetwork(*tabs->Network);
        return;
    }
    // The map shows the network as its working file holds it.
    if ((main.State.InputPresent || main.State.NetworkBuilt) && std::filesystem::exists(data.GroupFile("Name01")) &&
        !data.ReadOverallFile(false))
        return;
    // Empty titles are filled in the data set itself, not only on the map.
    if (data.Title1.empty())
        data.Title1 = "NO TITLES WERE GIVEN.  This is the network map";
    if (data.Title2.empty())
        data.Title2 = "Internal nodes are surrounded by polygonal boundaries";
    window.ShowNetwork(data);
}

} // namespace varnelux
