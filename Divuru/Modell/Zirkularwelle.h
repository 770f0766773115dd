#pragma once
// Two circularly polarised field vectors of equal length turning in opposite
// senses, and their sum, which swings along the horizontal: linear
// polarisation.
#include <array>

namespace Divuru::Zirkularwelle {

// Components of the field vector at the angle, in twips: 0.24·L·(cos, sin).
struct Vektor {
  float x = 0, y = 0;
};
Vektor Feldvektor(float winkel, double L);

// Radius of the reference circle: 0.25·L.
inline double Kreisradius(double L) { return 0.25 * L; }

// One line of a frame, in the picture's twips, with its palette colour.
struct Strecke {
  double x1, y1, x2, y2;
  int farbe;
};
// The frame around the centre (cx, cy), y down: the right-circular vector as
// a diameter (blue, clockwise on the screen), the left-circular one (green,
// counter-clockwise) and their sum (red), from (cx + 2x, cy) to (cx - 2x, cy).
std::array<Strecke, 5> Bild(Vektor v, double cx, double cy);

}  // namespace Divuru::Zirkularwelle
