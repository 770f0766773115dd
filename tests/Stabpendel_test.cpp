// The rod pendulum's eight runs against the exact pendulum.
#include "Zahlanzeige.h"
#include "Stabpendel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Stabpendel = Zuradazerur::Stabpendel;

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double h = 0.02;

// Complete elliptic integral of the first kind K(m), m = k^2, by the
// arithmetic-geometric mean: K = pi / (2 AGM(1, sqrt(1 - m))).
double K(double m)
{
    double a = 1, b = std::sqrt(1 - m);
    for (int n = 0; n < 40 && std::fabs(a - b) > 1e-16; ++n) {
        const double c = (a + b) / 2;
        b = std::sqrt(a * b);
        a = c;
    }
    return Pi / (2 * a);
}

// Exact duration of one swing (w0 < 2) or one revolution (w0 > 2) of
// phi'' = -sin(phi) pushed with w0 at the bottom.
double ExaktePeriode(double w0)
{
    return w0 < 2 ? 4 * K(w0 * w0 / 4) : 4 / w0 * K(4 / (w0 * w0));
}

// The same as a function of the elliptic parameter m of the run.
double PeriodeAusM(double m, bool Rotation)
{
    return Rotation ? 2 * std::sqrt(m) * K(m) : 4 * K(m);
}

double Energie(float phi, float omega)
{
    return double(omega) * omega / 2 - std::cos(double(phi));
}

struct Lauf {
    int i;
    bool Rotation;
    double Gelistet;   // the duration cut to hundredths
};

// Runs 1-6 start below the separatrix speed 2 and swing, 7-8 above it rotate.
const Lauf Laeufe[] = {
    {1, false, 6.77}, {2, false, 7.01}, {3, false, 7.39}, {4, false, 7.99},
    {5, false, 9.14}, {6, false, 18.08}, {7, true, 4.25}, {8, true, 3.47},
};

// Every step of the eight runs, made as the form makes them: one pendulum,
// whose a_prev carries from run to run.
struct Aufzeichnung {
    float Dauer;
    long Schritte;
    std::vector<float> phi, omega;
};

std::vector<Aufzeichnung> AlleLaeufe()
{
    std::vector<Aufzeichnung> alle;
    Stabpendel::Pendel p;
    for (int i = 1; i <= Stabpendel::Laeufe; ++i) {
        Aufzeichnung r{};
        p.Anstossen(i);
        while (!p.Fertig()) {
            p.Schritt();
            ++r.Schritte;
            r.phi.push_back(p.phi);
            r.omega.push_back(p.omega);
        }
        r.Dauer = p.t;
        alle.push_back(r);
    }
    return alle;
}

TEST(Stabpendel, OscillationBelowAndRotationAboveTheSeparatrix)
{
    const auto alle = AlleLaeufe();
    for (const Lauf& l : Laeufe) {
        SCOPED_TRACE(l.i);
        const auto& r = alle[l.i - 1];
        const float w0 = Stabpendel::Startgeschwindigkeit(l.i);
        EXPECT_EQ(w0 > 2, l.Rotation);
        const auto [lo, hi] = std::minmax_element(r.phi.begin(), r.phi.end());
        if (l.Rotation) {
            // one revolution: phi never turns back and ends just past 2 pi
            EXPECT_TRUE(std::all_of(r.omega.begin(), r.omega.end(), [](float w) { return w > 0; }));
            EXPECT_GT(r.phi.back(), 2 * Pi);
            EXPECT_LT(r.phi.back(), 2 * Pi + 3 * h * w0);
        } else {
            // one swing: out to the right, back through 0 to the left, back to 0+
            EXPECT_LT(*hi, Pi);
            EXPECT_GT(*lo, -Pi);
            EXPECT_LT(*lo, 0);
            EXPECT_GT(r.phi.back(), 0);
            EXPECT_LT(r.phi.back(), 3 * h * w0);
        }
    }
    // the run below the separatrix comes closest to the top
    EXPECT_GT(*std::max_element(alle[5].phi.begin(), alle[5].phi.end()), 3.0);
}

// The run stops at the first step whose old angle is past the crossing, so its
// duration exceeds the crossing time by one to two steps; the cut to hundredths
// takes up to 0.01 off. The semi-implicit Euler step is conjugate to the
// leapfrog step, whose period is second order in h: allow h^2 times the
// period's sensitivity to the elliptic parameter (large near the separatrix).
TEST(Stabpendel, PeriodsAsTheEllipticIntegral)
{
    const auto alle = AlleLaeufe();
    for (const Lauf& l : Laeufe) {
        SCOPED_TRACE(l.i);
        const double w0 = Stabpendel::Startgeschwindigkeit(l.i);
        const double T = ExaktePeriode(w0);
        const double m = l.Rotation ? 4 / (w0 * w0) : w0 * w0 / 4;
        const double dm = 1e-6;
        const double dTdm = std::fabs(PeriodeAusM(m + dm, l.Rotation) - PeriodeAusM(m - dm, l.Rotation)) / (2 * dm);
        const double Integration = h * h * dTdm;

        // the Single sum of the steps drifts by at most half a unit in the last place per step
        const auto& r = alle[l.i - 1];
        const double Summenfehler = r.Schritte * 1e-6;
        EXPECT_NEAR(r.Dauer, r.Schritte * h, Summenfehler);

        const double gelistet = Zahlanzeige::Abgeschnitten(r.Dauer, 2);
        EXPECT_NEAR(gelistet, l.Gelistet, 1e-5);
        EXPECT_GT(gelistet - T, h - 0.01 - Summenfehler - Integration);
        EXPECT_LT(gelistet - T, 2 * h + Integration);
    }
}

// The semi-implicit step keeps the modified energy H + (h/2) omega sin(phi), so
// the true energy stays within (h/2) omega0 of its start value.
TEST(Stabpendel, EnergyStaysInItsBand)
{
    const auto alle = AlleLaeufe();
    for (const Lauf& l : Laeufe) {
        SCOPED_TRACE(l.i);
        const float w0 = Stabpendel::Startgeschwindigkeit(l.i);
        const double E0 = Energie(0, w0);
        const auto& r = alle[l.i - 1];
        double abw = 0;
        for (std::size_t n = 0; n < r.phi.size(); ++n)
            abw = std::max(abw, std::fabs(Energie(r.phi[n], r.omega[n]) - E0));
        EXPECT_LT(abw, h / 2 * w0 + 1e-4);
    }
}

// An earlier run's last acceleration does not count as a sign change of the
// next run: every run alone gives the same duration as in the sequence.
TEST(Stabpendel, RunIndependentOfThePreviousOne)
{
    const auto alle = AlleLaeufe();
    for (const Lauf& l : Laeufe) {
        Stabpendel::Pendel p;
        Stabpendel::Durchlauf(p, l.i);
        EXPECT_EQ(p.t, alle[l.i - 1].Dauer) << l.i;
    }
}

// Phase-space points stay inside the picture; a swing stays within half a turn
// of the centre, a revolution wraps once from the right half to the left half
// at phi = 3.1416 and runs across the whole width.
TEST(Stabpendel, PhaseSpaceRotationWrapsOnceToTheLeft)
{
    const float W1 = 7065, H1 = 7065;   // Picture1 on a 1024 x 768 screen
    const double halbeDrehung = 0.15 * W1 * Pi;
    const auto alle = AlleLaeufe();
    for (const Lauf& l : Laeufe) {
        SCOPED_TRACE(l.i);
        const auto& r = alle[l.i - 1];
        int Spruenge = 0;
        double xmin = W1, xmax = 0, xalt = W1 / 2;
        for (std::size_t n = 0; n < r.phi.size(); ++n) {
            const auto q = Stabpendel::Phasenpunkt(W1, H1, r.phi[n], r.omega[n]);
            EXPECT_GT(q.y, 0);
            EXPECT_LT(q.y, H1);
            if (q.x < xalt - W1 / 2) ++Spruenge;
            xmin = std::min(xmin, q.x);
            xmax = std::max(xmax, q.x);
            xalt = q.x;
        }
        EXPECT_GE(xmin, W1 / 2 - halbeDrehung - 1);
        EXPECT_LE(xmax, W1 / 2 + halbeDrehung + 1);
        EXPECT_EQ(Spruenge, l.Rotation ? 1 : 0);
        if (l.Rotation) {
            EXPECT_LT(xmin, W1 / 2 - 0.95 * halbeDrehung);
            EXPECT_GT(xmax, W1 / 2 + 0.95 * halbeDrehung);
        }
    }
}

}  // namespace
