// The LC cycle's frame rule and its curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Zyklus.h"

using namespace Feldkino;

namespace {
// One expected frame: the frame number, the number of magnetic field loops, the charge level, then
// the directions of the current, magnetic and electric arrows. The order matters, as the rows
// below fill the fields by position.
struct Zeile {
  int phase, schleifen, stufe;
  Strom strom;
  Pfeil magnet, feld;
};
// Short names keep the table in columns; kS and kP stand for no arrows of the current and of the
// fields.
constexpr Strom L = Strom::Links, R = Strom::Rechts, kS = Strom::Keiner;
constexpr Pfeil Auf = Pfeil::Rauf, Ab = Pfeil::Runter, kP = Pfeil::Keiner;
// The frame table written out row by row.
const Zeile Tabelle[] = {
    {0, 6, 0, L, Ab, kP},   {1, 5, 1, L, Ab, Auf},  {2, 4, 2, L, Ab, Auf},   {3, 3, 3, L, Ab, Auf},
    {4, 2, 4, L, Ab, Auf},  {5, 1, 5, L, Ab, Auf},  {6, 0, 6, kS, kP, Auf},  {7, 1, 5, R, Auf, Auf},
    {8, 2, 4, R, Auf, Auf}, {9, 3, 3, R, Auf, Auf}, {10, 4, 2, R, Auf, Auf}, {11, 5, 1, R, Auf, Auf},
    {12, 6, 0, R, Auf, kP}, {13, 5, 1, R, Auf, Ab}, {14, 4, 2, R, Auf, Ab},  {15, 3, 3, R, Auf, Ab},
    {16, 2, 4, R, Auf, Ab}, {17, 1, 5, R, Auf, Ab}, {18, 0, 6, kS, kP, Ab},  {19, 1, 5, L, Ab, Ab},
    {20, 2, 4, L, Ab, Ab},  {21, 3, 3, L, Ab, Ab},  {22, 4, 2, L, Ab, Ab},   {23, 5, 1, L, Ab, Ab},
};
}  // namespace

TEST(Zyklus, EveryFrameFollowsTheTable) {
  // The frame number comes from the row itself and is repeated in each message, so a failure names
  // its frame.
  for (const Zeile& z : Tabelle) {
    const Bildinhalt b = Inhalt(z.phase);
    EXPECT_EQ(b.Schleifen, z.schleifen) << "frame " << z.phase;
    EXPECT_EQ(b.Stufe, z.stufe) << "frame " << z.phase;
    EXPECT_EQ(b.Strompfeile, z.strom) << "frame " << z.phase;
    EXPECT_EQ(b.Magnetpfeile, z.magnet) << "frame " << z.phase;
    EXPECT_EQ(b.Feldpfeile, z.feld) << "frame " << z.phase;
  }
}

// Energy conservation in the ideal circuit: the magnetic and the electric
// share add up to the whole in every frame; no current at full charge, no
// charge at the largest current.
TEST(Zyklus, EnergyIsConservedAndCurrentAndChargeAreOutOfStep) {
  for (int p = 0; p < Bilder; ++p) {
    const Bildinhalt b = Inhalt(p);
    EXPECT_EQ(b.Stufe + b.Schleifen, 6) << "frame " << p;
    // Comparing two conditions checks both directions: the current arrows are missing at level 6,
    // in frames 6 and 18, and nowhere else. The next line does the same for the field arrows at 6
    // loops, frames 0 and 12.
    EXPECT_EQ(b.Stufe == 6, b.Strompfeile == Strom::Keiner) << "frame " << p;
    EXPECT_EQ(b.Schleifen == 6, b.Feldpfeile == Pfeil::Keiner) << "frame " << p;
  }
}

TEST(Zyklus, PhaseStartsAtZeroAndWrapsAfter23) {
  // -1 serves as the state before the first frame, so that the first step gives 0.
  EXPECT_EQ(NaechstePhase(-1), 0);
  EXPECT_EQ(NaechstePhase(5), 6);
  EXPECT_EQ(NaechstePhase(22), 23);
  EXPECT_EQ(NaechstePhase(23), 0);
}

TEST(Zyklus, CoilHasEightTurnsBetweenItsFeeds) {
  const auto s = Spulenpunkte();
  ASSERT_EQ(s.size(), 1006u);
  EXPECT_NEAR(s.front().x, 160, 0.01);
  EXPECT_NEAR(s.front().y, 204.3, 0.1);
  EXPECT_NEAR(s.back().x, 160, 0.5);
  EXPECT_NEAR(s.back().y, 455.6, 0.1);
  const auto [lo, hi] = std::minmax_element(s.begin(), s.end(), [](auto a, auto b) { return a.x < b.x; });
  EXPECT_NEAR(lo->x, 130, 0.01);
  EXPECT_NEAR(hi->x, 190, 0.01);
  // Eight turns: the curve crosses the axis left to right once per turn.
  int durchgaenge = 0;
  // Counts steps from left to right only, so the way back does not count and each turn adds one.
  for (std::size_t i = 1; i < s.size(); ++i) durchgaenge += s[i - 1].x < 160 && s[i].x >= 160;
  EXPECT_EQ(durchgaenge, 8);
}

TEST(Zyklus, InnerLoopCrossesTheCentreLineWhereTheFormulaSays) {
  const auto b1 = Schleifenpunkte(1);
  // Point 314 lies near pi, so the step is 0.01 and the last point is at 6.28, just short of a
  // full turn. The ends therefore meet within a tolerance, not exactly.
  ASSERT_EQ(b1.size(), 629u);
  EXPECT_NEAR(b1.front().x, 160 + 0.8 * 84, 1e-9);                                          // t = 0: d = 84
  EXPECT_NEAR(b1[314].x, 160 + 0.8 * 18.48, 0.05);                                          // t near pi: d = 74.48 - 56
  EXPECT_NEAR(std::hypot(b1.back().x - b1.front().x, b1.back().y - b1.front().y), 0, 0.5);  // closed
  const auto [lo, hi] = std::minmax_element(b1.begin(), b1.end(), [](auto a, auto b) { return a.y < b.y; });
  // 188 and 412 are 112 above and below the middle, 300.
  EXPECT_NEAR(lo->y, 188, 0.01);
  EXPECT_NEAR(hi->y, 412, 0.01);
}

TEST(Zyklus, EachLoopIsWiderAndTallerThanTheOneInside) {
  // Gives the rightmost x, not a width; 'hoehe' likewise gives the largest y. That is enough to
  // put the loops in order.
  auto breite = [](const std::vector<Punkt>& v) {
    return std::max_element(v.begin(), v.end(), [](auto a, auto b) { return a.x < b.x; })->x;
  };
  auto hoehe = [](const std::vector<Punkt>& v) {
    return std::max_element(v.begin(), v.end(), [](auto a, auto b) { return a.y < b.y; })->y;
  };
  // Starts at 2 because each loop is compared with the one before it.
  for (int n = 2; n <= 6; ++n) {
    EXPECT_GT(breite(Schleifenpunkte(n)), breite(Schleifenpunkte(n - 1))) << n;
    EXPECT_GT(hoehe(Schleifenpunkte(n)), hoehe(Schleifenpunkte(n - 1))) << n;
    // Every loop passes inside the coil (x 130 to 190) and returns outside it.
    const auto v = Schleifenpunkte(n);
    EXPECT_LT(std::min_element(v.begin(), v.end(), [](auto a, auto b) { return a.x < b.x; })->x, 190) << n;
  }
}

TEST(Zyklus, FieldLinesAreCentredOnThePlates) {
  EXPECT_TRUE(Feldlinien(0).empty());
  // The lines are 20 apart around 500, the first at 500 - 10 * (n - 1): 480 for three, 450 for
  // six. With an even number none lies on 500 itself.
  EXPECT_EQ(Feldlinien(1), std::vector<double>({500}));
  EXPECT_EQ(Feldlinien(3), std::vector<double>({480, 500, 520}));
  EXPECT_EQ(Feldlinien(6), std::vector<double>({450, 470, 490, 510, 530, 550}));
}
