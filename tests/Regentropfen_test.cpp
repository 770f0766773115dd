// The drop model: the inside test on an exact lattice, seeded estimates of pi
// within their statistical spread, and the reading of the number of drops.
#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <cstdint>

#include "Regentropfen.h"
#include "Zufallsgenerator.h"

// A lattice of side 1/16 (exact in a Single) puts (0, 500) and (500, 0) exactly on the circle.
TEST(Regentropfen, BoundaryOfTheCircleCountsAsInside) {
  int treffer = 0, erwartet = 0, aufDemRand = 0;
  for (int i = 0; i < 16; ++i)
    for (int j = 0; j < 16; ++j) {
      treffer += Regenzahl::ImKreis(float(i / 16.0) * 1000, float(j / 16.0) * 1000);
      const int a = i - 8, b = j - 8;  // in units of 62.5 from the centre; the radius is 8 units
      erwartet += a * a + b * b <= 64;
      aufDemRand += a * a + b * b == 64;
    }
  EXPECT_EQ(aufDemRand, 2);
  EXPECT_EQ(treffer, erwartet);
  EXPECT_FALSE(Regenzahl::ImKreis(0, 0));
  EXPECT_FALSE(Regenzahl::ImKreis(0, 499.9f));
  EXPECT_TRUE(Regenzahl::ImKreis(1000, 500));
  EXPECT_TRUE(Regenzahl::ImKreis(500, 500));
}

// Reference: 4·Treffer/N has the spread sigma = sqrt(pi (4 - pi)) / sqrt(N).
TEST(Regentropfen, SeededEstimatesLieWithinFourSigmaOfPi) {
  for (std::int32_t n : {10000, 1000000})
    for (std::uint32_t saat : {1u, 2024u, 987654321u}) {
      Zufallsgenerator::Saat(saat);
      std::int32_t treffer = 0;
      for (std::int32_t t = 0; t < n; ++t) {
        const float x = Zufallsgenerator::Rnd() * 1000;
        const float y = Zufallsgenerator::Rnd() * 1000;
        treffer += Regenzahl::ImKreis(x, y);
      }
      const double sigma = std::sqrt(M_PI * (4 - M_PI)) / std::sqrt(double(n));
      EXPECT_NEAR(Regenzahl::Schaetzwert(treffer, n), M_PI, 4 * sigma) << n << " " << saat;
    }
}

TEST(Regentropfen, EstimateOfNoDropsIsZero) {
  EXPECT_EQ(Regenzahl::Schaetzwert(0, -5), 0);
  EXPECT_EQ(Regenzahl::Schaetzwert(0, 0), 0);
  EXPECT_EQ(Regenzahl::Schaetzwert(3, 4), 3.0);
}

TEST(Regentropfen, ReadingTheNumberOfDrops) {
  const struct {
    QString text;
    bool zuGross;
    std::int32_t anzahl;
  } faelle[] = {
      {QStringLiteral("1") + QString(400, '0'), true, 0},  // beyond every double
      {QStringLiteral("-1") + QString(400, '0'), false, INT32_MIN},
      {"1000", false, 1000},
      {"1000000", false, 1000000},
      {"1000001", true, 0},
      {"12345678901", true, 0},
      {"99999999999999999999999", true, 0},
      {"2.5", false, 2},  // halves to even
      {"3.5", false, 4},
      {"2,5", false, 2},  // reading stops at the comma
      {"3,5", false, 3},
      {"1e3", false, 1000},
      {" 7 7", false, 77},  // blanks skipped
      {"12abc", false, 12},
      {"abc", false, 0},
      {"", false, 0},
      {"zu groß", false, 0},
      {"0", false, 0},
      {"-5", false, -5},
      {"-99999999999", false, INT32_MIN},  // never wraps into a positive count
      {"-1e30", false, INT32_MIN},
  };
  for (const auto& c : faelle) {
    const Regenzahl::Eingabe e = Regenzahl::AnzahlAusText(c.text);
    EXPECT_EQ(e.zuGross, c.zuGross) << c.text.left(20).toStdString();
    EXPECT_EQ(e.Anzahl, c.anzahl) << c.text.left(20).toStdString();
  }
}
