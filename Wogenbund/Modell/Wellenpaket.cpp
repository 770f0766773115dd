/*
 * Averages N cosines in a float running sum; dividing by N, which must not be zero, keeps the
 * crest at 1.
 */
#include "Wellenpaket.h"

#include <cmath>

namespace Wogenbund {

float Summe(std::int16_t N, float P, double x) {
  float s = 0;
  for (int i = 1; i <= N; ++i) {
    const float k = P * float(i) / 100 + 1;
    s = float(s + std::cos(double(k) * (x - 500) / 5));
  }
  return s / float(N);
}

float Intensitaet(float summe) { return 2 * summe * summe; }

}  // namespace Wogenbund
