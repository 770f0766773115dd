/*
 * Turns an angle into two phasors a fixed 0.9 rad apart and moves the plot position on, wrapping
 * it to 0 once it exceeds W2; a position equal to W2 still counts as inside.
 */
#include "Zeiger.h"

#include <cmath>

namespace Divuru::Zeiger {

Paar Zeiger(float winkel, double L) {
  const double phi = winkel;
  return {float(0.18 * L * std::cos(phi)), float(0.18 * L * std::sin(phi)), float(0.28 * L * std::cos(phi + 0.9)),
          float(0.28 * L * std::sin(phi + 0.9))};
}

bool Zeitschritt(float& ZeitX, double W2) {
  ZeitX = float(double(ZeitX) + W2 / 400);
  if (double(ZeitX) <= W2) return false;
  ZeitX = 0;
  return true;
}

}  // namespace Divuru::Zeiger
