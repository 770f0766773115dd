// The rotation angle held within one turn: after millions of frames its sine
// still matches the exact angle (a Single summed without wrapping drifts by
// whole radians).
#include <gtest/gtest.h>

#include <cmath>

#include "Drehwinkel.h"

namespace {
constexpr double Vollwinkel = 6.283185307179586;
}

// Reference: the exact angle n * step, reduced in long double.
TEST(Drehwinkel, KeepsItsStepOverMillionsOfFrames) {
  const struct {
    double schritt;
    long schritte;
  } faelle[] = {{0.01, 10000000}, {0.0314, 3000000}, {-0.02, 2000000}};
  for (const auto& f : faelle) {
    Drehwinkel w;
    for (long i = 0; i < f.schritte; ++i) w.Drehen(f.schritt);
    const long double exakt = std::fmod((long double)f.schritt * f.schritte, (long double)Vollwinkel);
    EXPECT_NEAR(std::sin(double(w.Wert())), std::sin(double(exakt)), 1e-5) << f.schritt;
    EXPECT_GE(w.Wert(), 0.0f);
    EXPECT_LT(w.WertDouble(), Vollwinkel);
  }
}

TEST(Drehwinkel, WrapsBothWaysAndRefusesNonFiniteAngles) {
  const struct {
    double start, schritt, erwartet;
  } faelle[] = {
      {0, Vollwinkel, 0},        {0, -0.5, Vollwinkel - 0.5}, {6.2, 0.1, 6.3 - Vollwinkel},
      {-7 * Vollwinkel, 1, 1},   {0, -1e-17, 0},              {NAN, 1, 1},
  };
  for (const auto& f : faelle) {
    Drehwinkel w(f.start);
    w.Drehen(f.schritt);
    EXPECT_NEAR(w.WertDouble(), f.erwartet, 1e-12) << f.start << " + " << f.schritt;
    EXPECT_TRUE(w.WertDouble() >= 0 && w.WertDouble() < Vollwinkel);
  }
}
