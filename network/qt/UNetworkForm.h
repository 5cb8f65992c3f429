// The network map window: the nodal network drawn with the node numbers and
// the polygon boundaries (or a colour map of it), the node numbers switched
// on and off, the picture saved as BMP, PNG or SVG and a saved picture opened.
#pragma once

#include "network/NetworkPicture.h"
#include "ui/UBaseForm.h"

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

class QPushButton;

namespace varnelux::ui {
class TImageBox;
struct TMainWindowContext;
}

namespace varnelux {

class TDataMod;

// The map as a picture file, the format by the file name's extension:
// ".bmp" or ".png" from the image, ".svg" drawn again from the picture (or
// from the image where there is no picture). Written under a temporary name
// and renamed into place; false with `error` set when anything failed.
bool SaveMapFile(const QImage& image, const TNetworkPicture* picture, const QString& fileName, QString* error);

class TNetworkForm : public ui::TBaseForm {
    Q_OBJECT
public:
    explicit TNetworkForm(QWidget* parent = nullptr);

    // Opening in network mode: the network check, then the drawing; a
    // failed check draws nothing and keeps the previous picture. Node
    // numbers are switched on. False when the check failed.
    bool ShowNetwork(TDataMod& data);
    // Opening with a picture made elsewhere (a colour map); its pictures are
    // saved to `folder` unless that is empty.
    void ShowPicture(const TNetworkPicture& picture, const QString& folder = QString());

    const QImage& Image() const { return image_; }
    const std::optional<TNetworkPicture>& Picture() const { return picture_; }

    void Nodes_ButtonClick();
    void SaveNetw_ButtonClick();
    void OpenNetw_ButtonClick();
    void SectionButtonClick();

    // "See a cross-section": the polygon selection window of the graphs.
    std::function<void()> OnSection;

    ui::TImageBox* NetworkImage;
    QPushButton* SectionButton;
    QPushButton* Nodes_Button;
    QPushButton* SaveNetw_Button;
    QPushButton* OpenNetw_Button;

private:
    void Draw();

    std::optional<TNetworkPicture> picture_;
    QImage image_;
    QString folder_;
};

// The one network map window of the main window (made at the first call).
TNetworkForm& NetworkFormOf(QWidget& mainWindow);

// "Show network map" of the input and output tabs: the overall data and
// titles as the working files and the general input hold them, then the map.
void ShowNetworkMapWindow(const ui::TMainWindowContext& main);

} // namespace varnelux
