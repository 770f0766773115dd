#pragma once
// Two sine waves of nearly equal wave number and angular frequency, their
// sum and its envelope, as snapshots at the times tau = Zeit / 100.
//
//   y1 = (H/10) sin(0.01 x - 100 tau),  y2 = (H/10) sin(0.011 x - 60 tau)
//   y1 + y2 = 2 (H/10) sin(0.0105 x - 80 tau) cos(0.0005 x + 20 tau)
//
// x in twips: the crests run right at 100/0.01 and 60/0.011 twips per unit
// of tau, the envelope left at 40/(-0.001) (the explanation counts x in
// units of 20 twips).
#include <cstdint>

namespace Divuru::Gruppengeschwindigkeit {

struct Werte {
  double y1, y2, e;  // the two waves and the envelope, in twips
};

Werte Momentaufnahme(double x, double tau, std::int64_t H);

// Snapshot colours: 12, 13, 14, 0, ..., 6, 8, ..., 11, 12, ...: never the
// background white 15 nor the light grey 7.
int NaechsteFarbe(int farbe);

// The abscissae of a snapshot: x_i = i W / 2000 for i = 0 to 2000, from 0 to W.
constexpr int Schritte = 2000;
double X(int i, std::int64_t W);

}  // namespace Divuru::Gruppengeschwindigkeit
