/*
 * Computes, for one time i, a point on each oscillation's curve and one on the combined figure.
 * The figure takes its x from the second oscillation and its y from the first, so it stays level
 * with the one and in line with the other.
 */
#include "Lissajous.h"

#include <cmath>

namespace Divuru::Lissajous {

double Senkrechte(std::int64_t W) { return double(3 * W) / 4; }

Zeitpunkt Punkte(const Schwingungen& s, double i, std::int64_t W, std::int64_t H) {
  const double y1 = s.Amplitude1 * std::sin(i * double(s.Divuruzahl1));
  const double y2 = double(s.Amplitude2) * std::sin(i * double(s.Divuruzahl2) + double(s.Phasenverschiebung));
  const double x0 = Senkrechte(W), h = double(H);
  return {{i, h / 4 - y1}, {x0 + y2, 0.99 * h - i}, {x0 + y2, h / 4 - y1}};
}

}  // namespace Divuru::Lissajous
