/*
 * Computes one rotating vector and derives the whole frame from it. The opposite vector is its
 * mirror image (x, -y), so the vertical parts cancel and the sum is (2x, 0), drawn to both sides
 * of the centre.
 */
#include "Zirkularwelle.h"

#include <cmath>

namespace Divuru::Zirkularwelle {

Vektor Feldvektor(float winkel, double L) {
  return {float(0.24 * L * std::cos(double(winkel))), float(0.24 * L * std::sin(double(winkel)))};
}

std::array<Strecke, 5> Bild(Vektor v, double cx, double cy) {
  const double x = v.x, y = v.y;
  return {{{cx, cy, cx - x, cy - y, 9},
           {cx, cy, cx + x, cy + y, 9},
           {cx, cy, cx - x, cy + y, 10},
           {cx, cy, cx + x, cy - y, 10},
           {cx + 2 * x, cy, cx - 2 * x, cy, 12}}};
}

}  // namespace Divuru::Zirkularwelle
