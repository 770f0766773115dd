// The throw model against the parabola without drag, against the exact
// height of a vertical throw with quadratic drag, and its result texts.
#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <vector>

#include "Wurf.h"

using Zeve::Startwerte;
using Zeve::Wurf;

namespace {
// Checks the stepwise throw against exact formulas and checks the texts built from it. A helper
// builds a throw from its start values, runs it to its end and hands back the final state with the
// reason it ended; the tests then compare time, height and range with the closed solution,
// allowing about one step of 0.01 s as error. Tests that compare texts use this fixture because
// the expected decimal commas come from the German default locale.
struct WurfTexte : ::testing::Test {
  void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
};

// The throw after its last step, together with how it ended. The range is only comparable when
// that is Gelandet, as a throw leaving the field is cut short.
struct Flug {
  Wurf w;
  Wurf::Schrittergebnis ende;
};
// Zeve::Werfe advances w itself, so w must be copied into the result after the call.
Flug Werfe(const Startwerte& s, float k) {
  Wurf w(s);
  const auto e = Zeve::Werfe(w, k);
  return {w, e};
}

// Throws that stay inside the field without drag.
const std::vector<Startwerte> Wuerfe = {
    {0, 0, 10, 10}, {0, 20, 0, 0}, {5, 10, 3, 0}, {0, 0, 4, 20}, {2, 3, 8, 15}, {10, 20, 1, 40},
};
}  // namespace

// Reference: the parabola x = x0 + vx t, y = y0 + vy t - g t²/2.
TEST(Wurf, WithoutDragFollowsTheParabolaWithinOneStep) {
  const double g = 9.80665, dt = 0.01;
  for (const Startwerte& s : Wuerfe) {
    const Flug f = Werfe(s, 0);
    ASSERT_EQ(f.ende, Wurf::Gelandet) << s.Xo << " " << s.Yo << " " << s.Vxo << " " << s.Vyo;
    // T is the positive root of y0 + vy t - g t²/2 = 0. For {0, 0, 10, 10} it is 20 / 9.80665 =
    // 2.039 s, and the model lands after 203 steps at 2.03 s. The casts keep the products in
    // Double.
    const double T = (s.Vyo + std::sqrt(double(s.Vyo) * s.Vyo + 2 * g * s.Yo)) / g;
    const double H = s.Yo + double(s.Vyo) * s.Vyo / (2 * g);
    const double X = s.Xo + s.Vxo * T;
    EXPECT_NEAR(f.w.t, T, dt) << s.Vyo;
    // One step can miss the top by at most about vy·dt. The floor of 1e-6 keeps the tolerance
    // above zero when vy is 0.
    EXPECT_NEAR(f.w.Ym, H, std::max(s.Vyo * dt, 1e-6)) << s.Vyo;
    EXPECT_NEAR(f.w.x, X, std::max(s.Vxo * dt, 1e-6)) << s.Vxo;
    EXPECT_EQ(f.w.y, 0.f);
    // Rounding to the nearest integer is needed because 2.03 / 0.01 need not come out as exactly
    // 203.
    EXPECT_EQ(f.w.Schritte, int(std::lround(f.w.t / dt)));
  }
}

// Reference: the top of a vertical throw against a = -g - k v|v| lies at
// ln(1 + k v0²/g) / (2k).
TEST(Wurf, VerticalThrowWithDragReachesTheExactHeight) {
  const double g = 9.80665, dt = 0.01;
  const struct { float v0, k; } faelle[] = {{10, 0.05f}, {40, 0.1f}, {20, 0.01f}, {40, 0.001f}, {5, 0.1f}};
  for (const auto& c : faelle) {
    const Flug f = Werfe({0, 0, 0, c.v0}, c.k);
    // For v0 = 10 and k = 0.05 this is ln(1.5099) / 0.1 = 4.12 m, against 5.10 m without drag. The
    // formula divides by k, so the table holds no k = 0.
    const double h = std::log(1 + c.k * double(c.v0) * c.v0 / g) / (2 * c.k);
    EXPECT_NEAR(f.w.Ym, h, 1.5 * c.v0 * dt) << c.v0 << " " << c.k;
    EXPECT_LT(f.w.Ym, double(c.v0) * c.v0 / (2 * g)) << "below the height without drag";
  }
}

TEST(Wurf, MoreDragNeverRaisesTheHeightOrTheRange) {
  for (const Startwerte& s : Wuerfe) {
    // k runs from 0 to 0.1 and each flight is compared with the one before it. Equality is
    // allowed: a throw without upward speed has its start height as maximum at any k, and one
    // without vx keeps its x.
    Flug vorher = Werfe(s, 0);
    for (int i = 1; i <= 10; ++i) {
      const float k = float(i / 100.0);
      const Flug f = Werfe(s, k);
      ASSERT_EQ(f.ende, Wurf::Gelandet);
      EXPECT_LE(f.w.Ym, vorher.w.Ym) << s.Vxo << " " << s.Vyo << " k " << k;
      EXPECT_LE(f.w.x, vorher.w.x) << s.Vxo << " " << s.Vyo << " k " << k;
      vorher = f;
    }
  }
}

// The first 50 steps (0.5 s) are free of drag, the rest uses k = 0.05. The run continues from the
// state reached, so the range must fall strictly between those of the two pure throws, 20.3 m and
// 11.8 m.
TEST(Wurf, DragReadAnewAtEveryStep) {
  Wurf gemischt({0, 0, 10, 10});
  for (int i = 0; i < 50; ++i) gemischt.Schritt(0);
  const auto e = Zeve::Werfe(gemischt, 0.05f);
  EXPECT_EQ(e, Wurf::Gelandet);
  const Flug ohne = Werfe({0, 0, 10, 10}, 0), mit = Werfe({0, 0, 10, 10}, 0.05f);
  EXPECT_LT(gemischt.x, ohne.w.x);
  EXPECT_GT(gemischt.x, mit.w.x);
}

// A throw from rest on the ground still takes one step, hence 0,01 s. The flight time is the step
// count times 0.01: 172 steps give 1,72 s. The numeric height reads 5 m where the analytic one
// reads 5,1 m, a difference within the step error.
TEST_F(WurfTexte, ResultTextsOfTheKnownThrows) {
  const struct {
    Startwerte s;
    float k;
    int schritte;
    const char* text;
  } faelle[] = {
      {{0, 0, 0, 0},
       0,
       1,
       "Numerische Resultate :\r\n\r\nXmax = 0 m\r\nYmax = 0 m\r\nFlugzeit = 0,01 s\r\nLuftreibung = - 0·v²"},
      {{0, 0, 10, 10},
       0,
       203,
       "Numerische Resultate :\r\n\r\nXmax = 20,3 m\r\nYmax = 5 m\r\nFlugzeit = 2,03 s\r\nLuftreibung = - 0·v²"},
      {{0, 0, 10, 10},
       0.05f,
       172,
       "Numerische Resultate :\r\n\r\nXmax = 11,8 m\r\nYmax = 3,6 m\r\nFlugzeit = 1,72 s\r\nLuftreibung = - "
       "0,05·v²"},
  };
  for (const auto& c : faelle) {
    const Flug f = Werfe(c.s, c.k);
    EXPECT_EQ(f.w.Schritte, c.schritte);
    EXPECT_EQ(Zeve::NumerischeResultate(f.w, f.ende, c.k).toStdString(), c.text);
  }
}

// From x = 20 at 40 m/s the throw passes 40 m after about 0.5 s, having fallen little more than a
// metre. Its numeric text is then just the message, while the analytic result knows no field
// limit: 20 + 40 · 2.02 gives 100,8 m.
TEST_F(WurfTexte, PastTheFieldTheThrowEndsAtOnceButTheAnalyticRangeIsFull) {
  const Startwerte s{20, 20, 40, 0};
  const Flug f = Werfe(s, 0);
  EXPECT_EQ(f.ende, Wurf::ZuWeit);
  EXPECT_GT(f.w.x, 40.f);
  EXPECT_GT(f.w.y, 0.f) << "still in the air";
  EXPECT_EQ(Zeve::NumerischeResultate(f.w, f.ende, 0).toStdString(), "Zu weit geworfen!");
  // 20 m + 40 m/s * sqrt(2 * 20 m / g)
  EXPECT_EQ(Zeve::AnalytischeResultate(Zeve::OhneReibung(s)).toStdString(),
            "Analytische Resultate : \r\n\r\nXmax = 100,8 m\r\nYmax = 20 m\r\nFlugzeit = 2,02 s\r\n"
            "für Luftreibung = 0");
}

// T1 is the climb and R the fall, so the flight time is their sum: 1.02 + 1.02 = 2,04 s.
TEST_F(WurfTexte, AnalyticResultsOfTheParabola) {
  const Zeve::Analytisch a = Zeve::OhneReibung({0, 0, 10, 10});
  EXPECT_NEAR(a.T1, 10 / 9.80665, 1e-6);
  EXPECT_NEAR(a.R, a.T1, 1e-6) << "from the ground the fall takes as long as the climb";
  EXPECT_EQ(Zeve::AnalytischeResultate(a).toStdString(),
            "Analytische Resultate : \r\n\r\nXmax = 20,4 m\r\nYmax = 5,1 m\r\nFlugzeit = 2,04 s\r\n"
            "für Luftreibung = 0");
}
