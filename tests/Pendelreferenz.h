#pragma once
// Exact period of the mathematical pendulum, the reference of the pendulum tests.
#include <cmath>

namespace Pendelreferenz {

constexpr double Pi = 3.14159265358979323846;
constexpr double g = 9.81;

// Complete elliptic integral of the first kind K(m) = pi / (2 AGM(1, sqrt(1 - m))).
inline double K(double m) {
  double a = 1, b = std::sqrt(1 - m);
  for (int i = 0; i < 40 && a - b > 1e-16 * a; ++i) {
    const double an = (a + b) / 2;
    b = std::sqrt(a * b);
    a = an;
  }
  return Pi / (2 * a);
}

// 4 sqrt(L/g) K(sin^2(phi0/2)) for a pendulum Lm metres long released at phi0 degrees.
inline double Periode(double phi0Grad, double Lm) {
  const double s = std::sin(phi0Grad * Pi / 360);
  return 4 * std::sqrt(Lm / g) * K(s * s);
}

// The 50-step sum with mean speeds errs by less than 1.5/50^2 of the period
// (too long); it is exact where the speed grows like the root of the distance
// from the turning point.
constexpr double Summenfehler = 1.5 / (50.0 * 50.0);

}  // namespace Pendelreferenz
