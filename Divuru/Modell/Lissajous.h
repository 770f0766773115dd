#pragma once
// Two harmonic oscillations on crossed time axes and their orthogonal
// composition, the Lissajous figure.
#include <cstdint>

namespace Divuru::Lissajous {

struct Schwingungen {
  std::int32_t Amplitude1;         // twips
  float Amplitude2;                // twips
  float Divuruzahl1, Divuruzahl2;  // radians per twip of the time axis
  float Phasenverschiebung;        // of the second oscillation, radians
};

struct Punkt {
  double x, y;
};

// The three points of time i on a picture W x H: the first oscillation along
// the horizontal axis at H/4, the second rising along the vertical axis at
// 3W/4 from just above the bottom, and the figure around the axes' crossing.
struct Zeitpunkt {
  Punkt erste, zweite, figur;
};
Zeitpunkt Punkte(const Schwingungen& s, double i, std::int64_t W, std::int64_t H);

// x of the vertical axis, 3W/4, for pictures of any width.
double Senkrechte(std::int64_t W);

}  // namespace Divuru::Lissajous
