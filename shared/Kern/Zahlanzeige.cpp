/*
 * Scales by a power of ten, takes the floor and scales back, in the argument's own type.
 */
#include "Zahlanzeige.h"

#include <cmath>

namespace Zahlanzeige {
namespace {
template <class T>
T Potenz(int n) {
  T p = 1;
  for (int i = 0; i < n; ++i) p *= T(10);
  return p;
}
}  // namespace

float Abgeschnitten(float x, int n) {
  const float p = Potenz<float>(n);
  return std::floor(x * p) / p;
}
double Abgeschnitten(double x, int n) {
  const double p = Potenz<double>(n);
  return std::floor(x * p) / p;
}
// Halves go up, below zero too: -2.5 at n = 0 gives floor(-2.0) = -2, not -3.
float Gerundet(float x, int n) {
  const float p = Potenz<float>(n);
  return std::floor(x * p + 0.5f) / p;
}
double Gerundet(double x, int n) {
  const double p = Potenz<double>(n);
  return std::floor(x * p + 0.5) / p;
}
}  // namespace Zahlanzeige
