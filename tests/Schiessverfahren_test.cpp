// The shooting integrations of both eigenvalue forms: eigenvalues found by
// bisection on the sign at the end, against the Bohr formula of the same
// constants and against an independent fine integration; the energy reading.
#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "Schiessverfahren.h"

namespace {
using namespace Termleiter;

// Bisection on float energies between a and b whose end values differ in
// sign, down to adjacent Singles; returns the lower end.
float Halbieren(float a, float b, const std::function<double(float)>& ende) {
  const bool vorzeichenA = ende(a) > 0;
  EXPECT_NE(vorzeichenA, ende(b) > 0) << a << " " << b;
  while (std::nextafter(a, b) != b) {
    const float m = float((double(a) + double(b)) / 2);
    if (m == a || m == b) break;
    if ((ende(m) > 0) == vorzeichenA)
      a = m;
    else
      b = m;
  }
  return a;
}

double WasserstoffEnde(float e) { return H_Atom::Rechne(e).y; }
double OszillatorEnde(float e) { return Oszillator::Rechne(e).y; }

// Rydberg energy from the same constants: E1 = A^2 B / 4 (with B = 2m/hbar^2,
// E_n = -m A^2 / (2 hbar^2 n^2) = -A^2 B / (4 n^2)), in eV.
const double Rydberg = H_Atom::A * H_Atom::A * B / 4 / ElektronenvoltJ;
// Bohr radius a0 = hbar^2 / (m A) = 2 / (B A).
const double Bohrradius = 2 / (B * H_Atom::A);

// Independent reference for the oscillator: the classical fourth-order
// Runge-Kutta step in long double, 100 times finer, between the same walls
// (psi = 0 at -0.6 nm, the sign of psi at +0.6 nm); bisection on E in J.
long double OszillatorReferenzEnde(long double E) {
  const int n = 60000;
  const long double h = 1.2e-9L / n;
  auto g = [E](long double x) { return (4.2035L * x * x - E) * 1.6382e38L; };
  long double x = -6e-10L, y = 0, p = 1e10L;
  for (int i = 0; i < n; ++i) {
    const long double k1y = p, k1p = g(x) * y;
    const long double k2y = p + h / 2 * k1p, k2p = g(x + h / 2) * (y + h / 2 * k1y);
    const long double k3y = p + h / 2 * k2p, k3p = g(x + h / 2) * (y + h / 2 * k2y);
    const long double k4y = p + h * k3p, k4p = g(x + h) * (y + h * k3y);
    y += h / 6 * (k1y + 2 * k2y + 2 * k3y + k4y);
    p += h / 6 * (k1p + 2 * k2p + 2 * k3p + k4p);
    x = -6e-10L + (i + 1) * h;
  }
  return y;
}
// The eigenvalue in eV (as it enters the equation) between a and b eV.
double OszillatorReferenz(double a, double b) {
  long double u = a * ElektronenvoltJ, o = b * ElektronenvoltJ;
  const bool su = OszillatorReferenzEnde(u) > 0;
  for (int k = 0; k < 60; ++k) {
    const long double m = (u + o) / 2;
    ((OszillatorReferenzEnde(m) > 0) == su ? u : o) = m;
  }
  return double(u / ElektronenvoltJ);
}

// The wave function of a run, step by step (index i, 0 the start).
std::vector<double> Verlauf(bool wasserstoff, float e) {
  std::vector<double> v{wasserstoff ? 1.0 : 0.0};
  auto punkt = [&v](std::int32_t, double y) { v.push_back(y); };
  if (wasserstoff)
    H_Atom::Rechne(e, H_Atom::h, punkt);
  else
    Oszillator::Rechne(e, punkt);
  return v;
}
int Vorzeichenwechsel(const std::vector<double>& v, std::size_t von, std::size_t bis) {
  int n = 0;
  for (std::size_t i = von + 1; i < bis; ++i) n += (v[i - 1] > 0) != (v[i] > 0);
  return n;
}

}  // namespace

TEST(Schiessverfahren, HydrogenGroundStateIsTheHelpTextsValueAndWithinAMilliElectronVoltOfBohr) {
  // Runs end above the axis below the eigenvalue and below it above.
  EXPECT_GT(WasserstoffEnde(-14), 2);
  EXPECT_LT(WasserstoffEnde(-12), -2);
  const float e1 = Halbieren(-14, -12, WasserstoffEnde);
  const float schritt = std::nextafter(-13.608087f, 0.f) + 13.608087f;
  EXPECT_LE(std::fabs(e1 + 13.608087f), schritt) << e1;
  EXPECT_NEAR(e1, -Rydberg, 1e-3) << "E1 = A^2 B / 4 = " << Rydberg;
}

TEST(Schiessverfahren, HydrogenSecondStateHasItsNodeNearTwoBohrRadii) {
  const float e2 = Halbieren(-4, -3, WasserstoffEnde);
  EXPECT_NEAR(e2, -3.4012, 1e-4);
  EXPECT_NEAR(e2, -Rydberg / 4, 1e-3) << "E2 = E1 / 4";
  // 2s: R ~ (1 - r / (2 a0)) exp(-r / (2 a0)), one node at r = 2 a0.
  const std::vector<double> R = Verlauf(true, e2);
  const std::size_t bis = std::size_t(0.6e-9 / H_Atom::h);  // before the end's divergence
  ASSERT_EQ(Vorzeichenwechsel(R, 1, bis), 1);
  std::size_t knoten = 1;
  while (R[knoten] > 0) ++knoten;
  EXPECT_NEAR(knoten * double(H_Atom::h), 2 * Bohrradius, 0.02 * Bohrradius);
}

// The run ends at 1 nm, about 19 a0, where the 3s function (node-free tail
// beyond about 15 a0, extent several times that) is far from decayed: the
// end acts as a wall and pushes the third sign change well above -1.51 eV.
TEST(Schiessverfahren, HydrogenThirdSignChangeLiesAboveBohrBecauseOfTheWallAtOneNanometre) {
  const float e3 = Halbieren(-1.6f, -1.1f, WasserstoffEnde);
  EXPECT_NEAR(e3, -1.2907, 1e-3);
  EXPECT_GT(e3 + Rydberg / 9, 0.2);
  EXPECT_EQ(Vorzeichenwechsel(Verlauf(true, e3), 1, std::size_t(0.9e-9 / H_Atom::h)), 2);
}

TEST(Schiessverfahren, OscillatorLadderAgainstAFineLongDoubleIntegration) {
  const double hw = std::sqrt(2 * Oszillator::Federterm * 2 / B) / ElektronenvoltJ;  // hbar omega = hbar sqrt(k/m)
  float vorige = 0;
  for (int n = 0; n < 3; ++n) {
    // Typed energies n + 0.4 and n + 0.6 eV, doubled into the equation.
    const float e = Halbieren(2 * n + 0.8f, 2 * n + 1.2f, OszillatorEnde);
    const double referenz = OszillatorReferenz(2 * n + 0.8, 2 * n + 1.2);
    EXPECT_NEAR(e, referenz, 1e-3) << n;
    const std::vector<double> psi = Verlauf(false, e);
    EXPECT_EQ(Vorzeichenwechsel(psi, 1, 560), n) << "nodes of state " << n;
    // Parity (-1)^n: psi(-x) / psi(x), to the coarse scheme's accuracy.
    for (int i : {100, 150, 200, 250}) EXPECT_NEAR(psi[600 - i] / psi[i], n % 2 ? -1 : 1, 0.1) << n << " " << i;
    if (n == 1) {
      EXPECT_NEAR(e - vorige, hw, 0.01 * hw) << "hbar omega " << hw;
    }
    vorige = e;
  }
  EXPECT_NEAR(hw, 2, 1e-3) << "the constants give hbar omega = 2 eV";
}

// Far outside the help text's energies the values leave the double range:
// the run ends at the last finite step and hands on nothing non-finite.
TEST(Schiessverfahren, ARunEndsAtTheFirstNonFiniteValue) {
  const struct {
    bool wasserstoff;
    float energie;
    bool endlich;
  } faelle[] = {{true, -14, true}, {true, -1e5f, false},  {true, -1e30f, false}, {true, 1e30f, false},
                {false, 1, true},  {false, -1e5f, false}, {false, 3e38f, false}};
  for (const auto& c : faelle) {
    std::int32_t zuletzt = 0;
    bool allesEndlich = true;
    auto punkt = [&](std::int32_t i, double y) {
      zuletzt = i;
      allesEndlich = allesEndlich && std::isfinite(y);
    };
    const Endzustand z =
        c.wasserstoff ? H_Atom::Rechne(c.energie, H_Atom::h, punkt) : Oszillator::Rechne(c.energie, punkt);
    EXPECT_EQ(z.endlich, c.endlich) << c.energie;
    EXPECT_TRUE(allesEndlich) << c.energie;
    EXPECT_EQ(zuletzt, z.i) << c.energie;
    EXPECT_TRUE(std::isfinite(z.y) && std::isfinite(z.dy)) << c.energie;
    EXPECT_EQ(z.i == (c.wasserstoff ? H_Atom::Schritte : Oszillator::Schritte), c.endlich) << c.energie;
  }
}

TEST(Schiessverfahren, EnergyReadWithAPointAndHugeValuesHeldAtTheSingleBound) {
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const double grenze = std::numeric_limits<float>::max();
  const struct {
    const char* text;
    double faktor;
    double eingabe;
    float gespeichert;
  } faelle[] = {
      {"-13.608087", 1, -13.608087, -13.608087f},
      {"-13,6", 1, -13, -13},  // a comma ends the number
      {"abc", 1, 0, 0},
      {"", 1, 0, 0},
      {" 0.4", 2, 0.4, 0.8f},
      {"3e38", 1, 3e38, 3e38f},
      {"4e38", 1, grenze, float(grenze)},  // beyond the Single range
      {"-4e38", 1, -grenze, -float(grenze)},
      {"1e400", 1, grenze, float(grenze)},     // beyond the double range
      {"2e38", 2, grenze / 2, float(grenze)},  // its double beyond the Single range
      {"-1e400", 2, -grenze / 2, -float(grenze)},
      {"1.5e38", 2, 1.5e38, 3e38f},
  };
  for (const auto& c : faelle) {
    const Energie e = EnergieAusText(QString::fromUtf8(c.text), c.faktor);
    EXPECT_EQ(e.Eingabe, c.eingabe) << c.text;
    EXPECT_EQ(e.Gespeichert, c.gespeichert) << c.text;
  }
}
