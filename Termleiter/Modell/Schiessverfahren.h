#pragma once
// Shooting for eigenvalues of the Schroedinger equation: y'' = f(x, y, y') is
// integrated outward from fixed start values with a Runge-Kutta-like step in
// which y advances by an Euler step, the y terms of the slopes use the Euler
// predictions y + h/2 y' and y + h y', and the fourth slope takes the half
// step for y'. Positions are Single, the wave function and its slopes Double.
#include <QString>
#include <cmath>
#include <cstdint>

namespace Termleiter {

// Where a run ended: after step i (0 before the first), with y and y'.
struct Endzustand {
  std::int32_t i = 0;
  double y = 0, dy = 0;
  bool endlich = true;  // false: the run stopped at step i + 1, whose values left the finite range
};

// Steps i = 1 to n at the Single positions ort(i); punkt(i, y) after each
// step. A step whose y or y' is not finite ends the run undrawn.
template <class Ort, class Rechts, class Punkt>
Endzustand Integriere(float h, std::int32_t n, double y, double dy, Ort ort, Rechts f, Punkt punkt) {
  const float h2 = h / 2;
  // Sums of two Singles are formed in double, not rounded back to Single.
  const double hd = h, h2d = h2;
  for (std::int32_t i = 1; i <= n; ++i) {
    const double x = ort(i);
    const double k1 = f(x, y, dy);
    const double k2 = f(x + h2d, y + h2d * dy, dy + h2d * k1);
    const double k3 = f(x + h2d, y + h2d * dy, dy + h2d * k2);
    const double k4 = f(x + hd, y + hd * dy, dy + h2d * k3);
    const double Steigung = (k1 + 2 * k2 + 2 * k3 + k4) / 6;
    const double yNeu = y + hd * dy;
    const double dyNeu = dy + hd * Steigung;
    if (!std::isfinite(yNeu) || !std::isfinite(dyNeu)) return {i - 1, y, dy, false};
    y = yNeu;
    dy = dyNeu;
    punkt(i, y);
  }
  return {n, y, dy, true};
}

constexpr double ElektronenvoltJ = 1.602e-19;  // J per eV
constexpr double B = 1.6382e38;                // 2 m_e / hbar^2 in 1/(J m^2)

// Hydrogen s states: R'' = -2R'/r - B (E + A/r) R from r = 1e-14 m to 1 nm,
// R = 1, R' = -1e9 1/m at the start.
namespace H_Atom {
constexpr double A = 2.30708e-28;  // e^2 / (4 pi eps0) in J m
constexpr float h = 1e-14f;
constexpr std::int32_t Schritte = 100000;

template <class Punkt>
Endzustand Rechne(float EnergieEV, float h, Punkt punkt) {
  const float EnergieJ = float(EnergieEV * ElektronenvoltJ);
  const double E = EnergieJ;
  // r = h i is exact in double (24 + 17 bits) and then stored as Single.
  auto ort = [h](std::int32_t i) { return float(double(h) * i); };
  auto f = [E](double r, double R, double dR) { return -2 * dR / r - (A / r + E) * B * R; };
  return Integriere(h, Schritte, 1.0, -1e9, ort, f, punkt);
}
inline Endzustand Rechne(float EnergieEV, float h = H_Atom::h) {
  return Rechne(EnergieEV, h, [](std::int32_t, double) {});
}
}  // namespace H_Atom

// Harmonic oscillator: psi'' = B (4.2035 x^2 - E) psi from x = -0.6 nm to
// +0.6 nm, psi = 0, psi' = 1e10 1/m at the start; 4.2035 J/m^2 is
// m_e omega^2 / 2 for hbar omega = 2 eV.
namespace Oszillator {
constexpr double Federterm = 4.2035;  // J/m^2
constexpr float h = 2e-12f;
constexpr std::int32_t Schritte = 600;

template <class Punkt>
Endzustand Rechne(float EnergieDoppelt, Punkt punkt) {
  const float EnergieJ = float(EnergieDoppelt * ElektronenvoltJ);
  const double E = EnergieJ;
  auto ort = [](std::int32_t i) { return float(double(h) * i - 6e-10); };
  auto f = [E](double x, double Psi, double) { return (Federterm * (x * x) - E) * B * Psi; };
  return Integriere(h, Schritte, 0.0, 1e10, ort, f, punkt);
}
inline Endzustand Rechne(float EnergieDoppelt) {
  return Rechne(EnergieDoppelt, [](std::int32_t, double) {});
}
}  // namespace Oszillator

// A typed energy read with a decimal point (0 when not numeric, a comma ends
// the number). Where the value, or its stored multiple, leaves the Single
// range it is held at the Single's bound: the energy follows the box's whole
// text, never a part of it typed before.
struct Energie {
  double Eingabe = 0;     // as read, or held so that faktor * Eingabe is the bound
  float Gespeichert = 0;  // faktor * Eingabe as Single
};
Energie EnergieAusText(const QString& text, double faktor = 1);

}  // namespace Termleiter
