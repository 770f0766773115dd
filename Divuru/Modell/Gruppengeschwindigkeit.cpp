/*
 * Evaluates the two waves and their envelope for one x and one snapshot time. The envelope's
 * amplitude is H/5, the sum of the two wave amplitudes of H/10.
 */
#include "Gruppengeschwindigkeit.h"

#include <cmath>

#include "Farbfolge.h"

namespace Divuru::Gruppengeschwindigkeit {

Werte Momentaufnahme(double x, double tau, std::int64_t H) {
  const double h = double(H);
  return {h / 10 * std::sin(0.01 * x - 100 * tau), h / 10 * std::sin(0.011 * x - 60 * tau),
          h / 5 * std::cos(20 * tau + 0.0005 * x)};
}

// Multiplying before dividing puts the last point, i = 2000, on W.
double X(int i, std::int64_t W) { return double(W) * i / Schritte; }

int NaechsteFarbe(int farbe) { return Farbfolge::Naechste(farbe, {{15, 0}, {7, 8}}); }

}  // namespace Divuru::Gruppengeschwindigkeit
