/*
 * Samples two opposed running waves and their sum in picture coordinates.
 */
#include "StehendeWelle.h"

#include <cmath>

namespace Divuru::StehendeWelle {

double X(int i, double W) { return i * W / Schritte; }

double Kappa(int Zahl, double W) { return Zahl * (6.2832 / W); }

double Phase(int j) { return (2 * j) * 3.1416 / 10; }

double Knoten(int n, int Zahl, double W) { return n * ((W / 2) / Zahl); }

Punkt Wellen(double x, int j, int Zahl, double W, double H) {
  const double k = Kappa(Zahl, W), phi = Phase(j);
  const double links = Amplitude * std::sin(k * x + phi);
  const double rechts = Amplitude * std::sin(phi - k * x);
  // y points down, so the upward sum is links - rechts = 2 · Amplitude · sin(k x) cos(phi). It
  // vanishes in each frame where k x is a multiple of pi, which is where Knoten puts its lines.
  return {H / 2 - links, H / 2 + rechts, H / 2 - (links - rechts)};
}

}  // namespace Divuru::StehendeWelle
