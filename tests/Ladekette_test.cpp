// The coupled relaxation oscillators against the closed form of the Euler
// charging law: 5 - V after n steps is 0.99^n (5 - V0).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Ladekette.h"

using Ladekette::Kreise;

namespace {
// The first n with 0.99^n (5 - v0) below 5 - 4.9.
int ErsterUeberSchwelle(double v0) {
  int n = 0;
  while (std::pow(0.99, n) * (5 - v0) >= 5 - 4.9) ++n;
  return n;
}

struct Zuendungen {
  std::vector<int> a, b;
};
// Runs 'ticks' ticks from a start at vbo and records the firing ticks.
Zuendungen Lauf(Kreise& k, float vbo, int ticks) {
  k.Vbo = vbo;
  k.Start();
  Zuendungen z;
  for (int i = 1; i <= ticks; ++i) {
    const Kreise::Tick t = k.Schritt();
    EXPECT_FALSE(t.A && t.B) << "both fire in tick " << i;
    if (t.A) z.a.push_back(i);
    if (t.B) z.b.push_back(i);
  }
  return z;
}
}  // namespace

TEST(Ladekette, FirstFiringsFollowTheClosedForm) {
  for (float vbo : {4.6f, 4.8f, 0.3f}) {
    SCOPED_TRACE(vbo);
    Kreise k;
    k.Vbo = vbo;
    k.Start();
    // A charges from 0, B from vbo; whichever comes first fires first.
    const int nb = ErsterUeberSchwelle(vbo), na = ErsterUeberSchwelle(0);
    ASSERT_LT(nb, na);
    int tick = 0;
    Kreise::Tick t;
    do {
      t = k.Schritt();
      ++tick;
    } while (!t.A && !t.B);
    EXPECT_TRUE(t.B);
    EXPECT_EQ(tick, nb);
    // B's firing lifted A by 0.1; from there A charges by the same law.
    const double vaSprung = k.Va;
    const bool gekappt = 5 - 5 * std::pow(0.99, nb) + 0.1 > 4.9;
    EXPECT_NEAR(vaSprung, std::min(4.9, 5 - 5 * std::pow(0.99, nb) + 0.1), 1e-5);
    EXPECT_EQ(k.Va == k.Vtrig, gekappt);
    // A capped voltage fires at the next tick, when it has charged above the threshold.
    const int naNach = gekappt ? 1 : ErsterUeberSchwelle(vaSprung);
    int weiter = 0;
    do {
      t = k.Schritt();
      ++weiter;
    } while (!t.A && !t.B);
    EXPECT_TRUE(t.A);
    EXPECT_EQ(weiter, naNach);
  }
}

TEST(Ladekette, DefaultStartFiresBAtTick138AndAnear381) {
  Kreise k;
  const Zuendungen z = Lauf(k, 4.6f, 2000);
  ASSERT_FALSE(z.b.empty());
  EXPECT_EQ(z.b.front(), 138);
  ASSERT_FALSE(z.a.empty());
  EXPECT_NEAR(z.a.front() / 100.0, 3.81, 0.01);
}

// A jump that would lift the other circuit above the threshold sets it to
// exactly the threshold; it fires only at the next tick.
TEST(Ladekette, CappedCircuitFiresOneTickLater) {
  Kreise k;
  k.Start();
  k.Va = 4.8995f;  // charges to 4.9000 and fires
  k.Vb = 4.85f;    // charges to 4.8515, the jump would give 4.95
  const Kreise::Tick erster = k.Schritt();
  EXPECT_TRUE(erster.A);
  EXPECT_FALSE(erster.B);
  EXPECT_EQ(k.Vb, k.Vtrig);
  EXPECT_FLOAT_EQ(erster.SprungBis, 4.9f);
  const Kreise::Tick zweiter = k.Schritt();
  EXPECT_TRUE(zweiter.B);
  EXPECT_FALSE(zweiter.A);
}

// Once in step the two fire one tick apart with a fixed period: the leader
// restarts from 0, charges one tick (0.05 V) and takes the follower's jump
// (0.15 V), then needs the ticks of the closed form from there.
TEST(Ladekette, LockedPeriodOnceInStep) {
  for (float vbo : {4.6f, 4.8f, 0.3f}) {
    SCOPED_TRACE(vbo);
    Kreise k;
    const Zuendungen z = Lauf(k, vbo, 20000);
    const int periode = 1 + ErsterUeberSchwelle(0.15);
    ASSERT_GT(z.a.size(), 10u);
    ASSERT_GT(z.b.size(), 10u);
    const bool aFuehrt = std::find(z.b.begin(), z.b.end(), z.a.back() + 1) != z.b.end();
    const auto& fuehrer = aFuehrt ? z.a : z.b;
    const auto& folger = aFuehrt ? z.b : z.a;
    for (std::size_t i = fuehrer.size() - 5; i < fuehrer.size(); ++i) {
      EXPECT_EQ(fuehrer[i] - fuehrer[i - 1], periode);
      if (fuehrer[i] < 20000) {
        EXPECT_NE(std::find(folger.begin(), folger.end(), fuehrer[i] + 1), folger.end());
      }
    }
  }
}

TEST(Ladekette, DefaultStartLocksWithALeadingNear15Seconds) {
  Kreise k;
  const Zuendungen z = Lauf(k, 4.6f, 2000);
  // The first tick where one firing follows the other's by one tick.
  int erster = 0;
  bool aFuehrt = false;
  for (int a : z.a)
    for (int b : z.b)
      if (!erster && std::abs(a - b) == 1) {
        erster = std::min(a, b);
        aFuehrt = a < b;
      }
  EXPECT_NEAR(erster / 100.0, 15.3, 0.1);
  EXPECT_TRUE(aFuehrt);
}

TEST(Ladekette, NeverTwoFiringsOfOneCircuitInOneTick) {
  Kreise k;
  k.Vbo = 4.8f;
  k.Start();
  for (int i = 0; i < 5000; ++i) {
    const Kreise::Tick t = k.Schritt();
    if (t.A) {
      EXPECT_EQ(k.Va, 0.0f);
    }
    if (t.B) {
      EXPECT_EQ(k.Vb, 0.0f);
    }
    EXPECT_LE(k.Va, k.Vtrig);
    EXPECT_LE(k.Vb, k.Vtrig);
  }
}

TEST(Ladekette, SheetEndsAfter2000TicksAndWeiterGoesOnFromZero) {
  Kreise k;
  k.Start();
  int ticks = 0;
  while (!k.Schritt().Fertig) ++ticks;
  EXPECT_EQ(ticks + 1, 2000);
  EXPECT_NEAR(k.t, 20.0004, 1e-3);
  const float va = k.Va, vb = k.Vb;
  k.Weiter();
  EXPECT_EQ(k.t, 0.0f);
  EXPECT_EQ(k.Va, va);
  EXPECT_EQ(k.Vb, vb);
  // The same sequence as one long run.
  Kreise lang;
  lang.Start();
  for (int i = 0; i < 2000 + 700; ++i) lang.Schritt();
  for (int i = 0; i < 700; ++i) k.Schritt();
  EXPECT_EQ(k.Va, lang.Va);
  EXPECT_EQ(k.Vb, lang.Vb);
}
