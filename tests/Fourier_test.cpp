// The Fourier series of the four wave forms against the functions they sum
// to, and the order of their colours.
#include <gtest/gtest.h>

#include <cmath>

#include "Fourier.h"

using namespace Divuru::Fourier;

namespace {
// The sum of all orders at x_i (the half-wave's constant term included).
double Summe(Funktion f, std::int64_t W, std::int64_t H, int i) {
  double s = f == Funktion::Halbwelle ? Konstante(H) : 0;
  Werte P{};
  for (const Ordnung& o : Ordnungen(f, H)) {
    Partialwelle(o.k, o.Koeffizient, o.Kosinus, W, P);
    s += P[i];
  }
  return s;
}
}  // namespace

// References: Leibniz series pi/4, sum of 1/k^2 over odd k = pi^2/8, the
// sawtooth sum sin(kx)/k = (pi - x)/2, and the rectified sine (drawn twice
// as large) 2 max(sin x, 0).
TEST(FourierSeries, PartialSumsApproachTheirWaveForms) {
  const std::int64_t W = 16000, H = 8000;
  const double A = H / 10.0, pi = std::acos(-1.0);
  struct Fall {
    Funktion f;
    int i;  // sample: i = 25 is a quarter of the fundamental's period, 75 three quarters
    double soll, toleranz;  // in units of A
  } faelle[] = {
      {Funktion::Rechteck, 25, pi / 4, 0.03},    {Funktion::Rechteck, 75, -pi / 4, 0.03},
      {Funktion::Dreieck, 25, pi * pi / 8, 0.03}, {Funktion::Dreieck, 75, -pi * pi / 8, 0.03},
      {Funktion::Saegezahn, 25, pi / 4, 0.03},   {Funktion::Saegezahn, 75, -pi / 4, 0.03},
      {Funktion::Halbwelle, 25, 2, 0.03},        {Funktion::Halbwelle, 75, 0, 0.03},
      {Funktion::Rechteck, 0, 0, 1e-4},          {Funktion::Halbwelle, 0, 0, 0.05},
  };
  for (const Fall& c : faelle)
    EXPECT_NEAR(Summe(c.f, W, H, c.i) / A, c.soll, c.toleranz) << int(c.f) << " at i = " << c.i;
}

TEST(FourierSeries, OrdersAndColoursOfEachSeries) {
  struct Fall {
    Funktion f;
    std::vector<int> k;
    std::vector<int> farben;  // of the orders after the start
  } faelle[] = {
      {Funktion::Rechteck, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19}, {12, 13, 14, 0, 1, 2, 3, 4, 5, 6}},
      {Funktion::Dreieck, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19}, {12, 13, 14, 0, 1, 2, 3, 4, 5, 6}},
      {Funktion::Saegezahn,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
       {12, 13, 14, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 1}},
      {Funktion::Halbwelle, {1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20}, {13, 14, 0, 1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const Fall& c : faelle) {
    std::vector<int> k, farben;
    int farbe = Startfarbe(c.f);
    for (const Ordnung& o : Ordnungen(c.f, 1000)) {
      k.push_back(o.k);
      farbe = NaechsteFarbe(farbe);
      farben.push_back(farbe);
    }
    EXPECT_EQ(k, c.k) << int(c.f);
    EXPECT_EQ(farben, c.farben) << int(c.f) << ": never 15, the white background";
  }
}

TEST(FourierSeries, SignsAndKindsOfTheCoefficients) {
  const std::int64_t H = 3000;
  const auto d = Ordnungen(Funktion::Dreieck, H);
  for (std::size_t n = 0; n < d.size(); ++n)
    EXPECT_FLOAT_EQ(d[n].Koeffizient, float((n % 2 ? -1 : 1) * H / 10.0 / d[n].k / d[n].k)) << "k = " << d[n].k;
  const auto h = Ordnungen(Funktion::Halbwelle, H);
  EXPECT_FALSE(h.front().Kosinus) << "k = 1 is a sine";
  EXPECT_FLOAT_EQ(h.front().Koeffizient, 300);
  EXPECT_FLOAT_EQ(h[1].Koeffizient, float(-4 / 3.1416 * 300 / 3)) << "k = 2";
  for (std::size_t n = 1; n < h.size(); ++n) EXPECT_TRUE(h[n].Kosinus);
  // Pictures far larger than any screen: no overflow of the products.
  EXPECT_FLOAT_EQ(Ordnungen(Funktion::Rechteck, std::int64_t(1) << 40)[0].Koeffizient, float((1LL << 40) / 10.0));
}
