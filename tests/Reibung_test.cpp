// The damped oscillator with viscous and dry friction against the analytic
// solutions: damped period and envelope, and the piecewise solution of dry
// friction with its sticking.
#include "Reibung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Reibung = Divuru::Reibung;

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double h = 0.01;   // s per step
constexpr long long W = 13824;   // Picture1 on a 1024-pixel screen, in twips

struct Fall {
    float k, D, R;
};

// A run that keeps every state and the turning points (where v changes sign
// or comes to rest).
class Aufzeichnung : public Reibung::Schwinger {
public:
    struct Zustand {
        float t, x, v;
    };
    std::vector<Zustand> Bahn;
    std::vector<Zustand> Umkehr;

protected:
    void Punkt() override
    {
        const Zustand z{t, x, v};
        if (!Bahn.empty()) {
            const Zustand& vorher = Bahn.back();
            if ((vorher.v < 0 && v >= 0) || (vorher.v > 0 && v <= 0))
                Umkehr.push_back(std::fabs(vorher.x) > std::fabs(x) ? vorher : z);
        }
        Bahn.push_back(z);
    }
};

Aufzeichnung Rechne(Fall f)
{
    Aufzeichnung o;
    o.k = f.k;
    o.D = f.D;
    o.R = f.R;
    o.Start();
    o.Durchlauf(W);
    return o;
}

// Viscous damping: the crossings come T = 2 pi / sqrt(k - D^2/4) apart; a
// crossing is seen on the 0.01 s grid and the period cut to hundredths, so each
// entry lies within 0.02 s of it. With damping the scheme's own period, 2 pi h
// / th with cos th = (2 - h^2 k - h D) / (2 sqrt(1 - h D)), parts from T by a
// few hundredths at k = 2; that difference is allowed on top.
TEST(ViskoseReibung, PeriodsMatchTheDampedFrequency)
{
    for (Fall f : {Fall{1, 0, 0}, Fall{1, 0.5f, 0}, Fall{2, 0, 0}, Fall{0.5f, 0, 0}, Fall{2, 0.5f, 0}}) {
        SCOPED_TRACE(testing::Message() << "k " << f.k << " D " << f.D);
        const double T = 2 * Pi / std::sqrt(f.k - f.D * f.D / 4.0);
        const double th = std::acos((2 - h * h * f.k - h * f.D) / (2 * std::sqrt(1 - h * f.D)));
        const double Verfahren = std::fabs(2 * Pi * h / th - T);
        const Aufzeichnung o = Rechne(f);
        ASSERT_GE(o.Perioden.size(), 4u);
        EXPECT_EQ(o.Perioden.size() + 1, size_t(o.Nulldurchgang));
        for (float P : o.Perioden)
            EXPECT_NEAR(P, T, 0.02 + (f.D > 0 ? Verfahren : 0));
    }
}

// The aperiodic limit D^2 = 4 k and stronger damping never cross zero; without
// a spring the mass stays at x = 10.
TEST(ViskoseReibung, NoCrossingAtOrBeyondTheAperiodicLimit)
{
    for (Fall f : {Fall{1, 2, 0}, Fall{1, 3, 0}, Fall{0.5f, 1.5f, 0}, Fall{0, 0, 0}, Fall{0, 0, 1}}) {
        const Aufzeichnung o = Rechne(f);
        EXPECT_EQ(o.Nulldurchgang, 0) << f.k << " " << f.D << " " << f.R;
        for (const auto& z : o.Bahn)
            ASSERT_GE(z.x, 0.0f);
        if (f.k == 0) {
          EXPECT_EQ(o.Bahn.back().x, 10.0f);
        }
    }
}

// The extremes of 10 e^(-Dt/2) (cos wt + D/(2w) sin wt) lie at w t = n pi on
// the envelope 10 e^(-Dt/2). The scheme contracts the phase area by 1 - hD per
// step, so its extremes follow 10 (1 - hD)^(t/2h) instead; the tolerance is that
// drift plus 0.5 % for the grid and the scheme's phase.
TEST(ViskoseReibung, ExtremesFollowTheEnvelope)
{
    for (float D : {0.1f, 0.2f, 0.5f}) {
        const Aufzeichnung o = Rechne({1, D, 0});
        ASSERT_GE(o.Umkehr.size(), 10u) << D;
        for (const auto& z : o.Umkehr) {
            const double Huelle = Reibung::Huelle(z.t, D);
            const double Verfahren = 10 * std::pow(1 - h * D, z.t / (2 * h));
            const double tol = std::fabs(Verfahren - Huelle) + 0.005 * Huelle;
            EXPECT_NEAR(std::fabs(z.x), Huelle, tol) << "D " << D << " t " << z.t;
        }
    }
}

// Dry friction: each half cycle is a harmonic swing about +-R/k, so the
// amplitude falls by 2R/k per half cycle (4R/k per period) until the spring
// force at a turning point no longer exceeds R; there the mass sticks for good.
TEST(TrockeneReibung, AmplitudeFallsLinearlyAndTheMassSticks)
{
    for (Fall f : {Fall{1, 0, 0.5f}, Fall{1, 0, 1.25f}, Fall{1, 0, 2}, Fall{2, 0, 1}, Fall{0.5f, 0, 0.3f}}) {
        SCOPED_TRACE(testing::Message() << "k " << f.k << " R " << f.R);
        const Aufzeichnung o = Rechne(f);
        ASSERT_GE(o.Umkehr.size(), 2u);
        double A = 10;
        for (const auto& z : o.Umkehr) {
            A = std::fabs(A - 2 * f.R / f.k);
            // the swing's grid and the scheme's phase: 1 % of the swing's size
            EXPECT_NEAR(std::fabs(z.x), A, 0.02 + 0.01 * 10) << "t " << z.t;
            if (std::fabs(f.k * z.x) <= f.R) break;
        }
        // at rest where |k x| <= R, and from there on without a step
        size_t ruhe = o.Bahn.size();
        while (ruhe > 0 && o.Bahn[ruhe - 1].v == 0 && o.Bahn[ruhe - 1].x == o.Bahn.back().x) --ruhe;
        ASSERT_LT(ruhe, o.Bahn.size() - 1000) << "still moving at the end";
        EXPECT_LE(std::fabs(f.k * o.Bahn.back().x), f.R);
        EXPECT_NE(o.Bahn.back().x, 0.0f);
    }
}

// R = 2, k = 1: 10 -> -6 -> 2, resting at 2 (a mass that creeps would drift
// toward 1.3 by the end of the run).
TEST(TrockeneReibung, RestsAtTwoForRTwo)
{
    const Aufzeichnung o = Rechne({1, 0, 2});
    EXPECT_NEAR(o.Bahn.back().x, 2.0, 0.05);
    EXPECT_EQ(o.Nulldurchgang, 1);
    EXPECT_TRUE(o.Perioden.empty());
}

// Downward crossings of the exact piecewise solution within the 50 s: each
// half cycle of pi / sqrt(k) swings about c = +-R/k from the turning point x
// to 2c - x; a swing downward crosses zero at cos(th) = -c / (x - c).
std::vector<double> Nulldurchgaenge(double k, double R)
{
    const double w = std::sqrt(k);
    double x = 10, t = 0;
    std::vector<double> Zeiten;
    for (bool abwaerts = true; std::fabs(k * x) > R; abwaerts = !abwaerts) {
        const double c = abwaerts ? R / k : -R / k;
        const double neu = 2 * c - x;
        if (abwaerts && x > 0 && neu < 0) {
            const double tNull = t + std::acos(-c / (x - c)) / w;
            if (tNull <= 50) Zeiten.push_back(tNull);
        }
        x = neu;
        t += Pi / w;
    }
    return Zeiten;
}

// The entries, their number and their values, as the crossings of the
// piecewise solution (each within the grid and the cut, 0.02 s).
TEST(TrockeneReibung, PeriodEntriesAsThePiecewiseSolution)
{
    for (Fall f : {Fall{1, 0, 0.5f}, Fall{1, 0, 1.25f}, Fall{1, 0, 2}, Fall{1, 0, 0.1f}, Fall{2, 0, 0.7f}}) {
        SCOPED_TRACE(testing::Message() << "k " << f.k << " R " << f.R);
        const std::vector<double> tNull = Nulldurchgaenge(f.k, f.R);
        const Aufzeichnung o = Rechne(f);
        EXPECT_EQ(size_t(o.Nulldurchgang), tNull.size());
        ASSERT_EQ(o.Perioden.size(), tNull.empty() ? 0 : tNull.size() - 1);
        for (size_t i = 0; i < o.Perioden.size(); ++i)
            EXPECT_NEAR(o.Perioden[i], tNull[i + 1] - tNull[i], 0.02) << i;
    }
}

// Until the mass first sticks, the run is the step a = -k x - D v - sgn(v) R
// as it stands; only the sticking is new.
TEST(TrockeneReibung, StepsBeforeRestAreTheSignFunctionStep)
{
    for (Fall f : {Fall{1, 0, 1.25f}, Fall{1, 0.2f, 0.5f}, Fall{1.5f, 0, 2}}) {
        const Aufzeichnung o = Rechne(f);
        float x = 10, v = 0, t = 0;
        for (const auto& z : o.Bahn) {
            if (z.v == 0) break;   // sticks
            const float sgn = v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f);
            t = float(t + 0.01);
            const float a = -f.k * x - f.D * v - sgn * f.R;
            v = float(v + a * 0.01);
            x = float(x + v * 0.01);
            ASSERT_EQ(z.x, x) << "t " << t;
            ASSERT_EQ(z.v, v) << "t " << t;
        }
    }
}

// Released where the spring cannot overcome the friction, the mass never moves.
TEST(TrockeneReibung, ReleasedWithinTheStickingRangeStaysPut)
{
    for (Fall f : {Fall{0.1f, 0, 1}, Fall{0.05f, 0.3f, 1}, Fall{0.1f, 0, 2}}) {
        const Aufzeichnung o = Rechne(f);
        for (const auto& z : o.Bahn) {
            ASSERT_EQ(z.x, 10.0f);
            ASSERT_EQ(z.v, 0.0f);
        }
        EXPECT_EQ(o.Nulldurchgang, 0);
    }
}

}  // namespace
