#include "Zyklus.h"

#include <cmath>

namespace Feldkino {

std::int16_t NaechstePhase(std::int16_t phase) {
  const int p = phase + 1;
  return static_cast<std::int16_t>(p >= Bilder ? 0 : p);
}

Bildinhalt Inhalt(int p) {
  Bildinhalt b{};
  // The capacitor's energy rises for a quarter cycle, falls, rises with the
  // opposite charge and falls again.
  if (p <= 6)
    b.Stufe = p;
  else if (p <= 12)
    b.Stufe = 12 - p;
  else if (p <= 18)
    b.Stufe = p - 12;
  else
    b.Stufe = 24 - p;
  b.Schleifen = 6 - b.Stufe;
  // The current reverses where the capacitor is full (frames 6 and 18).
  if (p <= 5 || p >= 19)
    b.Strompfeile = Strom::Links;
  else if (p >= 7 && p <= 17)
    b.Strompfeile = Strom::Rechts;
  else
    b.Strompfeile = Strom::Keiner;
  b.Magnetpfeile = b.Strompfeile == Strom::Links    ? Pfeil::Runter
                   : b.Strompfeile == Strom::Rechts ? Pfeil::Rauf
                                                    : Pfeil::Keiner;
  // The field reverses where the capacitor is empty (frames 0 and 12).
  if (p >= 1 && p <= 11)
    b.Feldpfeile = Pfeil::Rauf;
  else if (p >= 13)
    b.Feldpfeile = Pfeil::Runter;
  else
    b.Feldpfeile = Pfeil::Keiner;
  return b;
}

namespace {
// The steps of a loop from a to b (both included) by h, counted so that
// rounding cannot add or drop the last one.
int Schritte(double a, double b, double h) { return static_cast<int>(std::floor((b - a) / h + 1e-9)) + 1; }

struct Schleifenmass {
  double kx, ox, ky;
};
constexpr Schleifenmass Masse[6] = {{0.8, 0, 0.8},      {1.04, 6.7, 0.96},  {1.28, 13.44, 1.12},
                                    {1.52, 19.6, 1.28}, {1.76, 26.3, 1.44}, {1.98, 30, 1.6}};
}  // namespace

std::vector<Punkt> Spulenpunkte() {
  const double a = -25.1328, b = 25.1328, h = 0.05;
  const int n = Schritte(a, b, h);
  std::vector<Punkt> v;
  v.reserve(n);
  for (int i = 0; i < n; ++i) {
    const double t = a + i * h;
    v.push_back({160 + 30 * std::sin(t), 300 + 30 * std::cos(t) + 5 * t});
  }
  return v;
}

std::vector<Punkt> Schleifenpunkte(int n) {
  const Schleifenmass& m = Masse[n - 1];
  const int schritte = Schritte(0, 6.2832, 0.01);
  std::vector<Punkt> v;
  v.reserve(schritte);
  for (int i = 0; i < schritte; ++i) {
    const double t = i * 0.01;
    const double s = 140 * std::sin(t);
    const double c = 70 * std::cos(t) + 70;
    const double d = c + 0.0038 * (140 - c) * (140 - c) - 56;
    v.push_back({160 + m.kx * d - m.ox, 300 + m.ky * s});
  }
  return v;
}

std::vector<double> Feldlinien(int k) {
  std::vector<double> x;
  for (int j = 0; j < k; ++j) x.push_back(500 - 10.0 * (k - 1) + 20.0 * j);
  return x;
}

}  // namespace Feldkino
