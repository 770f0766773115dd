// The thin lens: image distances, the principal rays and the records.
#include <gtest/gtest.h>

#include <cmath>

#include "Linse.h"

namespace {
using namespace Zaviv;

struct Lage {
  double x, y;
};
// Intersection of the two infinite lines through the segments.
Lage Schnitt(const Strecke& a, const Strecke& b) {
  const double d1x = a.x2 - a.x1, d1y = a.y2 - a.y1, d2x = b.x2 - b.x1, d2y = b.y2 - b.y1;
  const double n = d1x * d2y - d1y * d2x;
  const double t = ((b.x1 - a.x1) * d2y - (b.y1 - a.y1) * d2x) / n;
  return {a.x1 + t * d1x, a.y1 + t * d1y};
}
// Height of the line through s at x.
double HoeheBei(const Strecke& s, double x) { return s.y1 + (s.y2 - s.y1) * (x - s.x1) / (s.x2 - s.x1); }

struct Fall {
  bool sammel;
  float g;     // m
  double b;    // m, from 1/g + 1/b = 1/f in double
  bool reell;
};
const Fall Faelle[] = {
    {true, 2.0f, 2.0 / 3, true},   {true, 1.0f, 1.0, true},       {true, 0.7f, 1.75, true},
    {true, 0.3f, -0.75, false},    {true, 0.21f, -0.21 * 0.5 / 0.29, false},
    {false, 1.8f, -1.8 * 0.5 / 2.3, false}, {false, 0.5f, -0.25, false}, {false, 0.21f, -0.21 * 0.5 / 0.71, false},
};

TEST(Linse, ImageDistanceAndRaysMeetAtTheImageTipAgainstTheLensEquation) {
  for (const Fall& c : Faelle) {
    SCOPED_TRACE(::testing::Message() << "sammel " << c.sammel << " g " << c.g);
    const double f = c.sammel ? 0.5 : -0.5;
    const Szene s = Bewege(Anfangsszene(c.sammel), c.sammel, -1000 * c.g);
    ASSERT_TRUE(s.bild);
    EXPECT_NEAR(s.b, c.b, 1e-5);
    EXPECT_EQ(s.reell, c.reell);
    // The image tip where the central ray and the parallel ray cross.
    const Lage p = Schnitt(s.Strahl_M, s.Strahl_B);
    EXPECT_NEAR(p.x, 1000 * c.b, 0.05);
    EXPECT_NEAR(p.y, 100 * c.b / c.g, 0.05);
    EXPECT_NEAR(s.Bild.x2, p.x, 0.05);
    EXPECT_NEAR(s.Bild.y2, p.y, 0.05);
    // The central ray through the lens centre and the object's tip; the
    // parallel ray leaves the lens at the object's height through the focal point.
    EXPECT_NEAR(HoeheBei(s.Strahl_M, 0), 0, 0.05);
    EXPECT_NEAR(HoeheBei(s.Strahl_M, -1000 * c.g), -100, 0.05);
    EXPECT_NEAR(HoeheBei(s.Strahl_B, 0), -100, 0.05);
    EXPECT_NEAR(HoeheBei(s.Strahl_B, 1000 * f), 0, 0.05);
    EXPECT_EQ(s.Strahl_O.sichtbar, c.sammel && c.reell);
    EXPECT_EQ(s.Horizontale_B.sichtbar, c.sammel && c.reell);
    if (c.sammel && c.reell) {  // the focal ray through F on the object side, parallel behind the lens
      EXPECT_NEAR(HoeheBei(s.Strahl_O, -1000 * f), 0, 0.05);
      EXPECT_NEAR(s.Strahl_O.y2, p.y, 0.05);
      EXPECT_NEAR(s.Horizontale_B.y1, p.y, 0.05);
    }
  }
}

TEST(Linse, FocalBandHidesImageAndRaysAndKeepsTheLastImage) {
  const Szene vorher = Bewege(Anfangsszene(true), true, -700);
  for (float g : {0.39001f, 0.45f, 0.5f, 0.6f}) {
    const Szene s = Bewege(vorher, true, -1000 * g);
    EXPECT_FALSE(s.bild) << g;
    EXPECT_FALSE(s.Bild.sichtbar || s.Strahl_M.sichtbar || s.Strahl_B.sichtbar || s.Strahl_O.sichtbar ||
                 s.Horizontale_O.sichtbar || s.Horizontale_B.sichtbar);
    EXPECT_TRUE(s.Objekt.sichtbar);
    EXPECT_FLOAT_EQ(s.b, vorher.b);
  }
  EXPECT_TRUE(Bewege(vorher, true, -620).bild);
  EXPECT_TRUE(Bewege(vorher, true, -380).bild);
}

TEST(Linse, DivergingLensParallelRayNeverMovesAndImageLiesInsideTheFocalLength) {
  const Szene a = Anfangsszene(false);
  for (float X : {-1990.f, -1200.f, -600.f, -210.f}) {
    const Szene s = Bewege(a, false, X);
    EXPECT_DOUBLE_EQ(s.Strahl_B.x1, 1000);
    EXPECT_DOUBLE_EQ(s.Strahl_B.y1, -300);
    EXPECT_DOUBLE_EQ(s.Strahl_B.x2, -500);
    EXPECT_LT(s.b, 0);
    EXPECT_GT(s.b, -0.5);
    EXPECT_LT(s.V, 0);  // upright: the tip above the axis (y down)
    EXPECT_GT(s.V, -1);
  }
}

TEST(Linse, RecordsSatisfyTheRelativeLensEquationAndTheHundredFirstIsRefused) {
  Aufnahmen w;
  EXPECT_FALSE(w.Aufnehmen(0, 0, 0, true));  // before any lens
  EXPECT_FALSE(w.Aufnehmen(0.55f, 5.5f, 0.5f, true));
  EXPECT_EQ(w.Anzahl(), 0);
  for (int i = 0; i < Aufnahmen::Hoechstzahl; ++i) {
    const bool sammel = i % 2 == 0;
    const float f = sammel ? 0.5f : -0.5f;
    const float g = 0.2f + 0.018f * i;
    if (ImBrennband(g, f)) continue;
    ASSERT_TRUE(w.Aufnehmen(g, Bildweite(f, g), f, sammel));
  }
  while (w.Anzahl() < Aufnahmen::Hoechstzahl) ASSERT_TRUE(w.Aufnehmen(1, Bildweite(-0.5f, 1), -0.5f, false));
  EXPECT_FALSE(w.Aufnehmen(1, 1, 0.5f, true));
  EXPECT_EQ(w.Anzahl(), 100);
  for (int i = 1; i <= w.Anzahl(); ++i) {
    const double u = w.GdurchF(i), v = w.BdurchF(i);
    EXPECT_NEAR(1 / u + 1 / v, 1, 1e-4) << i;
    EXPECT_TRUE(w.Art(i) == 1 || w.Art(i) == -1);
  }
}

TEST(Linse, RecordLineCutsToHundredths) {
  struct {
    int n;
    float g, b, f;
    const char* text;
  } const faelle[] = {
      {1, 1, 1, 0.5f, "Aufnahme 1 :  g = 1 m     b = 1 m   f = 0,5"},
      {2, 1, float(-1.0 / 3), -0.5f, "Aufnahme 2 :  g = 1 m     b = -0,34 m   f = -0,5"},
      {12, 0.729f, 1.5877f, 0.5f, "Aufnahme 12 :  g = 0,72 m     b = 1,58 m   f = 0,5"},
  };
  for (const auto& c : faelle) EXPECT_EQ(Aufnahmezeile(c.n, c.g, c.b, c.f).toStdString(), c.text);
}
}  // namespace
