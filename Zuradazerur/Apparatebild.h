#pragma once
// Side view of the torsion-pendulum apparatus with German labels.
#include <QImage>

namespace Zuradazerur {

// The picture, 480 x 356 pixels.
QImage Apparatebild();

}  // namespace Zuradazerur
