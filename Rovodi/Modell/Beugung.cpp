#include "Beugung.h"

#include <cmath>

namespace Rovodi {
namespace {
// Below these the quotients are replaced by their limits. For |sin gamma|
// under 1e-3 the grating factor differs from n^2 by less than
// n^2 (n^2 - 1) / 3 * 1e-6 (under 0.07 picture units for 20 slits), while a
// Single quotient of two such small sines would be off by several percent.
constexpr float KleinerSinus = 1e-3f;
constexpr float KleinesBeta = 1e-6f;
}  // namespace

float Wellenzahl(float lambda_nm) { return 3.1416f / lambda_nm * 1e6f; }

float Intensitaet(float x, float Lmm, float k, float b, float g, std::int16_t n) {
  const float s = x / std::sqrt(x * x + Lmm * Lmm);
  const float beta = b * k * s;
  const float spalt = std::fabs(beta) < KleinesBeta ? 1.0f : std::sin(beta) / beta;
  const float sigma = std::sin(g * k * s);
  float gitter;
  if (std::fabs(sigma) < KleinerSinus) {
    gitter = float(n) * float(n);
  } else {
    const float tau = std::sin(float(n) * k * g * s);
    gitter = (tau / sigma) * (tau / sigma);
  }
  return spalt * spalt * Hoechstwert / float(n) / float(n) * gitter;
}

float Spaltenort(std::int16_t spalte, float Wmm, std::int16_t spalten) {
  return float(spalte) * Wmm / float(spalten) - Wmm / 2;
}

}  // namespace Rovodi
