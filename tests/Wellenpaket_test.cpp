// The wave packet against its closed form, its half width (N·P·FWHM nearly
// constant, as for a sinc² envelope) and its repetition every 1000π/P.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Wellenpaket.h"

using Wogenbund::Intensitaet;
using Wogenbund::Summe;

namespace {
// Σ_{i=1..N} cos(u + i·d) = cos(u + (N+1)d/2) · sin(Nd/2) / sin(d/2), divided by N.
double Geschlossen(int N, double P, double x) {
  const double u = (x - 500) / 5, d = P * u / 100;
  if (std::abs(std::sin(d / 2)) < 1e-12) return std::cos(u + (N + 1) * d / 2) * (std::cos(d / 2 * N) >= 0 ? 1 : -1);
  return std::cos(u + (N + 1) * d / 2) * std::sin(N * d / 2) / std::sin(d / 2) / N;
}

// The upper envelope of the intensity at x: the intensity's local maxima on a
// fine grid, joined by straight lines.
double Huelle(int N, float P, double x) {
  auto I = [&](double s) { return double(Intensitaet(Summe(std::int16_t(N), P, s))); };
  constexpr double h = 0.05;
  double links = -1, wl = 0, rechts = -1, wr = 0;
  for (double s = x; s > x - 40 && links < 0; s -= h)
    if (I(s) >= I(s - h) && I(s) >= I(s + h)) links = s, wl = I(s);
  for (double s = x; s < x + 40 && rechts < 0; s += h)
    if (I(s) >= I(s - h) && I(s) >= I(s + h)) rechts = s, wr = I(s);
  if (links < 0 || rechts < 0 || rechts - links < h / 2) return std::max(wl, wr);
  return wl + (wr - wl) * (x - links) / (rechts - links);
}
}  // namespace

TEST(Wellenpaket, SumAgainstItsClosedForm) {
  for (int N : {1, 2, 10, 50})
    for (float P : {0.0f, 0.5f, 3.5f, 10.0f})
      for (double x : {0.0, 123.0, 480.0, 500.0, 501.0, 777.0, 999.0}) {
        const double erwartet = P == 0 ? std::cos((x - 500) / 5) : Geschlossen(N, P, x);
        EXPECT_NEAR(Summe(std::int16_t(N), P, x), erwartet, 2e-5 * N) << N << " " << P << " " << x;
      }
}

TEST(Wellenpaket, PlainCosineForOneWaveOrNoStep) {
  for (int N : {1, 7, 50})
    for (int x = 0; x < 1000; x += 37) {
      EXPECT_NEAR(Summe(std::int16_t(N), 0, x), std::cos((x - 500) / 5.0), 1e-5);
      EXPECT_NEAR(Intensitaet(Summe(std::int16_t(N), 0, x)), 2 * std::pow(std::cos((x - 500) / 5.0), 2), 2e-5);
    }
  EXPECT_FLOAT_EQ(Summe(50, 10, 500), 1.0f);
}

// Half maximum of sinc²(Nd/2) at Nd/2 = 1.39156: FWHM = 2·5·100·2·1.39156/(N·P) ≈ 2783/(N·P).
TEST(Wellenpaket, HalfWidthTimesNTimesPIsNearlyConstant) {
  struct Fall {
    int N;
    float P;
  };
  for (const Fall f : {Fall{10, 1}, Fall{10, 2}, Fall{20, 0.5f}, Fall{20, 1}, Fall{50, 0.5f}}) {
    double rechts = 500;
    while (Huelle(f.N, f.P, rechts) > 1) rechts += 0.25;
    double links = 500;
    while (Huelle(f.N, f.P, links) > 1) links -= 0.25;
    EXPECT_NEAR(f.N * f.P * (rechts - links), 2783, 0.04 * 2783) << f.N << " " << f.P;
    EXPECT_NEAR(rechts - 500, 500 - links, 1) << "symmetric about the centre";
  }
}

// The envelope is periodic in d = P·u/100 with 2π: the packet repeats at
// x = 500 ± 1000π/P inside the picture once P > 2π (for N = 50, P = 10 at
// about 186 and 814). The carrier's phase there differs from the centre's.
TEST(Wellenpaket, PacketRepeatsEvery1000PiOverP) {
  struct Fall {
    int N;
    float P;
  };
  for (const Fall f : {Fall{50, 10}, Fall{10, 10}, Fall{10, 7}, Fall{20, 8}}) {
    const double periode = 1000 * M_PI / f.P;
    for (double mitte : {500 - periode, 500 + periode}) {
      ASSERT_GT(mitte, 0);
      ASSERT_LT(mitte, 1000);
      EXPECT_GT(Huelle(f.N, f.P, mitte), 1.8) << f.N << " " << f.P << " at " << mitte;
      EXPECT_LT(Huelle(f.N, f.P, (mitte + 500) / 2), 0.1) << "quiet between the peaks";
    }
  }
  EXPECT_NEAR(Intensitaet(Summe(50, 10, 500 - 1000 * M_PI / 10)), 2, 1e-3);
}
