// The standing wave against the superposition identity
// sin(kx + phi) - sin(phi - kx) = 2 sin(kx) cos(phi).
#include <gtest/gtest.h>

#include <cmath>

#include "StehendeWelle.h"

namespace Welle = Divuru::StehendeWelle;

namespace {
constexpr double Pi = 3.14159265358979323846;
constexpr double W = 13824, H = 5760;  // the picture on a 15360 x 11520 twips screen

// Upward displacements (the picture's y grows downward from the axis at H/2).
double Rot(double x, int j, int Zahl) { return H / 2 - Welle::Wellen(x, j, Zahl, W, H).rot; }
double Blau(double x, int j, int Zahl) { return H / 2 - Welle::Wellen(x, j, Zahl, W, H).blau; }
double Gruen(double x, int j, int Zahl) { return H / 2 - Welle::Wellen(x, j, Zahl, W, H).gruen; }

// The crest of f nearest to x0: a fine search, refined by a parabola through the best three.
template <class F>
double Kamm(F f, double x0, double halbbreite) {
  const double h = 0.5;
  double best = x0 - halbbreite;
  for (double x = x0 - halbbreite; x <= x0 + halbbreite; x += h)
    if (f(x) > f(best)) best = x;
  const double a = f(best - h), b = f(best), c = f(best + h);
  return best + h * (a - c) / (2 * (a - 2 * b + c));
}
}  // namespace

TEST(StehendeWelle, SumIsTwiceTheAmplitudeTimesSinKxTimesCosPhiAtEveryAntinode) {
  for (int Zahl = 1; Zahl <= 3; ++Zahl)
    for (int j = 0; j < Welle::Bilder; ++j)
      for (int m = 0; m < 2 * Zahl; ++m) {
        const double x = (2 * m + 1) * W / (4 * Zahl);
        const double erwartet = 2 * Welle::Amplitude * std::sin(2 * Pi * Zahl * x / W) * std::cos(0.2 * Pi * j);
        EXPECT_NEAR(Rot(x, j, Zahl), erwartet, 0.1) << "Zahl " << Zahl << ", frame " << j << ", antinode " << m;
      }
}

TEST(StehendeWelle, SumVanishesAtTheFixedEndsAndAtEveryNodeLine) {
  for (int Zahl = 1; Zahl <= 3; ++Zahl)
    for (int j = 0; j < Welle::Bilder; ++j) {
      EXPECT_LT(std::abs(Rot(0, j, Zahl)), 0.1);
      EXPECT_LT(std::abs(Rot(W, j, Zahl)), 0.1) << "Zahl " << Zahl << ", frame " << j;
      for (int n = 1; n <= 2 * Zahl - 1; ++n)
        EXPECT_LT(std::abs(Rot(Welle::Knoten(n, Zahl, W), j, Zahl)), 0.1) << "node " << n;
    }
}

TEST(StehendeWelle, NodeLinesLieWhereTheSumStandsStill) {
  // With three wavelengths the nodes are at W/6, W/3, W/2, 2W/3 and 5W/6.
  for (int n = 1; n <= 5; ++n) EXPECT_NEAR(Welle::Knoten(n, 3, W), n * W / 6, 1e-9);
}

TEST(StehendeWelle, BlueCrestRunsLeftAndGreenRightByATenthOfAWavelengthPerFrame) {
  for (int Zahl = 1; Zahl <= 3; ++Zahl) {
    const double lambda = W / Zahl, schritt = lambda / 10;
    double blau = lambda / 4, gruen = lambda / 4;  // crests of frame 0
    for (int j = 0; j + 1 < Welle::Bilder; ++j) {
      const double b0 = Kamm([&](double x) { return Blau(x, j, Zahl); }, blau, lambda / 4);
      const double b1 = Kamm([&](double x) { return Blau(x, j + 1, Zahl); }, b0 - schritt, lambda / 4);
      const double g0 = Kamm([&](double x) { return Gruen(x, j, Zahl); }, gruen, lambda / 4);
      const double g1 = Kamm([&](double x) { return Gruen(x, j + 1, Zahl); }, g0 + schritt, lambda / 4);
      EXPECT_NEAR(b1 - b0, -schritt, 0.5) << "Zahl " << Zahl << ", frame " << j;
      EXPECT_NEAR(g1 - g0, schritt, 0.5) << "Zahl " << Zahl << ", frame " << j;
      blau = b1;
      gruen = g1;
    }
  }
}

TEST(StehendeWelle, LastOfTheTwoHundredAndOnePointsLiesOnTheFixedEndForEveryWidth) {
  // An x accumulated in steps of W/200 falls short of W for about half of all widths.
  for (int w = 1000; w <= 40000; ++w) {
    ASSERT_EQ(Welle::X(Welle::Schritte, w), double(w)) << "W = " << w;
    ASSERT_EQ(Welle::X(0, w), 0.0);
  }
}
