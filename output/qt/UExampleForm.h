// The example picture of a guided nodal network: 21 nodes on a blue map,
// internal ones white, external ones magenta, with the axes in cm.
#pragma once

#include "ui/UBaseForm.h"

#include <QImage>

namespace varnelux::ui {
class TImageBox;
}

namespace varnelux::output {

class TExampleForm : public ui::TBaseForm {
    Q_OBJECT
public:
    explicit TExampleForm(QWidget* parent = nullptr);
    ui::TImageBox* ExampleImage;
};

// The picture, 640 × 480 pixels.
QImage ExampleNetworkPicture();

} // namespace varnelux::output
