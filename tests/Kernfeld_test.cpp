// Decay as a game of chance on 900 cells: the coupon-collector time to the
// half, the mean survivors 900 (899/900)^m, the cell chosen, the clock
// across midnight and the heights of the two diagrams.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Dienste.h"
#include "Kernfeld.h"

using Kernschwund::Kernfeld;

namespace {
struct Quelle {
  ~Quelle() { Zufallsgenerator::SetzeQuelle({}); }
};

// One pass: the picked cell's nucleus decays if still there.
void Durchgang(Kernfeld& f) { f.Zerfall(Kernfeld::Ziehen()); }
}  // namespace

// Passes until N = 450: a sum of geometric waits with p = k / 900,
// k = 900 down to 451, so E = 900 (H_900 - H_450) = 623.3 and
// Var = sum (1 - p) / p^2, about 16.6^2.
TEST(Kernfeld, PassesUntilHalfDecayedMatchTheCouponCollectorExpectation) {
  Quelle q;
  Zufallsgenerator::Saat(1903);
  double erwartet = 0, varianz = 0;
  for (int k = 451; k <= 900; ++k) {
    const double p = k / 900.0;
    erwartet += 1 / p;
    varianz += (1 - p) / (p * p);
  }
  ASSERT_NEAR(erwartet, 623.3, 0.05);
  ASSERT_NEAR(std::sqrt(varianz), 16.6, 0.05);
  constexpr int Aufnahmen = 2000;
  double summe = 0, quadrate = 0;
  for (int r = 0; r < Aufnahmen; ++r) {
    Kernfeld f;
    int durchgaenge = 0;
    while (f.N > 450) {
      Durchgang(f);
      ++durchgaenge;
    }
    summe += durchgaenge;
    quadrate += double(durchgaenge) * durchgaenge;
  }
  const double mittel = summe / Aufnahmen;
  const double streuung = std::sqrt(quadrate / Aufnahmen - mittel * mittel);
  EXPECT_NEAR(mittel, erwartet, 4 * std::sqrt(varianz / Aufnahmen));
  EXPECT_NEAR(streuung, std::sqrt(varianz), 0.1 * std::sqrt(varianz));
}

// Each nucleus survives a pass with 899/900, so E[N after m passes] = 900 (899/900)^m.
TEST(Kernfeld, NucleiLeftAfterMPassesFollowTheExponentialLaw) {
  Quelle q;
  Zufallsgenerator::Saat(1896);
  const int marken[] = {1, 100, 624, 1500, 4000};
  constexpr int Aufnahmen = 400;
  std::vector<double> summe(std::size(marken), 0);
  for (int r = 0; r < Aufnahmen; ++r) {
    Kernfeld f;
    int m = 0;
    for (std::size_t j = 0; j < std::size(marken); ++j) {
      for (; m < marken[j]; ++m) Durchgang(f);
      summe[j] += f.N;
    }
  }
  for (std::size_t j = 0; j < std::size(marken); ++j) {
    const double q = std::pow(899.0 / 900.0, marken[j]);
    // Survivors are negatively correlated: the binomial spread bounds theirs.
    const double streuung = std::sqrt(900 * q * (1 - q) / Aufnahmen);
    EXPECT_NEAR(summe[j] / Aufnahmen, 900 * q, 4 * streuung + 1e-9) << marken[j] << " passes";
  }
  EXPECT_DOUBLE_EQ(summe[0] / Aufnahmen, 899) << "the first pass always finds a nucleus";
}

TEST(Kernfeld, AnEmptyCellPickedAgainLeavesTheCount) {
  Quelle q;
  // Cells 0, 0, 450, 899, 899: the integer part of r * 900.
  const float folge[] = {0.0f, 0.0005f, 0.5f, 0.99999994f, 0.9989f};
  const struct {
    int zelle;
    bool zerfaellt;
    int n;
  } erwartet[] = {{0, true, 899}, {0, false, 899}, {450, true, 898}, {899, true, 897}, {899, false, 897}};
  int i = 0;
  Zufallsgenerator::SetzeQuelle([&] { return folge[i++]; });
  Kernfeld f;
  for (const auto& e : erwartet) {
    const int a = Kernfeld::Ziehen();
    EXPECT_EQ(a, e.zelle);
    EXPECT_EQ(f.Zerfall(a), e.zerfaellt) << a;
    EXPECT_EQ(f.N, e.n);
    EXPECT_FALSE(f.Voll(a));
  }
  Zufallsgenerator::SetzeQuelle({});
  Zufallsgenerator::Saat(5);
  for (int k = 0; k < 30000; ++k) Durchgang(f);
  int voll = 0;
  for (int a = 0; a < Kernfeld::Zellen; ++a) voll += f.Voll(a);
  EXPECT_EQ(f.N, voll);
  EXPECT_GE(f.N, 0);
  f.Fuellen();
  EXPECT_EQ(f.N, 900);
  EXPECT_TRUE(f.Voll(0) && f.Voll(899));
}

TEST(Kernfeld, ElapsedSecondsCountOnAcrossMidnight) {
  const struct {
    double start, jetzt, vergangen;
  } faelle[] = {
      {100, 130, 30},
      {86390, 86399.5, 9.5},
      {86390, 20, 30},     // 23:59:50 to 00:00:20
      {86399.75, 0, 0.25},  // the clock starts again at 0
      {500, 500, 0},
  };
  for (const auto& c : faelle)
    EXPECT_NEAR(Kernschwund::Vergangen(c.start, c.jetzt), c.vergangen, 1e-9) << c.start << " -> " << c.jetzt;
}

TEST(Kernfeld, DiagramHeightsPutDecadesThreeHundredUnitsApart) {
  const struct {
    double n;
    float lin, log;
  } faelle[] = {{1000, -50, 50}, {100, 850, 350}, {10, 940, 650}, {1, 949, 950}, {450, 500, 950 - 300 * 2.6532125f}};
  for (const auto& c : faelle) {
    EXPECT_FLOAT_EQ(Kernschwund::LinHoehe(c.n), c.lin) << c.n;
    EXPECT_NEAR(Kernschwund::LogHoehe(c.n), c.log, 1e-3) << c.n;
  }
  EXPECT_NEAR(Kernschwund::Log10(2), 0.30102999566398120, 1e-15);
}
