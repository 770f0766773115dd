// Ten fleas on two dogs (the Ehrenfest urn): bookkeeping of counts, sums and
// histograms, the exact mean of the chain, and the Gauss curve against the
// binomial distribution.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Dienste.h"
#include "Flohstatistik.h"

using Sprungtopf::Flohstatistik;

namespace {
// Checks the flea series by keeping a second set of books beside it and by comparing it with
// theory. Schritt() makes one jump and returns the flea's number, or a negative value once the 375
// jumps are done; the tests use that both to count jumps and to end their loops. The random source
// is shared by the whole program, so a test that seeds or replaces it holds a Quelle, whose
// destructor puts an empty source back and lets no lambda over a test's locals stay installed.
struct Quelle {
  ~Quelle() { Zufallsgenerator::SetzeQuelle({}); }
};
}  // namespace

TEST(Flohstatistik, CountsSumsAndHistogramsAgreeWithTheSeriesFromEveryStartDistribution) {
  Quelle q;
  Zufallsgenerator::Saat(2024);
  for (int v = 0; v <= 10; ++v) {
    SCOPED_TRACE(v);
    Flohstatistik s;
    s.Verteilung(v);
    std::vector<int> reiheA;
    int spruenge = 0;
    // Steps past the end of the series change nothing.
    for (int schritt = 0; schritt < 500; ++schritt) {
      const int naVorher = s.NA;
      const int floh = s.Schritt();
      if (floh < 0) {
        EXPECT_EQ(s.NA, naVorher);
        continue;
      }
      ++spruenge;
      ASSERT_EQ(s.NA + s.NB, 10);
      ASSERT_GE(s.NA, 0);
      ASSERT_LE(s.NA, 10);
      // One flea changes dogs per jump, so the count never stays the same.
      EXPECT_EQ(std::abs(s.NA - naVorher), 1);
      int aufA = 0;
      for (int i = 0; i < 10; ++i) aufA += s.Platz(i) == Flohstatistik::A;
      ASSERT_EQ(aufA, s.NA) << "the dogs of the fleas give the count";
      // Only states after a jump are noted; the sums below agree only if the start distribution is
      // left out.
      reiheA.push_back(s.NA);
    }
    EXPECT_EQ(spruenge, 375);
    EXPECT_EQ(s.Spruenge(), 375);
    // This counter is not the number of jumps: it ends 16 above the 375 made.
    EXPECT_EQ(s.Sprungzaehler, 391) << "the counter stands still past the limit";
    int summeA = 0, summeB = 0;
    int zaehlung[11] = {};
    for (int na : reiheA) {
      summeA += na;
      summeB += 10 - na;
      ++zaehlung[na];
    }
    EXPECT_EQ(s.SummeA, summeA);
    EXPECT_EQ(s.SummeB, summeB);
    int gesamtA = 0, gesamtB = 0;
    for (int k = 0; k <= 10; ++k) {
      EXPECT_EQ(s.HaeufigkeitA[k], zaehlung[k]) << k;
      // Seven fleas on A are three on B, so the same jump counts in HaeufigkeitA[7] and
      // HaeufigkeitB[3].
      EXPECT_EQ(s.HaeufigkeitB[10 - k], s.HaeufigkeitA[k]) << "mirror at " << k;
      gesamtA += s.HaeufigkeitA[k];
      gesamtB += s.HaeufigkeitB[k];
    }
    EXPECT_EQ(gesamtA, 375);
    EXPECT_EQ(gesamtB, 375);
    EXPECT_EQ(s.HaeufigkeitA[11], 0);
  }
}

TEST(Flohstatistik, CalledFleaIsTheIntegerPartOfTenTimesTheRandomNumber) {
  Quelle q;
  const float folge[] = {0.0f, 0.09999999f, 0.1f, 0.55f, 0.99999994f, 0.55f};
  int i = 0;
  // There are just six numbers for six steps, so a step must draw exactly one.
  Zufallsgenerator::SetzeQuelle([&] { return folge[i++]; });
  Flohstatistik s;
  const int erwartet[] = {0, 0, 1, 5, 9, 5};
  // Starts with all ten on A: flea 0 leaves (9) and returns (10), fleas 1, 5 and 9 leave (9, 8,
  // 7), then 5 returns (8).
  const int naDanach[] = {9, 10, 9, 8, 7, 8};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(s.Schritt(), erwartet[k]);
    EXPECT_EQ(s.NA, naDanach[k]) << "flea 0 jumps to B and back";
  }
  // 51 / 6 = 8.5; the starting 10 is not part of the mean.
  EXPECT_EQ(s.MittelA(), float(9 + 10 + 9 + 8 + 7 + 8) / 6);
}

// Ehrenfest chain: E[NA after j jumps] = 5 + 5 * 0.8^j from NA = 10, so the
// mean over 375 jumps averages to 5 + 5 * sum(0.8^j, j = 1..375) / 375.
TEST(Flohstatistik, MeanOfAAfter375JumpsMatchesTheExactEhrenfestValue) {
  Quelle q;
  Zufallsgenerator::Saat(7);
  double exakt = 0, p = 1;
  // The sum comes to almost exactly 4, so the expected mean is 5 + 20 / 375 = 5.053.
  for (int j = 1; j <= 375; ++j) exakt += (p *= 0.8);
  exakt = 5 + 5 * exakt / 375;
  constexpr int Reihen = 4000;
  double summe = 0, quadrate = 0;
  for (int r = 0; r < Reihen; ++r) {
    Flohstatistik s;
    while (s.Schritt() >= 0) {
    }
    const double m = s.MittelA();
    summe += m;
    quadrate += m * m;
  }
  const double mittel = summe / Reihen;
  const double streuung = std::sqrt(quadrate / Reihen - mittel * mittel);
  // The series' mean scatters by about sqrt(2.5 * 9 / 375) = 0.245.
  EXPECT_NEAR(streuung, 0.245, 0.03);
  // Four standard errors are about 4 * 0.245 / 63.2 = 0.016.
  EXPECT_NEAR(mittel, exakt, 4 * streuung / std::sqrt(double(Reihen)));
  // The offset of 0.053 has to stand clear of eight standard errors, about 0.031.
  EXPECT_GT(mittel - 5, 8 * streuung / std::sqrt(double(Reihen))) << "the start on A still shows";
}

TEST(Flohstatistik, GaussHeightsAtTheBinsFollowTheBinomialCountsOf375Jumps) {
  // 95 exp(-(10k - 50)^2 / 500) against 375 C(10, k) / 2^10: width sqrt(2.5) fleas.
  double binom = 1;
  for (int k = 0; k <= 10; ++k) {
    const double x = 10 * k + 20;
    const double h = Flohstatistik::Gausshoehe(x);
    EXPECT_DOUBLE_EQ(h, 95 * std::exp(-(10.0 * k - 50) * (10.0 * k - 50) / 500));
    // The gap is widest at k = 5: 95 against 375 * 252 / 1024 = 92.3, just inside the tolerance.
    EXPECT_NEAR(h, 375 * binom / 1024, 3.0) << k;
    // Steps from C(10, k) to C(10, k + 1) after use: 1, 10, 45, 120.
    binom = binom * (10 - k) / (k + 1);
  }
  EXPECT_DOUBLE_EQ(Flohstatistik::Gausshoehe(70), 95);
  EXPECT_DOUBLE_EQ(Flohstatistik::Gausshoehe(60), Flohstatistik::Gausshoehe(80));
}
