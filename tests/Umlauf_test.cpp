// The turn per frame of the rotating-vector animations and the length their
// figures are scaled by.
#include <gtest/gtest.h>

#include <cmath>

#include "Umlauf.h"

namespace U = Divuru::Umlauf;

// A Single angle grown by 0.031416 a frame would lose its step after about
// 1.7e7 frames and stand still after about 2.5e7; the wrapped angle turns by
// the same step after 3e7 frames and stands where the exact sum, taken
// modulo 2 pi in long double, puts it.
TEST(Umlauf, WrappedAngleKeepsItsStepAfterThirtyMillionFrames) {
  Drehwinkel w;
  const long n = 30000000;
  for (long i = 0; i < n; ++i) U::Weiter(w);
  const long double exakt = std::fmod(n * static_cast<long double>(U::Schritt), 2 * acosl(-1));
  EXPECT_NEAR(w.WertDouble(), double(exakt), 1e-6);
  for (int i = 0; i < 100; ++i) {
    const float vorher = w.Wert();
    U::Weiter(w);
    const double schritt = std::remainder(double(w.Wert()) - double(vorher), 2 * M_PI);
    ASSERT_NEAR(schritt, 0.031416, 1e-6) << "frame " << n + i + 1;
  }
}

TEST(Umlauf, TwoHundredFramesMakeOneTurn) {
  Drehwinkel w;
  for (int i = 0; i < 200; ++i) U::Weiter(w);
  EXPECT_NEAR(w.WertDouble(), 200 * 0.031416 - 2 * M_PI, 1e-12) << "just past a whole turn";
}

// Up to 4:3 the picture's width; wider, the width the picture would have on a
// 4:3 screen of the same height, for a picture of any share of the screen.
TEST(Umlauf, ReferenceLengthIsTheWidthUpToFourToThree) {
  const struct {
    double SW, SH, anteil, L;
  } faelle[] = {
      {15360, 11520, 0.7, 0.7 * 15360},       // 4:3
      {19200, 15360, 0.49, 0.49 * 19200},     // 5:4, narrower
      {28800, 16200, 0.7, 0.7 * 16200 * 4 / 3},  // 16:9
      {51600, 21600, 0.49, 0.49 * 21600 * 4 / 3},  // 21:9
  };
  for (const auto& c : faelle) EXPECT_NEAR(U::Bezugslaenge(c.anteil * c.SW, c.SW, c.SH), c.L, 1e-9) << c.SW;
}
