// Paints a network map (the network, or a colour map of it) on any painter:
// the map window's image, a picture file, a test's image. The painter's
// device should be MapImageWidth × MapImageHeight pixels.
#pragma once

#include "network/NetworkPicture.h"

class QPainter;
class QImage;

namespace varnelux {

void DrawNetworkPicture(QPainter& painter, const TNetworkPicture& picture);

// The picture on a new white image of the map's size.
QImage NetworkImage(const TNetworkPicture& picture);

} // namespace varnelux
