/*
 * Shortens the reference length on screens wider than 4:3; at 16:9 it is W · 36 / 48 = 0.75 W.
 */
#include "Umlauf.h"

namespace Divuru::Umlauf {

double Bezugslaenge(double W, double SW, double SH) {
  if (SW * 3 <= SH * 4 || SW <= 0) return W;
  return W * (SH * 4) / (SW * 3);
}

}  // namespace Divuru::Umlauf
