// The four quadratic maps and the Feigenbaum sweep of the logistic map.
#include "QuadratAbbildung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Feigenbaumzweige.h"

namespace QuadratAbbildung = Zuradazerur::QuadratAbbildung;

namespace {

using namespace QuadratAbbildung;

// Start values 0, 0.001, ..., 0.999 and the neighbours of the maxima and of 1.
std::vector<float> Startwerte() {
  std::vector<float> werte;
  for (int i = 0; i < 1000; ++i) werte.push_back(static_cast<float>(i) / 1000.0f);
  for (float kritisch : {1.0f / 3.0f, 0.5f, 1.0f}) {
    float unten = kritisch, oben = kritisch;
    for (int i = 0; i < 20; ++i) {
      unten = std::nextafter(unten, 0.0f);
      oben = std::nextafter(oben, 1.0f);
      werte.push_back(unten);
      if (oben < 1.0f) werte.push_back(oben);
    }
  }
  return werte;
}

TEST(QuadratAbbildung, IteratesAtTheLimitStayInTheUnitInterval) {
  const std::vector<float> start = Startwerte();
  for (int f = 1; f <= AnzahlFunktionen; ++f) {
    const float P = Daten(f).Grenze;
    for (float Xo : start) {
      float X = Xo;
      for (int n = 1; n <= 1000; ++n) {
        X = y(f, P, X);
        ASSERT_TRUE(X >= 0.0f && X <= 1.0f)
            << "Funktion " << f << ", Xo = " << Xo << ", Schritt " << n << ": " << X;
      }
    }
  }
}

// Orbits through the maximum at P = limit: 1/2 -> 1 -> 0, and 0 is a fixed point.
// With its constant above pi the sine map would give a small negative value at 1
// that grows by a factor pi per step.
TEST(QuadratAbbildung, OrbitThroughTheMaximumEndsExactlyAtZero) {
  struct Fall {
    int Funktion;
    float Xmax;
  };
  for (Fall fall : {Fall{1, 0.5f}, Fall{2, 0.5f}}) {
    const float P = Daten(fall.Funktion).Grenze;
    EXPECT_EQ(y(fall.Funktion, P, fall.Xmax), 1.0f) << fall.Funktion;
    float X = 1.0f;
    for (int n = 0; n < 50; ++n) X = y(fall.Funktion, P, X);
    EXPECT_EQ(X, 0.0f) << fall.Funktion;
  }
  for (int f = 1; f <= AnzahlFunktionen; ++f) EXPECT_EQ(y(f, Daten(f).Grenze, 1.0f), 0.0f) << f;
}

// Maxima in closed form: P/4 at 1/2 (maps 1, 2), P*1.75*4/27 at 1/3 (map 3),
// P/3.5 at 1/2 (map 4); above the limit they exceed 1 and are not cut.
TEST(QuadratAbbildung, MaximumInClosedForm) {
  struct Fall {
    int Funktion;
    float P;
    float Xmax;
    double Maximum;
  };
  const Fall faelle[] = {
      {1, 3.0f, 0.5f, 0.75},
      {1, 5.0f, 0.5f, 1.25},
      {2, 2.0f, 0.5f, 0.5},
      {2, 4.4f, 0.5f, 1.1},
      {3, 3.0f, 1.0f / 3.0f, 3.0 * 1.75 * 4.0 / 27.0},
      {3, 4.5f, 1.0f / 3.0f, 4.5 * 1.75 * 4.0 / 27.0},
      {4, 3.5f, 0.5f, 1.0},
      {4, 7.0f, 0.5f, 2.0},
  };
  for (const Fall& fall : faelle)
    EXPECT_NEAR(y(fall.Funktion, fall.P, fall.Xmax), fall.Maximum, 1e-6)
        << "Funktion " << fall.Funktion << ", P = " << fall.P;
}

TEST(QuadratAbbildung, SweepColumnsInSinglePrecision) {
  struct Fall {
    int Funktion;
    float Pmin, Pmax;
    std::size_t Spalten;
  };
  for (Fall fall : {Fall{1, 2.8f, 4.0f, 400}, Fall{2, 2.8f, 4.0f, 400}, Fall{3, 2.0f, 3.6f, 401},
                    Fall{4, 2.8f, 3.5f, 401}}) {
    const std::vector<float> werte = FeigenbaumWerte(fall.Funktion);
    ASSERT_EQ(werte.size(), fall.Spalten) << fall.Funktion;
    EXPECT_EQ(werte.front(), fall.Pmin);
    EXPECT_LE(werte.back(), fall.Pmax);
    EXPECT_NEAR(werte.back(), fall.Pmax, (fall.Pmax - fall.Pmin) / 400.0f);
  }
}

// Logistic map: period doublings at 3, 1 + sqrt(6), 3.544090, 3.564407;
// the period-3 window opens at 1 + sqrt(8) and doubles at 3.841499.
TEST(QuadratAbbildung, FeigenbaumBranchesOfTheLogisticMap) {
  const double verdopplung[] = {3.0, 1.0 + std::sqrt(6.0), 3.544090, 3.564407};
  const double fensterAuf = 1.0 + std::sqrt(8.0), fensterVerdopplung = 3.841499;
  const std::vector<float> werte = FeigenbaumWerte(1);
  const double spalte = (4.0 - 2.8) / 400.0;
  auto nahe = [&](double p, double punkt) { return std::fabs(p - punkt) < spalte; };
  int geprueft = 0, imFenster = 0, chaotisch = 0;
  for (float P : werte) {
    const auto spalte = FeigenbaumSpalte(1, P, 0.2f);
    const int zweige = Feigenbaumzweige({spalte.begin(), spalte.end()});
    if (std::any_of(std::begin(verdopplung), std::end(verdopplung), [&](double p) { return nahe(P, p); }) ||
        nahe(P, fensterAuf) || nahe(P, fensterVerdopplung))
      continue;
    if (P < verdopplung[3]) {
      const int periode =
          1 << std::count_if(std::begin(verdopplung), std::end(verdopplung), [&](double p) { return P > p; });
      EXPECT_EQ(zweige, periode) << "P = " << P;
      ++geprueft;
    } else if (P > fensterAuf && P < fensterVerdopplung) {
      EXPECT_EQ(zweige, 3) << "P = " << P;
      ++imFenster;
    } else if (P > 3.80 && P < fensterAuf) {
      EXPECT_GT(zweige, 50) << "P = " << P;  // chaos just before the window
      ++chaotisch;
    }
  }
  EXPECT_GT(geprueft, 240);
  EXPECT_GE(imFenster, 3);
  EXPECT_GE(chaotisch, 8);
}

// The column iterates from Xo on its own: two columns from the same Xo agree,
// and a fixed point below 3 is reached: 1 - 1/P.
TEST(QuadratAbbildung, ColumnStartsAtXo) {
  const auto a = FeigenbaumSpalte(1, 2.9f, 0.2f);
  EXPECT_EQ(a, FeigenbaumSpalte(1, 2.9f, 0.2f));
  for (float X : a) EXPECT_NEAR(X, 1.0 - 1.0 / 2.9, 1e-5);
}

}  // namespace
