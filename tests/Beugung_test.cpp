// Fraunhofer intensity of n slits, checked against the textbook formula in
// double, the grating equation and the zeros of the single-slit envelope.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "Beugung.h"

namespace {
using namespace Rovodi;

constexpr double Pi = 3.14159265358979323846;

struct Aufbau {
  const char* name;
  float lambda;  // nm
  std::int16_t n;
  float g, b;    // mm
  float L;       // m
  float W;       // cm
};
const Aufbau Aufbauten[] = {
    {"start values", 632.8f, 3, 0.1f, 0.05f, 2, 10},
    {"single slit", 632.8f, 1, 0.1f, 0.05f, 2, 10},
    {"grating of 20", 500, 20, 0.05f, 0.01f, 1, 20},
    {"blue, 7 slits, close screen", 400, 7, 0.3f, 0.07f, 0.5f, 5},
    {"infrared, wide section", 1000, 5, 0.02f, 0.01f, 0.3f, 50},
};

float Mm(float L) { return 1000 * L; }

// Textbook n-slit intensity normalised to 500 in the centre, in double with
// the exact pi: 500 (sin b'/b')^2 (sin n g'/(n sin g'))^2.
double Lehrbuch(double x, const Aufbau& a) {
  const double s = x / std::hypot(x, 1000.0 * a.L);
  const double beta = Pi * a.b * s / (a.lambda * 1e-6);
  const double gamma = Pi * a.g * s / (a.lambda * 1e-6);
  const double spalt = beta == 0 ? 1 : std::sin(beta) / beta;
  const double sg = std::sin(gamma);
  const double gitter = std::fabs(sg) < 1e-12 ? 1 : std::sin(a.n * gamma) / (a.n * sg);
  return 500 * spalt * spalt * gitter * gitter;
}

float Modell(float x, const Aufbau& a) {
  return Intensitaet(x, Mm(a.L), Wellenzahl(a.lambda), a.b, a.g, a.n);
}

// Screen coordinate of the m-th principal maximum, sin theta = m lambda / g.
double Hauptmaximum(int m, const Aufbau& a) {
  return 1000.0 * a.L * std::tan(std::asin(m * a.lambda * 1e-6 / a.g));
}

// At every plotted column (the centre skipped) the Single computation stays
// within one picture unit (under a pixel) of the double formula; its pi of
// 3.1416 and the Single phases (up to some 2000 rad in the wide section)
// account for the difference.
TEST(Beugung, EveryPlottedColumnWithinOneUnitOfTheTextbookFormula) {
  for (const Aufbau& a : Aufbauten) {
    SCOPED_TRACE(a.name);
    double groesste = 0;
    for (std::int16_t spalte = 0; spalte <= 1000; ++spalte) {
      if (spalte == 500) continue;
      const float x = Spaltenort(spalte, 10 * a.W, 1000);
      const float I = Modell(x, a);
      ASSERT_TRUE(std::isfinite(I)) << "column " << spalte;
      groesste = std::max(groesste, std::fabs(I - Lehrbuch(x, a)));
    }
    EXPECT_LT(groesste, 1.0);
  }
}

// Grating equation sin theta = m lambda / g: at each principal maximum on the
// screen the n-slit curve reaches the single-slit envelope (both normalised
// to 500) and falls off on either side.
TEST(Beugung, PrincipalMaximaOnTheGratingEquationTouchTheEnvelope) {
  for (const Aufbau& a : Aufbauten) {
    if (a.n == 1) continue;
    SCOPED_TRACE(a.name);
    Aufbau spalt = a;
    spalt.n = 1;
    int geprueft = 0;
    for (int m = -6; m <= 6; ++m) {
      if (std::fabs(m * a.lambda * 1e-6 / a.g) >= 0.9) continue;
      const double x = Hauptmaximum(m, a);
      if (std::fabs(x) > 5 * a.W) continue;
      SCOPED_TRACE(m);
      const float I = Modell(float(x), a);
      EXPECT_NEAR(I, Modell(float(x), spalt), 0.5);
      if (I < 20) continue;  // an order the envelope suppresses
      // A quarter of the way to the neighbouring zero, sin n gamma = 0.
      const double s = std::sin(std::atan(x / (1000.0 * a.L)));
      const double ds = 0.25 * a.lambda * 1e-6 / (a.n * a.g);
      for (double daneben : {s - ds, s + ds}) {
        const double xd = 1000.0 * a.L * std::tan(std::asin(daneben));
        EXPECT_LT(Modell(float(xd), a), I - 1) << "beside the maximum at " << xd;
      }
      ++geprueft;
    }
    EXPECT_GE(geprueft, 3) << "maxima inside the section";
  }
}

// Where the single-slit envelope is zero (b sin theta = j lambda) every
// curve is dark; where such a zero falls on a principal maximum (m b/g a
// whole number), that order is missing.
TEST(Beugung, EnvelopeZerosAreDarkAndRemoveTheOrdersOnThem) {
  struct Fall {
    float g, b;
    int m;  // the missing order
  };
  for (const Fall& c : {Fall{0.1f, 0.05f, 2}, Fall{0.09f, 0.03f, 3}, Fall{0.2f, 0.05f, 4}}) {
    for (std::int16_t n : {1, 2, 3, 8}) {
      SCOPED_TRACE(::testing::Message() << "g " << c.g << " b " << c.b << " n " << n);
      const Aufbau a{"", 632.8f, n, c.g, c.b, 2, 20};
      EXPECT_LT(Modell(float(Hauptmaximum(c.m, a)), a), 0.01);
      for (int j : {1, 2}) {
        const double x = 1000.0 * a.L * std::tan(std::asin(j * a.lambda * 1e-6 / a.b));
        EXPECT_LT(Modell(float(x), a), 0.01) << "envelope zero " << j;
        EXPECT_LT(Modell(float(-x), a), 0.01) << "envelope zero " << -j;
      }
      if (n > 1) EXPECT_GT(Modell(float(Hauptmaximum(1, a)), a), 100) << "the first order is there";
    }
  }
}

// A column landing on a principal maximum, where sin gamma is zero within
// Single precision, gives the limit 500 (sin beta / beta)^2, not a value
// crushed by a clamped denominator.
TEST(Beugung, ColumnOnAnExactMaximumGivesTheLimitValue) {
  const Aufbau a{"", 500, 3, 0.23f, 0.05f, 4.6f, 8};
  for (std::int16_t spalte : {375, 625}) {  // x = -10 and +10 mm
    SCOPED_TRACE(spalte);
    const float x = Spaltenort(spalte, 10 * a.W, 1000);
    EXPECT_FLOAT_EQ(std::fabs(x), 10);
    EXPECT_NEAR(Modell(x, a), 426.9, 0.1);
    EXPECT_NEAR(Modell(x, a), Lehrbuch(x, a), 0.1);
  }
}

// The pattern is even in x, exactly; the mirrored columns c and 1000 - c
// (whose Single coordinates may differ in the last bit) agree to a hundredth.
TEST(Beugung, SymmetricAboutTheCentre) {
  for (const Aufbau& a : Aufbauten) {
    SCOPED_TRACE(a.name);
    for (std::int16_t spalte = 0; spalte < 500; ++spalte) {
      const float x = Spaltenort(spalte, 10 * a.W, 1000);
      ASSERT_EQ(Modell(x, a), Modell(-x, a)) << spalte;
      const float gespiegelt = Spaltenort(std::int16_t(1000 - spalte), 10 * a.W, 1000);
      ASSERT_NEAR(gespiegelt, -x, 1e-5 * a.W) << spalte;
      ASSERT_NEAR(Modell(gespiegelt, a), Modell(x, a), 0.01) << spalte;
    }
  }
}

}  // namespace
